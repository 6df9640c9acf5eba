#pragma once

#include <QPoint>
#include <QRect>

// Where a point lies against the resize bands of a frameless window.
struct NcEdgeHit
{
    bool onEdges = false;
    bool onLeftEdge = false;
    bool onRightEdge = false;
    bool onTopEdge = false;
    bool onBottomEdge = false;
    bool onTopLeftEdge = false;
    bool onBottomLeftEdge = false;
    bool onTopRightEdge = false;
    bool onBottomRightEdge = false;

    void clear() { *this = NcEdgeHit(); }

    // Every band is edgeWidth + 1 pixels wide, bounds inclusive, so the right
    // and bottom bands reach the first pixel outside the frame (x + width).
    static NcEdgeHit at(const QPoint &globalPos, const QRect &frame, int edgeWidth);
};
