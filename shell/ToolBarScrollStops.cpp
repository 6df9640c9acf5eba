/*
 * Computes two lists of scroll positions: left stops put each boundary at the viewport's left edge
 * until the remaining content fits, and right stops put boundaries past the viewport width at its
 * right edge. Example: W=100 with boundaries {0, 60, 130, 200} gives left {0, -60, -100}. With a
 * 20-pixel arrow, right becomes {0, -30, -118}.
 */
#include "ToolBarScrollStops.h"

ToolBarScrollStops computeToolBarScrollStops(int viewportWidth, const QVector<int> &boundaries, int rightArrowWidth)
{
    ToolBarScrollStops stops;
    // Fewer than two boundaries describe no page, so both lists stay empty.
    if (boundaries.size() < 2)
        return stops;
    const int end = boundaries.last();

    for (int boundary : boundaries) {
        if (viewportWidth + boundary >= end) {
            // The rest from here on fits: the last stop shows the content's end.
            stops.left.append(QPoint(viewportWidth - end, 0));
            break;
        }
        stops.left.append(QPoint(-boundary, 0));
    }

    stops.right.append(QPoint(boundaries.first(), 0));
    for (int boundary : boundaries) {
        if (boundary > viewportWidth)
            stops.right.append(QPoint(viewportWidth - boundary, 0));
    }
    // right always holds at least the first stop here, so last() has an element.
    stops.right.last().rx() -= rightArrowWidth - 2;
    return stops;
}
