/*
 * Reads and writes the header of .rvd records. readHeader checks the identification in the first
 * block, then reads each section the offset table names, checking every offset and fixed size
 * against the header length first. It copies into the caller's RecordHeader only when every read
 * has succeeded. buildHeader lays the same sections out, in a zero-filled buffer, at offsets
 * computed from the count of enabled channels, and fills them from a device source. The remaining
 * helpers turn a length or pre-trigger setting into samples or microseconds.
 */
#include "RvdFormat.h"

#include "RecordHeader.h"
#include "SensorRecord.h"
#include "TDeviceAbstract.h"

#include <QCoreApplication>
#include <QFile>

#include <climits>
#include <cmath>
#include <cstring>

namespace RvdFormat {

namespace {
constexpr unsigned char kMagic[7] = { 0x67, 0x64, 0xA9, 0x4C, 0x41, 0x16, 0x03 };
// The head, including the section table and the header-length field, is read as one block of this
// size.
constexpr int kFirstBlock = 256;

bool fits(qint64 offset, qint64 length, qint64 limit)
{
    // Offsets and lengths come from 32-bit fields widened to 64 bits, so the sum cannot overflow.
    return offset >= 0 && length >= 0 && offset + length <= limit;
}
} // namespace

bool hasRvdIdentification(const unsigned char *bytes, int size)
{
    if (size < 12)
        return false;
    const QString letters = QString(QChar(bytes[0])) + QChar(bytes[1]);
    // The first two bytes are compared without regard to case.
    if (letters.toUpper() != QLatin1String("GD"))
        return false;
    if ((bytes[2] | (bytes[3] << 8)) != 0x4CA9)
        return false;
    if ((bytes[4] | (bytes[5] << 8) | (bytes[6] << 16)) != 0x031641)
        return false;
    // The version runs from byte 7 to the first zero byte or to the end of what was read, and is
    // also compared without regard to case.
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
    // The first bytes go into header->head even when the result below is NotRvd or Damaged.
    std::memcpy(header->head, first, size_t(qMin<qint64>(got, RecordHeader::kHeadBytes)));
    if (!hasRvdIdentification(first, int(got)))
        return HeaderResult::NotRvd;
    // An identified file shorter than the first block cannot hold the section table.
    if (got < kFirstBlock)
        return HeaderResult::Damaged;

    const qint64 length = le::readInt32(first + RecordHeader::kHeaderLengthField);
    // The header length bounds every section below and may not exceed the file.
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

    if (!fits(deviceAt, RecordHeader::kDeviceBytes, length) || !fits(channelAt, RecordHeader::kEntriesStart, length))
        return HeaderResult::Damaged;
    unsigned char countAndBits[RecordHeader::kEntriesStart];
    if (!readAt(channelAt, RecordHeader::kEntriesStart, countAndBits))
        return HeaderResult::ReadFailed;
    const qint16 n = le::readInt16(countAndBits);
    // The count is bounded both by the caller's limit and by the fixed arrays of RecordHeader, so
    // the copies below stay inside them.
    if (n < 1 || n > maxChannels || n > RecordHeader::kMaxChannels)
        return HeaderResult::Damaged;
    const qint64 entries = qint64(n) * RecordHeader::kEntryBytes;
    // After the calibration block, each channel takes a 64-bit coefficient and a 4-byte byte-map
    // entry, 12 bytes in all; e.g. four channels use kCalibrationBytes + 48.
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
    // Sample bits are the 32-bit value that follows the 16-bit channel count.
    header->sampleBits = le::readInt32(countAndBits + 2);
    std::memcpy(header->channels, read.channels, size_t(entries));
    std::memcpy(header->sensors, read.sensors, size_t(entries));
    std::memcpy(header->acquisition, read.acquisition, RecordHeader::kAcquisitionBytes);
    std::memcpy(header->calibration, calibration, RecordHeader::kCalibrationBytes);
    const unsigned char *coefficients = calibration + RecordHeader::kCalibrationBytes;
    for (int i = 0; i < n; ++i)
        header->coefficients[i] = le::readDouble(coefficients + 8 * i);
    std::memcpy(header->byteMap, coefficients + 8 * n, size_t(4 * n));
    *headerLength = qint32(length);
    return HeaderResult::Ok;
}

QString describe(HeaderResult result)
{
    switch (result) {
    case HeaderResult::Ok:
        return QStringLiteral("ok");
    case HeaderResult::ReadFailed:
        return QCoreApplication::translate("RvdFormat", "无法读取文件");
    case HeaderResult::NotRvd:
        return QCoreApplication::translate("RvdFormat", "不是 .rvd 记录文件");
    case HeaderResult::Damaged:
        return QCoreApplication::translate("RvdFormat", "记录的文件头已损坏");
    }
    // Reached only for a value outside the enumeration.
    return QString();
}

int samplesFromLength(int kind, double value, double rate)
{
    // Kinds other than microseconds and points count as one sample. E.g. 1000 µs at 51200 Hz is
    // 51.2 samples, which rounds up to 52.
    double samples = 1.0;
    if (kind == TDeviceLength::Microseconds)
        samples = std::ceil(rate / 1e6 * value);
    else if (kind == TDeviceLength::Points)
        samples = std::ceil(value);
    // NaN, and values at or beyond either int limit, give 0.
    if (!(samples > INT_MIN) || !(samples < INT_MAX))
        return 0;
    return int(samples);
}

double preTriggerMicroseconds(int kind, double value, double rate)
{
    if (kind == TDeviceLength::Microseconds)
        return value;
    // E.g. 512 points at 51200 Hz give 10000 µs. A zero rate gives 0, and other kinds give 1.
    if (kind == TDeviceLength::Points)
        return rate != 0.0 ? value / rate * 1e6 : 0.0;
    return 1.0;
}

namespace {

qint32 truncateToInt32(double v)
{
    // Accepts values strictly between INT_MIN - 1 and INT_MAX + 1, which truncate into range:
    // 2147483647.9 becomes 2147483647. NaN and anything outside the range give 0.
    if (!(v > double(INT_MIN) - 1.0) || !(v < double(INT_MAX) + 1.0))
        return 0;
    return qint32(v);
}

void writeHead(unsigned char *head, const TDeviceAbstract &source)
{
    std::memcpy(head, kMagic, sizeof kMagic);
    le::writeLatin1(head + RecordHeader::kVersionOffset, QStringLiteral("V1.0"), 4);
    // The date (8 characters) and the time with only its first two millisecond digits (8
    // characters) fill the 16-character field; e.g. 13:05:42.317 gives "13054231".
    const QString stamp = source.startDate().toString(QStringLiteral("yyyyMMdd"))
        + source.startTime().toString(QStringLiteral("hhmmsszzz")).left(8);
    le::writeLatin1(head + RecordHeader::kDateTimeOffset, stamp, 16);
    // The project and record names are fixed texts, not taken from the source.
    le::writeUtf16(head + RecordHeader::kProjectOffset, QStringLiteral("测试工程"), 25);
    le::writeUtf16(head + RecordHeader::kRecordNameOffset, QStringLiteral("测试数据"), 25);
}

void writeDevice(unsigned char *device, TDeviceAbstract &source)
{
    le::writeLatin1(device, source.deviceName(), 21);
    le::writeLatin1(device + RecordHeader::kDeviceFirmware, source.firmwareVersion(), 4);
    le::writeLatin1(device + RecordHeader::kDeviceHardware, source.hardwareVersion(), 4);
    le::writeDouble(device + RecordHeader::kDeviceBattery, source.battery());
    le::writeDouble(device + RecordHeader::kDevicePowerOff, source.powerOff()->powerOffVoltage);
    le::writeDouble(device + RecordHeader::kDeviceBatteryK, source.powerOff()->k);
    le::writeDouble(device + RecordHeader::kDeviceBatteryB, source.powerOff()->b);
}

// A record states its sensors in volts per unit; a sensor entered in units
// per volt (direction 1) is turned round here.
double voltsPerUnit(const SensorRecord &sensor)
{
    const double s = sensor.currentSensitivity();
    if (sensor.direction == 0)
        return s;
    // A zero sensitivity has no inverse and is stored as 0. Otherwise, e.g., 0.5 units per volt
    // becomes 2 volts per unit.
    return s != 0.0 ? 1.0 / s : 0.0;
}

void writeChannel(unsigned char *entry, unsigned char *sensorEntry, const TDeviceChannelSetting &setting)
{
    le::writeUtf16(entry, setting.name, 10);
    entry[RecordHeader::kEntryNumber] = static_cast<unsigned char>(setting.channelNumber);
    // Only enabled channels are passed in, so every entry is marked enabled.
    entry[RecordHeader::kEntryEnabled] = 1;
    // Without a range or a sensor, those fields stay zero in the zero-filled buffer.
    if (setting.range) {
        le::writeDouble(entry + RecordHeader::kEntryRangeMaximum, setting.range->maximum);
        le::writeDouble(entry + RecordHeader::kEntryRangeMinimum, setting.range->minimum);
        le::writeDouble(entry + RecordHeader::kEntryK, setting.range->first.k);
        le::writeInt32(entry + RecordHeader::kEntryZeroOffset, truncateToInt32(setting.range->first.b));
    }
    entry[RecordHeader::kEntryInputType] = static_cast<unsigned char>(setting.inputTypeCode);
    if (setting.sensor) {
        le::writeUtf16(sensorEntry, setting.sensor->name, 10);
        le::writeUtf16(sensorEntry + 22, setting.sensor->currentUnit(), 10);
        le::writeDouble(sensorEntry + 44, voltsPerUnit(*setting.sensor));
    }
}

void writeAcquisition(unsigned char *block, const TDeviceAbstract &source, int samplesHeld)
{
    const TDeviceWorkMode *mode = source.currentWorkMode();
    // Without a work mode or setting, the rest of the block stays zero.
    if (!mode)
        return;
    block[0] = static_cast<unsigned char>(mode->id);
    const TDeviceWorkSetting *setting = mode->setting;
    if (!setting)
        return;
    if (const TDeviceTrigger *trigger = setting->trigger) {
        le::writeDouble(block + 1, trigger->level);
        le::writeInt32(block + 9, truncateToInt32(trigger->second));
        le::writeInt32(block + 13, truncateToInt32(trigger->third));
        block[17] = static_cast<unsigned char>(trigger->codes[0]);
        block[18] = static_cast<unsigned char>(trigger->codes[1]);
        block[19] = static_cast<unsigned char>(trigger->codes[2]);
        block[40] = static_cast<unsigned char>(trigger->codes[3]);
    }
    // A missing rate is written as 0, and pre-trigger points then convert to 0 µs.
    const double rate = setting->rate ? setting->rate->rate : 0.0;
    if (setting->length) {
        const int announced = announcedSamples(source);
        // A non-negative samplesHeld caps the announced count at the samples actually stored:
        // 10000 announced with 8000 held writes 8000. A negative samplesHeld writes the announced
        // count.
        le::writeInt32(block + 20, samplesHeld >= 0 ? qMin(announced, samplesHeld) : announced);
    }
    if (setting->preTrigger)
        le::writeDouble(
            block + 24, preTriggerMicroseconds(setting->preTrigger->kind, setting->preTrigger->value, rate));
    le::writeDouble(block + 32, rate);
}

void writeCalibration(unsigned char *block, const TDeviceAbstract &source, int n)
{
    block[0] = source.sampleFormat();
    block[1] = source.bytesPerSample();
    block[2] = source.formatFlag();
    // Layout: three single bytes, the 32-bit interleave at byte 3, then n coefficients from byte
    // 7, with the byte map after them.
    le::writeInt32(block + 3, source.interleave());
    for (int k = 0; k < n; ++k)
        le::writeDouble(block + 7 + 8 * k, source.coefficient(k));
    source.byteMap(n, block + 7 + 8 * n);
}

} // namespace

int announcedSamples(const TDeviceAbstract &source)
{
    const TDeviceWorkMode *mode = source.currentWorkMode();
    const TDeviceWorkSetting *setting = mode ? mode->setting : nullptr;
    // No setting or no length gives 0 samples.
    if (!setting || !setting->length)
        return 0;
    const double rate = setting->rate ? setting->rate->rate : 0.0;
    return samplesFromLength(setting->length->kind, setting->length->value, rate);
}

QByteArray buildHeader(const TDeviceAbstract &constSource, int samplesHeld)
{
    // The source's accessors for the battery are not const in every driver.
    TDeviceAbstract &source = const_cast<TDeviceAbstract &>(constSource);
    QVector<const TDeviceChannelSetting *> stored;
    // Only channels switched on (on == 1) are stored, in the order of the source's settings.
    for (const TDeviceChannelSetting *setting : qAsConst(*source.channelSettings()))
        if (setting->on == 1)
            stored.append(setting);
    const int n = stored.size();

    // With four channels, the channel section is at 356 with length 406, sensors at 862 with
    // length 400, acquisition at 1362, and calibration at 1462 with length 148, for a header
    // length of 1610.
    const quint32 deviceAt = 256, deviceLength = 64;
    const quint32 channelAt = deviceAt + 100, channelLength = 100 * n + 6;
    const quint32 sensorAt = channelAt + channelLength + 100, sensorLength = 100 * n;
    const quint32 acquisitionAt = sensorAt + sensorLength + 100, acquisitionLength = 100;
    const quint32 calibrationAt = acquisitionAt + acquisitionLength, calibrationLength = 12 * n + 100;
    const quint32 headerLength = calibrationAt + calibrationLength;

    // The buffer starts zeroed, so every field no writer sets, and the gaps between sections, stay
    // zero.
    QByteArray bytes(int(headerLength), '\0');
    auto *b = reinterpret_cast<unsigned char *>(bytes.data());
    writeHead(b, source);
    // Writes twelve 32-bit words from kDeviceOffsetField: an offset and a length for each of the
    // five sections, then a final pair of zeros.
    const quint32 table[] = { deviceAt, deviceLength, channelAt, channelLength, sensorAt, sensorLength, acquisitionAt,
        acquisitionLength, calibrationAt, calibrationLength, 0, 0 };
    for (int i = 0; i < 12; ++i)
        le::writeUInt32(b + RecordHeader::kDeviceOffsetField + 4 * i, table[i]);
    le::writeUInt32(b + RecordHeader::kHeaderLengthField, headerLength);

    writeDevice(b + deviceAt, source);
    le::writeInt16(b + channelAt, qint16(n));
    le::writeInt32(b + channelAt + 2, source.sampleBits());
    for (int i = 0; i < n; ++i)
        writeChannel(b + channelAt + RecordHeader::kEntriesStart + 100 * i, b + sensorAt + 100 * i, *stored[i]);
    writeAcquisition(b + acquisitionAt, source, samplesHeld);
    writeCalibration(b + calibrationAt, source, n);
    return bytes;
}

} // namespace RvdFormat
