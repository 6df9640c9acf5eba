#pragma once

#include "UsbDriveDevice.h"
#include "page/TDeviceDimRecord.h"

#include <QVector>

struct SensorRecord;

// The low-speed multi-channel 24-bit instrument on a USB drive (product
// 9191): up to 32 channels (8 unless its page says otherwise), ten input
// ranges and the input types DC and ICP per channel, five work modes, its
// parameter block, and frames of 3 bytes per channel, least significant first.
class McLowSpeed : public UsbDriveDevice
{
    Q_DECLARE_TR_FUNCTIONS(McLowSpeed)
public:
    static constexpr int kDefaultChannels = 8;
    static constexpr int kMaxChannels = 32;

    // drivePath: the instrument's node; sensors: the program's sensor table
    // (not owned), handed to the dialogs. Reads the page, writes nothing, and
    // never fails.
    McLowSpeed(const QString &drivePath, QVector<SensorRecord *> *sensors);
    ~McLowSpeed() override;

    // Appends a driver for every instrument of this kind on the USB bus.
    static int find(QVector<TDeviceAbstract *> &devices, QVector<SensorRecord *> *sensors);

    QString deviceName() const override;
    int writeDim() override { return 0; }
    int writeConfig() override;
    int readConfig() override;
    int writeChannelTable() override;
    int afterStartAcq() override { return 0; }
    int writeWorkParam(TDeviceWorkMode *mode) override;
    int convertData() override;
    int zeroCalibrate() override;
    double coefficient(int channel) const override;
    int interleave() const override;
    // Whole groups of eight channels: McLowSpeedParameterBlock::recordedChannels.
    QVector<int> recordedChannels() const override;

    // Reads the page and fills the information and settings records; 0.
    int updateInfo();
    // The number of channels, 1 to 32.
    int channelCount() const { return settingsRecord.channelCount; }
    const TDeviceDimRecord &settings() const { return settingsRecord; }
    const QVector<SensorRecord *> &ownSensors() const { return sensorList; }

    static QVector<TDeviceRate *> buildRateList(int modeId);
    static QVector<TDeviceLength *> buildLengthList(int modeId);
    static QVector<TDeviceLength *> buildPreTriggerList(int modeId);
    void buildWorkModes();

private:
    void takeDefaultInfo();
    void fillSettingsRecord(int channels);
    void buildSensors();
    void buildChannels(QVector<SensorRecord *> *sensors);
    void buildChannelSettings();
    void buildProviders();
    void buildByteMap();

    TDeviceDimRecord settingsRecord;
    QVector<SensorRecord *> sensorList;
};
