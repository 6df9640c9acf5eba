/*
 * Tests the Sadovsky formula functions: fitSadovsky, which fits K and alpha to charge, distance
 * and velocity samples and reports why a fit fails, sadovskyVelocity for one point, and
 * sadovskySweep for 51 points. As the sweep checks show, the velocity is K * (cbrt(Q) / R)^alpha.
 * Each failure status has its own case: too few samples, a sample that is not a positive finite
 * number, equal scaled distances and an overflowing result.
 */
#include "TestSadovsky.h"

#include "SadovskyFormula.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {
// Measurements of a site with K = 50 and alpha = 1.5, rounded to six digits.
QVector<SadovskySample> siteSamples()
{
    // First row: cbrt(100) / 20 = 0.23208, to the power 1.5 is 0.11180, times 50 is 5.59017.
    return { { 100, 20, 5.59017 }, { 200, 30, 4.30331 }, { 500, 50, 3.16228 }, { 1000, 80, 2.20971 } };
}
} // namespace

void TestSadovsky::fitsThePublishedExample()
{
    const SadovskyFit fit = fitSadovsky(siteSamples());
    QCOMPARE(fit.status, SadovskyFit::Ok);
    QCOMPARE(QString::number(fit.alpha, 'f', 4), QString("1.5000"));
    // The six-digit rounding of the velocities moves K to 49.9998 at four decimals while alpha
    // stays 1.5000.
    QCOMPARE(QString::number(fit.k, 'f', 4), QString("49.9998"));
}

void TestSadovsky::needsMoreThanThreeSamples()
{
    // Three samples are refused, so at least four are needed; no samples at all give the same
    // status.
    QCOMPARE(fitSadovsky(siteSamples().mid(0, 3)).status, SadovskyFit::TooFewSamples);
    QCOMPARE(fitSadovsky({}).status, SadovskyFit::TooFewSamples);
}

void TestSadovsky::refusesSamplesThatAreNotPositiveNumbers_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<double>("value");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("zero charge") << 0 << 0.0;
    QTest::newRow("negative distance") << 1 << -30.0;
    QTest::newRow("zero velocity") << 2 << 0.0;
    QTest::newRow("not a number") << 2 << nan;
    QTest::newRow("infinite distance") << 1 << inf;
}

void TestSadovsky::refusesSamplesThatAreNotPositiveNumbers()
{
    QFETCH(int, column);
    QFETCH(double, value);
    QVector<SadovskySample> samples = siteSamples();
    // One field of the third sample is replaced; invalidRow must name it by its zero-based index
    // 2, for zero, negative, NaN and infinite values alike.
    SadovskySample &row = samples[2];
    (column == 0 ? row.charge : column == 1 ? row.distance : row.velocity) = value;
    const SadovskyFit fit = fitSadovsky(samples);
    QCOMPARE(fit.status, SadovskyFit::InvalidSample);
    QCOMPARE(fit.invalidRow, 2);
}

void TestSadovsky::equalScaledDistancesAreDuplicates()
{
    // Five rows of one scaled distance: rounding in the sums leaves a
    // denominator of about 4e-16 here, which must not pass as a fit.
    const QVector<SadovskySample> same
        = { { 100, 20, 5 }, { 100, 20, 6 }, { 100, 20, 7 }, { 100, 20, 8 }, { 100, 20, 9 } };
    QCOMPARE(fitSadovsky(same).status, SadovskyFit::Duplicate);
    // Four equal rows are refused as duplicates as well as five.
    QCOMPARE(fitSadovsky(same.mid(0, 4)).status, SadovskyFit::Duplicate);
    // 8 kg at 2 m and 1 kg at 1 m share the scaled distance 1.
    const QVector<SadovskySample> scaled = { { 8, 2, 3 }, { 1, 1, 4 }, { 27, 3, 5 }, { 64, 4, 6 } };
    // Every row here has scaled distance 1: cbrt(27) / 3 and cbrt(64) / 4 also give 1.
    QCOMPARE(fitSadovsky(scaled).status, SadovskyFit::Duplicate);
}

void TestSadovsky::unboundedResultIsReported()
{
    // Scaled distances 1e-3 apart in the logarithm with velocities a
    // decade apart: alpha is 1000 and K = 10^2000.5 overflows.
    const double r2 = 100.0 * std::pow(10.0, 1e-3);
    // The rows repeat so that four samples pass the count check while holding only two distinct
    // points.
    const QVector<SadovskySample> samples = { { 1, 100, 10 }, { 1, r2, 1 }, { 1, 100, 10 }, { 1, r2, 1 } };
    QCOMPARE(fitSadovsky(samples).status, SadovskyFit::NotFinite);
}

void TestSadovsky::singlePoint()
{
    // 50 * (cbrt(1000) / 100)^1.5 = 50 * 0.1^1.5 = 1.5811.
    QCOMPARE(QString::number(sadovskyVelocity(50, 1.5, 1000, 100), 'f', 4), QString("1.5811"));
    QCOMPARE(QString::number(sadovskyVelocity(1, 1, 1, 1), 'f', 4), QString("1.0000"));
    // K above 100 is used as given: 200 * 0.1^1.6.
    QCOMPARE(sadovskyVelocity(200, 1.6, 1000, 100), 200 * std::pow(0.1, 1.6));
}

void TestSadovsky::sweep()
{
    // Arguments are K, alpha, the fixed charge, the fixed distance, the start, the end and which
    // quantity runs; the charge runs 1 to 100 in 50 steps of 1.98, so the fixed charge 7 does not
    // appear.
    const QVector<SadovskySample> up = sadovskySweep(50, 1.5, 7, 100, 1, 100, SweepQuantity::Charge);
    QCOMPARE(up.size(), 51);
    QCOMPARE(up.first().charge, 1.0);
    QCOMPARE(up.at(1).charge, 2.98);
    QCOMPARE(up.last().charge, 100.0);
    for (const SadovskySample &point : up) {
        QCOMPARE(point.distance, 100.0);
        QCOMPARE(point.velocity, 50 * std::pow(std::cbrt(point.charge) / 100, 1.5));
    }

    // The distance runs downwards, 100 to 50 in steps of 1, with the charge fixed at 1000.
    const QVector<SadovskySample> down = sadovskySweep(50, 1.5, 1000, 7, 100, 50, SweepQuantity::Distance);
    QCOMPARE(down.size(), 51);
    QCOMPARE(down.first().distance, 100.0);
    QCOMPARE(down.at(1).distance, 99.0);
    QCOMPARE(down.last().distance, 50.0);
    QCOMPARE(down.last().charge, 1000.0);

    // Equal start and end still give 51 points, all at that distance.
    const QVector<SadovskySample> flat = sadovskySweep(50, 1.5, 1000, 7, 20, 20, SweepQuantity::Distance);
    QCOMPARE(flat.size(), 51);
    for (const SadovskySample &point : flat)
        QCOMPARE(point.distance, 20.0);
}
