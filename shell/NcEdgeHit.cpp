/*
 * Tests a point against the four resize bands of a frame, each an inclusive range edgeWidth + 1
 * pixels wide. Corners are the AND of two edges and onEdges the OR of all four, so a corner hit
 * also sets onEdges. For a frame at x 100 with width 400 and edgeWidth 5, the left band is 100 to
 * 105 and the right band 495 to 500.
 */
#include "NcEdgeHit.h"

NcEdgeHit NcEdgeHit::at(const QPoint &globalPos, const QRect &frame, int edgeWidth)
{
    const int x = globalPos.x();
    const int y = globalPos.y();
    const int left = frame.x();
    const int top = frame.y();
    const int width = frame.width();
    const int height = frame.height();

    NcEdgeHit hit;
    hit.onLeftEdge = x >= left && x <= left + edgeWidth;
    hit.onRightEdge = x >= left + width - edgeWidth && x <= left + width;
    hit.onTopEdge = y >= top && y <= top + edgeWidth;
    hit.onBottomEdge = y >= top + height - edgeWidth && y <= top + height;
    hit.onTopLeftEdge = hit.onTopEdge && hit.onLeftEdge;
    hit.onBottomLeftEdge = hit.onBottomEdge && hit.onLeftEdge;
    hit.onTopRightEdge = hit.onTopEdge && hit.onRightEdge;
    hit.onBottomRightEdge = hit.onBottomEdge && hit.onRightEdge;
    hit.onEdges = hit.onLeftEdge || hit.onRightEdge || hit.onTopEdge || hit.onBottomEdge;
    return hit;
}
