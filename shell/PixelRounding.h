#pragma once

#include <QPoint>
#include <QPointF>
#include <cmath>

// Mouse positions come as fractions on scaled screens; the title bar and the
// frameless helper round them to whole pixels with halves going up, so that a
// drag reports the same offsets on either side of the origin.
inline int roundHalfUp(qreal value)
{
    return static_cast<int>(std::floor(value + 0.5));
}

inline QPoint roundHalfUp(const QPointF &point)
{
    return QPoint(roundHalfUp(point.x()), roundHalfUp(point.y()));
}
