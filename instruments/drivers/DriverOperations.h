#pragma once

#include <QtGlobal>

class TDeviceAbstract;
struct TDeviceChannelSetting;

// What the 24-bit USB-drive drivers do alike with a run's raw buffer and
// their channel tables: the conversion into calibrated series with
// statistics, zero calibration, the per-channel count-to-volt factor, the
// interleave factor and the (empty) channel-table write. Each works on any
// source for its n channel settings, so a driver calls them from its
// overrides without deriving from another driver. No widgets here.
class DriverOperations
{
public:
    // Volts per count of a 24-bit instrument at a full scale of 10 V.
    static constexpr double kCountsFullScale = 8388607.0;
    static constexpr double kVoltsAtFullScale = 12.0;
    // Zero calibration sums at most this many channel slots per frame.
    static constexpr int kMaxZeroCalChannels = 32;

    // The low 24 bits of raw as a two's-complement value.
    static qint32 signExtend24(quint32 raw);
    // The 24-bit value whose least significant byte comes first.
    static qint32 littleEndian24(const unsigned char *bytes);
    // The 24-bit value whose most significant, middle and least significant
    // bytes stand at frame[map[0]], frame[map[1]], frame[map[2]].
    static qint32 mapped24(const unsigned char *frame, const unsigned char *map);

    // The zero offset in counts (B of the first calibration pair of the
    // setting's range) and the calibration factor (its K); 0 and 1 without a range.
    static double zeroOffset(const TDeviceChannelSetting *setting);
    static double calibrationFactor(const TDeviceChannelSetting *setting);
    // The full-scale maximum of the setting's range; 10 V without a range.
    static double fullScale(const TDeviceChannelSetting *setting);

    // Turns the raw buffer (frames of 3 bytes for each channel the source
    // records, the k-th one's sample read through the k-th entry of the
    // source's byte map) into the series of the source's providers, one per
    // channel setting, and computes their statistics (computeSeriesStatistics,
    // at the time axis's x values). -1, changing nothing,
    // without channel settings or raw buffer; else 0.
    static int convertData(TDeviceAbstract &device);
    // The same for an instrument whose full scale of 10 V reads voltsAtFullScale
    // x 8388607 / 10 counts (10 for the low-speed multi-channel instrument).
    static int convertData(TDeviceAbstract &device, double voltsAtFullScale);

    // Takes the mean of each frame slot's little-endian 24-bit samples as
    // the zero offset of the channel the source records there, on or off;
    // a channel it does not record keeps its zero. -1, changing nothing,
    // without raw buffer, without a complete frame, or with no or more than
    // kMaxZeroCalChannels recorded channels; else 0.
    static int zeroCalibrate(TDeviceAbstract &device);

    // Counts to volts of channel i: 12 / 8388607 x full scale / 10.
    static double coefficient(const TDeviceAbstract &device, int channel);
    // 2 when exactly one channel setting is on, else 1.
    static int interleave(const TDeviceAbstract &device);
    // These instruments keep no channel table: nothing is written; 0.
    static int writeChannelTable(const TDeviceAbstract &device);

    // What every 24-bit USB-drive instrument starts with: no network
    // address, its sample limits, three-byte samples and a 100 KiB transfer
    // buffer read in 512-byte blocks, half of it at a time.
    static void setDriveTransferDefaults(TDeviceAbstract &device);
    // Stored samples of three bytes in sample format 1, without format flags.
    static void setThreeByteSampleFormat(TDeviceAbstract &device);

    // Appends one channel setting per channel of the source, each on, with
    // the channel's first input type and range, its sensor and the given
    // trigger flag. The driver empties the settings list first.
    static void appendChannelSettings(TDeviceAbstract &device, int trigger);
};
