#include "dataSeries.h"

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
}

double *dataSeries::releaseYValues()
{
    double *y = m_y;
    m_y = nullptr;
    return y;
}
