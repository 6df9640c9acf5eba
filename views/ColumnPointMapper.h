#pragma once

#include <qwt_point_mapper.h>

// The library's point mapper, except that weeding out points means the
// per-pixel-column reduction: the from/to arguments are then ignored and the
// range is found over the whole series. Everything else maps as the library does.
class ColumnPointMapper : public QwtPointMapper
{
public:
    QPolygonF toPolygonF(
        const QwtScaleMap &xMap, const QwtScaleMap &yMap, const QwtSeriesData<QPointF> *series, int from, int to) const;
    QPolygon toPolygon(
        const QwtScaleMap &xMap, const QwtScaleMap &yMap, const QwtSeriesData<QPointF> *series, int from, int to) const;
    QPolygonF toPointsF(
        const QwtScaleMap &xMap, const QwtScaleMap &yMap, const QwtSeriesData<QPointF> *series, int from, int to) const;
    QPolygon toPoints(
        const QwtScaleMap &xMap, const QwtScaleMap &yMap, const QwtSeriesData<QPointF> *series, int from, int to) const;

private:
    bool reduces(const QwtSeriesData<QPointF> *series) const;
    bool hasValidBoundingRect() const;
};
