/*
 * Sets up the low-speed instrument from its configuration page and sends its work parameters. The
 * constructor calls updateInfo first because the channel count it settles sizes the sensors,
 * channels, providers, calibration and byte map built after it. readConfig and writeConfig move a
 * 1024-byte page that starts with the information record. updateInfo checks the page's marker,
 * falls back to default information, and rebuilds the settings record with fixed sensor and range
 * values. writeWorkParam builds the parameter block from the chosen mode and the channel settings.
 */
#include "drivers/McLowSpeed.h"

#include "SensorRecord.h"
#include "UsbInstrumentIds.h"
#include "VendorCommands.h"
#include "drivers/DriverOperations.h"
#include "drivers/McLowSpeedParameterBlock.h"
#include "drivers/UsbDriveFinder.h"
#include "drivers/VastrelWorkModes.h"
#include "page/PageCounts.h"

#include <QtEndian>

#include <cstring>

namespace {
constexpr int kMcLowSpeedPageBytes = 1024;
} // namespace

McLowSpeed::McLowSpeed(const QString &drivePath, QVector<SensorRecord *> *sensors)
    : UsbDriveDevice(drivePath, WithoutCounter)
{
    setDeviceType(0);
    updateInfo();
    DriverOperations::setDriveTransferDefaults(*this);
    clearChannels();
    buildSensors();
    // buildSensors has to run before this, because each channel takes the sensor at its own index
    // in sensorList.
    buildChannels(sensors);
    buildWorkModes();
    buildChannelSettings();
    VastrelWorkModes::applySelectionDefaults(this);
    createDialogs(sensors);
    buildProviders();
    resizeCalibration(channelCount());
    buildByteMap();
    DriverOperations::setThreeByteSampleFormat(*this);
}

McLowSpeed::~McLowSpeed()
{
    // Only the sensors this driver made are freed; the sensor table passed to the constructor
    // belongs to the caller.
    qDeleteAll(sensorList);
}

int McLowSpeed::find(QVector<TDeviceAbstract *> &devices, QVector<SensorRecord *> *sensors)
{
    return UsbDriveFinder::find<McLowSpeed>(devices, sensors, UsbInstrumentId::kMcLowSpeed);
}

QString McLowSpeed::deviceName() const
{
    return QString::fromUtf8(settingsRecord.model);
}

int McLowSpeed::readConfig()
{
    QByteArray page(kMcLowSpeedPageBytes, '\0');
    // Any nonzero result from readPage gives -1 and leaves the information record untouched.
    if (commands().readPage(reinterpret_cast<unsigned char *>(page.data())) != 0)
        return -1;
    std::memcpy(deviceInfo(), page.constData(), sizeof(TDeviceInfo));
    return 0;
}

int McLowSpeed::writeConfig()
{
    QByteArray page(kMcLowSpeedPageBytes, '\0');
    // Every byte after the information record is sent as zero.
    std::memcpy(page.data(), deviceInfo(), sizeof(TDeviceInfo));
    return commands().writePage(reinterpret_cast<const unsigned char *>(page.constData())) == 0 ? 0 : -1;
}

void McLowSpeed::takeDefaultInfo()
{
    TDeviceInfo info;
    info.marker = kDeviceInfoMarker;
    std::strncpy(info.modelAndSerial, "Quellin5", sizeof info.modelAndSerial);
    std::strncpy(info.hardwareVersion, "V1.0", sizeof info.hardwareVersion);
    std::strncpy(info.softwareVersion, "V1.0", sizeof info.softwareVersion);
    info.values[0] = kDefaultChannels;
    info.values[1] = kDefaultChannels;
    info.values[2] = 1;
    info.values[3] = 0;
    *deviceInfo() = info;
}

int McLowSpeed::updateInfo()
{
    TDeviceInfo *info = deviceInfo();
    // A failed read and a page whose little-endian marker does not match both lead to the default
    // information.
    if (readConfig() != 0 || qFromLittleEndian<quint16>(&info->marker) != kDeviceInfoMarker)
        takeDefaultInfo();
    // Setting index 8 to 0 keeps each text to at most eight characters, even when the page holds
    // no terminator.
    info->modelAndSerial[8] = 0;
    info->hardwareVersion[8] = 0;
    info->softwareVersion[8] = 0;
    setName(QString::fromLatin1(info->modelAndSerial));
    setFirmwareVersion(QString::fromLatin1(info->hardwareVersion));
    setHardwareVersion(QString::fromLatin1(info->softwareVersion));
    // The page comes from the instrument: a count outside 1 to 32 is not
    // believed, so nothing downstream divides by 0 or overruns 32 slots.
    const PageCounts counts
        = pageCounts(*info, { kMaxChannels, kDefaultChannels, 1, 0 }, { kMaxChannels, kMaxChannels, 0xFFFF });
    fillSettingsRecord(counts.channels);
    return 0;
}

void McLowSpeed::fillSettingsRecord(int channels)
{
    TDeviceDimRecord record;
    record.marker = kDeviceInfoMarker;
    record.channelCount = channels;
    std::memcpy(record.model, deviceInfo()->modelAndSerial, sizeof deviceInfo()->modelAndSerial);
    for (int i = 0; i < channels; ++i) {
        // %.2d pads to two digits: index 0 gives "Sen-01" and index 11 gives "Sen-12".
        std::snprintf(record.sensorNames[i], sizeof record.sensorNames[i], "Sen-%.2d", i + 1);
        std::strncpy(record.sensorUnits[i], "V", sizeof record.sensorUnits[i]);
    }
    record.powerOffVoltage = 6.8;
    record.batteryK = 1.0;
    record.batteryB = 0.0;
    // Every slot of the record is filled, not only the channels in use. Mask 10 sets bits 1 and 3,
    // which buildChannels reads as DC and ICP.
    for (int i = 0; i < TDeviceDimRecord::kMaxChannels; ++i) {
        for (int j = 0; j < TDeviceDimRecord::kFactorsPerChannel; ++j) {
            record.rangeFactors[i][j] = 1.0;
            record.rangeZeroOffsets[i][j] = 0.0;
        }
        record.sensitivities[i] = 1.0;
        record.inputTypeMasks[i] = 10;
    }
    settingsRecord = record;
}

int McLowSpeed::writeWorkParam(TDeviceWorkMode *mode)
{
    // A null mode means the current one; if there is no current mode, nothing is sent and the
    // result is -1.
    TDeviceWorkMode *chosen = mode ? mode : currentWorkMode();
    if (!chosen)
        return -1;
    const QByteArray block = McLowSpeedParameterBlock::build(*chosen, *channelSettings(), channelCount());
    return commands().writeParameters(reinterpret_cast<const unsigned char *>(block.constData()), block.size()) == 0
        ? 0
        : -1;
}
