// Data providers, curve series and their statistics.
#include "TestProviders.h"

#include "FftConfig.h"
#include "FftProvider.h"
#include "Fftw.h"
#include "FilterProvider.h"
#include "SeriesStatistics.h"
#include "TDeviceStatisticsData.h"
#include "dataSeries.h"
#include "rawProvider.h"

#include <QtTest>

#include <cmath>
#include <memory>
#include <vector>

// A series reports a size only once it has both y values and x values, and its bounds are read
// from the current values.
void TestProviders::seriesReportsItsSamples()
{
    dataSeries series;
    QCOMPARE(series.size(), size_t(0));
    // Allocated with new[], because the unique_ptr<double[]> it is adopted into frees it with
    // delete[].
    double *y = new double[5] { 1, -2, 3, 4, 0.5 };
    double x[5] = { 0, 1, 2, 3, 4 };
    series.adoptYValues(std::unique_ptr<double[]>(y));
    series.setCount(5);
    QCOMPARE(series.size(), size_t(0)); // no x values yet
    series.setXValues(x);
    QCOMPARE(series.size(), size_t(5));
    QCOMPARE(series.sample(2), QPointF(2, 3));
    // Index 5 equals the count, so it lies outside and gives QPointF(0, 0).
    QCOMPARE(series.sample(5), QPointF(0, 0));
    // x spans 0 to 4 and y spans -2 to 4.
    QCOMPARE(series.boundingRect(), QRectF(QPointF(0, -2), QPointF(4, 4)));
    y[0] = 9; // rewritten in place: the bounds follow
    // In Qt's rectangle coordinates, bottom() is the largest y, now 9.
    QCOMPARE(series.boundingRect().bottom(), 9.0);
}

// A series frees only the y values it adopted. Lent arrays (a record's, a
// dialog's) stay whole through every change of form and the deletion of the
// provider that holds the series; a wrong free aborts here or under the
// sanitizers, and an adopted array left unfreed fails the leak check.
void TestProviders::seriesFreesOnlyAdoptedValues()
{
    // The lent array must come out of the test unchanged and never be freed by the series.
    std::vector<double> lent { 7.0, 8.0, 9.0 };
    auto *provider = new rawProvider;
    auto *series = new dataSeries;
    // The provider holds the series, so deleting the provider also tears down the series.
    provider->seriesList()->append(series);
    series->adoptYValues(std::make_unique<double[]>(3));
    QVERIFY(series->ownsYValues());
    series->borrowYValues(lent.data()); // frees the adopted array
    QVERIFY(!series->ownsYValues());
    QCOMPARE(series->yValues(), lent.data());
    series->adoptYValues(std::make_unique<double[]>(3)); // the lent one stays
    series->borrowYValues(series->yValues()); // its own array again: kept
    QVERIFY(series->ownsYValues());
    // This write goes to the adopted array, which the next borrow frees.
    series->yValues()[2] = 1.0;
    series->borrowYValues(lent.data());
    delete provider;
    // The lent values are intact, so neither the write nor any free touched them.
    QCOMPARE(lent, (std::vector<double> { 7.0, 8.0, 9.0 }));
}

// Setting the same size again keeps the series object and its data; a new count or channel count
// replaces the series and starts the statistics over.
void TestProviders::setSizeKeepsOrReplacesSeries()
{
    rawProvider p;
    p.setSize(1000, 1);
    dataSeries *first = p.seriesList()->at(0);
    first->yValues()[10] = 42.0;
    p.setSize(1000, 1);
    QCOMPARE(p.seriesList()->at(0), first);
    QCOMPARE(first->yValues()[10], 42.0);
    // Set so that the reset after reshaping can be seen.
    p.statisticsList()->at(0)->maximum = 3.0;

    p.setSize(500, 2);
    QCOMPARE(p.seriesList()->size(), 2);
    QCOMPARE(p.statisticsList()->size(), 2);
    QCOMPARE(p.seriesList()->at(1)->count(), 500);
    QCOMPARE(p.statisticsList()->at(0)->maximum, 0.0);
}

// Mode 1 gives amplitude in the source's unit, mode 0 gives decibels, where a constant 1 V reads
// as 0 dBV.
void TestProviders::amplitudeSpectrumOfAConstant_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("bin0");
    QTest::addColumn<QString>("unit");
    QTest::newRow("amplitude") << 1 << 1.0 << "V";
    QTest::newRow("dB") << 0 << 0.0 << "dBV";
}

void TestProviders::amplitudeSpectrumOfAConstant()
{
    QFETCH(int, mode);
    QFETCH(double, bin0);
    QFETCH(QString, unit);
    rawProvider source;
    source.setYUnit(QStringLiteral("V"));
    // 1024 samples yield 512 bins.
    source.setSize(1024, 1);
    std::fill(source.seriesList()->at(0)->yValues(), source.seriesList()->at(0)->yValues() + 1024, 1.0);
    QVector<double> frequencies(1024);
    for (int i = 0; i < 1024; ++i)
        frequencies[i] = i * 0.5;

    FftConfig config;
    config.mode = mode;
    FftProvider fft;
    fft.setConfig(&config);
    fft.setSource(&source);
    fft.setXValues(frequencies.data(), 7); // any index: the one frequency array
    QCOMPARE(fft.compute(), 0);
    QCOMPARE(fft.yUnit(), unit);
    const dataSeries *s = fft.seriesList()->at(0);
    QCOMPARE(s->count(), 512);
    // The spectrum points at the given frequency array rather than a copy.
    QCOMPARE(s->xValues(), frequencies.data());
    QVERIFY(qAbs(s->yValues()[0] - bin0) < 1e-12);
    // A constant has energy only in bin 0: elsewhere the amplitude is zero, and in dB the value
    // lies below -200.
    for (int k = 1; k < 512; ++k) {
        if (mode == 1)
            QVERIFY(qAbs(s->yValues()[k]) < 1e-12);
        else
            QVERIFY(s->yValues()[k] < -200.0); // -inf, or far below any signal
    }
    // The largest bin is bin 0, whose frequency is 0.
    QCOMPARE(fft.statisticsList()->at(0)->maximumX, 0.0);
}

void TestProviders::amplitudeOfASineBin()
{
    // A sine of amplitude 2 at bin 8 of 256 shows |X|/N = 1 there.
    rawProvider source;
    source.setSize(256, 1);
    double *y = source.seriesList()->at(0)->yValues();
    // For the sine, |X[8]| = 2 * 256 / 2 = 256, and 256 / 256 = 1.
    for (int k = 0; k < 256; ++k)
        y[k] = 2.0 * std::sin(2 * M_PI * 8 * k / 256.0);
    FftConfig config;
    config.mode = 1;
    FftProvider fft;
    fft.setConfig(&config);
    fft.setSource(&source);
    // All frequencies are zero, since only the amplitude at bin 8 is checked.
    QVector<double> f(256);
    fft.setXValues(f.data(), 0);
    QCOMPARE(fft.compute(), 0);
    QVERIFY(qAbs(fft.seriesList()->at(0)->yValues()[8] - 1.0) < 1e-12);
}

void TestProviders::failedPlanIsAFailedSpectrum()
{
    // When the planner fails, nothing was transformed: the spectrum must not
    // be reported as computed from whatever the work buffer held.
    rawProvider source;
    source.setSize(64, 1);
    FftConfig config;
    config.mode = 1;
    FftProvider fft;
    fft.setConfig(&config);
    fft.setSource(&source);
    QVector<double> f(64);
    fft.setXValues(f.data(), 0);
    // Only the next plan fails, and the count is set back to 0 so that later computations plan
    // normally.
    FftwPlan::failNextPlans(1);
    const int failed = fft.compute();
    FftwPlan::failNextPlans(0);
    QCOMPARE(failed, -1);
    QCOMPARE(fft.compute(), 0); // control: the same provider with a working planner
}

// Without a source, compute returns -1 and leaves the filter's y buffer where it was; an FFT whose
// source has no series fails the same way.
void TestProviders::computingProvidersNeedASource()
{
    FilterProvider filter;
    filter.setSize(10, 1);
    double *before = filter.seriesList()->at(0)->yValues();
    QCOMPARE(filter.compute(), -1);
    QCOMPARE(filter.seriesList()->at(0)->yValues(), before);
    FftProvider fft;
    QCOMPARE(fft.compute(), -1);
    rawProvider empty;
    fft.setSource(&empty);
    QCOMPARE(fft.compute(), -1);
}

void TestProviders::filterCopiesItsSource()
{
    rawProvider source;
    source.setSize(3, 1);
    double x[3] = { 10, 20, 30 };
    source.setXValues(x, 0);
    double *y = source.seriesList()->at(0)->yValues();
    y[0] = -3;
    y[1] = 1;
    y[2] = 3;
    FilterProvider filter;
    QVector<DataProviderAbstract *> sources { &source };
    filter.setSources(&sources);
    QCOMPARE(filter.compute(), 0);
    const dataSeries *s = filter.seriesList()->at(0);
    // The filter shares its source's x array and copies the y values.
    QCOMPARE(s->xValues(), x);
    QCOMPARE(s->yValues()[0], -3.0);
    // The peak of 3 is tied between -3 and 3, and goes to the maximum at index 2, where x is 30.
    QCOMPARE(filter.statisticsList()->at(0)->peakX, 30.0);
}

void TestProviders::statistics_data()
{
    QTest::addColumn<QVector<double>>("y");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("peak");
    QTest::addColumn<double>("peakX");
    QTest::addColumn<double>("rms");
    // max 3, min -3, peak 3 at index 2, rms = sqrt((9 + 1 + 9) / 3).
    QTest::newRow("tie goes to the maximum")
        << QVector<double> { -3, 1, 3 } << 3.0 << -3.0 << 3.0 << 2.0 << std::sqrt(19.0 / 3.0);
    // The peak is the largest magnitude: |-4| = 4 at index 1, rms = sqrt((1 + 16 + 4) / 3) =
    // sqrt(7).
    QTest::newRow("negative peak") << QVector<double> { 1, -4, 2 } << 2.0 << -4.0 << 4.0 << 1.0 << std::sqrt(7.0);
    // With all values equal, peakX is the first index, 0.
    QTest::newRow("first occurrence") << QVector<double> { 5, 5, 5 } << 5.0 << 5.0 << 5.0 << 0.0 << 5.0;
}

void TestProviders::statistics()
{
    QFETCH(QVector<double>, y);
    QFETCH(double, maximum);
    QFETCH(double, minimum);
    QFETCH(double, peak);
    QFETCH(double, peakX);
    QFETCH(double, rms);
    // x equals the index, so peakX reads directly as the position of the peak.
    QVector<double> x(y.size());
    for (int i = 0; i < x.size(); ++i)
        x[i] = i;
    TDeviceStatisticsData s;
    computeSeriesStatistics(y.constData(), x.constData(), y.size(), &s);
    QCOMPARE(s.maximum, maximum);
    QCOMPARE(s.minimum, minimum);
    QCOMPARE(s.peak, peak);
    QCOMPARE(s.peakX, peakX);
    QVERIFY(qAbs(s.rms - rms) < 1e-12);
    TDeviceStatisticsData untouched;
    untouched.maximum = 7;
    // A count of 0 leaves the statistics as they were.
    computeSeriesStatistics(y.constData(), x.constData(), 0, &untouched);
    QCOMPARE(untouched.maximum, 7.0);
}
