/*
 * Builds the parameter packet sent before a run. It holds a fixed header, then a lower and an
 * upper trigger word per channel from offset 8, then the rate code, the channel enable mask, the
 * record length and the pre-trigger count, all little-endian. Lengths given in time are turned
 * into sample counts at the chosen rate.
 */
#include "drivers/CyusbParamPacket.h"

#include "TDeviceRecords.h"

#include <QtEndian>

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kRateCodeAt = 72;
constexpr int kEnableMaskAt = 74;
constexpr int kLengthAt = 76;
constexpr int kPreTriggerAt = 80;
constexpr quint16 kNoTriggerUpper = 0xFFFF;
constexpr quint16 kMidScale = 0x8000;
constexpr double kFullScaleCounts = 65535.0;

void putWord(QByteArray &packet, int at, qint64 value)
{
    // Only the low 16 bits are kept, so -1 becomes 0xFFFF.
    qToLittleEndian<quint16>(quint16(quint64(value) & 0xFFFF), packet.data() + at);
}

// A 24-bit value as two words: bits 0-15, then bits 16-23.
void putLong(QByteArray &packet, int at, qint64 value)
{
    // For example, 100511 is written as 34975, then 1.
    putWord(packet, at, value % 65536);
    putWord(packet, at + 2, (value / 65536) % 256);
}

// A value far outside the 24 bits the packet holds still gives a defined count.
qint64 samplesFromDouble(double samples)
{
    if (!std::isfinite(samples))
        return 0;
    // Non-finite values give 0; other values are clamped to plus or minus 2 to the 40 and
    // truncated toward zero.
    return qint64(qBound(-double(1LL << 40), samples, double(1LL << 40)));
}

bool isRecordingModeId(int modeId)
{
    return modeId == 1 || modeId == 2;
}

} // namespace

qint64 CyusbParamPacket::recordLength(const TDeviceLength *length, double rate)
{
    if (!length)
        return 512;
    if (length->kind == TDeviceLength::Microseconds)
        return samplesFromDouble(std::ceil(rate / 1e6 * length->value)) + 511;
    if (length->kind == TDeviceLength::Points)
        return samplesFromDouble(std::ceil(length->value)) + 511;
    return 512;
}

qint64 CyusbParamPacket::preTriggerLength(const TDeviceLength *preTrigger, double rate)
{
    if (!preTrigger)
        return 1;
    if (preTrigger->kind == TDeviceLength::Microseconds)
        return std::llabs(samplesFromDouble(std::ceil(rate / 1e6 * preTrigger->value)));
    if (preTrigger->kind == TDeviceLength::Points)
        return std::llabs(samplesFromDouble(std::ceil(preTrigger->value)));
    return 1;
}

QByteArray CyusbParamPacket::build(const Settings &settings)
{
    QByteArray packet(kBytes, '\0');
    putWord(packet, 0, 0x5A5A);
    putWord(packet, 2, 0x5A5A);
    putWord(packet, 4, 0x1234);
    putWord(packet, 6, 0x1234);

    const int n = qMin(settings.channels.size(), int(kMaxChannels));
    // Half the trigger window in counts: level 1.0 gives 327, since 327.675 is truncated.
    const qint64 half = samplesFromDouble(settings.triggerLevel / 100.0 * kFullScaleCounts * 0.5);
    quint16 enableMask = 0;
    for (int k = 0; k < n; ++k) {
        const Channel &channel = settings.channels.at(k);
        qint64 lower = 0, upper = kNoTriggerUpper;
        // Modes other than ids 1 and 2 put both limits at mid-scale, 0x8000. In modes 1 and 2, a
        // channel that does not trigger keeps 0 and 0xFFFF. A triggering channel with zero 32768
        // and half 327 gets the window 32441 to 33095.
        if (!isRecordingModeId(settings.modeId)) {
            lower = upper = kMidScale;
        } else if (settings.triggerType != 0 && channel.trigger) {
            upper = samplesFromDouble(channel.zeroOffset + double(half));
            lower = samplesFromDouble(channel.zeroOffset - double(half));
        }
        putWord(packet, 8 + 4 * k, lower);
        putWord(packet, 10 + 4 * k, upper);
        if (channel.on)
            enableMask |= quint16(1u << k);
    }
    putWord(packet, kRateCodeAt, settings.rateCode);
    putWord(packet, kEnableMaskAt, enableMask);
    putLong(packet, kLengthAt, recordLength(settings.length, settings.rate));
    putLong(packet, kPreTriggerAt, preTriggerLength(settings.preTrigger, settings.rate));
    return packet;
}
