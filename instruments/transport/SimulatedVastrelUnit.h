#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class SimulatedInstrument;

// The two-channel instrument (product 9188) on the simulated bus: a
// configuration page with its identity and sensors, and a run shaped by the
// parameter block it is sent: one record, or in the free-running modes
// ("Continuous", "AC Cal") an endless stream. Each channel carries a 1 kHz sine at the
// configured rate, with the amplitude of its channel in counts, in the
// instrument's 6-byte frames (both channels, or two samples of channel 1
// when channel 2 is off).
class SimulatedVastrelUnit
{
public:
    static constexpr double kSignalHz = 1000.0;
    static constexpr qint32 kAmplitudes[2] = { 4000000, 2500000 };
    static constexpr int kFrameBytes = 6;

    // Gives the instrument its page and its answer to parameter blocks.
    static void install(SimulatedInstrument &instrument, const QString &name = QStringLiteral("VX2-SIM"));
    // A page with big-endian numbers: name at 2, hardware at 11, firmware at
    // 16, sensor names at 21 and 30, the sensitivity as the 13th double (147).
    static QByteArray page(const QString &name, double sensitivity);

    // Channel (0 or 1) sample number `index` at `rate`, in counts.
    static qint32 sample(int channel, qint64 index, double rate);
    // The byte at a stream position for one or two channels on.
    static unsigned char streamByte(qint64 position, double rate, bool bothOn);
    // The rate a rate code stands for (4 MHz / (code + 1)).
    static double rateOfCode(int code);

private:
    static void takeParameterBlock(SimulatedInstrument &instrument, const QByteArray &block);
};
