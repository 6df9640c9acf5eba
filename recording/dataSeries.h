#pragma once

#include <qwt_series_data.h>

#include <QPointF>
#include <QRectF>

// The samples of one curve as Qwt sees them: y values owned by the series,
// x values borrowed (several series may share one time or frequency axis).
class dataSeries : public QwtSeriesData<QPointF>
{
public:
    dataSeries() = default;
    ~dataSeries() override;
    dataSeries(const dataSeries &) = delete;
    dataSeries &operator=(const dataSeries &) = delete;

    size_t size() const override;
    QPointF sample(size_t i) const override;
    QRectF boundingRect() const override;

    double *yValues() const { return m_y; }
    double *xValues() const { return m_x; }
    int count() const { return m_count; }

    // Takes ownership of y (freed as an array); the previous y is freed.
    void setYValues(double *y);
    // Forgets the y values without freeing them, for arrays owned elsewhere.
    double *releaseYValues();
    void setXValues(double *x) { m_x = x; }
    void setCount(int count) { m_count = count; }

private:
    double *m_y = nullptr;
    double *m_x = nullptr;
    int m_count = 0;
};
