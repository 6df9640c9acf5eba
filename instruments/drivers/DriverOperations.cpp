#include "drivers/DriverOperations.h"

#include "DataProviderAbstract.h"
#include "SeriesStatistics.h"
#include "TDeviceAbstract.h"
#include "TimeAxis.h"
#include "dataSeries.h"

#include <QVarLengthArray>

#include <algorithm>

namespace {

// The byte map of the n channels of a frame, each entry checked to lie
// inside a frame of 3 x n bytes. A source without a map of that size, or
// with entries that point outside the frame, reads the instruments'
// little-endian layout.
QVarLengthArray<unsigned char, 128> frameByteMap(const TDeviceAbstract &device, int n)
{
    QVarLengthArray<unsigned char, 128> map(4 * n);
    for (int i = 0; i < n; ++i) {
        map[4 * i] = static_cast<unsigned char>(3 * i + 2);
        map[4 * i + 1] = static_cast<unsigned char>(3 * i + 1);
        map[4 * i + 2] = static_cast<unsigned char>(3 * i);
        map[4 * i + 3] = 0;
    }
    if (n > device.byteMapEntryCount() || 3 * n > 255)
        return map;
    QVarLengthArray<unsigned char, 128> stored(4 * n);
    device.byteMap(n, stored.data());
    for (int i = 0; i < 4 * n; ++i)
        if ((i % 4) != 3 && stored[i] >= 3 * n)
            return map;
    return stored;
}

TDeviceAxis *timeAxis(const TDeviceAbstract &device)
{
    const QVector<TDeviceAxis *> axes = device.axes();
    return axes.isEmpty() ? nullptr : axes.first();
}

// The x values at which the statistics of a series of n samples stand: the
// time axis's own values when it holds one for every sample; else its values
// as far as they go and, after them, where its start and step put a sample
// (written into filled). Null without an axis: the sample indices serve.
const double *statisticsTimes(const TDeviceAxis *time, int samples, QVector<double> &filled)
{
    if (!time)
        return nullptr;
    if (time->values && time->count >= samples)
        return time->values;
    filled.resize(qMax(samples, 0));
    TimeAxis::fill(filled.data(), filled.size(), time->start, time->step);
    if (time->values)
        std::copy_n(time->values, qBound(0, time->count, filled.size()), filled.data());
    return filled.constData();
}

} // namespace

qint32 DriverOperations::signExtend24(quint32 raw)
{
    raw &= 0xFFFFFFu;
    return (raw & 0x800000u) ? qint32(raw) - 0x1000000 : qint32(raw);
}

qint32 DriverOperations::littleEndian24(const unsigned char *bytes)
{
    return signExtend24(quint32(bytes[0]) | (quint32(bytes[1]) << 8) | (quint32(bytes[2]) << 16));
}

qint32 DriverOperations::mapped24(const unsigned char *frame, const unsigned char *map)
{
    return signExtend24((quint32(frame[map[0]]) << 16) | (quint32(frame[map[1]]) << 8) | quint32(frame[map[2]]));
}

double DriverOperations::zeroOffset(const TDeviceChannelSetting *setting)
{
    return (setting && setting->range) ? setting->range->first.b : 0.0;
}

double DriverOperations::calibrationFactor(const TDeviceChannelSetting *setting)
{
    return (setting && setting->range) ? setting->range->first.k : 1.0;
}

double DriverOperations::fullScale(const TDeviceChannelSetting *setting)
{
    return (setting && setting->range) ? setting->range->maximum : 10.0;
}

int DriverOperations::convertData(TDeviceAbstract &device)
{
    return convertData(device, kVoltsAtFullScale);
}

int DriverOperations::convertData(TDeviceAbstract &device, double voltsAtFullScale)
{
    const QVector<TDeviceChannelSetting *> &settings = *device.channelSettings();
    const int n = settings.size();
    if (n == 0 || !device.data())
        return -1;

    // The buffer holds frames of the channels the instrument records; the
    // sample of the k-th of them lies where the k-th map entry says.
    const QVector<int> recorded = device.recordedChannels();
    const int recordedCount = recorded.size();
    const QVarLengthArray<unsigned char, 128> map = frameByteMap(device, recordedCount);
    const QVector<DataProviderAbstract *> &providers = *device.providers();
    const int samples = device.samplesPerChannel(nullptr);
    const TDeviceAxis *time = timeAxis(device);

    // Sized before the loop, so the pass over the frames allocates nothing.
    QVarLengthArray<double *, 32> outputs(n);
    QVarLengthArray<double, 32> factors(n);
    for (int i = 0; i < n; ++i) {
        outputs[i] = nullptr;
        const TDeviceChannelSetting *setting = settings.at(i);
        if (i < providers.size()) {
            DataProviderAbstract *provider = providers.at(i);
            provider->setSize(setting->on ? samples : 0, 1);
            if (setting->on && !provider->seriesList()->isEmpty())
                outputs[i] = provider->seriesList()->first()->yValues();
            if (time)
                provider->setXUnit(time->unit);
            device.applyYUnit(i);
        }
        factors[i] = voltsAtFullScale / kCountsFullScale * fullScale(setting) / 10.0 * calibrationFactor(setting)
            * device.yUnitFactor(i);
    }

    const int frameBytes = 3 * recordedCount;
    const int frames = recordedCount > 0 ? device.dataSize() / recordedCount / 3 : 0;
    // The series hold samplesPerChannel values: a longer buffer is not read
    // past them, and what a shorter one leaves is zero (as does a channel
    // that is on but not recorded).
    const int converted = qBound(0, frames, samples);
    const auto *raw = reinterpret_cast<const unsigned char *>(device.data());
    for (int i = 0; i < n; ++i) {
        double *out = outputs[i];
        if (!out)
            continue;
        const int slot = recorded.indexOf(i);
        const double offset = zeroOffset(settings.at(i));
        const unsigned char *entry = map.constData() + 4 * qMax(0, slot);
        for (int j = 0; j < (slot >= 0 ? converted : 0); ++j)
            out[j] = (mapped24(raw + qint64(j) * frameBytes, entry) - offset) * factors[i];
        for (int j = slot >= 0 ? converted : 0; j < samples; ++j)
            out[j] = 0.0;
    }

    QVector<double> filledTimes;
    const double *x = statisticsTimes(time, samples, filledTimes);
    for (int i = 0; i < n; ++i) {
        if (!outputs[i])
            continue;
        DataProviderAbstract *provider = providers.at(i);
        provider->seriesList()->first()->markAllWritten();
        if (!provider->statisticsList()->isEmpty())
            computeSeriesStatistics(outputs[i], x, samples, provider->statisticsList()->first());
    }
    return 0;
}

int DriverOperations::zeroCalibrate(TDeviceAbstract &device)
{
    const QVector<TDeviceChannelSetting *> &settings = *device.channelSettings();
    // Frames of the channels the instrument records: each gets the mean of
    // its slot; a channel it did not record keeps its zero.
    const QVector<int> recorded = device.recordedChannels();
    const int n = recorded.size();
    if (!device.data() || n == 0 || n > kMaxZeroCalChannels)
        return -1;
    const int frames = device.dataSize() / n / 3;
    if (frames <= 0)
        return -1;

    qint64 sums[kMaxZeroCalChannels] = {};
    const auto *raw = reinterpret_cast<const unsigned char *>(device.data());
    for (int j = 0; j < frames; ++j) {
        const unsigned char *frame = raw + qint64(j) * 3 * n;
        for (int i = 0; i < n; ++i)
            sums[i] += littleEndian24(frame + 3 * i);
    }
    for (int i = 0; i < n; ++i) {
        TDeviceChannelSetting *setting = settings.value(recorded[i]);
        if (setting && setting->range)
            setting->range->first.b = double(sums[i] / frames); // truncated toward zero
    }
    return 0;
}

double DriverOperations::coefficient(const TDeviceAbstract &device, int channel)
{
    const QVector<TDeviceChannelSetting *> &settings = *device.channelSettings();
    const TDeviceChannelSetting *setting = (channel >= 0 && channel < settings.size()) ? settings.at(channel) : nullptr;
    return kVoltsAtFullScale * fullScale(setting) / kCountsFullScale / 10.0;
}

int DriverOperations::interleave(const TDeviceAbstract &device)
{
    int on = 0;
    for (const TDeviceChannelSetting *setting : qAsConst(*device.channelSettings()))
        if (setting->on != 0)
            ++on;
    return on == 1 ? 2 : 1;
}

int DriverOperations::writeChannelTable(const TDeviceAbstract &device)
{
    Q_UNUSED(device);
    return 0;
}

void DriverOperations::appendChannelSettings(TDeviceAbstract &device, int trigger)
{
    for (TDeviceChannel *channel : qAsConst(*device.channels())) {
        auto *setting = new TDeviceChannelSetting;
        setting->channelNumber = channel->number;
        setting->name = channel->name;
        setting->inputTypeCode = channel->inputTypeCodes.value(0);
        setting->inputTypeName = channel->inputTypeNames.value(0);
        setting->range = channel->ranges.value(0);
        setting->on = 1;
        setting->trigger = trigger;
        setting->sensor = channel->sensor;
        device.channelSettings()->append(setting);
    }
}

void DriverOperations::setDriveTransferDefaults(TDeviceAbstract &device)
{
    device.setIpAddr(new TIPAddr);
    device.setLimitA(660000);
    device.setLimitB(100000);
    device.setSampleBytes(3);
    device.setBufferBytes(102400);
    device.setBlockBytes(512);
    device.setHalfBufferBytes(51200);
}

void DriverOperations::setThreeByteSampleFormat(TDeviceAbstract &device)
{
    device.setSampleFormat(1);
    device.setBytesPerSample(3);
    device.setFormatFlag(0);
}
