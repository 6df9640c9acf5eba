#pragma once

#include <QPolygonF>
#include <QVector>
#include <qwt_scale_map.h>

// A second, independent rendering of the per-pixel-column rule, written
// as "group the samples into columns, then emit each group", to check the
// library's single-pass version against.
QPolygonF referenceReduction(
    const QVector<double> &xs, const QVector<double> &ys, const QwtScaleMap &xMap, const QwtScaleMap &yMap);
