/*
 * Forwards the series interface to a series it points at but does not own, and behaves as an empty
 * series when it points at nothing.
 */
#include "BorrowedSeries.h"

BorrowedSeries::BorrowedSeries(const QwtSeriesData<QPointF> *target)
    : borrowed(target)
{
}

size_t BorrowedSeries::size() const
{
    // Zero samples with no target, so a curve showing it draws nothing.
    return borrowed ? borrowed->size() : 0;
}

QPointF BorrowedSeries::sample(size_t i) const
{
    if (!borrowed || i >= borrowed->size())
        return QPointF(0.0, 0.0);
    return borrowed->sample(i);
}

QRectF BorrowedSeries::boundingRect() const
{
    if (!borrowed)
        return QRectF(1.0, 1.0, -2.0, -2.0); // Qwt's "no data" rectangle
    return borrowed->boundingRect();
}
