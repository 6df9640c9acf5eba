#include "dataSeries.h"

#include "MinMaxSummary.h"

#include <algorithm>

namespace {
// Shorter series are scanned whole on each repaint at no noticeable cost.
constexpr int kSummarisedFrom = 4096;
} // namespace

struct dataSeries::Summary
{
    MinMaxSummary summary;
    const double *y = nullptr;
    int count = 0;
};

dataSeries::dataSeries() = default;

dataSeries::~dataSeries() = default;

size_t dataSeries::size() const
{
    if (!yPoints || !xPoints || pointCount < 0)
        return 0;
    return size_t(pointCount);
}

QPointF dataSeries::sample(size_t i) const
{
    if (i < size())
        return QPointF(xPoints[i], yPoints[i]);
    return QPointF(0, 0);
}

QRectF dataSeries::boundingRect() const
{
    // Computed anew each time: the samples may have been rewritten in place.
    return qwtBoundingRect(*this, 0, -1);
}

void dataSeries::adoptYValues(std::unique_ptr<double[]> y)
{
    ownedY = std::move(y);
    yPoints = ownedY.get();
    markAllWritten();
}

void dataSeries::borrowYValues(double *y)
{
    // Handing the series its own array again must not free it under the caller.
    if (y != ownedY.get())
        ownedY.reset();
    yPoints = y;
    markAllWritten();
}

void dataSeries::setCount(int count)
{
    pointCount = count;
    markAllWritten();
}

void dataSeries::markWritten(int first, int last)
{
    if (first > last)
        return;
    std::lock_guard<std::mutex> locker(marksLock);
    if (writtenFirst > writtenLast) {
        writtenFirst = first;
        writtenLast = last;
    } else {
        writtenFirst = std::min(writtenFirst, first);
        writtenLast = std::max(writtenLast, last);
    }
}

void dataSeries::markAllWritten()
{
    std::lock_guard<std::mutex> locker(marksLock);
    allWritten = true;
}

const MinMaxSummary *dataSeries::summary() const
{
    const int n = int(size());
    if (n < kSummarisedFrom) {
        minMaxSummary.reset();
        return nullptr;
    }
    bool all;
    int first, last;
    {
        std::lock_guard<std::mutex> locker(marksLock);
        all = allWritten;
        first = writtenFirst;
        last = writtenLast;
        allWritten = false;
        writtenFirst = 0;
        writtenLast = -1;
    }
    if (!minMaxSummary)
        minMaxSummary = std::make_unique<Summary>();
    Summary &s = *minMaxSummary;
    // A new array or length is summarised whole; marks refresh their blocks.
    if (all || s.y != yPoints || s.count != n) {
        s.y = yPoints;
        s.count = n;
        if (!s.summary.build(yPoints, n)) {
            minMaxSummary.reset(); // tried again at the next repaint
            return nullptr;
        }
    } else if (first <= last) {
        s.summary.update(yPoints, first, last);
    }
    return &s.summary;
}
