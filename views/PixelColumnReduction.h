#pragma once

#include <QPointF>
#include <QPolygon>
#include <QPolygonF>
#include <qwt_series_data.h>

class MinMaxSummary;
class QwtScaleMap;

// Turns a long series into the polyline a curve draws, with a bounded number
// of points: the part of the series inside the x map's scale range is found
// (plus one sample on each side, so the line enters and leaves at the edges);
// when it holds fewer than 2 * W + 2 samples (W the pixel width of the x map)
// every sample is mapped, otherwise each pixel column of samples becomes at
// most four points: its first value, its minimum and maximum in the order they
// occur and, before an empty stretch, its last value. No peak is ever lost.
//
// Pure functions: no widget, no painter; the series' x values must ascend.
// (For series whose x values do not ascend the two forms may differ.)
class PixelColumnReduction
{
public:
    // Mapped coordinates kept as doubles (the curves' line drawing uses this).
    static QPolygonF toPolygonF(const QwtScaleMap &xMap, const QwtScaleMap &yMap, const QwtSeriesData<QPointF> &series);

    // The same points with each coordinate truncated toward zero to an int.
    static QPolygon toPolygon(const QwtScaleMap &xMap, const QwtScaleMap &yMap, const QwtSeriesData<QPointF> &series);

    // The same reduction over plain arrays (x ascending): it finds ranges and
    // column ends by search and scans only the y values, so a redraw of long
    // channels costs little more than reading their samples once.
    // With a summary of y (MinMaxSummary over the same count values) a long
    // column's extremes come from the summary, so a repaint reads
    // O(columns x log) values whatever the series length.
    static QPolygonF toPolygonF(const QwtScaleMap &xMap, const QwtScaleMap &yMap, const double *x, const double *y,
        int count, const MinMaxSummary *summary = nullptr);
    static QPolygon toPolygon(const QwtScaleMap &xMap, const QwtScaleMap &yMap, const double *x, const double *y,
        int count, const MinMaxSummary *summary = nullptr);
};
