// Opens the amplitude spectrum dialog on an 8-channel recording of 2^20
// samples per channel and switches through every channel, the dialog on
// screen, each switch drawn before the clock stops. Compares the time per
// switch with the FFT of one channel alone (buffer, plan, transform), the
// least any spectrum of the channel costs. Goal: within 1.5 times.

#include "FspectrumDlg.h"
#include "SpectrumAnalysis.h"

#include <Fftw.h>
#include <RecordHeader.h>
#include <TRecordData.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {
constexpr int kChannels = 8;
constexpr int kSamples = 1 << 20;
constexpr double kRate = 51200.0;
constexpr int kRounds = 3;

void fillRecord(TRecordData &record)
{
    record.filePath = QStringLiteral("bench.rvd");
    record.header.channelCount = kChannels;
    record.dataBytes = kSamples * kChannels * 4;
    record.decodedSamples = kSamples;
    le::writeDouble(record.header.acquisition + 32, kRate);
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0.0, 0.05);
    for (int c = 0; c < kChannels; ++c) {
        record.samples[c] = new double[kSamples];
        const double hz = 10.0 + 7.0 * c;
        for (int k = 0; k < kSamples; ++k)
            record.samples[c][k] = std::sin(2.0 * M_PI * hz * k / kRate) * std::exp(-k / kRate) + noise(random);
    }
}

double fftAloneMs(const double *samples)
{
    QElapsedTimer clock;
    clock.start();
    FftwBuffer buffer(kSamples);
    FftwPlan plan(kSamples, buffer.data(), buffer.data(), FFTW_FORWARD);
    fftw_complex *bins = buffer.data();
    for (int k = 0; k < kSamples; ++k) {
        bins[k][0] = samples[k];
        bins[k][1] = 0.0;
    }
    plan.execute();
    return clock.nsecsElapsed() / 1e6;
}

double spectrumAloneMs(const double *samples)
{
    QElapsedTimer clock;
    clock.start();
    const SpectrumCurve curve = SpectrumAnalysis::amplitude(samples, kSamples, kRate);
    const double ms = clock.nsecsElapsed() / 1e6;
    return curve.values.empty() ? 0.0 : ms;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TRecordData record;
    fillRecord(record);

    std::vector<double> spectrum;
    for (int c = 0; c < kChannels; ++c)
        spectrum.push_back(spectrumAloneMs(record.samples[c]));

    QElapsedTimer clock;
    clock.start();
    FspectrumDlg dialog(&record);
    dialog.show();
    QApplication::processEvents();
    const double openMs = clock.nsecsElapsed() / 1e6;

    // Each switch right after the FFT of the channel it shows: on a shared
    // machine only figures side by side compare.
    auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("comboBox"));
    std::vector<double> fft, switches, ratios;
    for (int round = 0; round < kRounds; ++round) {
        for (int step = 1; step <= kChannels; ++step) {
            const int channel = step % kChannels;
            fft.push_back(fftAloneMs(record.samples[channel]));
            clock.restart();
            combo->setCurrentIndex(channel);
            QApplication::processEvents();
            switches.push_back(clock.nsecsElapsed() / 1e6);
            ratios.push_back(switches.back() / fft.back());
        }
    }

    std::printf("spectrum_bench: %d channels x %d samples at %.0f Hz\n", kChannels, kSamples, kRate);
    std::printf("  open dialog (first analysis, shown): %8.2f ms\n", openMs);
    std::printf("  FFT alone per channel (median)     : %8.2f ms\n", median(fft));
    std::printf("  amplitude spectrum alone (median)  : %8.2f ms\n", median(spectrum));
    std::printf("  channel switch (median of %zu)      : %8.2f ms\n", switches.size(), median(switches));
    std::printf("  ratio switch / FFT                 : %8.2f (goal <= 1.5; median of each switch against its FFT)\n",
        median(ratios));
    return 0;
}
