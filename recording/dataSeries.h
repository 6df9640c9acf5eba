#pragma once

#include <qwt_series_data.h>

#include <QPointF>
#include <QRectF>

#include <memory>
#include <mutex>

class MinMaxSummary;

// The samples of one curve as Qwt sees them. The y values come in one of two
// forms, chosen by the call that hands them over: adopted (the series frees
// them) or borrowed (whoever lent them frees them, never the series), so that
// a series over a record's or a dialog's arrays cannot free them by mistake.
// The x values are always borrowed (several series may share one time or
// frequency axis).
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

    // The series owns y from now on and frees it; the previous y values are
    // freed if the series owned them.
    void adoptYValues(std::unique_ptr<double[]> y);
    // The series shows y but never frees it: the lender keeps it alive while
    // the series points at it. The previous y values are freed if owned
    // (unless y is that very array, which then stays owned).
    void borrowYValues(double *y);
    bool ownsYValues() const { return ownedY != nullptr; }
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
    // Set by adoptYValues only; yPoints then points into it.
    std::unique_ptr<double[]> ownedY;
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
