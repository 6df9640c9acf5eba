#pragma once

#include <qwt_series_data.h>

// A curve owns and deletes its series; the views must never delete the data
// providers' series. A curve therefore owns this thin adapter, which only
// forwards to the series it borrows (or reports no samples without one).
class BorrowedSeries : public QwtSeriesData<QPointF>
{
public:
    explicit BorrowedSeries(const QwtSeriesData<QPointF> *target = nullptr);

    const QwtSeriesData<QPointF> *target() const { return borrowed; }

    size_t size() const override;
    // Past the end (a marker left on a longer, earlier series) it gives (0, 0).
    QPointF sample(size_t i) const override;
    QRectF boundingRect() const override;

private:
    const QwtSeriesData<QPointF> *borrowed;
};
