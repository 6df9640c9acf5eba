/*
 * Plays one simulated instrument. answer() takes each command, applies any injected fault that is
 * due, and passes data-out commands to receive() and data-in commands to send(). receive() keeps
 * every block by opcode, updates the clock, page, sample count or acquisition counter, and hands
 * E8 and EA blocks to the parameter-block handler. send() fills replies and drives a run. Start
 * resets it, each BytesReady poll advances the produced count, ReadSamples reads stream bytes in
 * order up to that count, and Prepare stops it. Per-opcode command counts decide when each fault
 * falls due.
 */
#include "transport/SimulatedInstrument.h"

#include "transport/ScsiCommand.h"

#include <QtEndian>

#include <cstring>

namespace {
constexpr int kAnyOpcode = -1;

void putLittleEndian32(unsigned char *block, qint64 value)
{
    // Clamped to 0..0x7FFFFFFF so the signed 32-bit field never wraps; a longer run reports
    // 0x7FFFFFFF.
    qToLittleEndian<qint32>(qint32(qBound<qint64>(0, value, 0x7FFFFFFF)), block);
}
} // namespace

SimulatedInstrument::SimulatedInstrument(const QString &productId, const QString &serial)
    : usbProductId(productId)
    , serialNumber(serial)
    , configBytes(kScsiPageBytes, '\0')
{
    // A fixed start, so every run of a test reads the same clock.
    deviceClock.year = 2020;
    deviceClock.month = 1;
    deviceClock.day = 1;
    deviceClock.dayOfWeek = 3;
}

QString SimulatedInstrument::usbId() const
{
    return QStringLiteral("USB\\VID_5188&PID_%1\\%2").arg(usbProductId.toUpper(), serialNumber);
}

void SimulatedInstrument::setPage(const QByteArray &page)
{
    // Cut to 1024 bytes and padded with zeros to exactly that, so ReadPage always has a full page:
    // a 600-byte page gains 424 zero bytes.
    configBytes = page.left(kScsiPageBytes);
    configBytes.append(QByteArray(kScsiPageBytes - configBytes.size(), '\0'));
}

QByteArray SimulatedInstrument::parameterBlock() const
{
    return lastBlocks.value(VendorOpcode::WriteParameters);
}

unsigned char SimulatedInstrument::patternByte(qint64 position)
{
    // The byte changes with position and shifts by one every 512 bytes, so a misplaced or repeated
    // block shows. Position 1 gives 7, and 512 gives 1, since 3584 + 1 masked to a byte is 1.
    return static_cast<unsigned char>((position * 7 + position / 512) & 0xFF);
}

void SimulatedInstrument::injectFault(int opcode, SimulatedFault fault, int after, int times)
{
    // Only for CannotOpen does any negative opcode become kAnyOpcode; other faults keep the opcode
    // as given.
    if (fault == SimulatedFault::CannotOpen)
        opcode = opcode < 0 ? kAnyOpcode : opcode;
    // after is clamped to 0. A negative times is kept, and dueFault decrements only positive
    // counts, so such a fault never runs out.
    faults.append({ opcode, fault, qMax(0, after), times });
}

bool SimulatedInstrument::canBeOpened() const
{
    // Only a CannotOpen fault on any opcode hides the node before a command is sent; one bound to
    // a single opcode acts in answer() instead.
    for (const Fault &fault : faults)
        if (fault.kind == SimulatedFault::CannotOpen && fault.opcode == kAnyOpcode && fault.times != 0
            && commandsSeen.value(kAnyOpcode) >= fault.after)
            return false;
    return true;
}

const SimulatedInstrument::Fault *SimulatedInstrument::dueFault(int opcode)
{
    for (Fault &fault : faults) {
        if (fault.times == 0 || (fault.opcode != opcode && fault.opcode != kAnyOpcode))
            continue;
        // A fault waits until after commands of its own opcode, or of all opcodes for kAnyOpcode,
        // have been seen. With after = 2, it skips two matching commands and fires on the third.
        if (commandsSeen.value(fault.opcode) < fault.after)
            continue;
        if (fault.times > 0)
            --fault.times;
        // The first due fault in insertion order wins, and only one applies per command.
        return &fault;
    }
    return nullptr;
}

// A refused command comes with fixed-format sense data, as from a real
// instrument: HARDWARE ERROR, INTERNAL TARGET FAILURE (0x44/0x00).
ScsiResult SimulatedInstrument::refusal()
{
    ScsiResult result { ScsiOutcome::CheckCondition, QStringLiteral("simulated: check condition") };
    result.senseKey = kRefusalSenseKey;
    result.additionalSense = kRefusalAdditionalSense;
    result.additionalQualifier = kRefusalQualifier;
    return result;
}

void SimulatedInstrument::fillGarbage(const ScsiRequest &request) const
{
    if (request.direction == ScsiDirection::In && request.data)
        std::memset(request.data, 0xEE, size_t(request.transferLength));
}

ScsiResult SimulatedInstrument::answer(const ScsiRequest &request)
{
    const int opcode = request.cdb[0];
    const Fault *fault = dueFault(opcode);
    // The default kind is used only when fault is set; every test below checks fault as well.
    const SimulatedFault kind = fault ? fault->kind : SimulatedFault::CheckCondition;
    // Counts rise after the fault is chosen, so after counts only the commands before this one.
    ++commandsSeen[opcode];
    ++commandsSeen[kAnyOpcode];
    if (fault && kind == SimulatedFault::CannotOpen)
        return { ScsiOutcome::OpenFailed, QStringLiteral("simulated: node cannot be opened") };
    // A data-out command can only be refused, whatever the fault kind. fillGarbage leaves its
    // buffer alone because it touches data-in buffers only.
    if (fault && (kind == SimulatedFault::CheckCondition || request.direction == ScsiDirection::Out)) {
        fillGarbage(request);
        return refusal();
    }
    if (request.direction == ScsiDirection::Out)
        return receive(opcode, request.data, request.transferLength);
    const ScsiResult result = send(opcode, request);
    // The command succeeds, but its first four bytes become 0xFFFFFFF0, which reads as -16 when
    // taken as a signed count.
    if (fault && result.ok() && kind == SimulatedFault::NegativeCount) {
        if (request.transferLength >= 4)
            qToLittleEndian<quint32>(0xFFFFFFF0u, request.data);
        return result;
    }
    // Any other due fault turns a successful data-in reply into a short transfer, with its second
    // half overwritten by 0xEE: 512 bytes keep the first 256. The command's own effect, such as a
    // Start, has already taken place.
    if (fault && result.ok()) {
        const int half = request.transferLength / 2;
        std::memset(request.data + half, 0xEE, size_t(request.transferLength - half));
        return { ScsiOutcome::ShortTransfer,
            QStringLiteral("simulated: %1 of %2 bytes").arg(half).arg(request.transferLength) };
    }
    return result;
}

ScsiResult SimulatedInstrument::receive(int opcode, const unsigned char *block, int length)
{
    lastBlocks.insert(opcode, QByteArray(reinterpret_cast<const char *>(block), length));
    // The block is stored before this check, so lastBlocks and parameterBlock() hold even a
    // rejected block. Each of the three needs 10 bytes, the size of the clock block.
    if ((opcode == VendorOpcode::SetClock || opcode == VendorOpcode::SetSampleCount
            || opcode == VendorOpcode::SetAcqCounter)
        && length < 10)
        return { ScsiOutcome::CheckCondition, QStringLiteral("simulated: block too short") };
    switch (opcode) {
    case VendorOpcode::SetClock:
        deviceClock.year = qFromBigEndian<qint32>(block);
        // The six bytes land in deviceClock from month onward, in its field order.
        std::memcpy(&deviceClock.month, block + 4, 6);
        break;
    case VendorOpcode::WritePage:
        setPage(QByteArray(reinterpret_cast<const char *>(block), length));
        break;
    case VendorOpcode::SetSampleCount:
        sampleTotal = qFromBigEndian<quint32>(block);
        break;
    case VendorOpcode::SetAcqCounter:
        acquisitionCount = qFromBigEndian<quint32>(block);
        break;
    default:
        // E8 and EA: kept as they came; the kind's personality reads them.
        if (parameterBlockHandler && (opcode == VendorOpcode::WriteParameters || opcode == VendorOpcode::WriteBlock))
            parameterBlockHandler(*this, lastBlocks.value(opcode));
        break;
    }
    return {};
}

qint64 SimulatedInstrument::pollBytesReady()
{
    if (!running)
        return 0;
    // While the trigger callback says not yet, production is frozen and only bytes already
    // produced but unread are reported.
    if (triggerReleased && !triggerReleased())
        return produced - readPos;
    // With no per-poll step, the whole run is ready at the first poll. With recordBytes 8192, a
    // step of 4096 and stallAt 6000, polls report 4096, then 6000, then 6000 forever. qMax keeps
    // produced from shrinking.
    const qint64 step = bytesPerPoll > 0 ? bytesPerPoll : recordBytes;
    const qint64 end = stallAt >= 0 ? qMin(recordBytes, stallAt) : recordBytes;
    produced = qMax(produced, qMin(end, produced + step));
    return produced - readPos;
}

ScsiResult SimulatedInstrument::sendSamples(const ScsiRequest &request)
{
    // A read must fit within what the polls have produced; reading ahead of BytesReady is refused.
    if (!running || readPos + request.transferLength > produced)
        return { ScsiOutcome::CheckCondition, QStringLiteral("simulated: read beyond the ready samples") };
    // On a failing run the first read succeeds and every later one is refused.
    if (failingRun && readsThisRun >= 1)
        return refusal();
    ++readsThisRun;
    for (int i = 0; i < request.transferLength; ++i) {
        const qint64 position = readPos + i;
        request.data[i] = streamByte(position);
    }
    readPos += request.transferLength;
    return {};
}

ScsiResult SimulatedInstrument::send(int opcode, const ScsiRequest &request)
{
    unsigned char *block = request.data;
    const int length = request.transferLength;
    if (length > 0)
        std::memset(block, 0, size_t(length));
    // Every data-in reply but samples and the page needs a full 512-byte block. The buffer is
    // already zeroed, so a short request gets zeros with ShortTransfer.
    if (opcode != VendorOpcode::ReadSamples && opcode != VendorOpcode::ReadPage && length < kScsiBlockBytes)
        return { ScsiOutcome::ShortTransfer, QStringLiteral("simulated: the block is 512 bytes") };
    switch (opcode) {
    case VendorOpcode::ReadClock:
        qToBigEndian<qint32>(deviceClock.year, block);
        std::memcpy(block + 4, &deviceClock.month, 6);
        break;
    case VendorOpcode::ReadPage:
        std::memcpy(block, configBytes.constData(), size_t(qMin(length, int(configBytes.size()))));
        break;
    case VendorOpcode::Start:
        running = true;
        produced = 0;
        readPos = 0;
        ++startsSeen;
        // failEvery = 3 makes the 3rd, 6th and 9th starts failing runs; 0 turns this off.
        failingRun = failEvery > 0 && startsSeen % failEvery == 0;
        readsThisRun = 0;
        break;
    case VendorOpcode::ReadSamples:
        return sendSamples(request);
    case VendorOpcode::ReadStatus:
        block[1] = statusValue;
        break;
    case VendorOpcode::Prepare:
        ++preparesSeen;
        // Stopping the run makes later polls report 0 and reads fail until the next Start.
        lastPrepareValue = request.cdb[8];
        running = false;
        break;
    case VendorOpcode::BytesReady:
        putLittleEndian32(block, pollBytesReady());
        break;
    case VendorOpcode::ReadAcqCounter:
        qToLittleEndian<quint32>(acquisitionCount, block);
        break;
    default:
        return { ScsiOutcome::CheckCondition, QStringLiteral("simulated: unknown opcode") };
    }
    return {};
}
