#pragma once

#include <QByteArray>
#include <QtGlobal>

// The 512-byte acquisition parameter block of the four-channel 24-bit
// instruments (opcode EA). All fields little-endian; a 24-bit field holds the
// low 24 bits of a two's-complement value. The block is written by the
// drivers and read back by the simulated instruments and the tests.
class FourChannelParamBlock
{
public:
    static constexpr int kBytes = 512;
    static constexpr int kChannels = 4;
    static constexpr int kBlockBytes = 4096;
    static constexpr qint32 kUpperLimit = 0x7FFFFF;
    static constexpr qint32 kLowerLimit = -0x800000;

    // What the driver decides for one run.
    struct Settings
    {
        int modeId = 0;
        double rateHz = 0.0;
        int rateCode = 0;
        qint64 recordSamples = 0;
        qint64 preTriggerSamples = 0; // sent as its absolute value
        qint64 dataBytes = 0; // of the current work mode
        int acquisitionCount = 1;
        bool tenVoltRange[kChannels] = {};
        int channelsOn = 0; // channel settings that are on
        int triggerType = 0; // 0: external trigger only
        double levelPercent = 0.0;
        bool triggerFlag[kChannels] = {};
        double zeroOffset[kChannels] = {};
        int thresholdChannels = kChannels; // the instrument's channel count
    };

    // The fields as they stand in a block.
    struct Fields
    {
        int clockSelect = 0;
        int blocks = 0;
        int flags = 0;
        qint32 recordSamples = 0;
        int rateCode = 0;
        qint32 preTriggerSamples = 0;
        int acquisitionCount = 0;
        qint32 lower[kChannels] = {};
        qint32 upper[kChannels] = {};

        int rateMultiplier() const { return (flags >> 5) & 3; }
        bool continuousFlag() const { return flags & 1; }
        // The sample rate the clock select, multiplier and code give.
        double rateHz() const;
        // 1, 2 or 4 from the channel-enable bits (three channels send 4).
        int enabledChannels() const;
    };

    static QByteArray encode(const Settings &settings);
    // Reads the fields of a block; a short block reads as padded with zeros.
    static Fields decode(const QByteArray &block);

    // Clock select and multiplier of a rate; 0 and 0 for a rate not offered.
    static void rateEncoding(double rateHz, int *clockSelect, int *multiplier);
    // The count threshold `level` percent of full scale away from the zero offset.
    static qint32 threshold(double zeroOffset, double levelPercent, int sign);
};
