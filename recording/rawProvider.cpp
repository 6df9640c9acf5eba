#include "rawProvider.h"

#include "dataSeries.h"

void rawProvider::setXValues(double *x, int seriesIndex)
{
    // Raw providers have no sources; their x values come from the caller.
    if (!x || seriesIndex < 0 || seriesIndex >= m_series.size())
        return;
    m_series[seriesIndex]->setXValues(x);
}
