/*
 * Builds a recording source entirely in memory. The constructor fills the device header, adds one
 * single-recording work mode through SourceTables, and adds one channel setting with its sensor
 * for each Channel. It then sets one calibration coefficient per channel and allocates a zeroed
 * sample buffer for the switched-on channels only. setValues turns physical values into counts
 * with countsPerUnit and the channel's zero offset, then hands them to setCounts, which writes
 * them as little-endian 32-bit words interleaved sample by sample. The sensors belong to
 * sensorList and are deleted with the source.
 */
#include "SyntheticSource.h"

#include "SensorRecord.h"
#include "SourceTables.h"

#include <QtEndian>

#include <climits>
#include <cmath>

SyntheticSource::SyntheticSource(
    const QString &deviceName, double rate, int samplesPerChannel, const QVector<Channel> &channels)
    : TDeviceAbstract(deviceName)
    , samples(samplesPerChannel)
{
    setName(deviceName);
    setFirmwareVersion(QStringLiteral("2.10"));
    setHardwareVersion(QStringLiteral("1.30"));
    setSampleFormat(5);
    setBytesPerSample(4);
    setInterleave(1);
    setStartDate(QDate(2024, 3, 15));
    setStartTime(QTime(14, 5, 9, 123));

    TDeviceWorkMode *mode = SourceTables::appendOnceMode(*this, rate, samplesPerChannel);
    mode->name = QStringLiteral("Onece");
    // Pointers into the mode's setting are kept so that setPreTriggerMicroseconds can change the
    // pre-trigger later without looking the mode up again.
    rateSetting = mode->setting->rate;
    preTriggerLength = mode->setting->preTrigger;
    preTriggerLength->kind = TDeviceLength::Microseconds;
    mode->setting->trigger->level = 0.5;
    mode->setting->trigger->codes[0] = 1;

    int number = 0;
    for (const Channel &channel : channels) {
        ++number;
        SourceTables::ChannelValues values;
        values.sensitivity = channel.sensitivity;
        values.unit = channel.unit;
        values.rangeK = channel.rangeK;
        values.zeroOffset = channel.zeroOffset;
        TDeviceChannelSetting *setting = SourceTables::appendChannel(*this, number, values);
        // SourceTables leaves the sensor to its caller, so sensorList holds each one until the
        // destructor deletes it.
        sensorList.append(setting->sensor);
        setting->range->text = QStringLiteral("-10V ~ +10V");
        setting->name = channel.name;
        setting->inputTypeCode = 3;
        setting->on = channel.on ? 1 : 0;
        // stored keeps only switched-on channels, so stored indices skip the off ones: with
        // channels A (on), B (off), C (on), C is stored index 1.
        if (channel.on)
            stored.append(channel);
    }
    // A coefficient belongs to its channel, whether it is on or not.
    resizeCalibration(qMax(1, channels.size()));
    // Coefficients are indexed by position in the full channel list, while countsPerUnit reads the
    // same value from the stored copy of the Channel.
    for (int c = 0; c < channels.size(); ++c)
        setCoefficient(c, channels[c].coefficient);

    // The buffer holds only switched-on channels, is zero-filled by the trailing (), and is set
    // only when its size is above zero and fits an int.
    const qint64 bytes = qint64(stored.size()) * samplesPerChannel * 4;
    if (bytes > 0 && bytes <= INT_MAX) {
        setData(new char[size_t(bytes)]());
        setDataSize(int(bytes));
    }
}

SyntheticSource::~SyntheticSource()
{
    qDeleteAll(sensorList);
}

void SyntheticSource::setPreTriggerMicroseconds(double us)
{
    preTriggerLength->value = us;
}

double SyntheticSource::countsPerUnit(int storedChannel) const
{
    const Channel &c = stored.at(storedChannel);
    // With the defaults 0.028 / (1e-6 * 1.0) = 28000 counts per cm/s.
    return c.sensitivity / (c.coefficient * c.rangeK);
}

void SyntheticSource::setCounts(int storedChannel, const QVector<qint32> &counts)
{
    const int n = stored.size();
    auto *raw = reinterpret_cast<unsigned char *>(data());
    for (int s = 0; s < samples && s < counts.size(); ++s)
        qToLittleEndian<qint32>(counts[s], raw + (qint64(s) * n + storedChannel) * 4);
}

void SyntheticSource::setValues(int storedChannel, const QVector<double> &values)
{
    const double scale = countsPerUnit(storedChannel);
    const qint32 zero = stored.at(storedChannel).zeroOffset;
    QVector<qint32> counts(values.size());
    for (int s = 0; s < values.size(); ++s)
        counts[s] = qint32(std::lround(values[s] * scale)) + zero;
    setCounts(storedChannel, counts);
}
