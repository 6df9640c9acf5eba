#pragma once

#include "TDeviceAbstract.h"

#include <QStringList>
#include <QVector>

struct SensorRecord;

// A recording source made up in memory, for sample files, tests and
// benchmarks: channels with chosen names, calibration and sensors, and
// samples given as physical values (cm/s or Pa), stored as 32-bit counts.
class SyntheticSource : public TDeviceAbstract
{
public:
    struct Channel
    {
        QString name;
        double rangeK = 1.0; // K of the range's first calibration pair
        qint32 zeroOffset = 0; // counts
        double coefficient = 1e-6; // volts per count
        double sensitivity = 0.028; // volts per unit
        QString unit = QStringLiteral("cm/s");
        bool on = true;
    };

    SyntheticSource(const QString &deviceName, double rate, int samplesPerChannel, const QVector<Channel> &channels);
    ~SyntheticSource() override;

    // Stores physical values of one switched-on channel (by its position among them).
    void setValues(int storedChannel, const QVector<double> &values);
    // Stores raw 32-bit counts of one switched-on channel.
    void setCounts(int storedChannel, const QVector<qint32> &counts);

    void setPreTriggerMicroseconds(double us);
    int sampleBits() const override { return 32; }
    int storedChannelCount() const { return stored.size(); }
    double countsPerUnit(int storedChannel) const;

private:
    TDeviceRate *rateSetting = nullptr;
    TDeviceLength *preTriggerLength = nullptr;
    QVector<SensorRecord *> sensorList;
    QVector<Channel> stored;
    int samples = 0;
};
