/*
 * Fills a recording source's tables for sample recordings. appendChannel makes a sensor, a channel
 * with one range from -10 to 10, and a channel setting, all pointing at the same sensor and range.
 * appendOnceMode makes a single-shot work mode with one rate and one length, puts it on the source
 * and makes it current. The sensor goes in no source list; PackedSource keeps the returned sensors
 * and deletes them itself.
 */
#include "SourceTables.h"

#include "SensorRecord.h"
#include "TDeviceAbstract.h"

TDeviceChannelSetting *SourceTables::appendChannel(TDeviceAbstract &source, int number, const ChannelValues &values)
{
    auto *sensor = new SensorRecord;
    sensor->name = QStringLiteral("S%1").arg(number);
    sensor->sensitivities = { values.sensitivity };
    sensor->units = QStringList { values.unit };

    auto *channel = new TDeviceChannel;
    channel->number = number;
    channel->name = QStringLiteral("CH%1").arg(number);
    auto *range = new TDeviceRange;
    range->maximum = 10.0;
    range->minimum = -10.0;
    // k and b take rangeK and the zero offset, the same terms PackedSource::expectedValue uses.
    range->first.k = values.rangeK;
    range->first.b = values.zeroOffset;
    channel->ranges.append(range);
    // The channel's sensor, its current sensor and the setting below all share one object, so they
    // always agree.
    channel->sensor = channel->currentSensor = sensor;
    source.channels()->append(channel);

    auto *setting = new TDeviceChannelSetting;
    setting->channelNumber = number;
    setting->name = channel->name;
    setting->range = range;
    setting->sensor = sensor;
    source.channelSettings()->append(setting);
    return setting;
}

TDeviceWorkMode *SourceTables::appendOnceMode(TDeviceAbstract &source, double rate, int samples)
{
    auto *mode = new TDeviceWorkMode;
    mode->id = TDeviceWorkMode::Once;
    auto *rateChoice = new TDeviceRate;
    rateChoice->rate = rate;
    // The label prints the rate with QString::arg, so 1000 gives '1000Hz'.
    rateChoice->label = QStringLiteral("%1Hz").arg(rate);
    mode->rates.append(rateChoice);
    auto *length = new TDeviceLength;
    length->kind = TDeviceLength::Points;
    length->value = samples;
    mode->lengths.append(length);
    // The pre-trigger and the trigger are default-constructed, so every part of the setting is
    // filled.
    auto *preTrigger = new TDeviceLength;
    mode->preTriggers.append(preTrigger);
    mode->setting = new TDeviceWorkSetting;
    mode->setting->rate = rateChoice;
    mode->setting->length = length;
    mode->setting->preTrigger = preTrigger;
    mode->setting->trigger = new TDeviceTrigger;
    source.workModes()->append(mode);
    // The mode is made current at once, so the source has a usable setting without further calls.
    source.setCurrentWorkMode(mode);
    return mode;
}
