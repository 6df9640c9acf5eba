/*
 * Checks and loads the header of a .rvd file. hasRvdIdentification tests the opening bytes;
 * readHeader reads the first 256 bytes, takes the header length and section table from them, and
 * checks that every section fits inside that length. Only then does it read the sections into a
 * scratch RecordHeader and copy them into the caller's. readInterleaveEntries extends the byte map
 * from the calibration block's spare bytes, and reasonSource and describe turn a result into text
 * for the user.
 */
#include "RvdFormat.h"

#include "RecordHeader.h"

#include <QCoreApplication>
#include <QFile>

#include <cstring>

namespace RvdFormat {

namespace {
constexpr int kFirstBlock = 256;

bool fits(qint64 offset, qint64 length, qint64 limit)
{
    // Offsets come from unsigned 32-bit fields widened to qint64, so the sum cannot overflow.
    return offset >= 0 && length >= 0 && offset + length <= limit;
}
// An interleave above 1 reads slot k of channel c through byte-map entry
// n k + c. Entries past the n stored with the channels stand right after
// them, in the calibration block's reserved bytes; a file that has none
// there holds zeros. Only what lies inside the calibration block, as the
// section table gives its length, and inside the header is read.
int readInterleaveEntries(QFile &file, const unsigned char *first, qint64 headerLength, int n, RecordHeader *header)
{
    const qint32 interleave = le::readInt32(header->calibration + 3);
    if (interleave <= 1)
        return 0;
    // Entries past the stored n, capped by the 256-entry table: n 4 with interleave 8 wants 32 - 4
    // = 28 more, n 100 with interleave 4 wants 256 - 100 = 156, and n 256 wants none.
    const qint64 wanted = qMin<qint64>(qint64(n) * interleave, RecordHeader::kMaxChannels) - n;
    // Each section-table slot holds an offset followed by a 4-byte length; only the calibration
    // length is used.
    const qint64 calibrationAt = le::readUInt32(first + RecordHeader::kCalibrationOffsetField);
    const qint64 calibrationLength = le::readUInt32(first + RecordHeader::kCalibrationOffsetField + 4);
    // The extra entries start past the 7 fixed bytes, the n 8-byte coefficients and the n stored
    // 4-byte map entries.
    const qint64 extraAt = calibrationAt + RecordHeader::kCalibrationBytes + 12 * qint64(n);
    const qint64 end = qMin(calibrationAt + calibrationLength, headerLength);
    const qint64 room = end > extraAt ? (end - extraAt) / 4 : 0;
    const qint64 extra = qMin(wanted, room);
    // A failed seek or short read reports no extra entries, and readHeader then zeroes any bytes
    // it wrote past entry n.
    if (extra <= 0 || !file.seek(extraAt)
        || file.read(reinterpret_cast<char *>(header->byteMap[n]), 4 * extra) != 4 * extra)
        return 0;
    return int(extra);
}
} // namespace

bool hasRvdIdentification(const unsigned char *bytes, int size)
{
    if (size < 12)
        return false;
    const QString letters = QString(QChar(bytes[0])) + QChar(bytes[1]);
    if (letters.toUpper() != QLatin1String("GD"))
        return false;
    // Bytes 2 and 3 form a 16-bit little-endian value and bytes 4 to 6 a 24-bit one, each compared
    // with a fixed constant.
    if ((bytes[2] | (bytes[3] << 8)) != 0x4CA9)
        return false;
    if ((bytes[4] | (bytes[5] << 8) | (bytes[6] << 16)) != 0x031641)
        return false;
    // The version runs from byte 7 to the first NUL or the end of the bytes given, compared
    // without regard to case.
    int end = 7;
    while (end < size && bytes[end] != 0)
        ++end;
    const QString version = QString::fromLatin1(reinterpret_cast<const char *>(bytes + 7), end - 7);
    return version.toUpper() == QLatin1String("V1.0");
}

HeaderResult readHeader(QFile &file, qint64 fileSize, int maxChannels, RecordHeader *header, qint32 *headerLength)
{
    unsigned char first[kFirstBlock];
    if (!file.seek(0))
        return HeaderResult::ReadFailed;
    const qint64 got = file.read(reinterpret_cast<char *>(first), kFirstBlock);
    if (got < 0)
        return HeaderResult::ReadFailed;
    std::memcpy(header->head, first, size_t(qMin<qint64>(got, RecordHeader::kHeadBytes)));
    if (!hasRvdIdentification(first, int(got)))
        return HeaderResult::NotRvd;
    // Identification is tested first, so a short file whose opening bytes differ reports NotRvd
    // rather than Damaged.
    if (got < kFirstBlock)
        return HeaderResult::Damaged;

    const qint64 length = le::readInt32(first + RecordHeader::kHeaderLengthField);
    if (length < RecordHeader::kHeadBytes || length > fileSize)
        return HeaderResult::Damaged;

    // Only the sections the table names are read, each bounded by its fixed
    // size: a header length taken from the file never sizes a buffer.
    auto field = [&first](int at) { return qint64(le::readUInt32(first + at)); };
    const qint64 deviceAt = field(RecordHeader::kDeviceOffsetField);
    const qint64 channelAt = field(RecordHeader::kChannelOffsetField);
    const qint64 sensorAt = field(RecordHeader::kSensorOffsetField);
    const qint64 acquisitionAt = field(RecordHeader::kAcquisitionOffsetField);
    const qint64 calibrationAt = field(RecordHeader::kCalibrationOffsetField);
    auto readAt = [&file](qint64 offset, qint64 size, void *into) {
        return file.seek(offset) && file.read(static_cast<char *>(into), size) == size;
    };

    // The entry sizes depend on the count, so only the device block and the six count-and-width
    // bytes are tested before it is read.
    if (!fits(deviceAt, RecordHeader::kDeviceBytes, length) || !fits(channelAt, RecordHeader::kEntriesStart, length))
        return HeaderResult::Damaged;
    unsigned char countAndBits[RecordHeader::kEntriesStart];
    if (!readAt(channelAt, RecordHeader::kEntriesStart, countAndBits))
        return HeaderResult::ReadFailed;
    const qint16 n = le::readInt16(countAndBits);
    if (n < 1 || n > maxChannels || n > RecordHeader::kMaxChannels)
        return HeaderResult::Damaged;
    const qint64 entries = qint64(n) * RecordHeader::kEntryBytes;
    // Seven fixed bytes, a double per channel, then a 4-byte map entry per channel: n 2 gives 7 +
    // 16 + 8 = 31 bytes.
    const qint64 calibrationUsed = RecordHeader::kCalibrationBytes + 12 * qint64(n);
    if (!fits(channelAt + RecordHeader::kEntriesStart, entries, length) || !fits(sensorAt, entries, length)
        || !fits(acquisitionAt, RecordHeader::kAcquisitionBytes, length)
        || !fits(calibrationAt, calibrationUsed, length))
        return HeaderResult::Damaged;

    RecordHeader read; // filled aside: a failed read leaves header as it was
    unsigned char calibration[RecordHeader::kCalibrationBytes + 12 * RecordHeader::kMaxChannels];
    if (!readAt(deviceAt, RecordHeader::kDeviceBytes, read.device)
        || !readAt(channelAt + RecordHeader::kEntriesStart, entries, read.channels)
        || !readAt(sensorAt, entries, read.sensors)
        || !readAt(acquisitionAt, RecordHeader::kAcquisitionBytes, read.acquisition)
        || !readAt(calibrationAt, calibrationUsed, calibration))
        return HeaderResult::ReadFailed;

    std::memcpy(header->device, read.device, RecordHeader::kDeviceBytes);
    header->channelCount = n;
    header->sampleBits = le::readInt32(countAndBits + 2);
    std::memcpy(header->channels, read.channels, size_t(entries));
    std::memcpy(header->sensors, read.sensors, size_t(entries));
    std::memcpy(header->acquisition, read.acquisition, RecordHeader::kAcquisitionBytes);
    std::memcpy(header->calibration, calibration, RecordHeader::kCalibrationBytes);
    const unsigned char *coefficients = calibration + RecordHeader::kCalibrationBytes;
    for (int i = 0; i < n; ++i)
        header->coefficients[i] = le::readDouble(coefficients + 8 * i);
    std::memcpy(header->byteMap, coefficients + 8 * n, size_t(4 * n));
    // mapped counts the entries taken from the file: n, plus any interleave entries read.
    const int mapped = n + readInterleaveEntries(file, first, length, n, header);
    // The image describes this file alone: no entry survives from a file read before.
    std::memset(&header->byteMap[0][0] + 4 * mapped, 0, sizeof header->byteMap - 4 * size_t(mapped));
    *headerLength = qint32(length);
    return HeaderResult::Ok;
}

const char *reasonSource(HeaderResult result)
{
    switch (result) {
    case HeaderResult::Ok:
        return "ok";
    case HeaderResult::ReadFailed:
        return QT_TRANSLATE_NOOP("RvdFormat", "无法读取文件");
    case HeaderResult::NotRvd:
        return QT_TRANSLATE_NOOP("RvdFormat", "不是 .rvd 记录文件");
    case HeaderResult::Damaged:
        return QT_TRANSLATE_NOOP("RvdFormat", "记录的文件头已损坏");
    }
    return "";
}

QString describe(HeaderResult result)
{
    // The Ok text is not marked for translation; QCoreApplication::translate returns a source text
    // with no translation unchanged.
    return QCoreApplication::translate(kTextContext, reasonSource(result));
}

} // namespace RvdFormat
