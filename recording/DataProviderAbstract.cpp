/*
 * Implements the provider base. producedSeries and statistics are kept in pairs by index: setSize
 * creates them together and deleteSeries frees them together. The source list is either borrowed
 * (setSources) or owned (setSource), and ownsSources records which, so freeOwnedSources deletes
 * only an owned list. updateStatistics and keepLeadingSamples work on the first pair only.
 */
#include "DataProviderAbstract.h"

#include "SeriesStatistics.h"
#include "TDeviceStatisticsData.h"
#include "dataSeries.h"

#include <QDialog>

#include <memory>

namespace {
std::unique_ptr<double[]> zeroedValues(int n)
{
    // Value-initialized, so every y value starts at 0; a count of 0 or less gives no array.
    return n > 0 ? std::make_unique<double[]>(size_t(n)) : nullptr;
}
} // namespace

DataProviderAbstract::~DataProviderAbstract()
{
    freeOwnedSources();
    deleteSeries();
    delete ownedDialog;
}

void DataProviderAbstract::setSources(QVector<DataProviderAbstract *> *sources)
{
    if (!sources)
        return;
    freeOwnedSources();
    sourceList = sources;
    ownsSources = false;
}

void DataProviderAbstract::setSource(DataProviderAbstract *source)
{
    if (!source)
        return;
    freeOwnedSources();
    sourceList = new QVector<DataProviderAbstract *> { source };
    ownsSources = true;
}

void DataProviderAbstract::setXValues(double *x, int seriesIndex)
{
    // X values are set only on a provider that has sources.
    if (!sourceList)
        return;
    if (!x || seriesIndex < 0 || seriesIndex >= producedSeries.size())
        return;
    producedSeries[seriesIndex]->setXValues(x);
}

QVector<dataSeries *> *DataProviderAbstract::seriesList()
{
    return &producedSeries;
}
void DataProviderAbstract::setXUnit(const QString &unit)
{
    xUnitName = unit;
}
QString DataProviderAbstract::xUnit() const
{
    return xUnitName;
}
void DataProviderAbstract::setYUnit(const QString &unit)
{
    yUnitName = unit;
}
QString DataProviderAbstract::yUnit() const
{
    return yUnitName;
}
void DataProviderAbstract::setName(const QString &name)
{
    providerName = name;
}
QString DataProviderAbstract::name() const
{
    return providerName;
}
QDialog *DataProviderAbstract::ownerDialog() const
{
    return ownedDialog;
}
bool DataProviderAbstract::isProcessed() const
{
    return processingDone;
}
void DataProviderAbstract::setProcessed(bool processed)
{
    processingDone = processed;
}

void DataProviderAbstract::setOwnerDialog(QDialog *dialog)
{
    // Setting the held dialog again must not delete it.
    if (dialog == ownedDialog)
        return;
    delete ownedDialog;
    ownedDialog = dialog;
}

void DataProviderAbstract::setSize(int samplesPerSeries, int seriesCount)
{
    const int n = qMax(0, samplesPerSeries);
    const int m = qMax(0, seriesCount);
    // With the same series count the series objects are kept, so pointers held elsewhere stay
    // valid. Only when the first series' size differs is any y array replaced, and a series
    // already holding n values keeps them.
    if (m == producedSeries.size()) {
        if (m > 0 && int(producedSeries[0]->size()) != n) {
            for (dataSeries *series : qAsConst(producedSeries)) {
                if (series->count() == n && series->yValues())
                    continue;
                series->adoptYValues(zeroedValues(n));
                series->setCount(n);
            }
        }
        return;
    }
    // A different count rebuilds everything: one zeroed series and one new statistics record per
    // index.
    deleteSeries();
    for (int i = 0; i < m; ++i) {
        auto *series = new dataSeries;
        series->adoptYValues(zeroedValues(n));
        series->setCount(n);
        producedSeries.append(series);
        statistics.append(new TDeviceStatisticsData);
    }
}

dataSeries *DataProviderAbstract::firstSourceSeries() const
{
    if (!sourceList || sourceList->isEmpty() || !sourceList->first())
        return nullptr;
    QVector<dataSeries *> *list = sourceList->first()->seriesList();
    if (!list || list->isEmpty())
        return nullptr;
    return list->first();
}

int DataProviderAbstract::sourceSeriesCount() const
{
    return sourceList->first()->seriesList()->size();
}

void DataProviderAbstract::updateStatistics()
{
    if (producedSeries.isEmpty() || statistics.isEmpty())
        return;
    dataSeries *series = producedSeries[0];
    // Called right after series 0 was computed anew in place.
    series->markAllWritten();
    computeSeriesStatistics(series->yValues(), series->xValues(), series->count(), statistics[0]);
}

void DataProviderAbstract::keepLeadingSamples(int samples, const double *x)
{
    if (producedSeries.isEmpty())
        return;
    dataSeries *series = producedSeries[0];
    // Clamped: asking for 500 of 300 keeps 300, and a negative number keeps none.
    const int kept = qBound(0, samples, series->count());
    series->setCount(kept);
    if (statistics.isEmpty())
        return;
    if (kept == 0)
        *statistics[0] = TDeviceStatisticsData();
    else
        computeSeriesStatistics(series->yValues(), x, kept, statistics[0]);
}

// A borrowed list is only forgotten, never deleted.
void DataProviderAbstract::freeOwnedSources()
{
    if (ownsSources)
        delete sourceList;
    sourceList = nullptr;
    ownsSources = false;
}

void DataProviderAbstract::deleteSeries()
{
    qDeleteAll(producedSeries);
    producedSeries.clear();
    // Series and statistics are freed together so the two lists keep the same length.
    qDeleteAll(statistics);
    statistics.clear();
}
