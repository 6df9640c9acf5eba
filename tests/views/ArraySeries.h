#pragma once

#include <QVector>
#include <qwt_series_data.h>

// A plain series over two arrays for feeding plots and the reduction in tests.
class ArraySeries : public QwtSeriesData<QPointF>
{
public:
    ArraySeries(const QVector<double> &x, const QVector<double> &y)
        : xs(x)
        , ys(y)
    {
    }

    size_t size() const override { return size_t(qMin(xs.size(), ys.size())); }
    QPointF sample(size_t i) const override { return QPointF(xs.at(int(i)), ys.at(int(i))); }
    QRectF boundingRect() const override { return qwtBoundingRect(*this); }

    QVector<double> xs;
    QVector<double> ys;
};
