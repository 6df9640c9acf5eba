#include "ColumnPointMapper.h"

#include "BorrowedSeries.h"
#include "PixelColumnReduction.h"

#include <dataSeries.h>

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

bool arraysOf(const QwtSeriesData<QPointF> *series, Arrays &arrays)
{
    if (const BorrowedSeries *borrowed = dynamic_cast<const BorrowedSeries *>(series))
        series = borrowed->target();
    const dataSeries *plain = dynamic_cast<const dataSeries *>(series);
    if (!plain)
        return false;
    arrays.x = plain->xValues();
    arrays.y = plain->yValues();
    arrays.count = int(plain->size());
    arrays.summary = plain->summary();
    return true;
}

QPolygonF reducedF(const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                   const QwtSeriesData<QPointF> &series)
{
    Arrays arrays;
    if (arraysOf(&series, arrays))
        return PixelColumnReduction::toPolygonF(xMap, yMap, arrays.x, arrays.y, arrays.count, arrays.summary);
    return PixelColumnReduction::toPolygonF(xMap, yMap, series);
}

QPolygon reduced(const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                 const QwtSeriesData<QPointF> &series)
{
    Arrays arrays;
    if (arraysOf(&series, arrays))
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

QPolygonF ColumnPointMapper::toPolygonF(const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                                        const QwtSeriesData<QPointF> *series, int from, int to) const
{
    if (reduces(series))
        return reducedF(xMap, yMap, *series);
    return QwtPointMapper::toPolygonF(xMap, yMap, series, from, to);
}

QPolygon ColumnPointMapper::toPolygon(const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                                      const QwtSeriesData<QPointF> *series, int from, int to) const
{
    if (reduces(series))
        return reduced(xMap, yMap, *series);
    return QwtPointMapper::toPolygon(xMap, yMap, series, from, to);
}

QPolygonF ColumnPointMapper::toPointsF(const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                                       const QwtSeriesData<QPointF> *series, int from, int to) const
{
    // Rounded points inside a known rectangle keep the library's own weeding.
    if (reduces(series) && !(testFlag(RoundPoints) && hasValidBoundingRect()))
        return reducedF(xMap, yMap, *series);
    return QwtPointMapper::toPointsF(xMap, yMap, series, from, to);
}

QPolygon ColumnPointMapper::toPoints(const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                                     const QwtSeriesData<QPointF> *series, int from, int to) const
{
    if (reduces(series) && !hasValidBoundingRect())
        return reduced(xMap, yMap, *series);
    return QwtPointMapper::toPoints(xMap, yMap, series, from, to);
}
