/*
 * Builds and drives one CyUSB recorder. find keeps each bus device with the expected vendor and
 * product ids, and the constructor reads the information record and the sensor block from the
 * instrument's memory, then derives the channels, settings, work modes and byte map from them. The
 * block is the shared state: buildChannel reads ranges, sensors and input masks from it, and
 * fillSensorBlock writes the current settings back into it before writeDim sends it.
 */
#include "drivers/CyusbDevice.h"

#include "SensorRecord.h"
#include "drivers/CyusbInfoRecord.h"
#include "drivers/CyusbProtocol.h"
#include "rawProvider.h"
#include "usb/UsbBus.h"
#include "usb/UsbDeviceLink.h"
#include "usb/UsbPlatform.h"

#include <cstring>

namespace {

constexpr int kDeviceKind = 1;
constexpr int kSampleFormat = 2;
constexpr int kBytesPerSample = 2;
constexpr double kZeroCounts = 32768.0;

// Stops at the first NUL or after 8 characters, so a field without a terminator still yields at
// most 8.
QString latinText(const char *field)
{
    return QString::fromLatin1(field, int(qstrnlen(field, 8)));
}

} // namespace

int CyusbDevice::find(QVector<TDeviceAbstract *> &list, QVector<SensorRecord *> *sensors)
{
    UsbBus &bus = UsbPlatform::bus();
    const int present = bus.deviceCount();
    int found = 0;
    for (int i = 0; i < present; ++i) {
        // A link that does not match is released when its unique_ptr leaves scope at the end of
        // the iteration; a matching one is moved into the driver, which then owns it.
        std::unique_ptr<UsbDeviceLink> link = bus.open(i);
        // Another device of the maker is left alone, silently.
        if (!link || link->vendorId() != CyusbId::kVendor || link->productId() != CyusbId::kProduct)
            continue;
        list.append(new CyusbDevice(std::move(link), sensors));
        ++found;
    }
    return found;
}

CyusbDevice::CyusbDevice(std::unique_ptr<UsbDeviceLink> link, QVector<SensorRecord *> *sensorTable)
    : TDeviceAbstract(kDeviceKind, QString())
    , protocol(new CyusbProtocol(std::move(link)))
{
    // Must run first, because it sets channelTotal, which every later step uses to size the
    // channels, providers and calibration.
    updateInfo();
    setDevicePath(protocol->friendlyName());
    setIpAddr(new TIPAddr);
    setLimitA(660000);
    setLimitB(20000000);
    setSampleBytes(kBytesPerSample);
    buildChannels(sensorTable);
    buildWorkModes();
    createDialogs(sensorTable);
    for (int i = 0; i < channelTotal; ++i)
        providers()->append(new rawProvider);

    resizeCalibration(channelTotal);
    // Four bytes per channel, with only the first two set: channel 0 gets 1, 0, 0, 0 and channel 1
    // gets 3, 2, 0, 0.
    QVector<unsigned char> map(4 * channelTotal, 0);
    for (int i = 0; i < channelTotal; ++i) {
        map[4 * i] = uchar(2 * i + 1);
        map[4 * i + 1] = uchar(2 * i);
    }
    setByteMap(channelTotal, map.constData());
    setSampleFormat(kSampleFormat);
    setBytesPerSample(kBytesPerSample);
    setFormatFlag(0);
}

CyusbDevice::~CyusbDevice()
{
    // The channels point at the own sensors: the base's lists go first.
    clearChannelSettings();
    clearChannels();
    qDeleteAll(sensors);
}

QString CyusbDevice::deviceName() const
{
    return latinText(const_cast<CyusbDevice *>(this)->deviceInfo()->modelAndSerial);
}

int CyusbDevice::readMemory(int address, int length, unsigned char *buffer) const
{
    return protocol->readMemory(address, length, buffer);
}

int CyusbDevice::writeMemory(int address, int length, const unsigned char *buffer) const
{
    return protocol->writeMemory(address, length, buffer);
}

int CyusbDevice::readConfig()
{
    QByteArray bytes(CyusbInfoRecord::kBytes, '\0');
    // A failed read leaves the device information untouched, so updateInfo keeps the defaults it
    // set beforehand.
    if (readMemory(CyusbInfoRecord::kAddress, bytes.size(), reinterpret_cast<unsigned char *>(bytes.data())) != 0)
        return -1;
    // decode still falls back to the defaults when the marker is wrong, so a readable but unmarked
    // record also gives defaults.
    const TDeviceInfo info = CyusbInfoRecord::decode(bytes, true);
    setDeviceInfo(&info);
    return 0;
}

void CyusbDevice::updateInfo()
{
    const TDeviceInfo defaults = CyusbInfoRecord::defaults();
    setDeviceInfo(&defaults);
    readConfig();
    TDeviceInfo *info = deviceInfo();
    // Clamped to 1 to 16 (otherwise 16) and written back into values[1], so a later writeConfig
    // stores the count the driver actually uses.
    channelTotal = CyusbInfoRecord::channelCount(*info);
    info->values[1] = quint16(channelTotal);
    setName(latinText(info->modelAndSerial));
    setFirmwareVersion(latinText(info->hardwareVersion));
    setHardwareVersion(latinText(info->softwareVersion));

    // An unread or unmarked block is replaced in memory only: nothing is
    // written to the instrument until the user saves the sensors.
    if (readChannelTable() != 0 || !block.isMarked())
        block = CyusbSensorBlock::fresh(channelTotal);
}

int CyusbDevice::readChannelTable()
{
    QByteArray scratch(CyusbSensorBlock::kBytes, '\0');
    const int result
        = readMemory(CyusbSensorBlock::kAddress, scratch.size(), reinterpret_cast<unsigned char *>(scratch.data()));
    // The block is replaced even when the read fails; the caller checks both the result and the
    // marker.
    block = CyusbSensorBlock(scratch);
    return result;
}

void CyusbDevice::buildChannels(QVector<SensorRecord *> *sensorTable)
{
    clearChannelSettings();
    clearChannels();
    for (int i = 0; i < channelTotal; ++i) {
        auto *sensor = new SensorRecord;
        sensor->name = block.sensorName(i);
        sensor->sensitivities = { block.sensitivity(i) };
        sensor->units = QStringList { block.unitText(i) };
        sensors.append(sensor);
    }
    buildTemplateChannel(sensorTable);
    for (int i = 0; i < channelTotal; ++i) {
        TDeviceChannel *channel = buildChannel(i);
        channels()->append(channel);
        auto *setting = new TDeviceChannelSetting;
        setting->channelNumber = channel->number;
        setting->name = channel->name;
        // Each setting starts on the channel's first input type (code 0 when the mask offers none)
        // and its first range, switched on and triggering.
        setting->inputTypeCode = channel->inputTypeCodes.value(0, 0);
        setting->inputTypeName = channel->inputTypeNames.value(0);
        setting->range = channel->ranges.value(0, nullptr);
        setting->on = 1;
        setting->trigger = 1;
        setting->sensor = channel->sensor;
        channelSettings()->append(setting);
    }
}

void CyusbDevice::buildTemplateChannel(QVector<SensorRecord *> *sensorTable)
{
    TDeviceChannel *all = allChannels();
    // The template channel owns its ranges, so the old ones are deleted before the list is
    // rebuilt.
    qDeleteAll(all->ranges);
    all->ranges.clear();
    all->number = 0;
    all->name = QStringLiteral("CH1");
    all->inputTypeCodes = { 1, 3 };
    all->inputTypeNames = QStringList { tr("DC"), tr("ICP") };
    auto addRange = [all](const QString &text, double maximum) {
        auto *range = new TDeviceRange;
        range->text = text;
        range->maximum = maximum;
        range->minimum = -maximum;
        all->ranges.append(range);
    };
    addRange(tr("-10V ~ +10V"), 10.0);
    addRange(tr("-1V ~ +1V"), 1.0);
    SensorRecord *first = sensorTable && !sensorTable->isEmpty() ? sensorTable->first() : nullptr;
    all->sensor = first;
    all->currentSensor = first;
    all->onOffChoices = { 1 };
    all->triggerChoices = { 1, 0 };
}

TDeviceChannel *CyusbDevice::buildChannel(int index)
{
    auto *channel = new TDeviceChannel;
    channel->number = index + 1;
    channel->name = QStringLiteral("CH%1").arg(index + 1);
    const QString typeNames[] = { tr("Fixed"), tr("DC"), tr("AC"), tr("ICP"), tr("Bridge") };
    const int mask = block.inputMask(index);
    // Bits 0 to 4 of the mask select the offered types: mask 10 (binary 01010) gives codes 1 and
    // 3, which are DC and ICP.
    for (int bit = 0; bit < 5; ++bit) {
        if (mask & (1 << bit)) {
            channel->inputTypeCodes.append(bit);
            channel->inputTypeNames.append(typeNames[bit]);
        }
    }
    // The full-scale values stored in the block are not taken: the
    // instrument's two ranges are ±10 V and ±1 V whatever it says.
    const double maxima[2] = { 10.0, 1.0 };
    for (int r = 0; r < 2; ++r) {
        auto *range = new TDeviceRange;
        range->text = block.rangeText(index, r);
        range->maximum = maxima[r];
        range->minimum = -maxima[r];
        range->first.k = block.rangeK(index, r);
        // The zero offset starts at mid-scale, 32768 counts; zeroCalibrate later replaces it with
        // a measured mean.
        range->first.b = kZeroCounts;
        range->second.k = 1.0;
        range->second.b = 0.0;
        channel->ranges.append(range);
    }
    channel->sensor = sensors.at(index);
    channel->currentSensor = sensors.at(index);
    // Channel 1 can only be on; every other channel may also be switched off.
    channel->onOffChoices = index == 0 ? QVector<int> { 1 } : QVector<int> { 1, 0 };
    channel->triggerChoices = { 1, 0 };
    return channel;
}

void CyusbDevice::fillSensorBlock()
{
    // Marking the block lets updateInfo accept it on a later construction instead of replacing it
    // with a fresh one.
    block.setMarker();
    // Takes the smallest of the three counts, so a list shorter than channelTotal is never indexed
    // past its end.
    const int n = qMin(channelTotal, qMin(channels()->size(), channelSettings()->size()));
    for (int i = 0; i < n; ++i) {
        const TDeviceChannel *channel = channels()->at(i);
        // Range factors are stored even for a channel with no sensor; that channel's sensor fields
        // are then left as they were.
        for (int r = 0; r < qMin(2, channel->ranges.size()); ++r)
            block.setRangeK(i, r, channel->ranges.at(r)->first.k);
        const SensorRecord *sensor = channelSettings()->at(i)->sensor;
        if (!sensor)
            continue;
        const double value = sensor->currentSensitivity();
        // The instrument keeps volts per unit; a sensor given in units per
        // volt is turned round (a zero stays zero rather than infinity).
        const double voltsPerUnit = sensor->direction == 0 ? value : (value != 0.0 ? 1.0 / value : 0.0);
        block.setSensitivity(i, voltsPerUnit);
        block.setSensorName(i, sensor->name);
        block.setUnitText(i, sensor->units.value(0));
    }
}

int CyusbDevice::writeDim()
{
    // The block is refreshed from the current settings before the whole block is written in one
    // call.
    fillSensorBlock();
    return writeMemory(CyusbSensorBlock::kAddress, CyusbSensorBlock::kBytes,
        reinterpret_cast<const unsigned char *>(block.bytes().constData()));
}

int CyusbDevice::writeConfig()
{
    const QByteArray record = CyusbInfoRecord::encode(*deviceInfo());
    // The channel table is written only if the information record succeeds; its result then
    // becomes the return value.
    if (writeMemory(
            CyusbInfoRecord::kAddress, record.size(), reinterpret_cast<const unsigned char *>(record.constData()))
        != 0)
        return -1;
    return writeChannelTable();
}
