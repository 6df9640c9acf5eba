#include "rawProvider.h"

#include "dataSeries.h"

void rawProvider::setXValues(double *x, int seriesIndex)
{
    // Raw providers have no sources; their x values come from the caller.
    if (!x || seriesIndex < 0 || seriesIndex >= producedSeries.size())
        return;
    producedSeries[seriesIndex]->setXValues(x);
}
