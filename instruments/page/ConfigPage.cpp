/*
 * Wraps a configuration page kept as a 1024-byte QByteArray, padded or cut when built, so every
 * fixed offset below lies inside it. Reads go through word and doubleAt, and the typed getters
 * build on them. channel and setChannel map a TDevicePageChannel field by field onto the 168-byte
 * channel slots at 182, 350, 518 and 686, which end at 854, the reserved tail. takeInto copies a
 * read page into a TDeviceDimRecord, checking the information marker at byte 0 and the body marker
 * at byte 128 separately. rebuildBody rewrites the body from a record, and pageToWrite joins a
 * fresh information head with a stored body.
 */
#include "page/ConfigPage.h"

#include "RecordHeader.h"
#include "TDeviceRecords.h"
#include "page/TDeviceDimRecord.h"

#include <QtEndian>

#include <cstring>

namespace {

// Offsets inside a channel record.
constexpr int kNameAt = 0;
// A 16-bit word follows the 22-byte name; the sizes of the fields below sum to 168, with the unit
// field running from 146 to 168.
constexpr int kReservedAt = 22;
constexpr int kFirstTextAt = 24;
constexpr int kFirstMaximumAt = 46;
constexpr int kFirstMinimumAt = 54;
constexpr int kFirstKAt = 62;
constexpr int kSecondTextAt = 70;
constexpr int kSecondMaximumAt = 92;
constexpr int kSecondMinimumAt = 100;
constexpr int kSecondKAt = 108;
constexpr int kSensorNameAt = 116;
constexpr int kSensitivityAt = 138;
constexpr int kUnitAt = 146;
// Every text field in a channel record is 22 bytes.
constexpr int kTextField = 22;

// Offsets inside the page.
constexpr int kPowerOffAt = 130;
// The doubles take 8 bytes each, 130 to 154. The channel-count word at 154 is followed by reserved
// words from 156 to 182, where the first channel begins.
constexpr int kBatteryKAt = 138;
constexpr int kBatteryBAt = 146;
constexpr int kBodyChannelCountAt = 154;
// Three 9-byte texts at 2, 11 and 20 end at 29, where the unit channel count begins.
constexpr int kModelAt = 2;
constexpr int kFirmwareAt = 11;
constexpr int kHardwareAt = 20;
constexpr int kInfoTextBytes = 9;
constexpr int kInstrumentChannelsAt = 31;

// Copies a text of at most `fromBytes` bytes, ending at its first zero byte,
// into a field of `toBytes` bytes, cut so that the field keeps a zero.
void copyText(char *to, int toBytes, const char *from, int fromBytes)
{
    // qstrnlen stops at fromBytes, so a source without a zero byte is never read past its field.
    const int length = int(qstrnlen(from, uint(fromBytes)));
    // For example, a 9-byte model with no zero, copied into a 5-byte version field, keeps 4 bytes
    // and then a zero.
    const int kept = qMin(length, toBytes - 1);
    // Zeroing the whole field first leaves every byte after the text at zero.
    std::memset(to, 0, size_t(toBytes));
    std::memcpy(to, from, size_t(kept));
}

// The calibration factor of one range of one channel, or the k of a default-built TDeviceCalData
// when the channel or range is absent or null.
double firstCalibrationK(const QVector<TDeviceChannel *> &channels, int channel, int range)
{
    if (channel >= channels.size() || !channels[channel] || range >= channels[channel]->ranges.size()
        || !channels[channel]->ranges[range])
        return TDeviceCalData().k;
    return channels[channel]->ranges[range]->first.k;
}

} // namespace

ConfigPage::ConfigPage()
    : pageBytes(kBytes, '\0')
{
}

ConfigPage::ConfigPage(const QByteArray &bytes)
    : pageBytes(bytes.left(kBytes))
{
    // Padding makes every fixed offset in the page readable, whatever length the instrument sent.
    if (pageBytes.size() < kBytes)
        pageBytes.append(QByteArray(kBytes - pageBytes.size(), '\0'));
}

TDeviceInfo ConfigPage::info() const
{
    TDeviceInfo info;
    // Copies sizeof(TDeviceInfo) bytes from the head of the page as they stand.
    std::memcpy(&info, pageBytes.constData(), sizeof info);
    return info;
}

quint16 ConfigPage::word(int offset) const
{
    // An offset outside the page gives 0, so a marker check at a bad offset simply fails.
    if (offset < 0 || offset + 2 > kBytes)
        return 0;
    return qFromLittleEndian<quint16>(pageBytes.constData() + offset);
}

bool ConfigPage::infoValid() const
{
    return word(0) == kMarker;
}

bool ConfigPage::bodyValid() const
{
    return word(kBodyOffset) == kMarker;
}

double ConfigPage::doubleAt(int offset) const
{
    // No bounds check here. The offsets used in this file all end inside the page; the last
    // channel's sensitivity, for example, spans 824 to 832.
    return le::readDouble(reinterpret_cast<const unsigned char *>(pageBytes.constData()) + offset);
}

void ConfigPage::putDouble(int offset, double value)
{
    le::writeDouble(reinterpret_cast<unsigned char *>(pageBytes.data()) + offset, value);
}

void ConfigPage::putWord(int offset, quint16 value)
{
    qToLittleEndian(value, pageBytes.data() + offset);
}

void ConfigPage::putText(int offset, int fieldBytes, const char *text)
{
    // With a 22-byte field, a 30-character text keeps 21 characters, and the zero goes at
    // offset+21.
    const int length = qMin(int(qstrlen(text)), fieldBytes - 1);
    std::memcpy(pageBytes.data() + offset, text, size_t(length));
    pageBytes[offset + length] = '\0';
}

double ConfigPage::powerOffVoltage() const
{
    return doubleAt(kPowerOffAt);
}
double ConfigPage::batteryK() const
{
    return doubleAt(kBatteryKAt);
}
double ConfigPage::batteryB() const
{
    return doubleAt(kBatteryBAt);
}

TDevicePageChannel ConfigPage::channel(int index) const
{
    TDevicePageChannel record;
    if (index < 0 || index >= kChannels)
        return record;
    // Index 3, for example, starts at 182 + 168 × 3 = 686.
    const int at = kChannelOffset + kChannelBytes * index;
    const char *base = pageBytes.constData() + at;
    // Text fields are copied byte for byte, whether or not the page holds a zero inside them.
    std::memcpy(record.name, base + kNameAt, kTextField);
    record.reserved = word(at + kReservedAt);
    std::memcpy(record.firstRangeText, base + kFirstTextAt, kTextField);
    record.firstRangeMaximum = doubleAt(at + kFirstMaximumAt);
    record.firstRangeMinimum = doubleAt(at + kFirstMinimumAt);
    record.firstRangeK = doubleAt(at + kFirstKAt);
    std::memcpy(record.secondRangeText, base + kSecondTextAt, kTextField);
    record.secondRangeMaximum = doubleAt(at + kSecondMaximumAt);
    record.secondRangeMinimum = doubleAt(at + kSecondMinimumAt);
    record.secondRangeK = doubleAt(at + kSecondKAt);
    std::memcpy(record.sensorName, base + kSensorNameAt, kTextField);
    record.sensitivity = doubleAt(at + kSensitivityAt);
    std::memcpy(record.sensorUnit, base + kUnitAt, kTextField);
    return record;
}

void ConfigPage::setChannel(int index, const TDevicePageChannel &record)
{
    if (index < 0 || index >= kChannels)
        return;
    const int at = kChannelOffset + kChannelBytes * index;
    char *base = pageBytes.data() + at;
    std::memcpy(base + kNameAt, record.name, kTextField);
    putWord(at + kReservedAt, record.reserved);
    std::memcpy(base + kFirstTextAt, record.firstRangeText, kTextField);
    putDouble(at + kFirstMaximumAt, record.firstRangeMaximum);
    putDouble(at + kFirstMinimumAt, record.firstRangeMinimum);
    putDouble(at + kFirstKAt, record.firstRangeK);
    std::memcpy(base + kSecondTextAt, record.secondRangeText, kTextField);
    putDouble(at + kSecondMaximumAt, record.secondRangeMaximum);
    putDouble(at + kSecondMinimumAt, record.secondRangeMinimum);
    putDouble(at + kSecondKAt, record.secondRangeK);
    std::memcpy(base + kSensorNameAt, record.sensorName, kTextField);
    putDouble(at + kSensitivityAt, record.sensitivity);
    std::memcpy(base + kUnitAt, record.sensorUnit, kTextField);
}

void ConfigPage::takeInto(TDeviceDimRecord *record, TDeviceInfo *info) const
{
    // The information is copied even from a page whose markers fail.
    if (info)
        *info = this->info();
    if (!record || !infoValid())
        return;
    const char *page = pageBytes.constData();
    copyText(record->model, sizeof record->model, page + kModelAt, kInfoTextBytes);
    copyText(record->hardwareVersion, sizeof record->hardwareVersion, page + kHardwareAt, kInfoTextBytes);
    copyText(record->firmwareVersion, sizeof record->firmwareVersion, page + kFirmwareAt, kInfoTextBytes);
    // The page has room for four channels; a larger count cannot be true.
    const int announced = word(kInstrumentChannelsAt);
    // An announced 2 stays 2, 0 stays 0, and any value above 3 becomes 4.
    record->channelCount = announced > 3 ? kChannels : announced;
    // Without the body marker, only the identity texts and the channel count have been filled.
    if (!bodyValid())
        return;
    for (int i = 0; i < record->channelCount; ++i) {
        const int at = kChannelOffset + kChannelBytes * i;
        // The 22-byte page texts go into 20-byte fields, keeping at most 19 characters and a zero.
        // i stays below 4, inside kMaxChannels.
        copyText(record->sensorNames[i], TDeviceDimRecord::kNameBytes, page + at + kSensorNameAt, kTextField);
        copyText(record->sensorUnits[i], TDeviceDimRecord::kNameBytes, page + at + kUnitAt, kTextField);
        record->sensitivities[i] = doubleAt(at + kSensitivityAt);
        record->rangeFactors[i][0] = doubleAt(at + kFirstKAt);
        record->rangeFactors[i][1] = doubleAt(at + kSecondKAt);
    }
    record->powerOffVoltage = powerOffVoltage();
    record->batteryK = batteryK();
    record->batteryB = batteryB();
}

void ConfigPage::rebuildBody(
    const TDeviceDimRecord &record, const TDeviceInfo &info, const QVector<TDeviceChannel *> &channels)
{
    // Writing the marker first makes the rebuilt body pass bodyValid.
    putWord(kBodyOffset, kMarker);
    putDouble(kPowerOffAt, record.powerOffVoltage);
    putDouble(kBatteryKAt, record.batteryK);
    putDouble(kBatteryBAt, record.batteryB);
    // Wrapping the information in a padded temporary page lets the bounds-checked word read the
    // channel count at offset 31.
    const ConfigPage infoPage(QByteArray(reinterpret_cast<const char *>(&info), sizeof info));
    putWord(kBodyChannelCountAt, infoPage.word(kInstrumentChannelsAt));
    // Fixed values for the words at 156 to 164; the loop after the next one zeroes 166 to 180.
    const quint16 reservedWords[] = { 0, 0, 2, 2, 0 };
    for (int i = 0; i < 5; ++i)
        putWord(156 + 2 * i, reservedWords[i]);
    for (int i = 0; i < 8; ++i)
        putWord(166 + 2 * i, 0);

    for (int i = 0; i < kChannels; ++i) {
        const int at = kChannelOffset + kChannelBytes * i;
        // Gives "CH1" to "CH4".
        putText(at + kNameAt, kTextField, QByteArray("CH").append(QByteArray::number(i + 1)).constData());
        putWord(at + kReservedAt, 0);
        putText(at + kFirstTextAt, kTextField, "10V");
        putDouble(at + kFirstMaximumAt, 10.0);
        putDouble(at + kFirstMinimumAt, -10.0);
        // Range 0 and range 1 of each channel take their factors from the channels list, or the
        // default k when it has none.
        putDouble(at + kFirstKAt, firstCalibrationK(channels, i, 0));
        putText(at + kSecondTextAt, kTextField, "1V");
        putDouble(at + kSecondMaximumAt, 1.0);
        putDouble(at + kSecondMinimumAt, -1.0);
        putDouble(at + kSecondKAt, firstCalibrationK(channels, i, 1));
        // The record's name keeps a zero within its 20 bytes; bytes 20 and 21 are zero.
        char name[kTextField] = {};
        copyText(name, TDeviceDimRecord::kNameBytes, record.sensorNames[i], TDeviceDimRecord::kNameBytes);
        std::memcpy(pageBytes.data() + at + kSensorNameAt, name, kTextField);
        // Sensitivity is always written as 1.0, and the unit field keeps whatever bytes the page
        // already had.
        putDouble(at + kSensitivityAt, 1.0);
    }
}

QByteArray ConfigPage::pageToWrite(const TDeviceInfo &info, const ConfigPage &stored)
{
    QByteArray page(kBytes, '\0');
    // The head holds the information, bytes up to 128 stay zero, and the next copy brings 1024 −
    // 128 = 896 bytes of body and tail.
    std::memcpy(page.data(), &info, sizeof info);
    std::memcpy(page.data() + kBodyOffset, stored.pageBytes.constData() + kBodyOffset, size_t(kBytes - kBodyOffset));
    return page;
}
