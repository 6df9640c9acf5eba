/*
 * Unit tests of the numeric analysis code: amplitude and decibel spectra, integral and derivative
 * of time series, vector sum, extremes, time axis and 16-bit PCM WAV output. Inputs come from
 * sine, which samples an exact sine, so a frequency on a bin lands exactly on it. u32 and u16 read
 * little-endian fields from the WAV bytes at a byte offset. Outcomes are compared as enum values,
 * or as int in the table-driven case.
 */
#include "TestAnalysisCore.h"

#include "PcmWav.h"
#include "SpectrumAnalysis.h"
#include "TimeAnalysis.h"
#include "TimeAxis.h"

#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <vector>

namespace {
const double kPi = 3.14159265358979323846;

// Sample k is offset + amplitude * sin(2 pi hz k / rate). When hz is a whole multiple of rate / n,
// the sine completes whole cycles in n samples and does not leak into other bins.
std::vector<double> sine(int n, double rate, double amplitude, double hz, double offset = 0.0)
{
    std::vector<double> x(n);
    for (int k = 0; k < n; ++k)
        x[k] = offset + amplitude * std::sin(2.0 * kPi * hz * k / rate);
    return x;
}

quint32 u32(const QByteArray &bytes, int at)
{
    // wavHeaderFields compares the size first, and a failed QCOMPARE returns, so reads at offsets
    // up to 48 stay within the 50 bytes.
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 u16(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}
} // namespace

void TestAnalysisCore::amplitudeSpectrumOfSine_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("bin");
    QTest::addColumn<int>("lastZeroBin");
    // 1000 samples at 1000 Hz give 1 Hz per bin, so bins 0 to 3 cover 0 to 3 Hz.
    QTest::newRow("1 Hz per bin") << 1000 << 1000.0 << 50 << 3;
    // 2000 samples at 1000 Hz give 0.5 Hz per bin: 3 Hz is bin 6, and bin 40 is 20 Hz.
    QTest::newRow("0.5 Hz per bin") << 2000 << 1000.0 << 40 << 6;
    // 1001 samples at 1001 Hz still give 1 Hz per bin, with an odd length and 1001 / 2 = 500 bins.
    QTest::newRow("odd N") << 1001 << 1001.0 << 120 << 3;
}

void TestAnalysisCore::amplitudeSpectrumOfSine()
{
    QFETCH(int, n);
    QFETCH(double, rate);
    QFETCH(int, bin);
    QFETCH(int, lastZeroBin);
    // df is the bin spacing. The sine of amplitude 2 with offset 0.7 is placed exactly on
    // frequency bin * df.
    const double df = rate / n;
    const std::vector<double> x = sine(n, rate, 2.0, bin * df, 0.7);
    const SpectrumCurve curve = SpectrumAnalysis::amplitude(x.data(), n, rate);
    QCOMPARE(curve.outcome, AnalysisOutcome::Done);
    // One value per bin. For n = 1001, integer division gives 500.
    QCOMPARE(int(curve.values.size()), n / 2);
    QVERIFY(std::fabs(curve.values[bin] - 1.0) < 1e-9);
    QVERIFY(std::fabs(curve.maximum - 1.0) < 1e-9);
    QVERIFY(std::fabs(curve.frequencies[bin] - bin * df) < 1e-9);
    for (int k = 0; k <= lastZeroBin; ++k)
        QCOMPARE(curve.values[k], 0.0);
}

void TestAnalysisCore::decibelSpectrumOfSine()
{
    const int n = 1000;
    const std::vector<double> x = sine(n, 1000.0, 2.0, 50.0, 0.3);
    const SpectrumCurve curve = SpectrumAnalysis::decibels(x.data(), n, 1000.0);
    QCOMPARE(curve.outcome, AnalysisOutcome::Done);
    // The 50 Hz sine of amplitude 2 reads 1 in amplitude, which is 0 dB.
    QVERIFY(std::fabs(curve.values[50]) < 1e-9);
    QVERIFY(std::fabs(curve.maximum) < 1e-9);
    // 0 .. 3 Hz repeat the 4 Hz bin (the offset at 0 Hz does not show).
    for (int k = 0; k < 4; ++k)
        QCOMPARE(curve.values[k], curve.values[4]);
    // The 4 Hz bin holds only rounding residue, far below the 0 dB peak.
    QVERIFY(curve.values[4] < -100.0);
    for (double level : curve.values)
        QVERIFY(std::isfinite(level));
}

void TestAnalysisCore::decibelSpectrumOfTwoSines()
{
    const int n = 1024;
    const double rate = 1024.0;
    std::vector<double> x = sine(n, rate, 20.0, 100.0);
    const std::vector<double> second = sine(n, rate, 200.0, 200.0);
    // The sum is a 100 Hz sine of amplitude 20 plus a 200 Hz sine of amplitude 200. 1024 samples
    // at 1024 Hz give 1 Hz bins, so the bin index equals the frequency.
    for (int k = 0; k < n; ++k)
        x[k] += second[k];
    const SpectrumCurve curve = SpectrumAnalysis::decibels(x.data(), n, rate);
    QVERIFY(std::fabs(curve.values[100] - 20.0) < 1e-9);
    QVERIFY(std::fabs(curve.values[200] - 40.0) < 1e-9);
    QVERIFY(std::fabs(curve.maximum - 40.0) < 1e-9);
}

void TestAnalysisCore::degenerateSpectra_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("amplitudeOutcome");
    QTest::addColumn<int>("decibelOutcome");
    // Outcomes are kept in int columns and compared as int.
    const int done = int(AnalysisOutcome::Done);
    const int fewSamples = int(AnalysisOutcome::TooFewSamples);
    const int noBin = int(AnalysisOutcome::NoBinAbove3Hz);
    QTest::newRow("no samples") << 0 << 1000.0 << 1.0 << fewSamples << fewSamples;
    // By the n / 2 bin count, 3 samples at 1000 Hz leave one bin, at 0 Hz, and 1 sample leaves
    // none, so no bin lies above 3 Hz.
    QTest::newRow("one sample") << 1 << 1000.0 << 1.0 << noBin << noBin;
    QTest::newRow("three samples") << 3 << 1000.0 << 1.0 << noBin << noBin;
    // 100 samples at 3 Hz give 0.03 Hz per bin, and the highest of the 50 bins is 1.47 Hz.
    QTest::newRow("rate 3 Hz") << 100 << 3.0 << 1.0 << noBin << noBin;
    QTest::newRow("rate zero") << 100 << 0.0 << 1.0 << int(AnalysisOutcome::RateTooLow)
                               << int(AnalysisOutcome::RateTooLow);
    // Only this row splits the two outcomes: zeros give a finished amplitude spectrum but NoLevel
    // in decibels.
    QTest::newRow("all zero") << 256 << 1000.0 << 0.0 << done << int(AnalysisOutcome::NoLevel);
}

void TestAnalysisCore::degenerateSpectra()
{
    QFETCH(int, n);
    QFETCH(double, rate);
    QFETCH(double, value);
    QFETCH(int, amplitudeOutcome);
    QFETCH(int, decibelOutcome);
    // The vector has at least one element, so data() points at storage even for the n = 0 row. The
    // analysis gets n, not the vector size.
    std::vector<double> x(std::max(n, 1), value);
    QCOMPARE(int(SpectrumAnalysis::amplitude(x.data(), n, rate).outcome), amplitudeOutcome);
    QCOMPARE(int(SpectrumAnalysis::decibels(x.data(), n, rate).outcome), decibelOutcome);
}

void TestAnalysisCore::decibelSpectrumKeepsLevelsFinite()
{
    const int n = 16;
    // 16 samples at 160 Hz give 10 Hz per bin. The 20 Hz sine sits on bin 2, and the other bins
    // hold only residue, which must still map to finite levels.
    const std::vector<double> x = sine(n, 160.0, 1.0, 20.0, 1.0);
    const SpectrumCurve curve = SpectrumAnalysis::decibels(x.data(), n, 160.0);
    QCOMPARE(curve.outcome, AnalysisOutcome::Done);
    for (double level : curve.values)
        QVERIFY(std::isfinite(level));
    QVERIFY(std::isfinite(curve.minimum));
    QVERIFY(curve.minimum <= curve.maximum);
}

void TestAnalysisCore::integralOfConstantIsZero()
{
    // A constant lies wholly at 0 Hz, so every integrated value must be within 1e-9 of 0.
    const std::vector<double> x(4000, 2.5);
    const TimeCurve curve = TimeAnalysis::integral(x.data(), 4000, 1000.0);
    QCOMPARE(curve.outcome, AnalysisOutcome::Done);
    for (double value : curve.values)
        QVERIFY(std::fabs(value) < 1e-9);
}

void TestAnalysisCore::integralRemovesSlowComponents()
{
    const int n = 10000;
    const double rate = 10000.0;
    // slow is kept so that it can be added to x below.
    std::vector<double> slow = sine(n, rate, 1.0, 1.0);
    const TimeCurve removed = TimeAnalysis::integral(slow.data(), n, rate);
    for (double value : removed.values)
        QVERIFY(std::fabs(value) < 1e-9);

    std::vector<double> x = sine(n, rate, 1.0, 10.0);
    for (int k = 0; k < n; ++k)
        x[k] += slow[k];
    const TimeCurve curve = TimeAnalysis::integral(x.data(), n, rate);
    // 2 / (2 pi 10) is about 0.0318, the peak of (1 - cos) / (2 pi f).
    const double expected = 2.0 / (2.0 * kPi * 10.0);
    // At 10000 Hz, sample 500 is 0.05 s, half a 10 Hz period, where cos = -1.
    QVERIFY(std::fabs(curve.values[500] - expected) < 1e-4 * expected);
    QVERIFY(std::fabs(curve.peak - expected) < 1e-4 * expected);
    // (1 - cos 0) is exactly 0 at the first sample.
    QCOMPARE(curve.values[0], 0.0);
}

void TestAnalysisCore::integralNeedsSamplesAndRate()
{
    const std::vector<double> x(100, 1.0);
    // Both 3 Hz and 0 count as too low a rate.
    QCOMPARE(TimeAnalysis::integral(x.data(), 100, 3.0).outcome, AnalysisOutcome::RateTooLow);
    QCOMPARE(TimeAnalysis::integral(x.data(), 100, 0.0).outcome, AnalysisOutcome::RateTooLow);
    QCOMPARE(TimeAnalysis::integral(x.data(), 0, 1000.0).outcome, AnalysisOutcome::TooFewSamples);
    // Null data is reported as too few samples, like a zero count.
    QCOMPARE(TimeAnalysis::integral(nullptr, 100, 1000.0).outcome, AnalysisOutcome::TooFewSamples);
}

void TestAnalysisCore::micrometreFactors_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("factor");
    // Micrometres per unit: 1 cm = 10000, 1 mm = 1000, 1 inch = 25400. The unknown code 5 falls
    // back to the cm factor.
    QTest::newRow("cm") << 0 << 10000.0;
    QTest::newRow("mm") << 1 << 1000.0;
    QTest::newRow("inch") << 2 << 25400.0;
    QTest::newRow("other") << 5 << 10000.0;
}

void TestAnalysisCore::micrometreFactors()
{
    QFETCH(int, unit);
    QFETCH(double, factor);
    QCOMPARE(TimeAnalysis::micrometresPerUnit(unit), factor);
}

void TestAnalysisCore::derivativeOfRampIsConstant()
{
    std::vector<double> x(200);
    // 0.5 per sample times 1000 samples per second gives 500 per second.
    for (int k = 0; k < 200; ++k)
        x[k] = 0.5 * k;
    const TimeCurve curve = TimeAnalysis::derivative(x.data(), 200, 1000.0);
    QCOMPARE(curve.outcome, AnalysisOutcome::Done);
    for (double value : curve.values)
        QVERIFY(std::fabs(value - 500.0) < 1e-9);
    QVERIFY(std::fabs(curve.peak - 500.0) < 1e-9);
}

void TestAnalysisCore::derivativeTailIsTheMeanOfTheLastDifferences()
{
    std::vector<double> x(20, 0.0);
    x[19] = 0.01;
    const TimeCurve curve = TimeAnalysis::derivative(x.data(), 20, 1000.0);
    // The first ten values see only zero differences. The last ten all take the tail mean of 10 /
    // 10 = 1.
    for (int k = 0; k < 10; ++k)
        QVERIFY(std::fabs(curve.values[k]) < 1e-12);
    for (int k = 10; k < 20; ++k)
        QVERIFY(std::fabs(curve.values[k] - 1.0) < 1e-12);
    QVERIFY(std::fabs(curve.peak - 1.0) < 1e-12);
}

void TestAnalysisCore::derivativeNeedsTenSamples()
{
    std::vector<double> x(10);
    for (int k = 0; k < 10; ++k)
        x[k] = 2.0 * k;
    // Nine samples are one short of ten. The ramp of 2 per sample at 100 Hz gives 200 per second.
    QCOMPARE(TimeAnalysis::derivative(x.data(), 9, 100.0).outcome, AnalysisOutcome::TooFewSamples);
    const TimeCurve ten = TimeAnalysis::derivative(x.data(), 10, 100.0);
    QCOMPARE(ten.outcome, AnalysisOutcome::Done);
    for (double value : ten.values)
        QVERIFY(std::fabs(value - 200.0) < 1e-9);
}

void TestAnalysisCore::vectorSum()
{
    const std::vector<double> x(5, 3.0), y(5, -4.0), z(5, 0.0);
    // Each sample is sqrt(3^2 + (-4)^2 + 0^2) = 5.
    const TimeCurve all = TimeAnalysis::vectorSum({ x.data(), y.data(), z.data() }, 5);
    for (double value : all.values)
        QVERIFY(std::fabs(value - 5.0) < 1e-12);
    QVERIFY(std::fabs(all.peak - 5.0) < 1e-12);
    // No channels still counts as done, with a peak of 0. Zero samples fail even with a channel.
    const TimeCurve none = TimeAnalysis::vectorSum({}, 5);
    QCOMPARE(none.outcome, AnalysisOutcome::Done);
    QCOMPARE(none.peak, 0.0);
    QCOMPARE(TimeAnalysis::vectorSum({ x.data() }, 0).outcome, AnalysisOutcome::TooFewSamples);
}

void TestAnalysisCore::extremesSkipValuesThatAreNotFinite()
{
    TimeCurve curve;
    // NaN and infinity are skipped, so the range is -3 to 2. The peak is the value of largest
    // magnitude, -3, with its sign kept.
    curve.values = { std::nan(""), -3.0, INFINITY, 2.0 };
    TimeAnalysis::summarise(curve);
    QCOMPARE(curve.minimum, -3.0);
    QCOMPARE(curve.maximum, 2.0);
    QCOMPARE(curve.peak, -3.0);
}

void TestAnalysisCore::timeAxisStartsAtThePreTrigger()
{
    // 2000 Hz gives 0.5 ms steps, starting at the -5 ms pre-trigger.
    const std::vector<double> t = TimeAxis::values(3, -5.0, TimeAxis::stepMs(2000.0));
    QCOMPARE(t, (std::vector<double> { -5.0, -4.5, -4.0 }));
}

void TestAnalysisCore::wavSamplesAreScaledToFullScale()
{
    const double x[] = { 0.5, -1.0, 0.25, 0.0, -0.99999 };
    // The largest magnitude here is 1.0, so the factor is 32767. 0.5 * 32767 = 16383.5 becomes
    // 16383, and -0.99999 * 32767 = -32766.67 becomes -32766.
    const QVector<qint16> pcm = PcmWav::scaledSamples(x, 5);
    QCOMPARE(pcm, (QVector<qint16> { 16383, -32767, 8191, 0, -32766 }));
    const double silent[] = { 0.0, 0.0 };
    // All-zero input has a largest magnitude of 0 and maps to zero samples.
    QCOMPARE(PcmWav::largestMagnitude(silent, 2), 0.0);
    QCOMPARE(PcmWav::scaledSamples(silent, 2), (QVector<qint16> { 0, 0 }));
    QVERIFY(PcmWav::scaledSamples(x, 0).isEmpty());
}

void TestAnalysisCore::wavHeaderFields()
{
    const QVector<qint16> pcm { 16383, -32767, 8191 };
    // Three samples make 6 data bytes after the 44-byte header. The rate 51200.7 is stored
    // truncated to 51200.
    const QByteArray bytes = PcmWav::fileBytes(pcm, 51200.7);
    QCOMPARE(bytes.size(), 44 + 6);
    QCOMPARE(bytes.mid(0, 4), QByteArray("RIFF"));
    // The RIFF size is the file size minus 8: 36 + 6.
    QCOMPARE(u32(bytes, 4), 36u + 6u);
    QCOMPARE(bytes.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(u32(bytes, 16), 16u);
    // Format 1 (PCM), then 1 channel.
    QCOMPARE(u16(bytes, 20), quint16(1));
    QCOMPARE(u16(bytes, 22), quint16(1));
    QCOMPARE(u32(bytes, 24), 51200u);
    // Byte rate 51200 * 2 bytes per sample = 102400, then block align 2 and 16 bits per sample.
    QCOMPARE(u32(bytes, 28), 102400u);
    QCOMPARE(u16(bytes, 32), quint16(2));
    QCOMPARE(u16(bytes, 34), quint16(16));
    QCOMPARE(bytes.mid(36, 4), QByteArray("data"));
    QCOMPARE(u32(bytes, 40), 6u);
    // Samples read back as signed 16-bit little-endian values.
    QCOMPARE(qint16(u16(bytes, 44)), qint16(16383));
    QCOMPARE(qint16(u16(bytes, 46)), qint16(-32767));
    QCOMPARE(qint16(u16(bytes, 48)), qint16(8191));
}
