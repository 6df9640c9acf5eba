#include "ColumnWidths.h"

#include <algorithm>
#include <numeric>

namespace ColumnWidths {

namespace {
int sum(const QVector<int> &widths)
{
    return std::accumulate(widths.begin(), widths.end(), 0);
}

// The largest common width for `widths` in `room`: the columns narrower than
// it keep their own widths and share the rest of the room among the others.
int commonCap(QVector<int> widths, int room)
{
    std::sort(widths.begin(), widths.end());
    int left = room;
    int count = widths.size();
    for (int width : qAsConst(widths)) {
        if (width * count > left)
            return left / count;
        left -= width;
        --count;
    }
    return widths.isEmpty() ? 0 : widths.last();
}
} // namespace

QVector<int> fit(const QVector<int> &natural, int yielding, int floor, int room)
{
    QVector<int> widths = natural;
    const int excess = sum(widths) - room;
    if (excess <= 0 || yielding < 0 || yielding >= widths.size())
        return widths;
    const int yieldingFloor = qMin(widths.at(yielding), floor);
    widths[yielding] = qMax(yieldingFloor, widths.at(yielding) - excess);
    if (sum(widths) <= room)
        return widths;

    const int cap = qMax(floor, commonCap(widths, room));
    for (int &width : widths)
        width = qMin(width, cap);
    return widths;
}

} // namespace ColumnWidths
