#pragma once

#include "UsbDriveDevice.h"
#include "page/ConfigPage.h"
#include "page/TDeviceDimRecord.h"

#include <QMutex>
#include <QVector>

struct SensorRecord;

// The four-channel 24-bit USB-drive instruments: identity, sensors and
// calibration from the configuration page, four channels with a +-10 V and a
// +-1 V range, the five work modes, the 512-byte parameter block, the shared
// conversion and zero calibration, and the acquisition count and counter.
// The kinds differ in the page they write back (writeConfig).
class FourChannelDevice : public UsbDriveDevice
{
    Q_DECLARE_TR_FUNCTIONS(FourChannelDevice)
public:
    static constexpr int kChannels = 4;

    // Reads the configuration page once and never fails: without an answer
    // the instrument gets the default identity and sensors. It writes nothing
    // to the instrument. sensors: the shell's sensor table, not owned.
    FourChannelDevice(const QString &drivePath, QVector<SensorRecord *> *sensors, ScsiTransport *transport = nullptr);
    ~FourChannelDevice() override;

    // Reads the page again and returns the model text it gives (the last page
    // read successfully when the instrument does not answer).
    QString deviceName() const override;
    int writeDim() override { return 0; }
    int readConfig() override;
    int writeChannelTable() override;
    int startAcq() override;
    int writeWorkParam(TDeviceWorkMode *mode) override;
    int samplesPerChannel(TDeviceWorkMode *mode = nullptr) const override;
    int setAcqCounter(int counter) override;
    int readAcqCounter() override;
    int convertData() override;
    int zeroCalibrate() override;
    double coefficient(int channel) const override;
    int interleave() const override;
    // The unit is told how many channels to record (one, two, or all four):
    // one or two are those that are on; three on are recorded as all four.
    QVector<int> recordedChannels() const override;

    // Rebuilds the settings record from a fresh page read; 0.
    int updateInfo();
    // Takes the stored page's battery values, ranges and sensors into the
    // channels; the number of channels taken (0 without a valid body).
    int applyPageBody();

    // The parameter block writeWorkParam sends for a mode (null: the current one).
    QByteArray parameterBlock(TDeviceWorkMode *mode = nullptr) const;
    TDeviceDimRecord settingsRecord() const;
    ConfigPage storedPage() const;
    QVector<SensorRecord *> ownSensors() const { return sensorList; }
    int acquisitionCounter() const { return counter; }

    // The texts of the two ranges, as every channel names them.
    static QString tenVoltRangeText();
    static QString oneVoltRangeText();

protected:
    // The page writers of the kinds use the stored page and the record.
    void rebuildPageBody();
    const TDeviceInfo &infoCopy();

private:
    void setDefaults(TDeviceDimRecord *record) const;
    void buildSensors();
    void fillTemplate(QVector<SensorRecord *> *sharedSensors);
    void buildChannels();
    void buildChannelSettings();
    TDeviceChannel *newChannel(int number, double firstK, double secondK) const;

    mutable QMutex infoLock;
    TDeviceDimRecord dimRecord;
    QVector<SensorRecord *> sensorList;
    ConfigPage pageImage;
    int counter = 1;
};
