#pragma once

#include <qwt_plot_curve.h>

// The channel plots' curve: drawn as lines with point filtering, its polyline
// is the per-pixel-column reduction, so a redraw costs a few points per pixel
// column whatever the series length. It shows series it never owns.
class ColumnReducedCurve : public QwtPlotCurve
{
public:
    explicit ColumnReducedCurve(const QString &title = QString());

    // Shows the series without taking ownership; null shows nothing.
    void showSeries(const QwtSeriesData<QPointF> *series);
    const QwtSeriesData<QPointF> *shownSeries() const;

protected:
    void drawLines(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap, const QRectF &canvasRect,
        int from, int to) const override;

private:
    void drawPolyline(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap, const QRectF &canvasRect,
        QPolygonF polyline) const;
};
