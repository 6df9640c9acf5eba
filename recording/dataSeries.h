#pragma once

#include <qwt_series_data.h>

#include <QPointF>
#include <QRectF>

#include <memory>
#include <mutex>

class MinMaxSummary;

// The samples of one curve as Qwt sees them: y values owned by the series,
// x values borrowed (several series may share one time or frequency axis).
class dataSeries : public QwtSeriesData<QPointF>
{
public:
    dataSeries();
    ~dataSeries() override;
    dataSeries(const dataSeries &) = delete;
    dataSeries &operator=(const dataSeries &) = delete;

    size_t size() const override;
    QPointF sample(size_t i) const override;
    QRectF boundingRect() const override;

    double *yValues() const { return yPoints; }
    double *xValues() const { return xPoints; }
    int count() const { return pointCount; }

    // Takes ownership of y (freed as an array); the previous y is freed.
    void setYValues(double *y);
    // Forgets the y values without freeing them, for arrays owned elsewhere.
    double *releaseYValues();
    void setXValues(double *x) { xPoints = x; }
    void setCount(int count);

    // Whoever rewrites y values in place says so, so that the summary the
    // plots draw from is brought up to date (for that range only). Safe to
    // call from the thread that writes the samples.
    void markWritten(int first, int last);
    void markAllWritten();

    // The min/max summary of the y values, brought up to date with what
    // was marked written; null for short series, where scanning costs
    // nothing, or when no memory is left for it. For the GUI thread.
    const MinMaxSummary *summary() const;

private:
    double *yPoints = nullptr;
    double *xPoints = nullptr;
    int pointCount = 0;

    // Summary state: built on first use, refreshed from the marks.
    struct Summary;
    mutable std::unique_ptr<Summary> minMaxSummary;
    mutable std::mutex marksLock;
    mutable bool allWritten = true;
    mutable int writtenFirst = 0;
    mutable int writtenLast = -1;
};
