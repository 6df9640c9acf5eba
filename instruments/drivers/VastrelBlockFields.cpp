/*
 * Helpers that encode the fields of a 512-byte parameter block. The writers skip any field that
 * would fall outside the block, and the converters turn non-finite doubles into 0 and clamp the
 * rest before casting to integers.
 */
#include "drivers/VastrelBlockFields.h"

#include "TDeviceRecords.h"

#include <climits>
#include <cmath>

namespace VastrelBlockFields {

qint64 sampleCount(const TDeviceLength *length, const TDeviceRate *rate)
{
    if (!length || !rate)
        return 0;
    double samples = 1.0;
    // rate * value is exact for the tables' integer values, so one division
    // gives the exact count where a product of 1e-6 * rate would not.
    if (length->kind == TDeviceLength::Microseconds)
        samples = std::ceil(rate->rate * length->value / 1e6);
    else if (length->kind == TDeviceLength::Points)
        samples = std::ceil(length->value);
    if (!std::isfinite(samples))
        return 0;
    return qint64(qBound(double(INT_MIN), samples, double(INT_MAX)));
}

void put24(QByteArray &block, int offset, qint64 value)
{
    const quint32 bits = quint32(value) & 0xFFFFFFu;
    putBytes(block, offset, quint8(bits), quint8(bits >> 8), quint8(bits >> 16));
}

void put16(QByteArray &block, int offset, quint16 value)
{
    // A field that would run past the end is skipped whole, not written in part.
    if (offset < 0 || offset + 2 > block.size())
        return;
    block[offset] = char(value & 0xFF);
    block[offset + 1] = char(value >> 8);
}

void putBytes(QByteArray &block, int offset, quint8 b0, quint8 b1, quint8 b2)
{
    if (offset < 0 || offset + 3 > block.size())
        return;
    block[offset] = char(b0);
    block[offset + 1] = char(b1);
    block[offset + 2] = char(b2);
}

qint64 levelCounts(double levelPercent)
{
    const double counts = levelPercent / 100.0 * kFullScaleCounts;
    if (!std::isfinite(counts))
        return 0;
    // Example: 1 % gives 83886.07, which the cast turns into 83886.
    return qint64(qBound(-1e15, counts, 1e15));
}

qint64 thresholdAround(const TDeviceChannelSetting *setting, qint64 distance)
{
    double zero = setting && setting->range ? setting->range->first.b : 0.0;
    // A non-finite offset counts as 0, so the threshold is just the distance.
    if (!std::isfinite(zero))
        zero = 0.0;
    return qint64(qBound(-1e15, zero + double(distance), 1e15));
}

int triggerType(const TDeviceWorkSetting *setting)
{
    return setting && setting->trigger ? setting->trigger->codes[0] : 0;
}

} // namespace VastrelBlockFields
