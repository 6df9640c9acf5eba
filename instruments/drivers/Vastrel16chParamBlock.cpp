/*
 * Builds the 512-byte parameter block for one unit of a multi-unit set. build writes the fixed
 * fields from the mode's selected rate, length, pre-trigger and repeat count, then calls flags for
 * the word at offset 6 and putThresholds for the four threshold slots at 16 to 39, and sets one
 * bit per unit channel in the words at 44 and 46. Every channel lookup goes through settingAt from
 * unit.firstChannel, so a unit reads only its own share of the source's settings, and an index
 * past the list counts as a missing channel. Bytes that are not written stay zero.
 */
#include "drivers/Vastrel16chParamBlock.h"

#include "TDeviceRecords.h"

#include <QCoreApplication>
#include <QtEndian>

#include <cmath>

namespace {

constexpr int kFullScaleCount = 8388607; // largest positive 24-bit sample
constexpr qint64 kLowestThreshold = -8388608;
constexpr int kThresholdChannels = 4; // the block has room for four channels

// Callers pass fixed offsets that lie inside the 512-byte block.
void putBlock16(QByteArray *block, int offset, quint16 value)
{
    qToLittleEndian<quint16>(value, block->data() + offset);
}

// The low 24 bits of the two's-complement value, least significant byte first.
void putBlock24(QByteArray *block, int offset, qint64 value)
{
    // -8388608 becomes 0x800000 and -1 becomes 0xFFFFFF; bits above the 24th are dropped.
    const quint32 bits = quint32(value) & 0xFFFFFFu;
    (*block)[offset] = char(bits & 0xFF);
    (*block)[offset + 1] = char((bits >> 8) & 0xFF);
    (*block)[offset + 2] = char((bits >> 16) & 0xFF);
}

// A double that came from a table or a user's entry, as a whole number the
// block can carry without overflow; not a number counts as 0.
qint64 wholeNumber(double value)
{
    if (!std::isfinite(value))
        return 0;
    // Truncation goes toward zero, so -2.7 gives -2; the bound keeps the cast to qint64 defined.
    return qint64(qBound(-1e15, std::trunc(value), 1e15));
}

double selectedRate(const TDeviceWorkSetting *setting)
{
    return setting && setting->rate ? setting->rate->rate : 0.0;
}

// A length in samples at a rate: microseconds become ceil(rate / 1e6 x value).
// A missing length, or one of another kind, gives `otherwise`.
qint64 samplesOfLength(const TDeviceLength *length, double rate, qint64 otherwise)
{
    if (!length)
        return otherwise;
    // Example: -1000 µs at 50 kHz gives ceil(0.05 × -1000) = -50.
    if (length->kind == TDeviceLength::Microseconds)
        return wholeNumber(std::ceil(rate / 1000000.0 * length->value));
    if (length->kind == TDeviceLength::Points)
        return wholeNumber(std::ceil(length->value));
    return otherwise;
}

struct RateEncoding
{
    int clockSelect;
    int multiplier;
};

// The instrument's clock: 2 MHz or 125 kHz times 2^multiplier, divided by the rate code.
RateEncoding encodeRate(double rate)
{
    struct Row
    {
        double rate;
        RateEncoding encoding;
    };
    // Rates must match exactly. For 100 kHz, 125 kHz × 2^2 = 500 kHz, which the mode tables' rate
    // code 5 divides down to 100 kHz.
    static const Row kRows[] = { { 4000000, { 1, 1 } }, { 2000000, { 1, 0 } }, { 1000000, { 0, 3 } },
        { 500000, { 0, 2 } }, { 250000, { 0, 1 } }, { 125000, { 0, 0 } }, { 100000, { 0, 2 } }, { 50000, { 0, 1 } },
        { 25000, { 0, 0 } }, { 20000, { 0, 2 } }, { 10000, { 0, 1 } } };
    for (const Row &row : kRows)
        if (row.rate == rate)
            return row.encoding;
    // Any rate not in the table, such as 1 kHz or a missing rate of 0, encodes as clock select 0
    // and multiplier 0.
    return { 0, 0 };
}

const TDeviceChannelSetting *settingAt(const QVector<TDeviceChannelSetting *> &settings, int index)
{
    return index >= 0 && index < settings.size() ? settings.at(index) : nullptr;
}

bool inFullRange(const TDeviceChannelSetting *setting)
{
    // The match is on the translated text, so range texts must come from the same translation
    // context.
    return setting && setting->range && setting->range->text == Vastrel16chParamBlock::fullRangeText();
}

} // namespace

QString Vastrel16chParamBlock::fullRangeText()
{
    return QCoreApplication::translate("Vastrel16ch", "-10V ~ +10V");
}

QByteArray Vastrel16chParamBlock::build(const TDeviceWorkMode &mode, const QVector<TDeviceChannelSetting *> &settings,
    const Unit &unit, qint64 dataBytes, int acquisitionCount)
{
    QByteArray block(kBytes, '\0');
    const TDeviceWorkSetting *setting = mode.setting;
    const double rate = selectedRate(setting);
    const int deviceChannels = settings.size();

    putBlock16(&block, 0, quint16(encodeRate(rate).clockSelect));
    // Other modes count 4096-byte blocks, rounding up by channels − 1 bytes: 8192 bytes on 4
    // channels give (8192 + 3) / 4096 = 2.
    const qint64 blocks = mode.id == TDeviceWorkMode::Continuous
        ? 1
        : (qMax<qint64>(0, dataBytes) + qMax(0, deviceChannels - 1)) / 4096;
    putBlock16(&block, 2, quint16(blocks));
    putBlock16(&block, 6, flags(mode, settings, unit));

    // The units count 511 samples more than the record holds.
    const qint64 recordSamples = samplesOfLength(setting ? setting->length : nullptr, rate, 1);
    // Example: 100 ms at 50 kHz is 5000 samples and is written as 5511; a missing length counts as
    // 1 and writes 512.
    putBlock24(&block, 8, recordSamples + 511);
    block[11] = char(setting && setting->rate ? setting->rate->code : 0);
    const qint64 preTrigger = samplesOfLength(setting ? setting->preTrigger : nullptr, rate, 1);
    // Pre-trigger lengths are negative in the tables, so the magnitude is sent: -1 ms at 50 kHz
    // writes 50.
    putBlock24(&block, 12, qAbs(preTrigger));
    block[15] = char(acquisitionCount & 0xFF);

    putThresholds(&block, mode, settings, unit);

    quint16 fullRanges = 0;
    quint16 icpInputs = 0;
    for (int k = 0; k < unit.channels && k < 16; ++k) {
        const TDeviceChannelSetting *channel = settingAt(settings, unit.firstChannel + k);
        if (inFullRange(channel))
            fullRanges |= quint16(1u << k);
        if (channel && channel->inputTypeCode == 3)
            icpInputs |= quint16(1u << k);
    }
    putBlock16(&block, 44, fullRanges);
    putBlock16(&block, 46, icpInputs);
    return block;
}

quint16 Vastrel16chParamBlock::flags(
    const TDeviceWorkMode &mode, const QVector<TDeviceChannelSetting *> &settings, const Unit &unit)
{
    quint16 flags = 0;
    if (TDeviceWorkMode::isDisplayMode(mode.id))
        flags |= 0x0001;
    int channelsOn = 0;
    // Bits 1 to 4 hold the ranges; a unit has at most four channels.
    for (int k = 0; k < unit.channels && k < 4; ++k) {
        const TDeviceChannelSetting *channel = settingAt(settings, unit.firstChannel + k);
        if (inFullRange(channel))
            flags |= quint16(1u << (k + 1));
        if (channel && channel->on != 0)
            ++channelsOn;
    }
    flags |= quint16(encodeRate(selectedRate(mode.setting)).multiplier << 5);
    // Counts of 0, 3 and 4 channels on all take 0x0780.
    if (channelsOn == 1)
        flags |= 0x0080;
    else if (channelsOn == 2)
        flags |= 0x0180;
    else
        flags |= 0x0780;
    return flags;
}

void Vastrel16chParamBlock::putThresholds(
    QByteArray *block, const TDeviceWorkMode &mode, const QVector<TDeviceChannelSetting *> &settings, const Unit &unit)
{
    // Continuous and calibration runs start at once: no thresholds at all.
    if (mode.id != TDeviceWorkMode::Multiple && mode.id != TDeviceWorkMode::Once)
        return;
    const TDeviceTrigger *trigger = mode.setting ? mode.setting->trigger : nullptr;
    const bool levelTrigger = trigger && trigger->codes[0] != 0;
    // Example: a level of 1 % gives trunc(0.01 × 8388607) = 83886 counts on either side of the
    // channel's zero.
    const qint64 level = levelTrigger ? wholeNumber(trigger->level / 100.0 * kFullScaleCount) : 0;
    for (int k = 0; k < kThresholdChannels; ++k) {
        qint64 lower = kLowestThreshold;
        qint64 upper = kFullScaleCount;
        const TDeviceChannelSetting *channel = k < unit.channels ? settingAt(settings, unit.firstChannel + k) : nullptr;
        // Only channels whose trigger choice is 1 get a window; the rest keep -8388608 to 8388607.
        if (levelTrigger && channel && channel->trigger == 1) {
            const double zero = channel->range ? channel->range->first.b : 0.0;
            lower = wholeNumber(zero - double(level));
            upper = wholeNumber(zero + double(level));
        }
        // Slot k takes six bytes: the lower threshold at 16 + 6k and the upper at 19 + 6k.
        putBlock24(block, 16 + 6 * k, lower);
        putBlock24(block, 19 + 6 * k, upper);
    }
}
