#include "ColumnPointMapper.h"

#include "PixelColumnReduction.h"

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
        return PixelColumnReduction::toPolygonF(xMap, yMap, *series);
    return QwtPointMapper::toPolygonF(xMap, yMap, series, from, to);
}

QPolygon ColumnPointMapper::toPolygon(const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                                      const QwtSeriesData<QPointF> *series, int from, int to) const
{
    if (reduces(series))
        return PixelColumnReduction::toPolygon(xMap, yMap, *series);
    return QwtPointMapper::toPolygon(xMap, yMap, series, from, to);
}

QPolygonF ColumnPointMapper::toPointsF(const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                                       const QwtSeriesData<QPointF> *series, int from, int to) const
{
    // Rounded points inside a known rectangle keep the library's own weeding.
    if (reduces(series) && !(testFlag(RoundPoints) && hasValidBoundingRect()))
        return PixelColumnReduction::toPolygonF(xMap, yMap, *series);
    return QwtPointMapper::toPointsF(xMap, yMap, series, from, to);
}

QPolygon ColumnPointMapper::toPoints(const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                                     const QwtSeriesData<QPointF> *series, int from, int to) const
{
    if (reduces(series) && !hasValidBoundingRect())
        return PixelColumnReduction::toPolygon(xMap, yMap, *series);
    return QwtPointMapper::toPoints(xMap, yMap, series, from, to);
}
