/*
 * Builds the acquisition parameter block byte by byte: a fixed header, the pre-trigger count, a
 * flags byte of channel, mode and range bits, the rate code, the record count and four trigger
 * thresholds. A channel's range is recognised by comparing its text with rangeText, so the range
 * bits depend on those texts matching exactly. build fills the whole block through
 * VastrelBlockFields writers; flags can also be called on its own.
 */
#include "drivers/VastrelParameterBlock.h"

#include "TDeviceRecords.h"
#include "drivers/VastrelBlockFields.h"

#include <cstdlib>

namespace {

// The 24-bit fields take three bytes each (4, 8, 13, 17, 21, 25), and the 16-bit rate code takes
// 11 and 12.
constexpr int kPreTriggerOffset = 4;
constexpr int kFlagsOffset = 7;
constexpr int kFirstUpperOffset = 8;
constexpr int kRateCodeOffset = 11;
constexpr int kRecordCountOffset = 13;
constexpr int kFirstLowerOffset = 17;
constexpr int kSecondUpperOffset = 21;
constexpr int kSecondLowerOffset = 25;

// Range bits of the flags byte, channel 1 and channel 2, per range index.
constexpr quint8 kFirstRangeBits[] = { 0x20, 0x28, 0x08 };
// For example, a display mode with channel 1 at ±1 V and channel 2 on at ±0.1 V gives 0x01 | 0x02
// | 0x04 | 0x28 | 0x10 = 0x3F.
constexpr quint8 kSecondRangeBits[] = { 0x40, 0x50, 0x10 };

// A null setting counts as off.
bool isOn(const TDeviceChannelSetting *setting)
{
    return setting && setting->on != 0;
}

} // namespace

// The texts are translated, and rangeIndex compares against them, so a channel's stored range text
// must come from this function in the same language.
QString VastrelParameterBlock::rangeText(int index)
{
    switch (index) {
    case 0:
        return tr("-10V ~ +10V");
    case 1:
        return tr("-1V ~ +1V");
    case 2:
        return tr("-0.1V ~ +0.1V");
    default:
        return QString();
    }
}

// Returns 0 for any index outside 0 to 2.
double VastrelParameterBlock::rangeMaximum(int index)
{
    static const double kMaxima[kRanges] = { 10.0, 1.0, 0.1 };
    return index >= 0 && index < kRanges ? kMaxima[index] : 0.0;
}

// Returns -1 for a missing setting or range, or for unmatched text; such a channel adds no range
// bits.
int VastrelParameterBlock::rangeIndex(const TDeviceChannelSetting *setting)
{
    if (!setting || !setting->range)
        return -1;
    for (int i = 0; i < kRanges; ++i)
        if (setting->range->text == rangeText(i))
            return i;
    return -1;
}

quint8 VastrelParameterBlock::flags(int modeId, const TDeviceChannelSetting *first, const TDeviceChannelSetting *second)
{
    // Bit 0x01 is always set; 0x02 marks the second channel on and 0x04 a display mode.
    quint8 value = 0x01;
    if (isOn(second))
        value |= 0x02;
    if (TDeviceWorkMode::isDisplayMode(modeId))
        value |= 0x04;
    const int firstRange = rangeIndex(first);
    if (firstRange >= 0)
        value |= kFirstRangeBits[firstRange];
    const int secondRange = rangeIndex(second);
    if (secondRange >= 0)
        value |= kSecondRangeBits[secondRange];
    return value;
}

void VastrelParameterBlock::putThresholds(QByteArray &block, const TDeviceWorkMode &mode,
    const TDeviceChannelSetting *first, const TDeviceChannelSetting *second)
{
    // Zero thresholds outside the recording modes.
    if (mode.id != TDeviceWorkMode::Multiple && mode.id != TDeviceWorkMode::Once)
        return;
    // Each field keeps its end value unless a trigger type is set and the channel has a trigger.
    // Channel 1 is checked whether or not it is on, and channel 2 only when it is on; upper and
    // lower sit at plus and minus the level in counts.
    qint64 firstUpper = VastrelBlockFields::kUpperEnd, firstLower = VastrelBlockFields::kLowerEnd;
    qint64 secondUpper = VastrelBlockFields::kUpperEnd, secondLower = VastrelBlockFields::kLowerEnd;
    if (VastrelBlockFields::triggerType(mode.setting) != 0) {
        const qint64 level = VastrelBlockFields::levelCounts(mode.setting->trigger->level);
        if (first && first->trigger) {
            firstUpper = VastrelBlockFields::thresholdAround(first, level);
            firstLower = VastrelBlockFields::thresholdAround(first, -level);
        }
        if (isOn(second) && second->trigger) {
            secondUpper = VastrelBlockFields::thresholdAround(second, level);
            secondLower = VastrelBlockFields::thresholdAround(second, -level);
        }
    }
    // All four fields are written, so the end values replace the block's zeros whenever no
    // threshold applies.
    VastrelBlockFields::put24(block, kFirstUpperOffset, firstUpper);
    VastrelBlockFields::put24(block, kFirstLowerOffset, firstLower);
    VastrelBlockFields::put24(block, kSecondUpperOffset, secondUpper);
    VastrelBlockFields::put24(block, kSecondLowerOffset, secondLower);
}

QByteArray VastrelParameterBlock::build(const TDeviceWorkMode &mode, const QVector<TDeviceChannelSetting *> &settings)
{
    // The block starts zeroed, so any field left unwritten is 0.
    QByteArray block(VastrelBlockFields::kBlockBytes, '\0');
    const TDeviceChannelSetting *first = settings.value(0);
    const TDeviceChannelSetting *second = settings.value(1);
    const TDeviceWorkSetting *setting = mode.setting;
    const TDeviceRate *rate = setting ? setting->rate : nullptr;

    // The header is 0xB1 followed by three 0xFF bytes.
    VastrelBlockFields::putBytes(block, 0, 0xB1, 0xFF, 0xFF);
    block[3] = char(0xFF);
    // Display modes get the fixed bytes 33 00 00. Other modes get the absolute sample count of the
    // pre-trigger, because the table values are negative (for example -1000 µs).
    if (TDeviceWorkMode::isDisplayMode(mode.id))
        VastrelBlockFields::putBytes(block, kPreTriggerOffset, 0x33, 0x00, 0x00);
    else
        VastrelBlockFields::put24(block, kPreTriggerOffset,
            std::llabs(VastrelBlockFields::sampleCount(setting ? setting->preTrigger : nullptr, rate)));
    block[kFlagsOffset] = char(flags(mode.id, first, second));
    // Without a rate, the code and the sample counts built from it fall back to what
    // VastrelBlockFields gives for a null rate.
    VastrelBlockFields::put16(block, kRateCodeOffset, quint16(rate ? rate->code : 0));
    // Continuous writes the fixed count 00 00 02; the other modes write the sample count of the
    // chosen length at the chosen rate.
    if (mode.id == TDeviceWorkMode::Continuous)
        VastrelBlockFields::putBytes(block, kRecordCountOffset, 0x00, 0x00, 0x02);
    else
        VastrelBlockFields::put24(
            block, kRecordCountOffset, VastrelBlockFields::sampleCount(setting ? setting->length : nullptr, rate));
    putThresholds(block, mode, first, second);
    return block;
}
