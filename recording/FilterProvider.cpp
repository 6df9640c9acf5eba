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

    QVector<dataSeries *> *sourceSeries = m_sources->first()->seriesList();
    for (int i = 0; i < m_series.size() && i < sourceSeries->size(); ++i)
        m_series[i]->setXValues(sourceSeries->at(i)->xValues());

    if (count > 0 && source->yValues() && !m_series.isEmpty())
        std::copy(source->yValues(), source->yValues() + count, m_series[0]->yValues());
    updateStatistics();
    return 0;
}
