#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class SimulatedInstrument;

// The low-speed multi-channel instrument (product 9191) on the simulated
// bus: an information record on its page, and a run shaped by the parameter
// block it is sent: one record, or in the free-running modes ("Continuous",
// "AC Cal") an endless stream. Channel c carries a 1 kHz sine of its own amplitude at
// the configured rate, 3 little-endian bytes per channel and frame.
class SimulatedMcLowSpeedUnit
{
public:
    static constexpr double kSignalHz = 1000.0;

    // Gives the instrument a page announcing `channels` channels and its
    // answer to parameter blocks; the stream carries that many channels.
    static void install(
        SimulatedInstrument &instrument, int channels = 8, const QString &model = QStringLiteral("MCL-SIM"));
    // A page whose information record carries the marker, the model and
    // version texts and `channels` at offsets 29 and 31.
    static QByteArray page(const QString &model, int channels);

    static qint32 amplitude(int channel);
    static qint32 sample(int channel, qint64 index, double rate);
    // Rate code and flags byte to the rate: code 1 without bit 0x20 is 100 kHz.
    static double rateOf(int code, quint8 flags);

private:
    static void takeParameterBlock(SimulatedInstrument &instrument, const QByteArray &block, int channels);
};
