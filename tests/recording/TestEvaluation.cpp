// The evaluation of a loaded recording against closed-form signals and
// published figures.
#include "TestEvaluation.h"

#include "Dsp.h"
#include "EvaluationWorkspace.h"
#include "LargeArray.h"
#include "LoadedRecordPart.h"
#include "RecordEvaluator.h"
#include "TRecordData.h"

#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

// A channel's samples as the reader makes them, zeroed: the record frees its
// arrays through LargeArray, which does not take plain new[] arrays.
LargeArray::Ptr<double> zeroedSamples(int count)
{
    LargeArray::Ptr<double> samples = LargeArray::make<double>(size_t(count));
    std::fill_n(samples.get(), count, 0.0);
    return samples;
}
constexpr double kPi = 3.14159265358979323846;

QVector<double> sine(int n, double fs, double f, double amplitude = 1.0, double phase = 0.0)
{
    QVector<double> x(n);
    for (int k = 0; k < n; ++k)
        x[k] = amplitude * std::sin(2 * kPi * f * k / fs + phase);
    return x;
}

ChannelValues valuesOf(const QVector<double> &x, double fs, double t0us = 0.0)
{
    ChannelValues v;
    Dsp::peakAndHalfWave(x.constData(), x.size(), fs, t0us, &v);
    return v;
}
} // namespace

void TestEvaluation::halfWaveOfAShortPulse_data()
{
    QTest::addColumn<double>("sign");
    QTest::newRow("positive peak") << 1.0;
    QTest::newRow("negative peak") << -1.0;
}

void TestEvaluation::halfWaveOfAShortPulse()
{
    QFETCH(double, sign);
    QVector<double> x { 0, 0, 1, 2, 3, 2, 1, 0, -1, -1, 0, 0 };
    for (double &v : x)
        v *= sign;
    const ChannelValues v = valuesOf(x, 100.0);
    QCOMPARE(v.meanLevel, sign * 7.0 / 12.0);
    QCOMPARE(v.peak, 3.0);
    QCOMPARE(v.peakTimeMs, 40.0);
    // Crossings of the mean at samples 1 and 7: 100 / (2 * 6) Hz.
    QVERIFY(qAbs(v.halfWaveHz - 8.3333333333) < 1e-6);
}

void TestEvaluation::sineOfTenHertz()
{
    const QVector<double> x = sine(1000, 1000.0, 10.0);
    QCOMPARE(Dsp::fftMainFrequency(x.constData(), x.size(), 1000.0), 10.0);
    const ChannelValues v = valuesOf(x, 1000.0);
    QCOMPARE(v.peakTimeMs, 25.0); // sample 25
    // The left search runs to sample 0, the right one stops at sample 51.
    QVERIFY(qAbs(v.halfWaveHz - 1000.0 / 102.0) < 1e-9);
    QVERIFY(qAbs(v.halfWaveHz - 9.8039) < 1e-4);
}

void TestEvaluation::silentChannel()
{
    const QVector<double> x(512, 0.0);
    QCOMPARE(Dsp::fftMainFrequency(x.constData(), x.size(), 512.0), 0.0);
    const ChannelValues v = valuesOf(x, 512.0, 20000.0);
    QCOMPARE(v.peak, 0.0);
    QCOMPARE(v.peakTimeMs, 20.0);
    QCOMPARE(v.halfWaveHz, 0.0);
}

void TestEvaluation::peakTimeIncludesThePreTrigger_data()
{
    QTest::addColumn<double>("t0us");
    QTest::addColumn<double>("expectedMs");
    QTest::newRow("no pre-trigger") << 0.0 << 150.0;
    QTest::newRow("100 ms before the trigger") << -100000.0 << 50.0;
    QTest::newRow("positive offset") << 2500.0 << 152.5;
}

void TestEvaluation::peakTimeIncludesThePreTrigger()
{
    QFETCH(double, t0us);
    QFETCH(double, expectedMs);
    QVector<double> x(1000, 0.1);
    x[300] = -4.0;
    QCOMPARE(valuesOf(x, 2000.0, t0us).peakTimeMs, expectedMs);
}

void TestEvaluation::earlierOfTwoEqualPeaksWins()
{
    QVector<double> x(100, 0.0);
    x[20] = -2.0;
    x[70] = 2.0;
    const ChannelValues v = valuesOf(x, 1000.0);
    QCOMPARE(v.peak, 2.0);
    QCOMPARE(v.peakTimeMs, 20.0);
}

void TestEvaluation::meanBeyondThePeakStaysInTheArray()
{
    // Values near the top of the double range: their sum overflows, so the
    // mean is infinite and lies beyond the peak at the last sample. The
    // boundary search must not look past the end (the sanitizer build checks).
    QVector<double> x { 1e307, 4e307, 9e307, 1.2e308 };
    const ChannelValues v = valuesOf(x, 100.0);
    QCOMPARE(v.peak, 1.2e308);
    QCOMPARE(v.peakTimeMs, 30.0);
    QVERIFY(qIsFinite(v.halfWaveHz));
}

void TestEvaluation::mainFrequencySkipsThreeHertzAndBelow_data()
{
    QTest::addColumn<double>("strongHz");
    QTest::addColumn<double>("weakHz");
    QTest::addColumn<double>("expected");
    QTest::newRow("3 Hz is excluded") << 3.0 << 20.0 << 20.0;
    QTest::newRow("2 Hz is excluded") << 2.0 << 7.0 << 7.0;
    QTest::newRow("4 Hz counts") << 4.0 << 20.0 << 4.0;
}

void TestEvaluation::mainFrequencySkipsThreeHertzAndBelow()
{
    QFETCH(double, strongHz);
    QFETCH(double, weakHz);
    QFETCH(double, expected);
    QVector<double> x = sine(1000, 1000.0, strongHz, 5.0);
    const QVector<double> weak = sine(1000, 1000.0, weakHz, 1.0);
    for (int k = 0; k < x.size(); ++k)
        x[k] += weak[k];
    QCOMPARE(Dsp::fftMainFrequency(x.constData(), x.size(), 1000.0), expected);
}

void TestEvaluation::highPassRemovesMeanAndDrift()
{
    // df = 1 Hz: bins 0, 1 and 2 go (with their mirrors), bin 3 stays.
    const int n = 1000;
    const double fs = 1000.0;
    const QVector<double> drift = sine(n, fs, 1.0, 2.0, 0.3);
    const QVector<double> two = sine(n, fs, 2.0, 0.7, 1.1);
    const QVector<double> kept3 = sine(n, fs, 3.0, 1.0, 0.2);
    const QVector<double> kept50 = sine(n, fs, 50.0, 0.5);
    QVector<double> x(n);
    for (int k = 0; k < n; ++k)
        x[k] = 5.0 + drift[k] + two[k] + kept3[k] + kept50[k];
    QVERIFY(Dsp::highPass(x.data(), n, fs));
    double worst = 0.0;
    for (int k = 0; k < n; ++k)
        worst = qMax(worst, qAbs(x[k] - (kept3[k] + kept50[k])));
    QVERIFY2(worst < 1e-9, qPrintable(QString::number(worst)));
}

void TestEvaluation::aWeightingMatchesTheStandard_data()
{
    // Nominal A-weightings of IEC 61672-1, table 3.
    QTest::addColumn<double>("hz");
    QTest::addColumn<double>("db");
    QTest::newRow("10 Hz") << 10.0 << -70.4;
    QTest::newRow("31.5 Hz") << 31.6228 << -39.4; // exact band centres 10^(n/10)
    QTest::newRow("100 Hz") << 100.0 << -19.1;
    QTest::newRow("1 kHz") << 1000.0 << 0.0;
    QTest::newRow("4 kHz") << 3981.07 << 1.0;
    QTest::newRow("10 kHz") << 10000.0 << -2.5;
}

void TestEvaluation::aWeightingMatchesTheStandard()
{
    QFETCH(double, hz);
    QFETCH(double, db);
    QVERIFY2(qAbs(Dsp::aWeightingDb(hz) - db) < 0.1, qPrintable(QString::number(Dsp::aWeightingDb(hz))));
}

void TestEvaluation::onePascalToneGivesNinetyOneDecibels()
{
    // 1 Pa amplitude: RMS 0.7071 Pa, 90.97 dB re 20 uPa; the A-weighting
    // near 1 kHz is within 0.1 dB of zero.
    LoadedRecordPart part;
    part.channelCount = 4;
    part.samplesPerChannel = 16384;
    part.sampleRate = 16384.0;
    for (int c = 0; c < 4; ++c)
        part.samples[c] = zeroedSamples(16384);
    const QVector<double> tone = sine(16384, 16384.0, 1024.0);
    std::copy(tone.begin(), tone.end(), part.samples[3].get());
    RecordEvaluator(part).evaluate();
    QVERIFY(part.soundWritten[3]);
    QVERIFY2(qAbs(part.soundValues[3].maxDbA - 90.97) < 0.15, qPrintable(QString::number(part.soundValues[3].maxDbA)));
    QVERIFY(qAbs(part.soundValues[3].peakPa - 1.0) < 1e-6);
    QCOMPARE(part.values[3].fftMainHz, 1024.0);
    // The level settles on the steady value after the time constant.
    QVERIFY(qAbs(part.soundLevel[3][16000] - 90.97) < 0.15);
}

void TestEvaluation::silentSoundChannel()
{
    LoadedRecordPart part;
    part.channelCount = 4;
    part.samplesPerChannel = 256;
    part.sampleRate = 1024.0;
    for (int c = 0; c < 4; ++c)
        part.samples[c] = zeroedSamples(256);
    RecordEvaluator(part).evaluate();
    QCOMPARE(part.soundValues[3].maxDbA, 0.0);
    QCOMPARE(part.soundValues[3].peakPa, 0.0);
    QVERIFY(std::isinf(part.soundLevel[3][100]) && part.soundLevel[3][100] < 0);
}

void TestEvaluation::soundLevelsOnlyForFourAndEightChannels_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<QVector<int>>("evaluated");
    QTest::newRow("4") << 4 << QVector<int> { 3 };
    QTest::newRow("8") << 8 << QVector<int> { 3, 7 };
    QTest::newRow("6") << 6 << QVector<int> {};
    QTest::newRow("12") << 12 << QVector<int> {};
}

void TestEvaluation::soundLevelsOnlyForFourAndEightChannels()
{
    QFETCH(int, channels);
    QFETCH(QVector<int>, evaluated);
    LoadedRecordPart part;
    part.channelCount = channels;
    part.samplesPerChannel = 128;
    part.sampleRate = 1000.0;
    const QVector<double> tone = sine(128, 1000.0, 100.0);
    for (int c = 0; c < channels; ++c) {
        part.samples[c] = zeroedSamples(128);
        std::copy(tone.begin(), tone.end(), part.samples[c].get());
    }
    RecordEvaluator(part).evaluate();
    for (int c = 0; c < TRecordData::kMaxChannels; ++c)
        QCOMPARE(part.soundWritten[c], evaluated.contains(c));
}

void TestEvaluation::tooShortForALevel()
{
    LoadedRecordPart part;
    part.channelCount = 4;
    part.samplesPerChannel = 19;
    part.sampleRate = 1000.0;
    for (int c = 0; c < 4; ++c) {
        part.samples[c] = zeroedSamples(19);
        std::fill(part.samples[c].get(), part.samples[c].get() + 19, 1.5);
    }
    part.soundValues[3].maxDbA = 55.0; // left by nobody: must be reset
    RecordEvaluator(part).evaluate();
    QVERIFY(part.soundWritten[3]);
    QVERIFY(!part.soundLevel[3]);
    QCOMPARE(part.soundValues[3].maxDbA, 0.0);
    QCOMPARE(part.values[0].peak, 1.5);
}

// The Fast level straight from its definition, in long double: the running
// mean square normalised by its own weight and by the start-up factor.
void TestEvaluation::levelOfALongRecordingFollowsTheFormula()
{
    const double fs = 1000.0;
    const int n = 9000; // 9 s: the start-up factor fades to nothing long before the end
    const QVector<double> a = sine(n, fs, 50.0, 0.3);
    std::vector<double> level(size_t(n), 0.0);
    Dsp::fastLevel(a.constData(), n, fs, level.data());
    const long double alpha = std::exp(-1.0L / (0.125L * fs));
    long double s = 0.0L, w = 0.0L, worst = 0.0L;
    for (int i = 1; i <= n; ++i) {
        s = alpha * s + (1.0L / (0.125L * fs)) * a[i - 1] * a[i - 1];
        w = alpha * w + (1.0L - alpha);
        const long double p = std::sqrt(s / w * (1.0L - std::exp(-(i / fs) * 8.0L)));
        const long double expected = 20.0L * std::log10(p / 2e-5L);
        if (i > Dsp::kLevelEdgeValues && i <= n - Dsp::kLevelEdgeValues)
            worst = std::max(worst, std::fabs(expected - level[size_t(i - 1)]));
    }
    QVERIFY2(worst < 1e-9L, qPrintable(QString::number(double(worst))));
    // A 0.3 Pa tone: 0.3 / sqrt(2) Pa RMS, 80.51 dB re 20 uPa.
    QVERIFY(qAbs(level[size_t(n - 1)] - 80.51) < 0.05);
}

// The reading thread keeps one workspace for every read: a recording of the
// same length at another rate must get its own A-weighting, as a fresh one does.
void TestEvaluation::keptWorkspaceServesAnotherRate()
{
    auto toneRecord = [](LoadedRecordPart &part, double fs) {
        part.channelCount = 4;
        part.samplesPerChannel = 16384;
        part.sampleRate = fs;
        for (int c = 0; c < 4; ++c)
            part.samples[c] = zeroedSamples(16384);
        const QVector<double> tone = sine(16384, fs, 40.0);
        std::copy(tone.begin(), tone.end(), part.samples[3].get());
    };
    EvaluationWorkspace kept;
    LoadedRecordPart first, second, fresh;
    toneRecord(first, 16384.0);
    toneRecord(second, 2048.0);
    toneRecord(fresh, 2048.0);
    RecordEvaluator(first, &kept).evaluate();
    RecordEvaluator(second, &kept).evaluate();
    RecordEvaluator(fresh).evaluate();
    QCOMPARE(second.soundValues[3].maxDbA, fresh.soundValues[3].maxDbA);
    // 1 Pa at 40 Hz: 90.97 dB less the A-weighting of -34.6 dB there.
    QVERIFY2(
        qAbs(second.soundValues[3].maxDbA - 56.4) < 0.2, qPrintable(QString::number(second.soundValues[3].maxDbA)));
    QVERIFY2(qAbs(first.soundValues[3].maxDbA - 56.4) < 0.2, qPrintable(QString::number(first.soundValues[3].maxDbA)));
}
