// The sample side of VastrelDevice: conversion with statistics, zero
// calibration and what the record writer stores per channel.
#include "drivers/VastrelDevice.h"

#include "DataProviderAbstract.h"
#include "SeriesStatistics.h"
#include "dataSeries.h"
#include "drivers/DriverOperations.h"

#include <algorithm>

namespace {

// Volts per count at full scale; channelFactor multiplies it by the range's maximum over 10, so a
// range with maximum 10 uses it as is and one with maximum 1 uses a tenth of it.
constexpr double kCountsToVolts = DriverOperations::kVoltsAtFullScale / DriverOperations::kCountsFullScale;

// Packs the three bytes into the low 24 bits, most significant first, and leaves the widening to
// 32 bits to DriverOperations::signExtend24.
qint32 signExtend24(unsigned msb, unsigned mid, unsigned lsb)
{
    return DriverOperations::signExtend24((msb << 16) | (mid << 8) | lsb);
}

} // namespace

// For frame bytes b0..b5, P is b3 b0 b1 from high to low and Q is b4 b5 b2, so each sample's top
// byte sits in the middle of the frame.
qint32 VastrelDevice::firstSample(const unsigned char *frame)
{
    return signExtend24(frame[3], frame[0], frame[1]);
}

qint32 VastrelDevice::secondSample(const unsigned char *frame)
{
    return signExtend24(frame[4], frame[5], frame[2]);
}

// A missing second setting counts as off, which makes convertData treat every frame as two channel
// 1 samples.
bool VastrelDevice::secondChannelOn() const
{
    const TDeviceChannelSetting *second = channelSettings()->value(1);
    return second && second->on != 0;
}

// A channel with no setting or no range gets a factor of 0, so all of its converted values come
// out 0.
double VastrelDevice::channelFactor(int channel) const
{
    const TDeviceChannelSetting *setting = channelSettings()->value(channel);
    if (!setting || !setting->range)
        return 0.0;
    return kCountsToVolts * setting->range->maximum / 10.0 * setting->range->first.k * yUnitFactor(channel);
}

// Returns -1 when there are no channel settings or no data buffer, otherwise 0; every provider is
// resized and given its units even when its channel is off.
int VastrelDevice::convertData()
{
    const QVector<TDeviceChannelSetting *> &settings = *channelSettings();
    if (settings.isEmpty() || !data())
        return -1;
    const bool bothOn = secondChannelOn();
    // With both channels on, each 6-byte frame holds one sample per channel; with one channel on,
    // each 3 bytes is a sample. For example, 600 bytes give 100 values per channel in the first
    // case and 200 in the second.
    const int perChannel = dataSize() / (bothOn ? kFrameBytes : 3);
    const QVector<TDeviceAxis *> axisList = axes();
    const QString timeUnit = axisList.isEmpty() ? QString() : axisList.first()->unit;

    double *outputs[kChannels] = { nullptr, nullptr };
    for (int i = 0; i < settings.size(); ++i) {
        DataProviderAbstract *provider = providers()->value(i);
        if (!provider)
            continue;
        const bool on = settings[i]->on != 0;
        // Off channels are sized to 0, and only the first two settings can get an output buffer.
        provider->setSize(on ? perChannel : 0, 1);
        if (on && i < kChannels && !provider->seriesList()->isEmpty()) {
            outputs[i] = provider->seriesList()->first()->yValues();
            // Zeroing first keeps any slot that no whole frame reaches at 0. With one channel and
            // 603 bytes, perChannel is 201 but the 100 frames fill only indices 0 to 199.
            if (outputs[i])
                std::fill(outputs[i], outputs[i] + perChannel, 0.0);
        }
        provider->setXUnit(timeUnit);
        applyYUnit(i);
    }

    // Factors and zero offsets are taken once, before the loop, so the whole record uses one
    // calibration.
    const double firstFactor = channelFactor(0), secondFactor = channelFactor(1);
    const double firstZero = DriverOperations::zeroOffset(settings.value(0)),
                 secondZero = DriverOperations::zeroOffset(settings.value(1));
    // Only complete frames are converted; trailing bytes short of 6 are ignored.
    const int frames = dataSize() / kFrameBytes;
    const auto *raw = reinterpret_cast<const unsigned char *>(data());
    for (int j = 0; j < frames; ++j) {
        const unsigned char *frame = raw + j * kFrameBytes;
        const qint32 p = firstSample(frame), q = secondSample(frame);
        if (bothOn) {
            if (outputs[0])
                outputs[0][j] = (p - firstZero) * firstFactor;
            if (outputs[1])
                outputs[1][j] = (q - secondZero) * secondFactor;
        } else if (outputs[0]) {
            // With channel 2 off both samples of a frame belong to channel 1.
            outputs[0][2 * j] = (p - firstZero) * firstFactor;
            // Both samples of the frame are corrected with channel 1's zero and factor.
            outputs[0][2 * j + 1] = (q - firstZero) * firstFactor;
        }
    }
    // Statistics cover only the values actually written: 100 frames give 100 per channel with both
    // on, 200 with one.
    computeStatistics(bothOn ? frames : 2 * frames);
    return 0;
}

void VastrelDevice::computeStatistics(int convertedPerChannel)
{
    const QVector<TDeviceAxis *> axisList = axes();
    const TDeviceAxis *time = axisList.isEmpty() ? nullptr : axisList.first();
    // The count is the smaller of the samples per channel and the converted values, so statistics
    // never read past what convertData wrote.
    const int count = std::min(samplesPerChannel(nullptr), convertedPerChannel);
    for (int i = 0; i < channelSettings()->size(); ++i) {
        DataProviderAbstract *provider = providers()->value(i);
        if (channelSettings()->at(i)->on == 0 || !provider || provider->seriesList()->isEmpty()
            || provider->statisticsList()->isEmpty())
            continue;
        // Without a time axis as long as the record the sample indices stand in for it.
        const double *x = time && time->values && time->count >= count ? time->values : nullptr;
        computeSeriesStatistics(
            provider->seriesList()->first()->yValues(), x, count, provider->statisticsList()->first());
    }
}

// Stores the mean raw count of each active channel as its range's offset b. Returns -1 with no
// data or no complete frame, and 0 without touching anything when there are no settings.
int VastrelDevice::zeroCalibrate()
{
    if (!data())
        return -1;
    const QVector<TDeviceChannelSetting *> &settings = *channelSettings();
    if (settings.isEmpty())
        return 0;
    const qint64 frames = dataSize() / kFrameBytes;
    // No complete frame gives no mean: the offsets stay as they are.
    if (frames == 0)
        return -1;
    // The 24-bit samples are summed in 64 bits, so even long records cannot overflow.
    qint64 sumP = 0, sumQ = 0;
    const auto *raw = reinterpret_cast<const unsigned char *>(data());
    for (qint64 j = 0; j < frames; ++j) {
        sumP += firstSample(raw + j * kFrameBytes);
        sumQ += secondSample(raw + j * kFrameBytes);
    }
    TDeviceChannelSetting *first = settings.value(0);
    TDeviceChannelSetting *second = settings.value(1);
    // secondChannelOn returning true guarantees that second is non-null in this branch. Each
    // channel gets the mean of its own samples, and integer division truncates toward zero: sumP
    // -7 over 2 frames gives -3.
    if (secondChannelOn()) {
        if (first->range)
            first->range->first.b = double(sumP / frames);
        if (second->range)
            second->range->first.b = double(sumQ / frames);
    } else if (first->range) {
        // With one channel, P and Q are both its samples. For example, 2 frames with sums 10 and
        // 20 give 30 / 4 = 7.
        first->range->first.b = double((sumP + sumQ) / (2 * frames));
    }
    return 0;
}

double VastrelDevice::coefficient(int channel) const
{
    return DriverOperations::coefficient(*this, channel);
}

int VastrelDevice::interleave() const
{
    return DriverOperations::interleave(*this);
}
