/*
 * Draws a Qwt curve through a borrowed-series adapter and, when point filtering is on, replaces
 * the library's weeding with the per-pixel-column reduction. Each showSeries call installs a new
 * adapter, and the curve deletes the old adapter but never the provider's series. drawLines builds
 * the reduced polyline with a ColumnPointMapper and passes it to drawPolyline, which fills, fits
 * and clips it.
 */
#include "ColumnReducedCurve.h"

#include "BorrowedSeries.h"
#include "ColumnPointMapper.h"

#include <QPainter>
#include <qwt_clipper.h>
#include <qwt_curve_fitter.h>
#include <qwt_painter.h>

ColumnReducedCurve::ColumnReducedCurve(const QString &title)
    : QwtPlotCurve(title)
{
    // An empty adapter from the start keeps data() non-null, and shownSeries then returns null.
    setData(new BorrowedSeries());
}

void ColumnReducedCurve::showSeries(const QwtSeriesData<QPointF> *series)
{
    setData(new BorrowedSeries(series)); // deletes only the previous adapter
}

const QwtSeriesData<QPointF> *ColumnReducedCurve::shownSeries() const
{
    const BorrowedSeries *adapter = dynamic_cast<const BorrowedSeries *>(data());
    return adapter ? adapter->target() : nullptr;
}

void ColumnReducedCurve::drawLines(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
    const QRectF &canvasRect, int from, int to) const
{
    if (!testPaintAttribute(FilterPoints)) {
        QwtPlotCurve::drawLines(painter, xMap, yMap, canvasRect, from, to);
        return;
    }
    // An inverted range draws nothing. This check is needed because the mapper below does not look
    // at from or to.
    if (from > to)
        return;

    ColumnPointMapper mapper;
    mapper.setFlag(QwtPointMapper::RoundPoints, QwtPainter::roundingAlignment(painter));
    mapper.setFlag(QwtPointMapper::WeedOutPoints, true);
    // toPolygonF does not consult this rectangle; only the point variants of the mapper use it.
    mapper.setBoundingRect(canvasRect);
    drawPolyline(painter, xMap, yMap, canvasRect, mapper.toPolygonF(xMap, yMap, data(), from, to));
}

// Filling, fitting and clipping of the polyline as the library's line drawing does them.
void ColumnReducedCurve::drawPolyline(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
    const QRectF &canvasRect, QPolygonF polyline) const
{
    const bool doFit = testCurveAttribute(Fitted) && curveFitter();
    const bool doFill = brush().style() != Qt::NoBrush && brush().color().alpha() > 0;
    const bool doClip = testPaintAttribute(ClipPolygons);
    const qreal penWidth = qMax(qreal(1.0), painter->pen().widthF());
    // The clip rectangle reaches one pen width past the canvas, so thick lines are not cut at its
    // edge. For example, a 3 px pen clips 3 px outside each side.
    const QRectF clipRect = canvasRect.adjusted(-penWidth, -penWidth, penWidth, penWidth);

    if (doFill) {
        if (doFit)
            polyline = curveFitter()->fitCurve(polyline);
        if (painter->pen().style() == Qt::NoPen) {
            fillCurve(painter, xMap, yMap, canvasRect, polyline);
            return;
        }
        // The fill works on its own copy, which fillCurve may close or alter. The outline is
        // clipped afterwards, so the fill is built from unclipped points.
        QPolygonF filled = polyline;
        fillCurve(painter, xMap, yMap, canvasRect, filled);
        if (doClip)
            polyline = QwtClipper::clipPolygonF(clipRect, polyline, false);
        QwtPainter::drawPolyline(painter, polyline);
        return;
    }

    // Unlike the filled path, the bare line is clipped before it is fitted.
    if (doClip)
        polyline = QwtClipper::clipPolygonF(clipRect, polyline, false);
    if (doFit)
        polyline = curveFitter()->fitCurve(polyline);
    QwtPainter::drawPolyline(painter, polyline);
}
