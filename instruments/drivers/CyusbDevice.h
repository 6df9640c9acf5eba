#pragma once

#include "TDeviceAbstract.h"
#include "drivers/CyusbSensorBlock.h"

#include <QVector>

#include <memory>

class CyusbProtocol;
class UsbDeviceLink;
struct SensorRecord;

// The 16-bit multichannel recorder on the CyUSB interface. Its description
// (name, channel count, sensors and ranges) lives in the instrument's
// memory and is read once at construction; an instrument whose memory
// cannot be read still builds, with the defaults. A run: the parameter
// packet and control words, the start request, data-ready queries, then
// bulk reads of frames of one unsigned 16-bit sample per channel.
class CyusbDevice : public TDeviceAbstract
{
    Q_DECLARE_TR_FUNCTIONS(CyusbDevice)
public:
    static constexpr int kReadChunkBytes = 0x100000;
    static constexpr int kReadyBytes = 0x200000;

    // Appends one driver per instrument on the USB bus to list; returns how many.
    static int find(QVector<TDeviceAbstract *> &list, QVector<SensorRecord *> *sensors);

    // Takes the opened device; sensors is the shell's sensor table (not owned).
    CyusbDevice(std::unique_ptr<UsbDeviceLink> link, QVector<SensorRecord *> *sensors);
    ~CyusbDevice() override;

    QString deviceName() const override;
    int sampleBits() const override { return 16; }
    int checkDevice() const override;
    int testLink() override;
    int writeDim() override;
    int writeConfig() override;
    int readConfig() override;
    int writeChannelTable() override { return writeDim(); }
    int readChunkBytes() const override { return kReadChunkBytes; }
    int dataAvailable() override;
    int readSamples(char *buffer, int length) override;
    int startAcq() override;
    int writeWorkParam(TDeviceWorkMode *mode) override;
    int sampleCount() override { return acquisitionCount; }
    int convertData() override;
    int zeroCalibrate() override;
    double coefficient(int channel) const override;
    int interleave() const override;

    int readChannelTable();
    int readMemory(int address, int length, unsigned char *buffer) const;
    int writeMemory(int address, int length, const unsigned char *buffer) const;
    // The instrument's channel count, fixed at construction (1 to 16).
    int instrumentChannels() const { return channelTotal; }
    const CyusbSensorBlock &sensorBlock() const { return block; }
    QVector<SensorRecord *> ownSensors() const { return sensors; }

    static QVector<TDeviceRate *> buildRateList(int id);
    static QVector<TDeviceLength *> buildLengthList(int id);
    static QVector<TDeviceLength *> buildPreTriggerList(int id);

private:
    void updateInfo();
    void buildChannels(QVector<SensorRecord *> *sensorTable);
    void buildTemplateChannel(QVector<SensorRecord *> *sensorTable);
    TDeviceChannel *buildChannel(int index);
    void buildWorkModes();
    TDeviceWorkMode *buildWorkMode(int id, const QString &name, TDeviceWorkSetting *setting);
    void fillSensorBlock();
    int readyState() const;
    int writeControlWords(TDeviceWorkMode *mode);
    TDeviceRange *selectedRange(int channel) const;

    std::unique_ptr<CyusbProtocol> protocol;
    CyusbSensorBlock block;
    QVector<SensorRecord *> sensors; // owned, one per channel
    int channelTotal = 0;
    int acquisitionCount = 1;
};
