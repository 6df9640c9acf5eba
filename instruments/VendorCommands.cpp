/*
 * Wraps each vendor SCSI command for one device path: every call fills a buffer, sends it through
 * scsiCommand, through the given transport when one was set, and counts it done only when the
 * whole buffer length is reported. Small commands use a zeroed block; the clock and the
 * sample-count and counter settings pass through swap32, while the prepare value goes out in host
 * order and the byte count and counter are read little-endian. Setting methods return 0 or -1;
 * reading methods return the value itself, or -1 on failure.
 */
#include "VendorCommands.h"

#include "ByteSwap.h"
#include "transport/ScsiCommand.h"

#include <QtEndian>

#include <cstring>
#include <vector>

namespace {
// The blocks of the small commands: zeroed, so bytes without a field go out as 0.
struct Block
{
    // Value-initialised to all zeros on each construction.
    unsigned char bytes[kScsiBlockBytes] = {};
};
} // namespace

VendorCommands::VendorCommands(const QString &devicePath, ScsiTransport *transport)
    : drivePath(devicePath)
    , scsiTransport(transport)
{
}

int VendorCommands::command(int opcode, void *block, int length) const
{
    // The transport, when given, is used for every command of this object; otherwise the path-only
    // scsiCommand is used.
    const int sent = scsiTransport ? scsiCommand(*scsiTransport, drivePath, opcode, block, length)
                                   : scsiCommand(drivePath, opcode, block, length);
    // A partial transfer counts as a failure, the same as an error.
    return sent == length ? 0 : -1;
}

int VendorCommands::readClock(TDeviceClock *clock) const
{
    Block block;
    if (!clock || command(VendorOpcode::ReadClock, block.bytes, kScsiBlockBytes) != 0)
        return -1;
    // The answer passes through swap32 before the clock is copied out of it; setClock does the
    // same on the way out.
    swap32(block.bytes);
    std::memcpy(clock, block.bytes, sizeof(TDeviceClock));
    return 0;
}

int VendorCommands::setClock(const TDeviceClock &clock) const
{
    Block block;
    std::memcpy(block.bytes, &clock, sizeof(TDeviceClock));
    swap32(block.bytes);
    return command(VendorOpcode::SetClock, block.bytes, kScsiBlockBytes);
}

int VendorCommands::testLink() const
{
    TDeviceClock scratch;
    return readClock(&scratch) == 0 ? 0 : -1;
}

int VendorCommands::readPage(unsigned char *page) const
{
    if (!page)
        return -1;
    return command(VendorOpcode::ReadPage, page, kScsiPageBytes);
}

int VendorCommands::writePage(const unsigned char *page) const
{
    if (!page)
        return -1;
    unsigned char copy[kScsiPageBytes];
    // The page is copied because command takes a writable buffer; the caller's page is not
    // touched.
    std::memcpy(copy, page, sizeof copy);
    return command(VendorOpcode::WritePage, copy, kScsiPageBytes);
}

int VendorCommands::startAcq() const
{
    Block block;
    return command(VendorOpcode::Start, block.bytes, kScsiBlockBytes);
}

int VendorCommands::readSamples(char *destination, int length) const
{
    if (!destination || length <= 0)
        return -1;
    // Read aside and copy only a whole answer: a failed read leaves the
    // destination as it was.
    std::vector<unsigned char> staging(size_t(roundUpToBlock(length)), 0);
    // The staging buffer is rounded up to roundUpToBlock(length); only the first length bytes are
    // copied out.
    if (command(VendorOpcode::ReadSamples, staging.data(), int(staging.size())) != 0)
        return -1;
    std::memcpy(destination, staging.data(), size_t(length));
    return length;
}

int VendorCommands::readStatus() const
{
    Block block;
    if (command(VendorOpcode::ReadStatus, block.bytes, kScsiBlockBytes) != 0)
        return -1;
    // The status is the block's second byte, from 0 to 255.
    return block.bytes[1];
}

int VendorCommands::sendPrepare(int value) const
{
    Block block;
    const qint32 parameter = value;
    std::memcpy(block.bytes, &parameter, sizeof parameter); // host order: byte 0 is the low byte
    return command(VendorOpcode::Prepare, block.bytes, kScsiBlockBytes);
}

int VendorCommands::dataAvailable() const
{
    quint32 count = 0;
    // Returns -1 on failure, otherwise the count read as a little-endian 32-bit value.
    if (bytesReady(&count) != 0)
        return -1;
    return qint32(count);
}

int VendorCommands::bytesReady(quint32 *count) const
{
    Block block;
    if (!count || command(VendorOpcode::BytesReady, block.bytes, kScsiBlockBytes) != 0)
        return -1;
    *count = qFromLittleEndian<quint32>(block.bytes);
    return 0;
}

int VendorCommands::writeParameters(const unsigned char *block, int length) const
{
    // At most one block is sent; bytes past length go out as zero.
    if (!block || length <= 0 || length > kScsiBlockBytes)
        return -1;
    Block copy;
    std::memcpy(copy.bytes, block, size_t(length));
    return command(VendorOpcode::WriteParameters, copy.bytes, kScsiBlockBytes);
}

int VendorCommands::sendBigEndian32(int opcode, quint32 value) const
{
    Block block;
    // The value is copied in host order and then passed through swap32 before sending.
    std::memcpy(block.bytes, &value, sizeof value);
    swap32(block.bytes);
    return command(opcode, block.bytes, kScsiBlockBytes);
}

int VendorCommands::setSampleCount(int count) const
{
    return sendBigEndian32(VendorOpcode::SetSampleCount, quint32(count));
}

int VendorCommands::setAcqCounter(int counter) const
{
    return sendBigEndian32(VendorOpcode::SetAcqCounter, quint32(counter));
}

int VendorCommands::readAcqCounter() const
{
    Block block;
    if (command(VendorOpcode::ReadAcqCounter, block.bytes, kScsiBlockBytes) != 0)
        return -1;
    // The counter is read as a little-endian signed 32-bit value from the block's first four
    // bytes.
    return qFromLittleEndian<qint32>(block.bytes);
}

QString VendorCommands::counterText(int counter)
{
    // The text shows the counter plus one, widened first so that the largest int does not
    // overflow: 0 gives "1 acq,".
    return tr("%1 acq,").arg(qint64(counter) + 1);
}

TDeviceClock VendorCommands::clockFromDateTime(const QDateTime &time)
{
    TDeviceClock clock;
    const QDate date = time.date();
    const QTime t = time.time();
    clock.year = date.year();
    clock.month = uint8_t(date.month());
    clock.day = uint8_t(date.day());
    // Qt's dayOfWeek runs from 1 for Monday to 7 for Sunday; each field is narrowed to a byte.
    clock.dayOfWeek = uint8_t(date.dayOfWeek());
    clock.hour = uint8_t(t.hour());
    clock.minute = uint8_t(t.minute());
    clock.second = uint8_t(t.second());
    return clock;
}

QDateTime VendorCommands::dateTimeFromClock(const TDeviceClock &clock)
{
    // Fields out of range give an invalid QDate or QTime, and so an invalid QDateTime.
    return QDateTime(QDate(clock.year, clock.month, clock.day), QTime(clock.hour, clock.minute, clock.second));
}
