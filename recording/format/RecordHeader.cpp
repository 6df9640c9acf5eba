/*
 * Reads the fixed little-endian fields of a recording header in memory: the le helpers convert
 * numbers and fixed-width texts at a byte pointer, and RecordHeader's accessors apply them at
 * fixed offsets inside its byte arrays. Nothing here checks bounds, so callers pass offsets inside
 * the arrays and channel indices below channelCount. Each field reads whatever bytes were copied
 * into it, and reads as zero or empty after clear().
 */
#include "RecordHeader.h"

#include <QtEndian>

#include <cstring>

namespace le {
double readDouble(const unsigned char *p)
{
    // The eight bytes are assembled as an integer first and then copied bit for bit into the
    // double, which reinterprets the IEEE 754 pattern without aliasing a pointer of another type.
    const quint64 bits = qFromLittleEndian<quint64>(p);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}
qint32 readInt32(const unsigned char *p)
{
    return qFromLittleEndian<qint32>(p);
}
quint32 readUInt32(const unsigned char *p)
{
    return qFromLittleEndian<quint32>(p);
}
qint16 readInt16(const unsigned char *p)
{
    return qFromLittleEndian<qint16>(p);
}
void writeDouble(unsigned char *p, double v)
{
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    qToLittleEndian<quint64>(bits, p);
}
void writeInt32(unsigned char *p, qint32 v)
{
    qToLittleEndian<qint32>(v, p);
}
void writeUInt32(unsigned char *p, quint32 v)
{
    qToLittleEndian<quint32>(v, p);
}
void writeInt16(unsigned char *p, qint16 v)
{
    qToLittleEndian<qint16>(v, p);
}

// Stops at the first NUL or after fieldBytes bytes, whichever comes first, so a field filled to
// its end with no terminator still gives fieldBytes characters.
QString readLatin1(const unsigned char *p, int fieldBytes)
{
    int n = 0;
    while (n < fieldBytes && p[n] != 0)
        ++n;
    return QString::fromLatin1(reinterpret_cast<const char *>(p), n);
}

QString readUtf16(const unsigned char *p, int fieldBytes)
{
    QString text;
    // Reads whole 16-bit units only: a 22-byte field gives at most 11 units, and an odd last byte
    // is never read.
    for (int i = 0; i + 1 < fieldBytes; i += 2) {
        const ushort unit = qFromLittleEndian<quint16>(p + i);
        if (unit == 0)
            break;
        text.append(QChar(unit));
    }
    return text;
}

void writeLatin1(unsigned char *p, const QString &text, int maxChars)
{
    // Writes no terminator itself; the bytes from n on are left as they were.
    const int n = qMin(text.size(), maxChars);
    for (int i = 0; i < n; ++i) {
        const ushort code = text.at(i).unicode();
        // A character outside Latin-1 becomes a zero byte, which readLatin1 then takes as the end
        // of the text.
        p[i] = code < 256 ? static_cast<unsigned char>(code) : 0;
    }
}

void writeUtf16(unsigned char *p, const QString &text, int maxChars)
{
    const int n = qMin(text.size(), maxChars);
    // Each character takes two bytes at p + 2 i, so maxChars characters need 2 * maxChars bytes.
    for (int i = 0; i < n; ++i)
        qToLittleEndian<quint16>(text.at(i).unicode(), p + 2 * i);
}
} // namespace le

// Zeroes every array and both counts, so each text reads as empty and each number as zero until a
// reader fills them; the constructor calls it.
void RecordHeader::clear()
{
    std::memset(head, 0, sizeof head);
    std::memset(device, 0, sizeof device);
    channelCount = 0;
    sampleBits = 0;
    std::memset(channels, 0, sizeof channels);
    std::memset(sensors, 0, sizeof sensors);
    std::memset(acquisition, 0, sizeof acquisition);
    std::memset(calibration, 0, sizeof calibration);
    std::memset(coefficients, 0, sizeof coefficients);
    std::memset(byteMap, 0, sizeof byteMap);
}

quint32 RecordHeader::sectionField(int offsetInHead) const
{
    return le::readUInt32(head + offsetInHead);
}
qint32 RecordHeader::headerLength() const
{
    return le::readInt32(head + kHeaderLengthField);
}
QString RecordHeader::dateTimeText() const
{
    return le::readLatin1(head + kDateTimeOffset, 17);
}

QString RecordHeader::deviceName() const
{
    return le::readLatin1(device, 22);
}
QString RecordHeader::firmwareVersion() const
{
    return le::readLatin1(device + kDeviceFirmware, 5);
}
QString RecordHeader::hardwareVersion() const
{
    return le::readLatin1(device + kDeviceHardware, 5);
}
double RecordHeader::batteryVoltage() const
{
    return le::readDouble(device + kDeviceBattery);
}
double RecordHeader::powerOffVoltage() const
{
    return le::readDouble(device + kDevicePowerOff);
}
double RecordHeader::batteryK() const
{
    return le::readDouble(device + kDeviceBatteryK);
}
double RecordHeader::batteryB() const
{
    return le::readDouble(device + kDeviceBatteryB);
}

QString RecordHeader::channelName(int i) const
{
    return le::readUtf16(channels[i], 22);
}
int RecordHeader::channelNumber(int i) const
{
    return channels[i][kEntryNumber];
}
int RecordHeader::channelEnabled(int i) const
{
    return channels[i][kEntryEnabled];
}
double RecordHeader::rangeMaximum(int i) const
{
    return le::readDouble(channels[i] + kEntryRangeMaximum);
}
double RecordHeader::rangeMinimum(int i) const
{
    return le::readDouble(channels[i] + kEntryRangeMinimum);
}
double RecordHeader::channelK(int i) const
{
    return le::readDouble(channels[i] + kEntryK);
}
qint32 RecordHeader::zeroOffset(int i) const
{
    return le::readInt32(channels[i] + kEntryZeroOffset);
}
int RecordHeader::inputType(int i) const
{
    return channels[i][kEntryInputType];
}
// A sensor entry holds its name in bytes 0 to 21, its unit in 22 to 43 and its sensitivity double
// from byte 44.
QString RecordHeader::sensorName(int i) const
{
    return le::readUtf16(sensors[i], 22);
}
QString RecordHeader::sensorUnit(int i) const
{
    return le::readUtf16(sensors[i] + 22, 22);
}
double RecordHeader::sensitivity(int i) const
{
    return le::readDouble(sensors[i] + 44);
}

// The acquisition block packs its fields without padding: the work mode byte at 0, the trigger
// level at 1, two int32 values at 9 and 13, trigger codes at 17 to 19, the sample count at 20,
// doubles at 24 and 32, and the fourth trigger code in the last byte, 40.
int RecordHeader::workMode() const
{
    return acquisition[0];
}
double RecordHeader::triggerLevel() const
{
    return le::readDouble(acquisition + 1);
}
qint32 RecordHeader::triggerSecond() const
{
    return le::readInt32(acquisition + 9);
}
qint32 RecordHeader::triggerThird() const
{
    return le::readInt32(acquisition + 13);
}
// Any other value of which gives 0, the same as a stored zero code.
int RecordHeader::triggerCode(int which) const
{
    switch (which) {
    case 1:
        return acquisition[17];
    case 2:
        return acquisition[18];
    case 3:
        return acquisition[19];
    case 4:
        return acquisition[40];
    default:
        return 0;
    }
}
qint32 RecordHeader::samplesPerChannel() const
{
    return le::readInt32(acquisition + 20);
}
double RecordHeader::preTriggerUs() const
{
    return le::readDouble(acquisition + 24);
}
double RecordHeader::sampleRate() const
{
    return le::readDouble(acquisition + 32);
}
// The int32 in bytes 3 to 6 of the calibration block, after its three single-byte fields.
qint32 RecordHeader::interleave() const
{
    return le::readInt32(calibration + 3);
}
