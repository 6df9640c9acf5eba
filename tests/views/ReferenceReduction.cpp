/*
 * Thins a polyline to what a plot needs at its pixel width and returns the points in paint
 * coordinates. Only points inside the scale range are kept, plus one point beyond each edge.
 * Sparse data passes through as it is. Dense data is grouped by pixel column, and each group gives
 * its first value and its extremes in the order they occur.
 */
#include "ReferenceReduction.h"

#include <cmath>

namespace {

// A run of consecutive indices from..to whose x values fall in the column that begins at start.
struct Group
{
    double start; // x where the column begins
    int from;
    int to;
};

// The strict comparison keeps the earliest index when values tie.
int firstIndexOf(const QVector<double> &ys, int from, int to, bool wantMax)
{
    int best = from;
    for (int k = from + 1; k <= to; ++k) {
        if (wantMax ? ys[k] > ys[best] : ys[k] < ys[best])
            best = k;
    }
    return best;
}

} // namespace

QPolygonF referenceReduction(
    const QVector<double> &xs, const QVector<double> &ys, const QwtScaleMap &xMap, const QwtScaleMap &yMap)
{
    QPolygonF out;
    const int n = xs.size();
    if (n == 0)
        return out;
    auto put = [&](double x, double y) { out << QPointF(xMap.transform(x), yMap.transform(y)); };

    const double lo = std::min(xMap.s1(), xMap.s2());
    const double hi = std::max(xMap.s1(), xMap.s2());
    // If no x reaches lo, firstIn stays n, and start becomes n-1.
    int firstIn = n;
    for (int i = 0; i < n; ++i) {
        if (xs[i] >= lo) {
            firstIn = i;
            break;
        }
    }
    int lastIn = 0;
    // The search stops at index 1, so lastIn stays 0 when only xs[0] or no point lies at or below
    // hi.
    for (int j = n - 1; j >= 1; --j) {
        if (xs[j] <= hi) {
            lastIn = j;
            break;
        }
    }
    // The range is widened by one point on each side, so segments crossing the plot's edges are
    // still drawn.
    const int start = firstIn > 0 ? firstIn - 1 : 0;
    const int end = std::min(lastIn + 1, n - 1);
    if (start == 0 && end == 0)
        return out;

    const int pixels = int(std::fabs(xMap.p1() - xMap.p2()));
    // Example: with 100 pixels, a range of fewer than 202 points is drawn point by point.
    if (end - start + 1 < 2 * pixels + 2) {
        for (int k = start; k <= end; ++k)
            put(xs[k], ys[k]);
        return out;
    }

    const bool inverted = xMap.s1() > xMap.s2();
    const double shift = inverted ? 1.0 : 0.0;
    const double step = inverted ? -1.0 : 1.0;
    // The point's paint position is truncated to a whole pixel and mapped back, giving the x where
    // its column starts.
    auto columnOf = [&](double x) { return xMap.invTransform(std::trunc(xMap.transform(x + shift))); };
    const double c0 = columnOf(xs[start]);
    // w is one pixel in scale units. For example, 0..1000 over 100 pixels gives w = 10.
    const double w = std::fabs(c0 - xMap.invTransform(xMap.transform(c0) + step));

    QVector<Group> groups;
    groups.append({ c0, start, start });
    for (int k = start + 1; k <= end; ++k) {
        // Points join the current group while their x is below start + w. Otherwise a new group
        // opens at their own column, so empty columns make no group.
        if (xs[k] < groups.last().start + w)
            groups.last().to = k;
        else
            groups.append({ columnOf(xs[k]), k, k });
    }

    for (int g = 0; g < groups.size(); ++g) {
        const Group &group = groups[g];
        const bool last = g == groups.size() - 1;
        if (group.from == group.to) {
            put(xs[group.from], ys[group.from]);
            continue;
        }
        const int minAt = firstIndexOf(ys, group.from, group.to, false);
        const int maxAt = firstIndexOf(ys, group.from, group.to, true);
        const double c = group.start;
        // A group that is not last has a following point at to + 1, which is the first point of
        // the next group.
        if (!last) {
            put(c + 0.2 * w, ys[group.from]);
            const bool minFirst = maxAt > minAt;
            put(c + 0.25 * w, minFirst ? ys[minAt] : ys[maxAt]);
            put(c + 0.75 * w, minFirst ? ys[maxAt] : ys[minAt]);
            // When the next point is more than two columns away, the group's last value is put
            // too, so the line leaves from it.
            if (xs[group.to + 1] > c + 2 * w)
                put(c + 0.2 * w, ys[group.to]);
        } else {
            const double before = group.from == start ? c : xs[group.from - 1];
            if (c - w > before)
                put(c + 0.2 * w, ys[group.from]);
            // The last group always puts min before max, whatever their order in the data.
            put(c + 0.25 * w, ys[minAt]);
            put(c + 0.75 * w, ys[maxAt]);
        }
    }
    return out;
}
