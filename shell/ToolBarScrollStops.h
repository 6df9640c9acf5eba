#pragma once

#include <QPoint>
#include <QVector>

// Where a scrolling tool-bar strip may put its content: every stop is a
// content position that lines a page boundary up with an edge of the viewport.
struct ToolBarScrollStops
{
    QVector<QPoint> left; // boundary k at the viewport's left edge; the last puts the end at the right edge
    QVector<QPoint> right; // boundary k at the viewport's right edge
};

// viewportWidth: the usable width W; boundaries: B[0] .. B[n] of n pages (the
// last is the content's end); rightArrowWidth: width of the right arrow button,
// which the last right stop leaves room for (less 2 pixels of overlap).
ToolBarScrollStops computeToolBarScrollStops(int viewportWidth, const QVector<int> &boundaries, int rightArrowWidth);
