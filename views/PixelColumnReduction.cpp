#include "PixelColumnReduction.h"

#include <QDebug>
#include <qwt_scale_map.h>

#include <climits>
#include <cmath>

namespace {

// Truncation toward zero that stays defined for values an int cannot hold
// (a degenerate scale map can produce infinities).
int truncateToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(INT_MAX))
        return INT_MAX;
    if (value <= double(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}

struct FloatPoints
{
    QPolygonF polygon;
    void append(double x, double y) { polygon.append(QPointF(x, y)); }
};

struct IntegerPoints
{
    QPolygon polygon;
    void append(double x, double y) { polygon.append(QPoint(truncateToInt(x), truncateToInt(y))); }
};

// Index range [start, end] of the samples to draw: those inside the x scale
// range plus one neighbour on each side.
struct SampleRange
{
    int start = 0;
    int end = 0;
    int count() const { return end - start + 1; }
};

SampleRange findRange(const QwtScaleMap &xMap, const QwtSeriesData<QPointF> &series)
{
    const int n = int(series.size());
    const double lo = qMin(xMap.s1(), xMap.s2());
    const double hi = qMax(xMap.s1(), xMap.s2());

    int i = 0;
    while (i < n && series.sample(i).x() < lo)
        ++i;
    int j = n - 1;
    while (j >= 1 && series.sample(j).x() > hi)
        --j; // stops at 0 without examining index 0

    SampleRange range;
    range.start = (i == 0) ? 0 : i - 1;
    range.end = (j + 1 >= n) ? n - 1 : j + 1;
    return range;
}

// The samples of one pixel column seen so far.
struct Column
{
    double start = 0.0;  // x value where the column begins
    double before = 0.0; // x of the sample just before the column
    int count = 0;
    double firstX = 0.0;
    double firstY = 0.0;
    double min = 0.0;
    double max = 0.0;
    int minIndex = 0;
    int maxIndex = 0;

    void open(int index, const QPointF &sample, double columnStart, double previousX)
    {
        start = columnStart;
        before = previousX;
        count = 1;
        firstX = sample.x();
        firstY = sample.y();
        min = max = sample.y();
        minIndex = maxIndex = index;
    }

    void add(int index, double y)
    {
        if (y < min) {
            min = y;
            minIndex = index;
        } else if (y > max) {
            max = y;
            maxIndex = index;
        }
        ++count;
    }
};

template <class Points>
class Reducer
{
public:
    Reducer(const QwtScaleMap &xMap, const QwtScaleMap &yMap, Points &points)
        : xMap(xMap), yMap(yMap), points(points),
          direction(xMap.s1() <= xMap.s2() ? 1.0 : -1.0),
          inversion(xMap.s1() > xMap.s2() ? 1.0 : 0.0)
    {
    }

    void mapEverySample(const QwtSeriesData<QPointF> &series, const SampleRange &range)
    {
        for (int k = range.start; k <= range.end; ++k) {
            const QPointF sample = series.sample(k);
            append(sample.x(), sample.y());
        }
    }

    void reduceColumns(const QwtSeriesData<QPointF> &series, const SampleRange &range)
    {
        QPointF sample = series.sample(range.start);
        const double firstStart = columnStart(sample.x());
        // One x width per pixel, taken once at the first column for the whole call.
        width = std::fabs(firstStart - xMap.invTransform(xMap.transform(firstStart) + direction));

        Column column;
        column.open(range.start, sample, firstStart, firstStart);
        QPointF previous = sample;
        for (int k = range.start + 1; k <= range.end; ++k) {
            sample = series.sample(k);
            if (sample.x() < column.start + width) {
                column.add(k, sample.y());
            } else {
                closeColumn(column, sample.x(), previous.y());
                column.open(k, sample, columnStart(sample.x()), previous.x());
            }
            previous = sample;
        }
        closeLastColumn(column);
    }

private:
    void append(double x, double y) { points.append(xMap.transform(x), yMap.transform(y)); }

    // Start (an x value) of the pixel column that holds x.
    double columnStart(double x) const
    {
        return xMap.invTransform(std::trunc(xMap.transform(x + inversion)));
    }

    void closeColumn(const Column &column, double nextX, double lastY)
    {
        if (column.count == 1) {
            append(column.firstX, column.firstY);
            return;
        }
        append(column.start + 0.2 * width, column.firstY);
        if (column.maxIndex > column.minIndex)
            appendExtremes(column, column.min, column.max);
        else
            appendExtremes(column, column.max, column.min);
        // Before an empty stretch the line leaves from the column's last value.
        if (nextX > column.start + 2 * width)
            append(column.start + 0.2 * width, lastY);
    }

    void closeLastColumn(const Column &column)
    {
        if (column.count == 1) {
            append(column.firstX, column.firstY);
            return;
        }
        if (column.start - width > column.before)
            append(column.start + 0.2 * width, column.firstY);
        appendExtremes(column, column.min, column.max);
    }

    void appendExtremes(const Column &column, double earlier, double later)
    {
        append(column.start + 0.25f * width, earlier);
        append(column.start + 0.75f * width, later);
    }

    const QwtScaleMap &xMap;
    const QwtScaleMap &yMap;
    Points &points;
    const double direction;
    const double inversion;
    double width = 0.0;
};

template <class Points>
void reduce(const QwtScaleMap &xMap, const QwtScaleMap &yMap,
            const QwtSeriesData<QPointF> &series, Points &points)
{
    if (series.size() == 0) {
        qDebug() << "return ";
        return;
    }
    const SampleRange range = findRange(xMap, series);
    // A one-sample series gives no line; a descending series gives nothing.
    if ((range.start == 0 && range.end == 0) || range.start > range.end)
        return;

    const int pixelWidth = truncateToInt(std::fabs(xMap.p1() - xMap.p2()));
    const qint64 limit = 2 * qint64(pixelWidth) + 2;

    Reducer<Points> reducer(xMap, yMap, points);
    if (range.count() < limit)
        reducer.mapEverySample(series, range);
    else
        reducer.reduceColumns(series, range);
}

} // namespace

QPolygonF PixelColumnReduction::toPolygonF(const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                                           const QwtSeriesData<QPointF> &series)
{
    FloatPoints points;
    reduce(xMap, yMap, series, points);
    return points.polygon;
}

QPolygon PixelColumnReduction::toPolygon(const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                                         const QwtSeriesData<QPointF> &series)
{
    IntegerPoints points;
    reduce(xMap, yMap, series, points);
    return points.polygon;
}
