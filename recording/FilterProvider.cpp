/*
 * Produces the filter output by copying the source's first series unchanged and then computing
 * statistics; the filter setting is never read here.
 */
#include "FilterProvider.h"

#include "dataSeries.h"

#include <algorithm>

int FilterProvider::compute()
{
    dataSeries *source = firstSourceSeries();
    if (!source)
        return -1;
    const int count = source->count();
    setSize(count, sourceSeriesCount());

    QVector<dataSeries *> *sourceSeries = sourceList->first()->seriesList();
    // The loop stops at the shorter of the two lists, so surplus series on either side get no x
    // values.
    for (int i = 0; i < producedSeries.size() && i < sourceSeries->size(); ++i)
        producedSeries[i]->setXValues(sourceSeries->at(i)->xValues());

    if (count > 0 && source->yValues() && !producedSeries.isEmpty())
        std::copy(source->yValues(), source->yValues() + count, producedSeries[0]->yValues());
    updateStatistics();
    return 0;
}
