/*
 * Translates a B2S header into the RecordHeader layout. translate first checks the header's table
 * codes, then clears the record header. fillDevice, fillChannels, fillAcquisition and
 * fillCalibration then each fill one block, reading big-endian fields with qFromBigEndian, beFloat
 * and beDouble and writing through the le helpers. The byte at kRangeCode chooses both the
 * channels' range and the calibration coefficient. The byte at kSecondChannel decides between one
 * and two channels throughout.
 */
#include "B2sFormat.h"

#include "RecordHeader.h"

#include <QtEndian>

#include <climits>
#include <cmath>
#include <cstring>

namespace {

// Header offsets.
constexpr int kDeviceName = 0x1E;
constexpr int kHardware = 0x27;
constexpr int kFirmware = 0x2C;
constexpr int kSensorName1 = 0x31;
constexpr int kSensorName2 = 0x3A;
constexpr int kPowerOff = 0x43;
constexpr int kBatteryK = 0x47;
constexpr int kBatteryB = 0x4B;
constexpr int kFactorTable = 0x4F;
constexpr int kFactorEntries = 12;
constexpr int kSensitivity1 = 0xAF;
constexpr int kSensitivity2 = 0xB7;
constexpr int kTriggerCode = 0xD0;
constexpr int kPreTriggerCode = 0xD2;
constexpr int kRangeCode = 0xD3;
constexpr int kSecondChannel = 0xD5;
constexpr int kRateCode = 0xD6;
constexpr int kZero1 = 0x400;
constexpr int kZero2 = 0x404;

const double kTriggerLevels[] = { 0.1, 0.2, 0.5, 1, 2, 5, 10, 20, 30, 50 };
const double kPreTriggersUs[] = { -1000, -2000, -5000, -10000, -100000, -200000, -500000 };
constexpr int kTriggerLevelCount = sizeof kTriggerLevels / sizeof kTriggerLevels[0];
constexpr int kPreTriggerCount = sizeof kPreTriggersUs / sizeof kPreTriggersUs[0];
constexpr double kFullScaleCounts = 8388607.0;

// Reads eight bytes as a big-endian bit pattern and copies it into a double, so the value is taken
// bit for bit without a pointer cast.
double beDouble(const unsigned char *p)
{
    const quint64 bits = qFromBigEndian<quint64>(p);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

double beFloat(const unsigned char *p)
{
    const quint32 bits = qFromBigEndian<quint32>(p);
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return double(v);
}

struct Range
{
    double maximum;
    double coefficient; // volts per count
};

Range rangeForCode(int code)
{
    switch (code) {
    case 0:
        return { 10.0, 12.0 / kFullScaleCounts };
    case 1:
        return { 1.0, 1.2 / kFullScaleCounts };
    // Every code other than 0 and 1 gives the smallest range, so an unknown range code still
    // yields a header.
    default:
        return { 0.1, 0.12 / kFullScaleCounts };
    }
}

void copyBytes(unsigned char *to, const unsigned char *from, int count)
{
    std::memcpy(to, from, size_t(count));
}

void fillDevice(const unsigned char *b, RecordHeader *h)
{
    copyBytes(h->device, b + kDeviceName, 9);
    copyBytes(h->device + RecordHeader::kDeviceFirmware, b + kFirmware, 5);
    copyBytes(h->device + RecordHeader::kDeviceHardware, b + kHardware, 5);
    // The battery value is fixed, not read from the file.
    le::writeDouble(h->device + RecordHeader::kDeviceBattery, 7.2);
    le::writeDouble(h->device + RecordHeader::kDevicePowerOff, beFloat(b + kPowerOff));
    le::writeDouble(h->device + RecordHeader::kDeviceBatteryK, beFloat(b + kBatteryK));
    le::writeDouble(h->device + RecordHeader::kDeviceBatteryB, beFloat(b + kBatteryB));
}

void writeSensorName(unsigned char *entry, const unsigned char *from)
{
    // One UTF-16 code unit per byte; the field holds the nine of them and a NUL.
    for (int i = 0; i < 9; ++i)
        qToLittleEndian<quint16>(from[i], entry + 2 * i);
}

void fillChannels(const unsigned char *b, int n, RecordHeader *h)
{
    h->channelCount = qint16(n);
    h->sampleBits = 24;
    le::writeUtf16(h->channels[0], QStringLiteral("CH1"), 10);
    le::writeUtf16(h->channels[1], QStringLiteral("CH2"), 10);
    writeSensorName(h->sensors[0], b + kSensorName1);
    writeSensorName(h->sensors[1], b + kSensorName2);
    le::writeUtf16(h->sensors[0] + 22, QStringLiteral("Mpa"), 10);
    le::writeUtf16(h->sensors[1] + 22, QStringLiteral("Mpa"), 10);

    // r also indexes the factor table: channel k reads entry r + n*(k-1), so with two channels and
    // r = 1 they read entries 1 and 3, each eight bytes from kFactorTable.
    const int r = b[kRangeCode];
    const Range range = rangeForCode(r);
    for (int k = 1; k <= n; ++k) {
        unsigned char *entry = h->channels[k - 1];
        entry[RecordHeader::kEntryNumber] = quint8(k);
        entry[RecordHeader::kEntryEnabled] = 1;
        le::writeDouble(entry + RecordHeader::kEntryRangeMaximum, range.maximum);
        le::writeDouble(entry + RecordHeader::kEntryRangeMinimum, -range.maximum);
        le::writeDouble(entry + RecordHeader::kEntryK, beDouble(b + kFactorTable + 8 * (r + n * (k - 1))));
        // Each channel takes its own big-endian zero offset and sensitivity, chosen by k.
        le::writeInt32(entry + RecordHeader::kEntryZeroOffset, qFromBigEndian<qint32>(b + (k == 1 ? kZero1 : kZero2)));
        entry[RecordHeader::kEntryInputType] = 0;
        le::writeDouble(h->sensors[k - 1] + 44, beDouble(b + (k == 1 ? kSensitivity1 : kSensitivity2)));
    }
}

void fillAcquisition(const unsigned char *b, int n, qint64 dataBytes, RecordHeader *h)
{
    unsigned char *a = h->acquisition;
    const double level = kTriggerLevels[b[kTriggerCode]];
    // Truncated toward zero: level 0.5 gives 4194.34, so 4194, and the next field takes its
    // negation.
    const qint32 second = qint32(std::trunc(level * 838868.0 / 100.0));
    a[0] = 1;
    le::writeDouble(a + 1, level);
    le::writeInt32(a + 9, second);
    le::writeInt32(a + 13, -second);
    a[17] = 1;
    a[18] = 0;
    a[19] = 0;
    a[40] = 0;
    // Three sample bytes per value for one channel, six per two-channel frame: 6,000 data bytes
    // give 2,000 or 1,000.
    le::writeInt32(a + 20, qint32(dataBytes / (n == 1 ? 3 : 6)));
    // Both table indices were checked by translate, so these lookups stay inside their tables.
    le::writeDouble(a + 24, kPreTriggersUs[b[kPreTriggerCode]]);
    le::writeDouble(a + 32, B2sFormat::rateForCode(b[kRateCode]));
}

void fillCalibration(const unsigned char *b, int n, RecordHeader *h)
{
    h->calibration[0] = 1;
    h->calibration[1] = 3;
    h->calibration[2] = 0;
    le::writeInt32(h->calibration + 3, n == 1 ? 2 : 1);
    const double coefficient = rangeForCode(b[kRangeCode]).coefficient;
    h->coefficients[0] = coefficient;
    h->coefficients[1] = coefficient;
    // A one-channel frame holds two consecutive samples, so both entries are
    // present whatever the channel count.
    const unsigned char first[4] = { 3, 0, 1, 0 };
    const unsigned char second[4] = { 4, 5, 2, 0 };
    std::memcpy(h->byteMap[0], first, 4);
    std::memcpy(h->byteMap[1], second, 4);
}

} // namespace

namespace B2sFormat {

// 0x80 is the only code outside 0 to 3 that has a rate.
double rateForCode(int code)
{
    switch (code) {
    case 0:
        return 4000000.0;
    case 1:
        return 1000000.0;
    case 2:
        return 250000.0;
    case 3:
        return 100000.0;
    case 0x80:
        return 625000.0;
    default:
        return 0.0;
    }
}

bool translate(const unsigned char *bytes, qint64 fileSize, RecordHeader *header)
{
    if (!bytes || !header || fileSize < kHeaderBytes)
        return false;
    const qint64 dataBytes = fileSize - kHeaderBytes;
    // Keeps the data byte count, and so the count fillAcquisition stores in an int32, within int
    // range.
    if (dataBytes > INT_MAX)
        return false;
    const int n = bytes[kSecondChannel] == 0 ? 1 : 2;
    // The last channel reads the highest calibration-factor entry.
    const int lastFactorEntry = bytes[kRangeCode] + n * (n - 1);
    if (bytes[kTriggerCode] >= kTriggerLevelCount || bytes[kPreTriggerCode] >= kPreTriggerCount
        || lastFactorEntry >= kFactorEntries)
        return false;

    // The clear comes only after every check, so a refused file leaves header untouched.
    header->clear();
    fillDevice(bytes, header);
    fillChannels(bytes, n, header);
    fillAcquisition(bytes, n, dataBytes, header);
    fillCalibration(bytes, n, header);
    return true;
}

} // namespace B2sFormat
