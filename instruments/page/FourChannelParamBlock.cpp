/*
 * Packs a driver's run settings into a 512-byte little-endian acquisition block, and reads a block
 * back into raw fields. encode maps the rate to a clock select and a multiplier through a fixed
 * table, counts 4096-byte data blocks, and builds a flag word. It then writes the sample counts as
 * 24-bit values split 16 + 8, and in modes 1 and 2 a lower and an upper 24-bit threshold for each
 * channel. decode reads the same offsets, and Fields turns the raw bits back into a rate and a
 * channel count.
 */
#include "page/FourChannelParamBlock.h"

#include <cmath>
#include <cstring>

namespace {

void put16(unsigned char *at, quint32 value)
{
    at[0] = value & 0xFF;
    at[1] = (value >> 8) & 0xFF;
}

// Keeps the low 24 bits, so -1 is written as FF FF FF.
void put24(unsigned char *at, qint64 value)
{
    const quint32 raw = quint32(value) & 0xFFFFFFu;
    at[0] = raw & 0xFF;
    at[1] = (raw >> 8) & 0xFF;
    at[2] = (raw >> 16) & 0xFF;
}

quint32 get16(const unsigned char *at)
{
    return quint32(at[0]) | (quint32(at[1]) << 8);
}

qint32 get24(const unsigned char *at)
{
    const quint32 raw = quint32(at[0]) | (quint32(at[1]) << 8) | (quint32(at[2]) << 16);
    // Sign-extends bit 23: 0xFFFFFF reads as -1, and 0x800000 as -8388608.
    return (raw & 0x800000u) ? qint32(raw) - 0x1000000 : qint32(raw);
}

// A count from a double that may be anything a dialog let through.
qint64 boundedCount(double value)
{
    if (!std::isfinite(value))
        return 0;
    // NaN and infinities give 0; other values are truncated and clamped to the qint32 range.
    return qint64(qBound(-2147483648.0, std::trunc(value), 2147483647.0));
}

// 1 channel gives 0x0080, 2 give 0x0180, and any other count gives 0x0780.
int channelEnable(int channelsOn)
{
    if (channelsOn == 1)
        return 0x0080;
    if (channelsOn == 2)
        return 0x0180;
    return 0x0780;
}

} // namespace

void FourChannelParamBlock::rateEncoding(double rateHz, int *clockSelect, int *multiplier)
{
    struct Entry
    {
        double rate;
        int clock;
        int multiplier;
    };
    static const Entry kTable[]
        = { { 4000000, 1, 1 }, { 2000000, 1, 0 }, { 1000000, 0, 3 }, { 500000, 0, 2 }, { 250000, 0, 1 },
              { 125000, 0, 0 }, { 100000, 0, 2 }, { 50000, 0, 1 }, { 25000, 0, 0 }, { 20000, 0, 2 }, { 10000, 0, 1 } };
    *clockSelect = 0;
    *multiplier = 0;
    for (const Entry &entry : kTable) {
        // The match is exact, so a rate not in the table, such as 3000000, leaves 0 and 0.
        if (entry.rate == rateHz) {
            *clockSelect = entry.clock;
            *multiplier = entry.multiplier;
            return;
        }
    }
}

qint32 FourChannelParamBlock::threshold(double zeroOffset, double levelPercent, int sign)
{
    // At 50 percent, d = trunc(4194303.5) = 4194303; with a zero offset of 100 and sign -1, the
    // threshold is -4194203.
    const qint64 d = boundedCount(levelPercent / 100.0 * 8388607.0);
    return qint32(boundedCount(zeroOffset + sign * double(d)));
}

QByteArray FourChannelParamBlock::encode(const Settings &settings)
{
    unsigned char b[kBytes] = {};
    const int mode = settings.modeId;
    int clockSelect = 0;
    int multiplier = 0;
    rateEncoding(settings.rateHz, &clockSelect, &multiplier);

    put16(b + 0, quint32(clockSelect));
    // Mode 3 always sends one block. Otherwise the count rounds up: 10000 bytes give 3 blocks, and
    // a negative size gives 0.
    const qint64 blocks = mode == 3 ? 1 : (qMax<qint64>(0, settings.dataBytes) + kBlockBytes - 1) / kBlockBytes;
    put16(b + 2, quint32(blocks));

    // Bit 0 is set for modes 3 and 5, bits 1 to 4 mark the channels on the 10 V range, bits 5 and
    // 6 hold the multiplier, and bits 7 to 10 enable channels.
    int flags = (mode == 3 || mode == 5) ? 1 : 0;
    for (int k = 0; k < kChannels; ++k)
        if (settings.tenVoltRange[k])
            flags |= 1 << (k + 1);
    flags |= multiplier << 5;
    flags |= channelEnable(settings.channelsOn);
    put16(b + 6, quint32(flags));

    const qint64 samples = settings.recordSamples;
    // For example, 100000 = 0x0186A0 puts 0x86A0 at byte 8 and 0x01 at byte 10.
    put16(b + 8, quint32(samples & 0xFFFF));
    b[10] = (samples >> 16) & 0xFF;
    b[11] = settings.rateCode & 0xFF;
    const qint64 preTrigger = settings.preTriggerSamples < 0 ? -settings.preTriggerSamples : settings.preTriggerSamples;
    put16(b + 12, quint32(preTrigger & 0xFFFF));
    b[14] = (preTrigger >> 16) & 0xFF;
    b[15] = settings.acquisitionCount & 0xFF;

    if (mode == 1 || mode == 2) {
        for (int k = 0; k < kChannels; ++k) {
            qint32 lower = kLowerLimit;
            qint32 upper = kUpperLimit;
            // A channel gets thresholds only when the trigger type is not 0, the channel is below
            // thresholdChannels, and its flag is set. Any other channel keeps the full-scale
            // limits.
            const bool armed = settings.triggerType != 0 && k < settings.thresholdChannels && settings.triggerFlag[k];
            if (armed) {
                lower = threshold(settings.zeroOffset[k], settings.levelPercent, -1);
                upper = threshold(settings.zeroOffset[k], settings.levelPercent, +1);
            }
            // Channel k has its lower limit at 16 + 6k and its upper limit at 19 + 6k; channel 3
            // ends at byte 40.
            put24(b + 16 + 6 * k, lower);
            put24(b + 19 + 6 * k, upper);
        }
    }
    return QByteArray(reinterpret_cast<const char *>(b), kBytes);
}

FourChannelParamBlock::Fields FourChannelParamBlock::decode(const QByteArray &block)
{
    unsigned char b[kBytes] = {};
    // A short block is read as if padded with zeros, and bytes past 512 are ignored.
    std::memcpy(b, block.constData(), size_t(qMin(int(block.size()), kBytes)));
    Fields fields;
    fields.clockSelect = int(get16(b + 0));
    fields.blocks = int(get16(b + 2));
    fields.flags = int(get16(b + 6));
    fields.recordSamples = qint32(get16(b + 8) | (quint32(b[10]) << 16));
    fields.rateCode = b[11];
    fields.preTriggerSamples = qint32(get16(b + 12) | (quint32(b[14]) << 16));
    fields.acquisitionCount = b[15];
    for (int k = 0; k < kChannels; ++k) {
        fields.lower[k] = get24(b + 16 + 6 * k);
        fields.upper[k] = get24(b + 19 + 6 * k);
    }
    return fields;
}

double FourChannelParamBlock::Fields::rateHz() const
{
    // Clock 0 with multiplier 3 gives 125000 × 8 = 1 MHz. Clock 0 with multiplier 2 gives 500000,
    // so the table's 100000 entry needs rate code 5 to read back as 100 kHz.
    const double base = clockSelect ? 2000000.0 : 125000.0;
    const double rate = base * double(1 << rateMultiplier());
    return rateCode ? rate / rateCode : rate;
}

int FourChannelParamBlock::Fields::enabledChannels() const
{
    // Any bit pattern other than the one- and two-channel values, including three channels, reads
    // as 4.
    switch (flags & 0x0780) {
    case 0x0080:
        return 1;
    case 0x0180:
        return 2;
    default:
        return 4;
    }
}
