#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

struct TDeviceLength;
class TDeviceRate;
struct TDeviceWorkSetting;
struct TDeviceChannelSetting;

// Field helpers of the 512-byte acquisition parameter blocks that the
// USB-drive instruments take: little-endian fields, sample counts of a
// selected length and the trigger thresholds around a zero offset.
namespace VastrelBlockFields {

constexpr int kBlockBytes = 512;
constexpr qint32 kUpperEnd = 0x7FFFFF;
constexpr qint32 kLowerEnd = -0x800000;
constexpr double kFullScaleCounts = 8388607.0;

// The sample count of a length at a rate: microseconds become
// ceil(rate * us / 1e6), points ceil(points), any other kind 1. Counts that
// do not fit 32 bits are clamped, a missing length or rate gives 0.
qint64 sampleCount(const TDeviceLength *length, const TDeviceRate *rate);

// Writes the low 24 bits of value's two's complement, least significant first.
void put24(QByteArray &block, int offset, qint64 value);
void put16(QByteArray &block, int offset, quint16 value);
void putBytes(QByteArray &block, int offset, quint8 b0, quint8 b1, quint8 b2);

// The trigger threshold distance of a level in percent of full scale,
// truncated toward zero.
qint64 levelCounts(double levelPercent);
// The zero offset B of a channel setting (its range's first calibration
// pair; 0 without a range) plus distance, truncated toward zero.
qint64 thresholdAround(const TDeviceChannelSetting *setting, qint64 distance);
// The code of the selected trigger type (0 without a trigger).
int triggerType(const TDeviceWorkSetting *setting);

} // namespace VastrelBlockFields
