#include "ColumnPointMapper.h"

#include "BorrowedSeries.h"
#include "PixelColumnReduction.h"

#include <dataSeries.h>

#include <qwt_scale_map.h>

#include <algorithm>
#include <cmath>

namespace {

// The channels' series keep their samples in two plain arrays; reading those
// directly spares a virtual call per sample on every redraw.
struct Arrays
{
    const double *x = nullptr;
    const double *y = nullptr;
    int count = 0;
    const MinMaxSummary *summary = nullptr;
};

// Samples a pixel column must hold on average before the min/max summary
// pays: shorter columns are scanned whole (the reduction reads the summary
// only for columns of more than four of its finest blocks).
constexpr double kSummarisedColumns = 256.0;

// Whether the shown part of the (ascending) x values is long enough for
// the summary. A view that shows a small part of a long series, such as a
// spectrum shown up to a few hundred hertz, then never summarises it.
bool shownColumnsAreLong(const QwtScaleMap &xMap, const double *x, int count)
{
    const double lo = qMin(xMap.s1(), xMap.s2());
    const double hi = qMax(xMap.s1(), xMap.s2());
    const double *first = std::lower_bound(x, x + count, lo);
    const double *last = std::upper_bound(first, x + count, hi);
    const double columns = qMax(1.0, std::fabs(xMap.p2() - xMap.p1()));
    return double(last - first) > kSummarisedColumns * columns;
}

bool arraysOf(const QwtSeriesData<QPointF> *series, const QwtScaleMap &xMap, Arrays &arrays)
{
    if (const BorrowedSeries *borrowed = dynamic_cast<const BorrowedSeries *>(series))
        series = borrowed->target();
    const dataSeries *plain = dynamic_cast<const dataSeries *>(series);
    if (!plain)
        return false;
    arrays.x = plain->xValues();
    arrays.y = plain->yValues();
    arrays.count = int(plain->size());
    if (arrays.x && arrays.y && shownColumnsAreLong(xMap, arrays.x, arrays.count))
        arrays.summary = plain->summary();
    return true;
}

QPolygonF reducedF(const QwtScaleMap &xMap, const QwtScaleMap &yMap, const QwtSeriesData<QPointF> &series)
{
    Arrays arrays;
    if (arraysOf(&series, xMap, arrays))
        return PixelColumnReduction::toPolygonF(xMap, yMap, arrays.x, arrays.y, arrays.count, arrays.summary);
    return PixelColumnReduction::toPolygonF(xMap, yMap, series);
}

QPolygon reduced(const QwtScaleMap &xMap, const QwtScaleMap &yMap, const QwtSeriesData<QPointF> &series)
{
    Arrays arrays;
    if (arraysOf(&series, xMap, arrays))
        return PixelColumnReduction::toPolygon(xMap, yMap, arrays.x, arrays.y, arrays.count, arrays.summary);
    return PixelColumnReduction::toPolygon(xMap, yMap, series);
}

} // namespace

bool ColumnPointMapper::reduces(const QwtSeriesData<QPointF> *series) const
{
    return series && testFlag(WeedOutPoints);
}

bool ColumnPointMapper::hasValidBoundingRect() const
{
    const QRectF rect = boundingRect();
    return rect.width() > 0 && rect.height() > 0;
}

QPolygonF ColumnPointMapper::toPolygonF(
    const QwtScaleMap &xMap, const QwtScaleMap &yMap, const QwtSeriesData<QPointF> *series, int from, int to) const
{
    if (reduces(series))
        return reducedF(xMap, yMap, *series);
    return QwtPointMapper::toPolygonF(xMap, yMap, series, from, to);
}

QPolygon ColumnPointMapper::toPolygon(
    const QwtScaleMap &xMap, const QwtScaleMap &yMap, const QwtSeriesData<QPointF> *series, int from, int to) const
{
    if (reduces(series))
        return reduced(xMap, yMap, *series);
    return QwtPointMapper::toPolygon(xMap, yMap, series, from, to);
}

QPolygonF ColumnPointMapper::toPointsF(
    const QwtScaleMap &xMap, const QwtScaleMap &yMap, const QwtSeriesData<QPointF> *series, int from, int to) const
{
    // Rounded points inside a known rectangle keep the library's own weeding.
    if (reduces(series) && !(testFlag(RoundPoints) && hasValidBoundingRect()))
        return reducedF(xMap, yMap, *series);
    return QwtPointMapper::toPointsF(xMap, yMap, series, from, to);
}

QPolygon ColumnPointMapper::toPoints(
    const QwtScaleMap &xMap, const QwtScaleMap &yMap, const QwtSeriesData<QPointF> *series, int from, int to) const
{
    if (reduces(series) && !hasValidBoundingRect())
        return reduced(xMap, yMap, *series);
    return QwtPointMapper::toPoints(xMap, yMap, series, from, to);
}
