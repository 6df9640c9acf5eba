/*
 * Runs the per-pixel-column reduction through one template, Reducer, for both sample sources and
 * both point types. run finds the range to draw, then either maps every sample or walks the range
 * column by column. Each column opens at a sample, the source fills it up to the column's end, and
 * closing it adds up to four mapped points. The four public functions only choose the sample
 * source and whether the coordinates stay doubles or are truncated to ints.
 */
#include "PixelColumnReduction.h"

#include "PixelColumnSamples.h"

#include <QDebug>
#include <qwt_scale_map.h>

#include <climits>
#include <cmath>

namespace {

// Truncation toward zero that stays defined for values an int cannot hold
// (a degenerate scale map can produce infinities).
int truncateToInt(double value)
{
    // NaN becomes 0 and out-of-range values clamp to the int limits, because a plain cast of such
    // values is undefined.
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
    void reserve(int count) { polygon.reserve(count); }
    void append(double x, double y) { polygon.append(QPointF(x, y)); }
};

struct IntegerPoints
{
    QPolygon polygon;
    void reserve(int count) { polygon.reserve(count); }
    void append(double x, double y) { polygon.append(QPoint(truncateToInt(x), truncateToInt(y))); }
};

template <class Samples, class Points>
class Reducer
{
public:
    Reducer(const QwtScaleMap &xMap, const QwtScaleMap &yMap, const Samples &samples, Points &points)
        : xMap(xMap)
        , yMap(yMap)
        , samples(samples)
        , points(points)
        , direction(xMap.s1() <= xMap.s2() ? 1.0 : -1.0)
        , inversion(xMap.s1() > xMap.s2() ? 1.0 : 0.0)
    {
    }

    void run()
    {
        // An empty source leaves the points empty.
        if (samples.size() == 0) {
            qDebug() << "return ";
            return;
        }
        const PixelColumns::SampleRange range
            = samples.findRange(qMin(xMap.s1(), xMap.s2()), qMax(xMap.s1(), xMap.s2()));
        // A one-sample series gives no line; a descending series gives nothing.
        if ((range.start == 0 && range.end == 0) || range.start > range.end)
            return;

        // With a 300-pixel map the limit is 602, so ranges of up to 601 samples are mapped one by
        // one and longer ones go through columns.
        const int pixelWidth = truncateToInt(std::fabs(xMap.p1() - xMap.p2()));
        const qint64 limit = 2 * qint64(pixelWidth) + 2;
        // At most four points a column, or every sample: grown once.
        points.reserve(int(qMin<qint64>(range.count(), 4 * qint64(pixelWidth) + 8)));
        if (range.count() < limit)
            mapEverySample(range);
        else
            reduceColumns(range);
    }

private:
    void mapEverySample(const PixelColumns::SampleRange &range)
    {
        for (int k = range.start; k <= range.end; ++k)
            append(samples.x(k), samples.y(k));
    }

    // Each pass fills the open column up to start + width, and the sample that stops it opens the
    // next column at its own pixel. Empty pixels are skipped, not visited. When a fill runs past
    // range.end, the last column is closed on its own.
    void reduceColumns(const PixelColumns::SampleRange &range)
    {
        const double firstStart = columnStart(samples.x(range.start));
        // One x width per pixel, taken once at the first column for the whole call.
        width = std::fabs(firstStart - xMap.invTransform(xMap.transform(firstStart) + direction));

        PixelColumns::Column column;
        open(column, range.start, firstStart, firstStart);
        for (;;) {
            const int next = samples.fillColumn(column, range.end, column.start + width);
            if (next > range.end)
                break;
            // next - 1 is the column's last sample; its y is drawn only if next lies more than two
            // widths past the column's start.
            closeColumn(column, samples.x(next), samples.y(next - 1));
            open(column, next, columnStart(samples.x(next)), samples.x(next - 1));
        }
        closeLastColumn(column);
    }

    void open(PixelColumns::Column &column, int index, double start, double previousX) const
    {
        column.start = start;
        column.before = previousX;
        column.first = index;
        column.count = 1;
        column.firstX = samples.x(index);
        column.firstY = samples.y(index);
        column.min = column.max = column.firstY;
        column.minIndex = column.maxIndex = index;
    }

    void append(double x, double y) { points.append(xMap.transform(x), yMap.transform(y)); }

    // Start (an x value) of the pixel column that holds x.
    double columnStart(double x) const { return xMap.invTransform(std::trunc(xMap.transform(x + inversion))); }

    // A lone sample is drawn where it is. Otherwise the first value goes at 0.2 width, then the
    // two extremes at 0.25 and 0.75 in the order their samples occur.
    void closeColumn(const PixelColumns::Column &column, double nextX, double lastY)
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

    // The first value is drawn only when the sample before this column lies more than one width
    // before its start; min always precedes max here, whatever their sample order.
    void closeLastColumn(const PixelColumns::Column &column)
    {
        if (column.count == 1) {
            append(column.firstX, column.firstY);
            return;
        }
        if (column.start - width > column.before)
            append(column.start + 0.2 * width, column.firstY);
        appendExtremes(column, column.min, column.max);
    }

    void appendExtremes(const PixelColumns::Column &column, double earlier, double later)
    {
        append(column.start + 0.25f * width, earlier);
        append(column.start + 0.75f * width, later);
    }

    const QwtScaleMap &xMap;
    const QwtScaleMap &yMap;
    const Samples &samples;
    Points &points;
    const double direction;
    const double inversion;
    double width = 0.0;
};

template <class Samples, class Points>
void reduce(const QwtScaleMap &xMap, const QwtScaleMap &yMap, const Samples &samples, Points &points)
{
    Reducer<Samples, Points>(xMap, yMap, samples, points).run();
}

} // namespace

QPolygonF PixelColumnReduction::toPolygonF(
    const QwtScaleMap &xMap, const QwtScaleMap &yMap, const QwtSeriesData<QPointF> &series)
{
    FloatPoints points;
    reduce(xMap, yMap, PixelColumns::SeriesSamples(series), points);
    return points.polygon;
}

QPolygon PixelColumnReduction::toPolygon(
    const QwtScaleMap &xMap, const QwtScaleMap &yMap, const QwtSeriesData<QPointF> &series)
{
    IntegerPoints points;
    reduce(xMap, yMap, PixelColumns::SeriesSamples(series), points);
    return points.polygon;
}

QPolygonF PixelColumnReduction::toPolygonF(const QwtScaleMap &xMap, const QwtScaleMap &yMap, const double *x,
    const double *y, int count, const MinMaxSummary *summary)
{
    FloatPoints points;
    // Null arrays or a negative count give an empty source, which run leaves at once.
    reduce(xMap, yMap, PixelColumns::ArraySamples(x, y, (x && y) ? qMax(count, 0) : 0, summary), points);
    return points.polygon;
}

QPolygon PixelColumnReduction::toPolygon(const QwtScaleMap &xMap, const QwtScaleMap &yMap, const double *x,
    const double *y, int count, const MinMaxSummary *summary)
{
    IntegerPoints points;
    reduce(xMap, yMap, PixelColumns::ArraySamples(x, y, (x && y) ? qMax(count, 0) : 0, summary), points);
    return points.polygon;
}
