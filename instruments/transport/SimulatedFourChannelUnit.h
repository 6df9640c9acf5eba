#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class SimulatedInstrument;

// The personality of a simulated four-channel 24-bit instrument (product ids
// 9190 and 9192, and each unit of a 9190 set): a configuration page that
// names it, and a parameter-block handler that decodes each block it is sent
// and makes the next run as long as the block asks (a block of a
// free-running mode, "Continuous" or "AC Cal": endless, until the next
// start), filled with a known
// waveform in frames of little-endian 24-bit samples: of the channels the
// block's channel enable asks for (its first one, its first two, or all
// four).
class SimulatedFourChannelUnit
{
public:
    static constexpr int kChannels = 4;
    static constexpr int kFrameBytes = 3 * kChannels;
    // Samples per period of every channel's sine.
    static constexpr int kPeriod = 64;

    struct Identity
    {
        QByteArray model = "Sim4ch"; // at most 8 characters
        int unitChannels = kChannels; // offset 29
        int channels = kChannels; // offset 31: channels of the whole instrument
        int units = 1; // offset 33
        int unitIndex = 0; // offset 35
        // Sensitivity of each channel's sensor, volts per unit.
        double sensitivities[kChannels] = { 1.0, 1.0, 1.0, 1.0 };
    };

    // Puts the identity's page on the instrument and installs the handler.
    static void install(SimulatedInstrument &instrument, const Identity &identity);
    static void install(SimulatedInstrument &instrument);

    // A page with a valid information record and body: the identity's texts
    // and counts, sensors "SimSen<channel>" in unit "mm/s", range factors 1.0.
    static QByteArray page(const Identity &identity);

    // The sine of unit u's channel c (0-3) in counts: amplitude(u, c) x
    // sin(2 pi frame / kPeriod), rounded; its peaks lie at frames 16 and 48
    // of each period.
    static qint32 amplitude(int unitIndex, int channel);
    static qint32 sample(int unitIndex, int channel, qint64 frame);
    // The stream byte at a position of a run that records the unit's first
    // `channels` channels.
    static unsigned char streamByte(int unitIndex, qint64 position, int channels = kChannels);
    // The run a block asks for: its 4096-byte blocks.
    static qint64 recordBytes(const QByteArray &block);
};
