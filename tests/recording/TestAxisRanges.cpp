/*
 * Checks the axis-range rules, the "All Data" export range, export file names and the time-axis
 * step against worked numbers, using Qt Test data tables. Providers turns a list of extremes into
 * rawProviders that each hold one statistics record, with nullptr standing for a missing provider;
 * it owns them while the test passes the raw pointers on. Each data-driven slot fetches its row
 * and compares the results exactly. The expected y ranges agree with widening each end by 5% of
 * the span, and the fallback of -11 to 11 agrees with -10 to 10 widened the same way.
 */
#include "TestAxisRanges.h"

#include "AxisRangeRules.h"
#include "TDeviceStatisticsData.h"
#include "TextExportChoice.h"
#include "TimeAxis.h"
#include "dataSeries.h"
#include "rawProvider.h"

#include <QtTest>

#include <cmath>
#include <memory>

namespace {

using Extremes = QPair<double, double>;

// Providers whose first statistics record holds the given extremes; a pair
// of NaN stands for a provider that is missing.
struct Providers
{
    // Only the first member is tested for NaN; for a missing provider the second member is
    // ignored.
    explicit Providers(const QList<Extremes> &extremes)
    {
        for (const Extremes &e : extremes) {
            if (std::isnan(e.first)) {
                list.append(nullptr);
                continue;
            }
            auto *provider = new rawProvider;
            auto *statistics = new TDeviceStatisticsData;
            statistics->minimum = e.first;
            statistics->maximum = e.second;
            provider->statisticsList()->append(statistics);
            // The unique_ptrs free the providers when Providers goes out of scope; list only
            // borrows them.
            owned.emplace_back(provider);
            list.append(provider);
        }
    }
    QVector<DataProviderAbstract *> list;
    std::vector<std::unique_ptr<rawProvider>> owned;
};

// A NaN in a row is found with std::isnan, since NaN never compares equal to itself.
const double kMissing = std::nan("");

} // namespace

void TestAxisRanges::yRanges_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<Extremes>>("extremes");
    QTest::addColumn<int>("plot");
    QTest::addColumn<double>("typedLow");
    QTest::addColumn<double>("typedHigh");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");

    const QList<Extremes> three = { { -1, 1 }, { -3, 2 }, { 0, 4 } };
    // Span 6 - (-2) = 8, and 5% of it is 0.4, so -2 to 6 becomes -2.4 to 6.4.
    QTest::newRow("max channel value") << 0 << QList<Extremes> { { -2, 6 } } << 0 << 0.0 << 0.0 << -2.4 << 6.4;
    QTest::newRow("max channel value, no provider")
        << 0 << QList<Extremes> { { kMissing, kMissing } } << 0 << 0.0 << 0.0 << -11.0 << 11.0;
    // The swapped bounds 5 and -5 are put in order, and the span of 10 widens each end by 0.5.
    QTest::newRow("fixed range, bounds swapped") << 1 << three << 0 << 5.0 << -5.0 << -5.5 << 5.5;
    // The extremes of all three providers, -3 and 4, are used whichever plot is asked for: a span
    // of 7 gives -3.35 to 4.35 for both the first and the last plot.
    QTest::newRow("auto range, first plot") << 2 << three << 0 << 0.0 << 0.0 << -3.35 << 4.35;
    QTest::newRow("auto range, last plot") << 2 << three << 2 << 0.0 << 0.0 << -3.35 << 4.35;
    // The missing entry is skipped and 1 to 3 (span 2) gives 0.9 to 3.1.
    QTest::newRow("auto range skips missing providers")
        << 2 << QList<Extremes> { { kMissing, kMissing }, { 1, 3 } } << 1 << 0.0 << 0.0 << 0.9 << 3.1;
    QTest::newRow("auto range, only missing providers")
        << 2 << QList<Extremes> { { kMissing, kMissing } } << 0 << 0.0 << 0.0 << -11.0 << 11.0;
    QTest::newRow("unknown mode") << 7 << three << 0 << 0.0 << 0.0 << -11.0 << 11.0;
}

void TestAxisRanges::yRanges()
{
    QFETCH(int, mode);
    QFETCH(QList<Extremes>, extremes);
    QFETCH(int, plot);
    QFETCH(double, typedLow);
    QFETCH(double, typedHigh);
    QFETCH(double, low);
    QFETCH(double, high);
    Providers providers(extremes);
    const AxisRangeRules::Range range
        = AxisRangeRules::yRange(mode, providers.list.at(plot), typedLow, typedHigh, &providers.list);
    QCOMPARE(range.min, low);
    QCOMPARE(range.max, high);
}

void TestAxisRanges::xRangeFromFirstSeries()
{
    QVector<double> x = { -100.0, 0.5, 899.0 };
    rawProvider provider;
    provider.setSize(3, 1);
    // The provider reads x from the vector, which stays alive until the end of the test.
    provider.setXValues(x.data(), 0);
    AxisRangeRules::Range range = AxisRangeRules::dataXRange(&provider);
    QCOMPARE(range.min, -100.0);
    QCOMPARE(range.max, 899.0);

    rawProvider empty;
    empty.setSize(0, 1);
    // An empty provider, and a null one too, gives 0 to 0.
    range = AxisRangeRules::dataXRange(&empty);
    QCOMPARE(range.min, 0.0);
    QCOMPARE(range.max, 0.0);
    range = AxisRangeRules::dataXRange(nullptr);
    QCOMPARE(range.max, 0.0);
}

void TestAxisRanges::allDataRange()
{
    QVector<double> x = { -100.0, 0.0, 899.0 };
    rawProvider provider;
    provider.setSize(3, 1);
    provider.setXValues(x.data(), 0);
    QVector<DataProviderAbstract *> list = { &provider };
    double start = 0.0;
    double end = 1.0;
    // True, and both ends are overwritten with the first and last x values.
    QVERIFY(TextExportChoice::allDataRange(&list, &start, &end));
    QCOMPARE(start, -100.0);
    QCOMPARE(end, 899.0);

    // No list or an empty one: the range stays.
    QVector<DataProviderAbstract *> none;
    start = 0.0;
    end = 1.0;
    // False for a null list or an empty one, and start and end keep their earlier values.
    QVERIFY(!TextExportChoice::allDataRange(nullptr, &start, &end));
    QVERIFY(!TextExportChoice::allDataRange(&none, &start, &end));
    QCOMPARE(end, 1.0);

    rawProvider empty;
    empty.setSize(0, 1);
    list = { &empty };
    // A list whose only provider has no data still returns true and sets 0 to 0, unlike an empty
    // list.
    QVERIFY(TextExportChoice::allDataRange(&list, &start, &end));
    QCOMPARE(start, 0.0);
    QCOMPARE(end, 0.0);
}

void TestAxisRanges::exportTargetNames_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("upper-case suffix") << "D:/out/data.TXT" << true;
    QTest::newRow("lower-case suffix") << "/tmp/run.txt" << true;
    // Only a suffix at the very end counts, in any case; the bare name "txt" is accepted, so no
    // dot is needed before it.
    QTest::newRow("suffix after txt") << "D:/out/data.txt.bak" << false;
    QTest::newRow("no dot") << "D:/out/data" << false;
    QTest::newRow("no dot, the word itself") << "txt" << true;
    QTest::newRow("other suffix") << "/tmp/run.csv" << false;
}

void TestAxisRanges::exportTargetNames()
{
    QFETCH(QString, path);
    QFETCH(bool, accepted);
    QCOMPARE(TextExportChoice::acceptsPath(path), accepted);
}

void TestAxisRanges::timeAxisSteps_data()
{
    QTest::addColumn<double>("rateHz");
    QTest::addColumn<double>("stepMs");
    QTest::newRow("2 kHz") << 2000.0 << 0.5;
    // The step is 1000 / rate in milliseconds: 2000 Hz gives 0.5 ms and 3 Hz gives 333.33 ms.
    QTest::newRow("3 Hz") << 3.0 << 1000.0 / 3.0;
    // A broken header must give a flat axis, never infinite bounds.
    QTest::newRow("zero") << 0.0 << 0.0;
    QTest::newRow("negative") << -500.0 << 0.0;
    QTest::newRow("not a number") << std::nan("") << 0.0;
}

void TestAxisRanges::timeAxisSteps()
{
    QFETCH(double, rateHz);
    QFETCH(double, stepMs);
    const double step = TimeAxis::stepMs(rateHz);
    QCOMPARE(step, stepMs);
    double x[3] = { 7.0, 7.0, 7.0 };
    // The 7.0 values show that fill overwrites each element: x[i] = start + i * step, so at 2 kHz
    // x[2] = -2 + 2 * 0.5 = -1, and with a step of 0 all three are -2.
    TimeAxis::fill(x, 3, -2.0, step);
    QCOMPARE(x[0], -2.0);
    QCOMPARE(x[2], -2.0 + 2.0 * stepMs);
    // A null array with a count of 3 must be accepted without writing anything.
    TimeAxis::fill(nullptr, 3, -2.0, step); // a record without its axis array
}
