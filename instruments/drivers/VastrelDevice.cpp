/*
 * Drives the single-drive instrument of the kVastrel product id. The constructor reads the
 * 1024-byte configuration page once, splits it into two records, and builds the identity, sensors,
 * channels, work modes, channel settings and providers from them. Later writes send the parameter
 * block built from the current work mode and the channel settings. The sensor records made here
 * belong to the device and are deleted with it.
 */
#include "drivers/VastrelDevice.h"

#include "SensorRecord.h"
#include "UsbInstrumentIds.h"
#include "VendorCommands.h"
#include "drivers/DriverOperations.h"
#include "drivers/UsbDriveFinder.h"
#include "drivers/VastrelParameterBlock.h"
#include "drivers/VastrelWorkModes.h"
#include "rawProvider.h"

#include <QDialog>

namespace {
constexpr int kVastrelPageBytes = 1024;
// Frame positions of the most significant, middle and least significant
// byte of each channel's sample, then 0.
const unsigned char kByteMap[] = { 3, 0, 1, 0, 4, 5, 2, 0 };
} // namespace

VastrelDevice::VastrelDevice(const QString &drivePath, QVector<SensorRecord *> *sensors)
    : UsbDriveDevice(drivePath, WithoutCounter)
{
    setDeviceType(0);
    // The page must be read first, because takeIdentity and buildSensors read pageA; a failed read
    // leaves pageA as it was, so they fall back to the default name and a sensitivity of 1.
    readConfigPage();
    takeIdentity();
    DriverOperations::setDriveTransferDefaults(*this);
    clearChannels();
    buildSensors();
    // buildSensors must run first, since each channel takes its sensor from sensorList.
    buildChannels(sensors);
    // A status of 0 selects the custom work modes; any other result selects the standard ones.
    if (readStatus() == 0)
        buildWorkModesCustom();
    else
        buildWorkModes();
    buildChannelSettings();
    VastrelWorkModes::applySelectionDefaults(this);
    createDialogs(sensors);
    buildProviders();
    resizeCalibration(kChannels);
    setByteMap(kChannels, kByteMap);
    DriverOperations::setThreeByteSampleFormat(*this);
}

VastrelDevice::~VastrelDevice()
{
    qDeleteAll(sensorList);
}

int VastrelDevice::find(QVector<TDeviceAbstract *> &devices, QVector<SensorRecord *> *sensors)
{
    return UsbDriveFinder::find<VastrelDevice>(devices, sensors, UsbInstrumentId::kVastrel);
}

int VastrelDevice::readConfigPage()
{
    QByteArray page(kVastrelPageBytes, '\0');
    // On failure pageA and pageB keep their earlier values and -1 is returned; the constructor
    // does not check the result.
    if (commands().readPage(reinterpret_cast<unsigned char *>(page.data())) != 0)
        return -1;
    pageA = VastrelPageRecord::fromPage(page, 0);
    // The second record starts right after the first, at VastrelPageRecord::kBytes.
    pageB = VastrelPageRecord::fromPage(page, VastrelPageRecord::kBytes);
    return 0;
}

int VastrelDevice::readStatus()
{
    return commands().readStatus();
}

QString VastrelDevice::deviceName() const
{
    const QString name = pageA.deviceName();
    // An instrument whose page could not be read still needs a name for its
    // save folder and the device list.
    return name.isEmpty() ? QStringLiteral("VastrelDevice") : name;
}

void VastrelDevice::takeIdentity()
{
    setName(deviceName());
    setFirmwareVersion(pageA.firmwareVersion());
    setHardwareVersion(pageA.hardwareVersion());
}

void VastrelDevice::buildSensors()
{
    const bool pageRead = !pageA.isEmpty();
    for (int i = 0; i < kChannels; ++i) {
        auto *sensor = new SensorRecord;
        sensor->name = pageA.sensorName(i);
        if (sensor->name.isEmpty())
            sensor->name = QString::asprintf("Sen-%.2d", i + 1);
        // Without a page a unit sensitivity keeps the values in volts.
        sensor->sensitivities = { pageRead ? pageA.sensitivity() : 1.0 };
        sensor->units = QStringList { QStringLiteral("MPa") };
        sensor->direction = 0;
        sensor->currentIndex = 0;
        sensorList.append(sensor);
    }
}

void VastrelDevice::fillChannel(TDeviceChannel *channel, int number, bool canBeOff) const
{
    channel->number = number;
    // Number 0 is the all-channels entry, which is also named CH1.
    channel->name = QStringLiteral("CH%1").arg(qMax(number, 1));
    channel->inputTypeCodes = { 0 };
    channel->inputTypeNames = QStringList { tr("Fixed") };
    // Ranges from an earlier fill are deleted before the new set is built.
    qDeleteAll(channel->ranges);
    channel->ranges.clear();
    for (int i = 0; i < VastrelParameterBlock::kRanges; ++i) {
        auto *range = new TDeviceRange;
        range->text = VastrelParameterBlock::rangeText(i);
        range->maximum = VastrelParameterBlock::rangeMaximum(i);
        range->minimum = -range->maximum;
        channel->ranges.append(range);
    }
    // Channel 1 is made with canBeOff false, so it can only be on.
    channel->onOffChoices = canBeOff ? QVector<int> { 1, 0 } : QVector<int> { 1 };
    channel->triggerChoices = { 1, 0 };
}

void VastrelDevice::buildChannels(QVector<SensorRecord *> *sensors)
{
    TDeviceChannel *all = allChannels();
    fillChannel(all, 0, true);
    // The all-channels entry borrows the caller's first sensor, which the device does not delete.
    SensorRecord *shared = sensors && !sensors->isEmpty() ? sensors->first() : nullptr;
    all->sensor = shared;
    all->currentSensor = shared;
    for (int number = 1; number <= kChannels; ++number) {
        auto *channel = new TDeviceChannel;
        fillChannel(channel, number, number != 1);
        channel->sensor = sensorList.value(number - 1);
        channel->currentSensor = channel->sensor;
        channels()->append(channel);
    }
}

void VastrelDevice::buildChannelSettings()
{
    clearChannelSettings();
    DriverOperations::appendChannelSettings(*this, 1);
}

void VastrelDevice::buildProviders()
{
    clearProviders();
    for (int i = 0; i < kChannels; ++i) {
        auto *provider = new rawProvider;
        provider->setOwnerDialog(new QDialog);
        providers()->append(provider);
    }
}

int VastrelDevice::writeWorkParam(TDeviceWorkMode *mode)
{
    TDeviceWorkMode *chosen = mode ? mode : currentWorkMode();
    // The prepare command goes out before the mode check, so a call with no mode still sends it
    // and then returns -1.
    if (sendPrepare(1) != 0)
        return -1;
    if (!chosen)
        return -1;
    const QByteArray block = VastrelParameterBlock::build(*chosen, *channelSettings());
    // Any nonzero result of the write becomes -1.
    return commands().writeParameters(reinterpret_cast<const unsigned char *>(block.constData()), block.size()) == 0
        ? 0
        : -1;
}

int VastrelDevice::writeChannelTable()
{
    return DriverOperations::writeChannelTable(*this);
}
