#pragma once

#include "UsbDriveDevice.h"
#include "drivers/VastrelPageRecord.h"

#include <QVector>

struct SensorRecord;

// The two-channel 24-bit instrument on a USB drive (product 9188): identity
// and two sensors from its configuration page, three voltage ranges per
// channel, five work modes, its parameter block, and the conversion of its
// 6-byte sample frames, whose bytes stand in an order of their own.
class VastrelDevice : public UsbDriveDevice
{
    Q_DECLARE_TR_FUNCTIONS(VastrelDevice)
public:
    static constexpr int kChannels = 2;
    static constexpr int kFrameBytes = 6;

    // drivePath: the instrument's node; sensors: the program's sensor table
    // (not owned), handed to the dialogs. Reads the page and the status byte,
    // writes nothing, and never fails.
    VastrelDevice(const QString &drivePath, QVector<SensorRecord *> *sensors);
    ~VastrelDevice() override;

    // Appends a driver for every instrument of this kind on the USB bus.
    static int find(QVector<TDeviceAbstract *> &devices, QVector<SensorRecord *> *sensors);

    QString deviceName() const override;
    int writeDim() override { return 0; }
    int writeConfig() override { return 0; }
    int readConfig() override { return 0; }
    int writeChannelTable() override;
    int afterStartAcq() override { return 0; }
    int writeWorkParam(TDeviceWorkMode *mode) override;
    int convertData() override;
    int zeroCalibrate() override;
    double coefficient(int channel) const override;
    int interleave() const override;

    // E2 into the page records; 0 or -1.
    int readConfigPage();
    // E6: the status byte, or -1.
    int readStatus();

    static QVector<TDeviceRate *> buildRateList(int modeId);
    static QVector<TDeviceLength *> buildLengthList(int modeId);
    static QVector<TDeviceLength *> buildPreTriggerList(int modeId);
    void buildWorkModes();
    void buildWorkModesCustom();

    const VastrelPageRecord &pageRecordA() const { return pageA; }
    const QVector<SensorRecord *> &ownSensors() const { return sensorList; }

    // The signed 24-bit samples P and Q of one frame.
    static qint32 firstSample(const unsigned char *frame);
    static qint32 secondSample(const unsigned char *frame);

private:
    void takeIdentity();
    void buildSensors();
    void buildChannels(QVector<SensorRecord *> *sensors);
    void fillChannel(TDeviceChannel *channel, int number, bool canBeOff) const;
    void buildChannelSettings();
    void buildProviders();
    bool secondChannelOn() const;
    double channelFactor(int channel) const;
    void computeStatistics(int convertedPerChannel);

    VastrelPageRecord pageA;
    VastrelPageRecord pageB;
    QVector<SensorRecord *> sensorList;
};
