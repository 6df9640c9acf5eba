#include "dataSeries.h"

#include "MinMaxSummary.h"

#include <algorithm>

namespace {
// Shorter series are scanned whole on each repaint at no noticeable cost.
constexpr int kSummarisedFrom = 4096;
}

struct dataSeries::Summary
{
    MinMaxSummary summary;
    const double *y = nullptr;
    int count = 0;
};

dataSeries::dataSeries() = default;

dataSeries::~dataSeries()
{
    delete[] m_y;
}

size_t dataSeries::size() const
{
    if (!m_y || !m_x || m_count < 0)
        return 0;
    return size_t(m_count);
}

QPointF dataSeries::sample(size_t i) const
{
    if (i < size())
        return QPointF(m_x[i], m_y[i]);
    return QPointF(0, 0);
}

QRectF dataSeries::boundingRect() const
{
    // Computed anew each time: the samples may have been rewritten in place.
    return qwtBoundingRect(*this, 0, -1);
}

void dataSeries::setYValues(double *y)
{
    if (y != m_y)
        delete[] m_y;
    m_y = y;
    markAllWritten();
}

double *dataSeries::releaseYValues()
{
    double *y = m_y;
    m_y = nullptr;
    markAllWritten();
    return y;
}

void dataSeries::setCount(int count)
{
    m_count = count;
    markAllWritten();
}

void dataSeries::markWritten(int first, int last)
{
    if (first > last)
        return;
    std::lock_guard<std::mutex> locker(m_marksLock);
    if (m_writtenFirst > m_writtenLast) {
        m_writtenFirst = first;
        m_writtenLast = last;
    } else {
        m_writtenFirst = std::min(m_writtenFirst, first);
        m_writtenLast = std::max(m_writtenLast, last);
    }
}

void dataSeries::markAllWritten()
{
    std::lock_guard<std::mutex> locker(m_marksLock);
    m_allWritten = true;
}

const MinMaxSummary *dataSeries::summary() const
{
    const int n = int(size());
    if (n < kSummarisedFrom) {
        m_summary.reset();
        return nullptr;
    }
    bool all;
    int first, last;
    {
        std::lock_guard<std::mutex> locker(m_marksLock);
        all = m_allWritten;
        first = m_writtenFirst;
        last = m_writtenLast;
        m_allWritten = false;
        m_writtenFirst = 0;
        m_writtenLast = -1;
    }
    if (!m_summary)
        m_summary = std::make_unique<Summary>();
    Summary &s = *m_summary;
    // A new array or length is summarised whole; marks refresh their blocks.
    if (all || s.y != m_y || s.count != n) {
        s.y = m_y;
        s.count = n;
        if (!s.summary.build(m_y, n)) {
            m_summary.reset(); // tried again at the next repaint
            return nullptr;
        }
    } else if (first <= last) {
        s.summary.update(m_y, first, last);
    }
    return &s.summary;
}
