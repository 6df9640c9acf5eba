#include "SyntheticSource.h"

#include "SensorRecord.h"

#include <QtEndian>

#include <climits>
#include <cmath>

SyntheticSource::SyntheticSource(const QString &deviceName, double rate, int samplesPerChannel,
                                 const QVector<Channel> &channels)
    : TDeviceAbstract(deviceName), m_samples(samplesPerChannel)
{
    setName(deviceName);
    setFirmwareVersion(QStringLiteral("2.10"));
    setHardwareVersion(QStringLiteral("1.30"));
    setSampleFormat(5);
    setBytesPerSample(4);
    setInterleave(1);
    setStartDate(QDate(2024, 3, 15));
    setStartTime(QTime(14, 5, 9, 123));

    auto *mode = new TDeviceWorkMode;
    mode->id = TDeviceWorkMode::Once;
    mode->name = QStringLiteral("Onece");
    m_rate = new TDeviceRate;
    m_rate->rate = rate;
    m_rate->label = QStringLiteral("%1Hz").arg(rate);
    mode->rates.append(m_rate);
    auto *length = new TDeviceLength;
    length->kind = TDeviceLength::Points;
    length->value = samplesPerChannel;
    mode->lengths.append(length);
    m_preTrigger = new TDeviceLength;
    m_preTrigger->kind = TDeviceLength::Microseconds;
    mode->preTriggers.append(m_preTrigger);
    mode->setting = new TDeviceWorkSetting;
    mode->setting->rate = m_rate;
    mode->setting->length = length;
    mode->setting->preTrigger = m_preTrigger;
    mode->setting->trigger = new TDeviceTrigger;
    mode->setting->trigger->level = 0.5;
    mode->setting->trigger->codes[0] = 1;
    workModes()->append(mode);
    setCurrentWorkMode(mode);

    int number = 0;
    for (const Channel &channel : channels) {
        ++number;
        auto *sensor = new SensorRecord;
        sensor->name = QStringLiteral("S%1").arg(number);
        sensor->sensitivities = {channel.sensitivity};
        sensor->units = QStringList{channel.unit};
        m_sensors.append(sensor);

        auto *physical = new TDeviceChannel;
        physical->number = number;
        physical->name = QStringLiteral("CH%1").arg(number);
        auto *range = new TDeviceRange;
        range->text = QStringLiteral("-10V ~ +10V");
        range->maximum = 10.0;
        range->minimum = -10.0;
        range->first.k = channel.rangeK;
        range->first.b = channel.zeroOffset;
        physical->ranges.append(range);
        physical->sensor = physical->currentSensor = sensor;
        this->channels()->append(physical);

        auto *setting = new TDeviceChannelSetting;
        setting->channelNumber = number;
        setting->name = channel.name;
        setting->inputTypeCode = 3;
        setting->range = range;
        setting->on = channel.on ? 1 : 0;
        setting->sensor = sensor;
        channelSettings()->append(setting);
        if (channel.on)
            m_stored.append(channel);
    }
    resizeCalibration(qMax(1, m_stored.size()));
    for (int c = 0; c < m_stored.size(); ++c)
        setCoefficient(c, m_stored[c].coefficient);

    const qint64 bytes = qint64(m_stored.size()) * samplesPerChannel * 4;
    if (bytes > 0 && bytes <= INT_MAX) {
        setData(new char[size_t(bytes)]());
        setDataSize(int(bytes));
    }
}

SyntheticSource::~SyntheticSource()
{
    qDeleteAll(m_sensors);
}

void SyntheticSource::setPreTriggerMicroseconds(double us)
{
    m_preTrigger->value = us;
}

double SyntheticSource::countsPerUnit(int storedChannel) const
{
    const Channel &c = m_stored.at(storedChannel);
    return c.sensitivity / (c.coefficient * c.rangeK);
}

void SyntheticSource::setCounts(int storedChannel, const QVector<qint32> &counts)
{
    const int n = m_stored.size();
    auto *raw = reinterpret_cast<unsigned char *>(data());
    for (int s = 0; s < m_samples && s < counts.size(); ++s)
        qToLittleEndian<qint32>(counts[s], raw + (qint64(s) * n + storedChannel) * 4);
}

void SyntheticSource::setValues(int storedChannel, const QVector<double> &values)
{
    const double scale = countsPerUnit(storedChannel);
    const qint32 zero = m_stored.at(storedChannel).zeroOffset;
    QVector<qint32> counts(values.size());
    for (int s = 0; s < values.size(); ++s)
        counts[s] = qint32(std::lround(values[s] * scale)) + zero;
    setCounts(storedChannel, counts);
}
