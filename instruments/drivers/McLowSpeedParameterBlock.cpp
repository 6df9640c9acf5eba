/*
 * Packs a work mode and per-channel settings into the zero-filled parameter block sent to the
 * low-speed instrument, and maps range texts to the codes stored there. build clamps the channel
 * count to the 32 slots, then writes the thresholds, the rate code, the record and pre-trigger
 * counts, the flags byte and one range byte per channel. Any field it does not write stays zero.
 * flags and recordedChannels share groupHasChannelOn, so the group bits in the block match the
 * channel list reported to callers.
 */
#include "drivers/McLowSpeedParameterBlock.h"

#include "TDeviceRecords.h"
#include "drivers/VastrelBlockFields.h"

#include <cstdlib>

namespace {

constexpr int kIcpInputType = 3;

bool settingIsOn(const TDeviceChannelSetting *setting)
{
    return setting && setting->on != 0;
}

} // namespace

QString McLowSpeedParameterBlock::rangeCodeText(int code)
{
    switch (code) {
    case 0:
        return tr("-20V ~ +20V");
    case 1:
        return tr("-10V ~ +10V");
    case 2:
        return tr("-5V ~ +5V");
    case 3:
        return tr("-2.5V ~ +2.5V");
    case 4:
        return tr("-1.25V ~ +1.25V");
    case 5:
        return tr("-0.625V ~ +0.625V");
    case 6:
        return tr("-0.3125V ~ +0.3125V");
    case 7:
        return tr("-0.15625V ~ +0.15625");
    case 8:
        return tr("-0.078125 ~ +0.078125");
    case 9:
        return tr("-0.03906V ~ +0.03906");
    case 10:
        return tr("-0.01953V ~ +0.01953");
    default:
        return QString();
    }
}

// The comparison is with translated texts, so a range text must come from rangeCodeText under the
// same translation. An unknown or empty text falls back to code 0 (±20 V).
int McLowSpeedParameterBlock::rangeCode(const QString &text)
{
    for (int code = 0; code < kRangeCodes; ++code)
        if (text == rangeCodeText(code))
            return code;
    return 0;
}

quint8 McLowSpeedParameterBlock::flags(
    const TDeviceWorkMode &mode, const QVector<TDeviceChannelSetting *> &settings, int channelCount)
{
    quint8 value = 0;
    // One bit per group of eight channels that has a channel on.
    for (int group = 0; group < kGroups; ++group)
        if (groupHasChannelOn(settings, channelCount, group))
            value |= quint8(1u << group);
    if (TDeviceWorkMode::isDisplayMode(mode.id))
        value |= 0x10;
    const TDeviceRate *rate = mode.setting ? mode.setting->rate : nullptr;
    // Bit 5 is set at 50 kHz and below; this tells 50k from 100k, which share rate code 1.
    // Example: channels 0 and 9 on, in a display mode at 50 kHz, give 0x01|0x02|0x10|0x20 = 0x33.
    if (rate && rate->rate <= 50000.0)
        value |= 0x20;
    return value;
}

// A group beyond the instrument's channels never counts.
bool McLowSpeedParameterBlock::groupHasChannelOn(
    const QVector<TDeviceChannelSetting *> &settings, int channelCount, int group)
{
    // Group g covers channels 8g to 8g+7, cut at channelCount, and a missing setting counts as
    // off. Example: with channelCount 12, group 1 checks channels 8 to 11 and group 2 checks none.
    const int first = group * kGroupChannels;
    for (int c = first; c < qMin(first + kGroupChannels, channelCount); ++c)
        if (settingIsOn(settings.value(c)))
            return true;
    return false;
}

QVector<int> McLowSpeedParameterBlock::recordedChannels(
    const QVector<TDeviceChannelSetting *> &settings, int channelCount)
{
    QVector<int> recorded;
    // Channels are also cut at the settings' size, so no index past the vector is listed. Example:
    // 12 channels with only channel 9 on record 8, 9, 10 and 11.
    const int channels = qMin(channelCount, int(settings.size()));
    for (int group = 0; group < kGroups; ++group)
        if (groupHasChannelOn(settings, channelCount, group))
            for (int c = group * kGroupChannels; c < qMin((group + 1) * kGroupChannels, channels); ++c)
                recorded.append(c);
    return recorded;
}

void McLowSpeedParameterBlock::putThresholds(
    QByteArray &block, const TDeviceWorkMode &mode, const QVector<TDeviceChannelSetting *> &settings, int channelCount)
{
    // Slots beyond the channels and every slot outside the recording modes stay zero.
    if (mode.id != TDeviceWorkMode::Multiple && mode.id != TDeviceWorkMode::Once)
        return;
    // A nonzero trigger type makes the thresholds follow the mode's trigger level in counts; its
    // negation gives the lower threshold.
    const bool levelled = VastrelBlockFields::triggerType(mode.setting) != 0;
    const qint64 level = levelled ? VastrelBlockFields::levelCounts(mode.setting->trigger->level) : 0;
    for (int c = 0; c < qMin(channelCount, int(kSlots)); ++c) {
        const TDeviceChannelSetting *setting = settings.value(c);
        // Each slot takes 6 bytes, lower then upper, so slot 31 ends at byte 191, just before the
        // rate code. A channel whose trigger is not 1 keeps the end values.
        qint64 upper = VastrelBlockFields::kUpperEnd, lower = VastrelBlockFields::kLowerEnd;
        if (levelled && setting && setting->trigger == 1) {
            upper = VastrelBlockFields::thresholdAround(setting, level);
            lower = VastrelBlockFields::thresholdAround(setting, -level);
        }
        VastrelBlockFields::put24(block, 6 * c, lower);
        VastrelBlockFields::put24(block, 6 * c + 3, upper);
    }
}

QByteArray McLowSpeedParameterBlock::build(
    const TDeviceWorkMode &mode, const QVector<TDeviceChannelSetting *> &settings, int channelCount)
{
    QByteArray block(VastrelBlockFields::kBlockBytes, '\0');
    const int channels = qBound(0, channelCount, int(kSlots));
    const TDeviceWorkSetting *setting = mode.setting;
    const TDeviceRate *rate = setting ? setting->rate : nullptr;

    putThresholds(block, mode, settings, channels);
    block[kRateCodeOffset] = char(rate ? rate->code : 0);
    // Continuous mode writes the fixed bytes 0x00, 0x00, 0x02 in place of a count computed from
    // the length.
    if (mode.id == TDeviceWorkMode::Continuous)
        VastrelBlockFields::putBytes(block, kRecordCountOffset, 0x00, 0x00, 0x02);
    else
        VastrelBlockFields::put24(
            block, kRecordCountOffset, VastrelBlockFields::sampleCount(setting ? setting->length : nullptr, rate));
    // Only the magnitude is stored, so the field holds the count's size whatever its sign.
    VastrelBlockFields::put24(block, kPreTriggerOffset,
        std::llabs(VastrelBlockFields::sampleCount(setting ? setting->preTrigger : nullptr, rate)));
    block[kFlagsOffset] = char(flags(mode, settings, channels));
    for (int c = 0; c < channels; ++c) {
        const TDeviceChannelSetting *channel = settings.value(c);
        if (!channel)
            continue;
        // A missing range gives an empty text and so code 0. An ICP channel adds 0x20, so ICP at
        // ±5 V stores 2 + 0x20 = 0x22. A null setting leaves its byte at zero.
        int code = rangeCode(channel->range ? channel->range->text : QString());
        if (channel->inputTypeCode == kIcpInputType)
            code += kIcpBit;
        block[kRangeOffset + c] = char(code);
    }
    return block;
}
