/*
 * Turns outcomes of the SCSI path and libusb error codes into an InstrumentFailure, which holds a
 * kind and a translated message naming the device node and, where known, the command byte. record
 * stores a failure, last returns a copy of it, and clear resets it to a default-built one. The
 * store is thread_local, so last sees only what was recorded on the same thread.
 */
#include "transport/InstrumentFailure.h"

#include "transport/SgioReply.h"

namespace {

// The transport time-out of one vendor command, as ScsiRequest sets it.
const int kScsiTimeoutSeconds = ScsiRequest().timeoutMs / 1000;
// libusb's codes, kept here so this file needs no libusb header.
constexpr int kLibusbAccess = -3;
constexpr int kLibusbNoDevice = -4;
constexpr int kLibusbNotFound = -5;
constexpr int kLibusbTimeout = -7;
constexpr int kLibusbPipe = -9;

thread_local InstrumentFailure lastFailure;

QString hexByte(int value)
{
    // 10 gives "0x0A", and -1 gives "0xFF".
    return QStringLiteral("0x") + QString::number(value & 0xFF, 16).rightJustified(2, QLatin1Char('0')).toUpper();
}

} // namespace

InstrumentFailure InstrumentFailure::last()
{
    return lastFailure;
}

void InstrumentFailure::record(const InstrumentFailure &failure)
{
    lastFailure = failure;
}

void InstrumentFailure::clear()
{
    lastFailure = InstrumentFailure();
}

QString InstrumentFailure::accessDeniedText(const QString &node)
{
    return tr("无权读写 %1：请按 README 安装 udev 规则 tools/udev/60-brantel-instruments.rules").arg(node);
}

InstrumentFailure InstrumentFailure::fromScsi(const QString &node, int opcode, const ScsiResult &result)
{
    const QString command = hexByte(opcode);
    switch (result.outcome) {
    case ScsiOutcome::Done:
        // A finished command gives a default-built failure.
        return {};
    case ScsiOutcome::AccessDenied:
        return { Kind::AccessDenied, accessDeniedText(node) };
    case ScsiOutcome::OpenFailed:
        return { Kind::NotFound, tr("无法打开 %1：%2").arg(node, result.detail) };
    case ScsiOutcome::TimedOut:
        return { Kind::TimedOut,
            tr("%1 上的仪器未在 %2 秒内应答命令 %3").arg(node).arg(kScsiTimeoutSeconds).arg(command) };
    case ScsiOutcome::CheckCondition:
        // The message grows with what the sense data holds: no key gives a plain refusal, a key
        // alone adds its number and name, and an additional code adds the code and qualifier.
        if (result.senseKey < 0)
            return { Kind::Refused, tr("%1 上的仪器拒绝了命令 %2").arg(node, command) };
        if (result.additionalSense < 0)
            return { Kind::Refused,
                tr("%1 上的仪器拒绝了命令 %2（检测键 %3 %4）")
                    .arg(node, command)
                    .arg(result.senseKey)
                    .arg(ScsiSense::keyName(result.senseKey)) };
        // The additional sense code and qualifier say which refusal it was:
        // the numbers a support engineer looks up.
        return { Kind::Refused,
            tr("%1 上的仪器拒绝了命令 %2（检测键 %3 %4，附加检测码 %5/%6）")
                .arg(node, command)
                .arg(result.senseKey)
                .arg(ScsiSense::keyName(result.senseKey))
                .arg(hexByte(result.additionalSense), hexByte(qMax(0, result.additionalQualifier))) };
    case ScsiOutcome::ShortTransfer:
        return { Kind::ShortTransfer,
            tr("%1 上的仪器对命令 %2 少送了 %3 字节").arg(node, command).arg(result.missingBytes) };
    case ScsiOutcome::TransportFailed:
        // This case falls through to the transport-failure message after the switch.
        break;
    }
    return { Kind::TransportFailed, tr("与 %1 的传输失败：%2").arg(node, result.detail) };
}

InstrumentFailure InstrumentFailure::fromUsb(const QString &device, int libusbError, const QString &errorName)
{
    // -4 and -5 both give NotFound, a pipe error counts as a refusal, and any other code gives a
    // transport failure that carries the error name.
    switch (libusbError) {
    case kLibusbAccess:
        return { Kind::AccessDenied, accessDeniedText(device) };
    case kLibusbNoDevice:
    case kLibusbNotFound:
        return { Kind::NotFound, tr("无法打开 %1：%2").arg(device, errorName) };
    case kLibusbTimeout:
        return { Kind::TimedOut, tr("%1 未及时应答（%2）").arg(device, errorName) };
    case kLibusbPipe:
        return { Kind::Refused, tr("%1 拒绝了请求（%2）").arg(device, errorName) };
    default:
        return { Kind::TransportFailed, tr("与 %1 的传输失败：%2").arg(device, errorName) };
    }
}
