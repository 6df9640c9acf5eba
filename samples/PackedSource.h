#pragma once

#include "TDeviceAbstract.h"

#include <QVector>

struct SensorRecord;

// A recording source that packs chosen counts in one of the instrument
// sample formats (16-bit unsigned, 24-bit signed, 32-bit signed) with its
// own byte order inside each sample and frame groups of `interleave` frames,
// so that written files exercise the byte map and the interleave. Used by
// the round-trip tests, the conversion benchmark and the fuzz seeds.
class PackedSource : public TDeviceAbstract
{
public:
    struct Channel
    {
        double coefficient = 1e-6; // volts per count
        double sensitivity = 0.5; // volts per unit
        qint32 zeroOffset = 0; // counts
        double rangeK = 1.0;
    };

    // bits: 16, 24 or 32.
    PackedSource(int bits, int interleave, double rate, int samplesPerChannel, const QVector<Channel> &channels);
    ~PackedSource() override;

    int sampleBits() const override { return bitsPerSample; }
    // Packs counts[c][s] for every channel; each inner vector holds the samples.
    void setCounts(const QVector<QVector<qint32>> &counts);
    void setChannelCounts(int channel, const QVector<qint32> &counts);
    // The value a reader should give for a count:
    // (count - zero) * coefficient * rangeK / sensitivity.
    double expectedValue(int channel, qint32 count) const;

private:
    int bitsPerSample;
    int samples;
    QVector<Channel> channelList;
    QVector<SensorRecord *> sensorList;
};
