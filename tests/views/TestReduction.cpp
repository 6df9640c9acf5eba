// The per-pixel-column reduction against an independent rendering of its
// rule, plus the property that matters to a user: no peak is ever lost.
#include "ViewTests.h"

#include "ArraySeries.h"
#include "ReferenceReduction.h"

#include <ColumnPointMapper.h>
#include <MinMaxSummary.h>
#include <MyQwtPlot.h>
#include <PixelColumnReduction.h>
#include <dataSeries.h>

#include <QImage>
#include <qwt_plot_canvas.h>
#include <qwt_plot_marker.h>
#include <random>

#include <QtTest>
#include <cmath>
#include <limits>

namespace {

// Builds a map that sends the scale interval s1..s2 linearly onto the paint interval p1..p2. For
// example, (0, 4, 0, 100) gives 25 pixels per unit, and a paint interval such as 300..0 turns the
// axis upside down.
QwtScaleMap makeMap(double s1, double s2, double p1, double p2)
{
    QwtScaleMap map;
    map.setScaleInterval(s1, s2);
    map.setPaintInterval(p1, p2);
    return map;
}

// Parallel sample arrays: x[k] pairs with y[k], and dense() keeps both the same length.
struct Samples
{
    QVector<double> x;
    QVector<double> y;
};

// Produces n samples at x = k*dx with y = f(k). For example, dense(10, 1.0, wobble) gives x 0..9,
// so a window of 4.2..4.8 holds no sample.
Samples dense(int n, double dx, double (*f)(int))
{
    Samples s;
    for (int k = 0; k < n; ++k) {
        s.x << k * dx;
        s.y << f(k);
    }
    return s;
}

// A sine whose amplitude steps through 1..7 with k % 7, so neighbouring pixel columns get
// different extremes. At k = 0 it gives 0.
double wobble(int k)
{
    return std::sin(k * 0.37) * (1 + k % 7);
}
double flat(int)
{
    return 2.0;
}
// Only sample 503 is nonzero. With dx 0.1 it sits at x = 50.3, a single sample that the reduction
// must not drop.
double spike(int k)
{
    return k == 503 ? 9.0 : 0.0;
}
// Repeats 0, -1, ..., -12, so within each period the maximum comes before the minimum.
double fallingSaw(int k)
{
    return -double(k % 13);
}

// Matches on exact equality, on two NaNs, or on an absolute difference up to 1e-9. NaN needs its
// own case because NaN == NaN is false.
bool same(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b)) || std::fabs(a - b) <= 1e-9;
}

// The point counts must match before any point is inspected. The message prints 17 significant
// digits, so even tiny coordinate differences show up.
void compare(const QPolygonF &actual, const QPolygonF &expected)
{
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i) {
        if (!same(actual[i].x(), expected[i].x()) || !same(actual[i].y(), expected[i].y()))
            QFAIL(qPrintable(QString("point %1: (%2, %3) instead of (%4, %5)")
                                 .arg(i)
                                 .arg(actual[i].x(), 0, 'g', 17)
                                 .arg(actual[i].y(), 0, 'g', 17)
                                 .arg(expected[i].x(), 0, 'g', 17)
                                 .arg(expected[i].y(), 0, 'g', 17)));
    }
}

} // namespace

// Each row gives the samples, the four x-map values and an expected point count. The y map is
// fixed in matchesReference.
void TestReduction::matchesReference_data()
{
    QTest::addColumn<QVector<double>>("xs");
    QTest::addColumn<QVector<double>>("ys");
    QTest::addColumn<QVector<double>>("xMapValues"); // s1, s2, p1, p2
    QTest::addColumn<int>("expectedSize"); // -1: only compare with the reference

    const QVector<double> yMapValues;
    Samples few;
    few.x = { 0, 0.5, 1.3, 2.7, 4.1 };
    few.y = { 1, -2, 3.25, 0, 7 };
    // At 25 pixels per unit the x values map to 0, 12.5, 32.5, 67.5 and 102.5: one sample per
    // column, so all five come back as points.
    QTest::newRow("few samples, each mapped") << few.x << few.y << QVector<double> { 0, 4, 0, 100 } << 5;

    Samples steps = dense(10, 1.0, wobble);
    // Samples 4 and 5 lie on either side of the window, so only those two points are expected.
    QTest::newRow("no sample inside, two straddle") << steps.x << steps.y << QVector<double> { 4.2, 4.8, 0, 10 } << 2;

    // A single sample yields no points at all.
    QTest::newRow("one sample") << QVector<double> { 1.0 } << QVector<double> { 2.0 }
                                << QVector<double> { 0, 4, 0, 100 } << 0;

    // Here 5000 samples cover x 0..49.99, and 200 pixels over 50 units is 4 pixels per unit, which
    // puts 25 samples in each column.
    Samples sine = dense(5000, 0.01, wobble);
    QTest::newRow("dense") << sine.x << sine.y << QVector<double> { 0, 50, 0, 200 } << -1;
    // A paint interval starting at 37.5 moves the column boundaries off whole scale steps. There
    // are 8 pixels per unit, so each column holds 12.5 samples.
    QTest::newRow("dense, offset canvas") << sine.x << sine.y << QVector<double> { 0, 50, 37.5, 437.5 } << -1;
    // At 10 pixels per unit each column holds 10 samples, and samples exist on both sides of the
    // window.
    QTest::newRow("dense, zoomed window") << sine.x << sine.y << QVector<double> { 10, 20, 0, 100 } << -1;
    QTest::newRow("inverted axis") << sine.x << sine.y << QVector<double> { 50, 0, 0, 200 } << -1;

    Samples constant = dense(1000, 0.1, flat);
    // With one unit per pixel and dx 0.1, every column holds 10 equal values, so the minimum and
    // maximum tie throughout.
    QTest::newRow("constant columns") << constant.x << constant.y << QVector<double> { 0, 100, 0, 100 } << -1;

    Samples peak = dense(1000, 0.1, spike);
    QTest::newRow("single spike") << peak.x << peak.y << QVector<double> { 0, 100, 0, 100 } << -1;

    Samples saw = dense(2000, 0.05, fallingSaw);
    QTest::newRow("maximum before minimum") << saw.x << saw.y << QVector<double> { 0, 100, 0, 100 } << -1;

    // After the dense part (x up to 9.99), 18 samples at x = 15, 20, ..., 100 alternate between +3
    // and -3. At 5 pixels per unit they fall 25 columns apart.
    Samples sparse = dense(1000, 0.01, wobble);
    for (int k = 1; k <= 18; ++k) {
        sparse.x << 10.0 + 5.0 * k;
        sparse.y << (k % 2 ? 3.0 : -3.0);
    }
    QTest::newRow("sparse columns") << sparse.x << sparse.y << QVector<double> { 0, 100, 0, 500 } << -1;

    // Columns 0.2 wide; after the dense part the next samples lie 2.5 columns on.
    Samples gaps = dense(1000, 0.01, wobble);
    // Samples at 10.3, 10.8, ..., 29.8 are 0.5 units apart. With columns 0.2 wide this skips
    // columns, and y cycles through 0..-4.
    for (int k = 0; k < 40; ++k) {
        gaps.x << 10.0 + 0.5 * k + 0.3;
        gaps.y << -double(k % 5);
    }
    // Columns of 10 samples; NaN at a column's start and inside, infinities.
    Samples odd = dense(3000, 0.01, wobble);
    // Sample 0, the start of the first column, becomes NaN, as does every 37th sample after it.
    for (int k = 0; k < 3000; k += 37)
        odd.y[k] = std::nan("");
    // Every 101st sample from 5 becomes infinite: odd k gives +inf (k = 5) and even k gives -inf
    // (k = 106).
    for (int k = 5; k < 3000; k += 101)
        odd.y[k] = (k % 2 ? 1 : -1) * std::numeric_limits<double>::infinity();
    // Samples 100 and 200 map to pixels 10 and 20, so both are column starts.
    odd.y[100] = odd.y[200] = std::nan("");
    QTest::newRow("NaN and infinite values") << odd.x << odd.y << QVector<double> { 0, 30, 0, 300 } << -1;

    QTest::newRow("gaps just past two columns") << gaps.x << gaps.y << QVector<double> { 0, 40, 0, 200 } << -1;
}

// The same expected polyline must come from all three entry points: the series form, the array
// form, and the array form with a summary.
void TestReduction::matchesReference()
{
    QFETCH(QVector<double>, xs);
    QFETCH(QVector<double>, ys);
    QFETCH(QVector<double>, xMapValues);
    QFETCH(int, expectedSize);

    const QwtScaleMap xMap = makeMap(xMapValues[0], xMapValues[1], xMapValues[2], xMapValues[3]);
    // 20 units over 300 pixels is 15 pixels per unit, running upward, so y = 0 maps to 150.
    const QwtScaleMap yMap = makeMap(-10, 10, 300, 0);
    const ArraySeries series(xs, ys);

    const QPolygonF reduced = PixelColumnReduction::toPolygonF(xMap, yMap, series);
    const QPolygonF expected = referenceReduction(xs, ys, xMap, yMap);
    compare(reduced, expected);
    // A size of -1 means the reference comparison is the only check for that row.
    if (expectedSize >= 0)
        QCOMPARE(reduced.size(), expectedSize);
    // The array form (search for boundaries, y-only scans) draws the same.
    compare(PixelColumnReduction::toPolygonF(xMap, yMap, xs.constData(), ys.constData(), xs.size()), expected);
    // So does the form that takes long columns' extremes from a summary;
    // blocks of 2 and 4 samples make even these short columns use it.
    for (int levelShift : { 1, 2 }) {
        MinMaxSummary summary(1, levelShift);
        // If the summary fails to build, the test stops here before comparing anything.
        QVERIFY(summary.build(ys.constData(), ys.size()));
        compare(PixelColumnReduction::toPolygonF(xMap, yMap, xs.constData(), ys.constData(), xs.size(), &summary),
            expected);
    }
}

void TestReduction::fewSamplesKeepExactPositions()
{
    // s 0..4 over 100 pixels: 25 pixels per unit, y 0..10 over 100..0.
    const ArraySeries series({ 0, 0.5, 1.3, 2.7 }, { 0, 1, 2.5, 10 });
    // Tracing the points: x 0.5 maps to 12.5 and y 1 to 100 - 10 = 90, while x 2.7 maps to 67.5
    // and y 10 to the top, 0.
    const QPolygonF points = PixelColumnReduction::toPolygonF(makeMap(0, 4, 0, 100), makeMap(0, 10, 100, 0), series);
    QCOMPARE(points, QPolygonF({ QPointF(0, 100), QPointF(12.5, 90), QPointF(32.5, 75), QPointF(67.5, 0) }));
}

void TestReduction::columnShapes()
{
    // For y, 20 units over 200 pixels gives 10 pixels per unit. The value y = 2 lands at 200 -
    // 12*10 = 80.
    const QwtScaleMap xMap = makeMap(0, 100, 0, 100); // one x unit per pixel
    const QwtScaleMap yMap = makeMap(-10, 10, 200, 0); // 10 pixels per y unit

    // Ten samples per column, all 2: first, min, max at 0.2, 0.25, 0.75 of the column.
    const Samples constant = dense(1000, 0.1, flat);
    const QPolygonF flatPoints = PixelColumnReduction::toPolygonF(xMap, yMap, ArraySeries(constant.x, constant.y));
    QVERIFY(flatPoints.size() >= 3);
    QCOMPARE(flatPoints[0], QPointF(0.2, 80));
    QCOMPARE(flatPoints[1], QPointF(0.25, 80));
    QCOMPARE(flatPoints[2], QPointF(0.75, 80));

    // A column whose maximum comes first: maximum at 0.25, minimum at 0.75.
    Samples falling;
    // Four samples per column follow the pattern 5, -5, 0, 0, so the maximum precedes the minimum.
    // Pixel 50 corresponds to y 5 and pixel 150 to y -5.
    for (int k = 0; k < 400; ++k) {
        falling.x << k * 0.25;
        falling.y << (k % 4 == 0 ? 5.0 : (k % 4 == 1 ? -5.0 : 0.0));
    }
    const QPolygonF fallingPoints = PixelColumnReduction::toPolygonF(xMap, yMap, ArraySeries(falling.x, falling.y));
    QCOMPARE(fallingPoints[1], QPointF(0.25, 50)); // y 5
    QCOMPARE(fallingPoints[2], QPointF(0.75, 150)); // y -5
    // The last column always draws its minimum first.
    const int last = fallingPoints.size() - 1;
    QCOMPARE(fallingPoints[last - 1].y(), 150.0);
    QCOMPARE(fallingPoints[last].y(), 50.0);
}

void TestReduction::emptySeriesWritesDebugMessage()
{
    // The test also requires the reduction to emit exactly this debug text for an empty series; if
    // the message is missing, the test fails.
    QTest::ignoreMessage(QtDebugMsg, "return ");
    const ArraySeries empty({}, {});
    QVERIFY(PixelColumnReduction::toPolygonF(makeMap(0, 1, 0, 10), makeMap(0, 1, 0, 10), empty).isEmpty());
}

void TestReduction::integerMemberTruncatesTowardZero()
{
    const Samples sine = dense(5000, 0.01, wobble);
    const ArraySeries series(sine.x, sine.y);
    // A y map that reaches negative pixels, where truncation and flooring differ.
    const QwtScaleMap xMap = makeMap(0, 50, 0.5, 200.5);
    // The pixel value is 50.7 - 5(y + 10), so any y above about 0.14 maps above zero. There a
    // pixel of -3.7 truncates to -3 but floors to -4.
    const QwtScaleMap yMap = makeMap(-10, 10, 50.7, -49.3);
    const QPolygon integer = PixelColumnReduction::toPolygon(xMap, yMap, series);
    const QPolygonF reference = referenceReduction(sine.x, sine.y, xMap, yMap);
    QCOMPARE(
        PixelColumnReduction::toPolygon(xMap, yMap, sine.x.constData(), sine.y.constData(), sine.x.size()), integer);
    QCOMPARE(integer.size(), reference.size());
    bool sawNegative = false;
    for (int i = 0; i < integer.size(); ++i) {
        QCOMPARE(integer[i].x(), int(std::trunc(reference[i].x())));
        QCOMPARE(integer[i].y(), int(std::trunc(reference[i].y())));
        sawNegative = sawNegative || reference[i].y() < 0;
    }
    // This check proves that the negative, truncation-sensitive case was actually exercised.
    QVERIFY(sawNegative);
}

void TestReduction::everyPixelColumnKeepsItsExtremes()
{
    // 200,000 noisy samples with narrow spikes over 800 pixels.
    Samples s;
    quint32 seed = 12345;
    for (int k = 0; k < 200000; ++k) {
        // A fixed-seed linear congruential step that wraps modulo 2^32, so the noise is the same
        // on every run.
        seed = seed * 1664525u + 1013904223u;
        // This maps the residue onto values from -1 to 0.999.
        double y = double(seed % 2000) / 1000.0 - 1.0;
        // Every 7919th sample is replaced by a spike of +9.5 or -9.5, chosen by the parity of k.
        // Sample 0 gets -9.5.
        if (k % 7919 == 0)
            y = (k % 2 ? 9.5 : -9.5);
        // The pixel is 4x = (k + 0.5)*0.004. It would be a whole number only if k + 0.5 were a
        // multiple of 250, which never happens. So each column holds exactly 250 samples.
        s.x << (k + 0.5) * 0.001; // never on a pixel boundary
        s.y << y;
    }
    const QwtScaleMap xMap = makeMap(0, 200, 0, 800);
    const QwtScaleMap yMap = makeMap(-10, 10, 600, 0);
    const QPolygonF points = PixelColumnReduction::toPolygonF(xMap, yMap, s.x.constData(), s.y.constData(), s.x.size());
    QCOMPARE(PixelColumnReduction::toPolygonF(xMap, yMap, ArraySeries(s.x, s.y)), points);
    // There are at most four points per column. The two extra columns allow for points just
    // outside the canvas.
    QVERIFY(points.size() <= 4 * 802);

    // These are the true per-column extremes. Columns are found by truncating the mapped x, and
    // the 1e300 sentinels give way to any real sample.
    QVector<double> lowest(800, 1e300), highest(800, -1e300);
    for (int k = 0; k < s.x.size(); ++k) {
        const int column = int(xMap.transform(s.x[k]));
        if (column < 0 || column >= 800)
            continue;
        lowest[column] = qMin(lowest[column], s.y[k]);
        highest[column] = qMax(highest[column], s.y[k]);
    }
    // Since the y map is inverted, the smallest pixel y is the drawn top, and it must equal the
    // mapped highest value.
    QVector<double> drawnTop(800, 1e300), drawnBottom(800, -1e300);
    for (const QPointF &p : points) {
        const int column = int(std::floor(p.x()));
        if (column < 0 || column >= 800)
            continue;
        drawnTop[column] = qMin(drawnTop[column], p.y());
        drawnBottom[column] = qMax(drawnBottom[column], p.y());
    }
    for (int column = 0; column < 800; ++column) {
        QCOMPARE(drawnTop[column], yMap.transform(highest[column]));
        QCOMPARE(drawnBottom[column], yMap.transform(lowest[column]));
    }
}

void TestReduction::degenerateMapsDrawWithoutFault()
{
    // An empty scale or paint interval (a plot not laid out yet) must not
    // fault; both forms still agree.
    const Samples sine = dense(5000, 0.01, wobble);
    const ArraySeries series(sine.x, sine.y);
    // The three cases are a zero-width paint interval, a zero-width scale interval, and both at
    // once. The y map's paint interval is empty in every case.
    const QVector<QVector<double>> maps { { 0, 50, 100, 100 }, { 3, 3, 0, 200 }, { 3, 3, 7, 7 } };
    for (const QVector<double> &m : maps) {
        const QwtScaleMap xMap = makeMap(m[0], m[1], m[2], m[3]);
        const QwtScaleMap yMap = makeMap(-1, 1, 0, 0);
        compare(PixelColumnReduction::toPolygonF(xMap, yMap, sine.x.constData(), sine.y.constData(), sine.x.size()),
            PixelColumnReduction::toPolygonF(xMap, yMap, series));
        // The result is discarded. The call only has to return without fault.
        PixelColumnReduction::toPolygon(xMap, yMap, series);
    }
}

void TestReduction::mapperTakesReductionOnlyWhenWeeding()
{
    const Samples sine = dense(5000, 0.01, wobble);
    const ArraySeries series(sine.x, sine.y);
    const QwtScaleMap xMap = makeMap(0, 50, 0, 200);
    const QwtScaleMap yMap = makeMap(-10, 10, 300, 0);
    const QPolygonF reduced = PixelColumnReduction::toPolygonF(xMap, yMap, series);

    ColumnPointMapper mapper;
    // Without weeding, the mapper maps every sample from 0 through 4999.
    QCOMPARE(mapper.toPolygonF(xMap, yMap, &series, 0, 4999).size(), 5000);

    mapper.setFlag(QwtPointMapper::WeedOutPoints, true);
    // from/to are ignored on the reducing paths.
    QCOMPARE(mapper.toPolygonF(xMap, yMap, &series, 100, 200), reduced);
    QCOMPARE(mapper.toPointsF(xMap, yMap, &series, 0, 4999), reduced);
    QCOMPARE(mapper.toPolygon(xMap, yMap, &series, 0, 4999), PixelColumnReduction::toPolygon(xMap, yMap, series));
    QCOMPARE(mapper.toPoints(xMap, yMap, &series, 0, 4999), PixelColumnReduction::toPolygon(xMap, yMap, series));

    // Rounded points inside a known rectangle, and integer points with a
    // rectangle, keep the library's own weeding.
    mapper.setBoundingRect(QRectF(0, 0, 200, 300));
    // The integer form with a bounding rectangle comes out different from the reduction.
    QVERIFY(mapper.toPoints(xMap, yMap, &series, 0, 4999) != PixelColumnReduction::toPolygon(xMap, yMap, series));
    QCOMPARE(mapper.toPointsF(xMap, yMap, &series, 0, 4999), reduced);
    mapper.setFlag(QwtPointMapper::RoundPoints, true);
    // Turning on rounding makes the floating form differ as well.
    QVERIFY(mapper.toPointsF(xMap, yMap, &series, 0, 4999) != reduced);
}

namespace {

// The rule every column keeps, written out sample by sample.
MinMaxSummary::Extremes sequentialScan(const std::vector<double> &y, int first, int last)
{
    // The scan starts from the first sample. Because it uses strict < and >, ties keep the
    // earliest index. A NaN never replaces a value, and a leading NaN stays as both extremes.
    MinMaxSummary::Extremes e;
    e.min = e.max = y[size_t(first)];
    e.minIndex = e.maxIndex = first;
    for (int k = first + 1; k <= last; ++k) {
        if (y[size_t(k)] < e.min) {
            e.min = y[size_t(k)];
            e.minIndex = k;
        } else if (y[size_t(k)] > e.max) {
            e.max = y[size_t(k)];
            e.maxIndex = k;
        }
    }
    return e;
}

bool sameBits(double a, double b)
{
    // Signbit tells -0.0 apart from 0.0, even though the two compare equal. Any NaN matches any
    // other NaN.
    return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}

} // namespace

void TestReduction::summaryScanEqualsSequentialScan()
{
    // Few distinct values give many ties; NaN, infinities and both zeros are sprinkled in.
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<double> palette = { -3, -1, -0.0, 0.0, 1, 2, 5, inf, -inf, std::nan("") };
    // The fixed seed makes the trials reproducible.
    std::mt19937 random(2024);
    std::vector<double> ties(5000);
    for (double &v : ties)
        v = palette[random() % (palette.size() - 3)]; // mostly finite
    // Sixty random positions are overwritten with +inf, -inf or NaN, palette entries 7 to 9.
    for (int k = 0; k < 60; ++k)
        ties[random() % ties.size()] = palette[7 + random() % 3];
    // Distinct values: an end part's extremes are seldom the column's.
    std::vector<double> smooth(5000);
    for (size_t k = 0; k < smooth.size(); ++k)
        smooth[k] = std::sin(k * 0.01) + double(random() % 1000) * 1e-4;

    for (const std::vector<double> *values : { &ties, &smooth }) {
        const std::vector<double> &y = *values;
        for (int baseShift : { 1, 3, 6 }) {
            for (int levelShift : { 1, 3 }) {
                MinMaxSummary summary(baseShift, levelShift);
                QVERIFY(summary.build(y.data(), int(y.size())));
                for (int trial = 0; trial < 3000; ++trial) {
                    const int first = int(random() % y.size());
                    // last lies between first and the final index. When it equals first, extend
                    // gets an empty range and must leave the seed untouched.
                    const int last = first + int(random() % (y.size() - size_t(first)));
                    const MinMaxSummary::Extremes expected = sequentialScan(y, first, last);
                    MinMaxSummary::Extremes e;
                    // The seed copies the one sequentialScan starts from, so the summary must
                    // reproduce its tie and NaN behaviour over first+1..last.
                    e.min = e.max = y[size_t(first)];
                    e.minIndex = e.maxIndex = first;
                    summary.extend(y.data(), first + 1, last, e);
                    const QString where = QString("blocks 2^%1 x 2^%2, range %3..%4")
                                              .arg(baseShift)
                                              .arg(levelShift)
                                              .arg(first)
                                              .arg(last);
                    QVERIFY2(e.minIndex == expected.minIndex && e.maxIndex == expected.maxIndex, qPrintable(where));
                    QVERIFY2(sameBits(e.min, expected.min) && sameBits(e.max, expected.max), qPrintable(where));
                }
            }
        }
    }
    // A summary takes a few percent of the samples' memory.
    std::vector<double> many(1 << 20, 1.0);
    MinMaxSummary summary;
    QVERIFY(summary.build(many.data(), int(many.size())));
    // The 2^20 doubles take 8 MiB, so the summary must stay below 512 KiB.
    QVERIFY(summary.memoryBytes() < many.size() * sizeof(double) / 16);
}

void TestReduction::inPlaceRewriteIsDrawnAfterMark()
{
    const int n = 400000;
    // The time vector is declared before the series, which holds only its pointer, so time is
    // destroyed after the series.
    std::vector<double> time(size_t(n), 0.0);
    for (int k = 0; k < n; ++k)
        time[size_t(k)] = k;
    dataSeries series;
    // make_unique<double[]> zero-initialises the array. The fill below then sets every sample to
    // -0.5.
    series.adoptYValues(std::make_unique<double[]>(size_t(n)));
    series.setXValues(time.data());
    series.setCount(n);
    std::fill(series.yValues(), series.yValues() + n, -0.5);

    MyQwtPlot plot;
    plot.resize(400, 300);
    plot.setAxisScale(QwtPlot::xBottom, 0, n - 1);
    plot.setAxisScale(QwtPlot::yLeft, -1, 1);
    plot.showSeries(0, &series);
    plot.setCurvePen(QColor(0, 0, 255), 0);
    // With the readout marker detached, only curve pixels can count as blue.
    plot.readoutMarker()->detach();
    // Replots, renders the canvas onto white, and checks five pixels around the mapped point for a
    // strongly blue pixel.
    auto blueAt = [&](double x, double y) {
        plot.replot();
        QImage image(plot.canvas()->size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        plot.canvas()->render(&image);
        const int row = qRound(plot.canvasMap(QwtPlot::yLeft).transform(y));
        const int column = qRound(plot.canvasMap(QwtPlot::xBottom).transform(x));
        for (int c = column - 2; c <= column + 2; ++c) {
            const QColor pixel = image.pixelColor(c, row);
            if (pixel.blue() > 200 && pixel.red() < 100)
                return true;
        }
        return false;
    };
    QVERIFY(!blueAt(250001, 0.85)); // control: nothing drawn up there yet
    QVERIFY(series.summary()); // the first repaint summarised the samples

    // An acquisition-like write into the middle of a long column, marked.
    for (int k = 250000; k < 250003; ++k)
        series.yValues()[k] = 0.85;
    // The inclusive range 250000..250002 covers exactly the three samples written above.
    series.markWritten(250000, 250002);
    QVERIFY(blueAt(250001, 0.85));

    // The polyline equals the reference reduction of the rewritten samples.
    const QwtScaleMap xMap = makeMap(0, n - 1, 0, 300);
    const QwtScaleMap yMap = makeMap(-1, 1, 200, 0);
    const QVector<double> xs(time.begin(), time.end());
    const QVector<double> ys(series.yValues(), series.yValues() + n);
    // Passing the series' summary makes the reduction take long columns' extremes from it. The
    // result must still match a scan of the rewritten raw samples.
    compare(PixelColumnReduction::toPolygonF(xMap, yMap, time.data(), series.yValues(), n, series.summary()),
        referenceReduction(xs, ys, xMap, yMap));
}
