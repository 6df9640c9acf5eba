#include "DataProviderAbstract.h"

#include "SeriesStatistics.h"
#include "TDeviceStatisticsData.h"
#include "dataSeries.h"

#include <QDialog>

DataProviderAbstract::~DataProviderAbstract()
{
    freeOwnedSources();
    deleteSeries();
    delete m_ownerDialog;
}

void DataProviderAbstract::setSources(QVector<DataProviderAbstract *> *sources)
{
    if (!sources)
        return;
    freeOwnedSources();
    m_sources = sources;
    m_ownsSources = false;
}

void DataProviderAbstract::setSource(DataProviderAbstract *source)
{
    if (!source)
        return;
    freeOwnedSources();
    m_sources = new QVector<DataProviderAbstract *>{source};
    m_ownsSources = true;
}

void DataProviderAbstract::setXValues(double *x, int seriesIndex)
{
    if (!m_sources)
        return;
    if (!x || seriesIndex < 0 || seriesIndex >= m_series.size())
        return;
    m_series[seriesIndex]->setXValues(x);
}

QVector<dataSeries *> *DataProviderAbstract::seriesList() { return &m_series; }
void DataProviderAbstract::setXUnit(const QString &unit) { m_xUnit = unit; }
QString DataProviderAbstract::xUnit() const { return m_xUnit; }
void DataProviderAbstract::setYUnit(const QString &unit) { m_yUnit = unit; }
QString DataProviderAbstract::yUnit() const { return m_yUnit; }
void DataProviderAbstract::setName(const QString &name) { m_name = name; }
QString DataProviderAbstract::name() const { return m_name; }
QDialog *DataProviderAbstract::ownerDialog() const { return m_ownerDialog; }
bool DataProviderAbstract::isProcessed() const { return m_processed; }
void DataProviderAbstract::setProcessed(bool processed) { m_processed = processed; }

void DataProviderAbstract::setOwnerDialog(QDialog *dialog)
{
    if (dialog == m_ownerDialog)
        return;
    delete m_ownerDialog;
    m_ownerDialog = dialog;
}

void DataProviderAbstract::setSize(int samplesPerSeries, int seriesCount)
{
    const int n = qMax(0, samplesPerSeries);
    const int m = qMax(0, seriesCount);
    if (m == m_series.size()) {
        if (m > 0 && int(m_series[0]->size()) != n) {
            for (dataSeries *series : qAsConst(m_series)) {
                if (series->count() == n && series->yValues())
                    continue;
                series->setYValues(n > 0 ? new double[n]() : nullptr);
                series->setCount(n);
            }
        }
        return;
    }
    deleteSeries();
    for (int i = 0; i < m; ++i) {
        auto *series = new dataSeries;
        series->setYValues(n > 0 ? new double[n]() : nullptr);
        series->setCount(n);
        m_series.append(series);
        m_statistics.append(new TDeviceStatisticsData);
    }
}

dataSeries *DataProviderAbstract::firstSourceSeries() const
{
    if (!m_sources || m_sources->isEmpty() || !m_sources->first())
        return nullptr;
    QVector<dataSeries *> *list = m_sources->first()->seriesList();
    if (!list || list->isEmpty())
        return nullptr;
    return list->first();
}

int DataProviderAbstract::sourceSeriesCount() const
{
    return m_sources->first()->seriesList()->size();
}

void DataProviderAbstract::updateStatistics()
{
    if (m_series.isEmpty() || m_statistics.isEmpty())
        return;
    dataSeries *series = m_series[0];
    // Called right after series 0 was computed anew in place.
    series->markAllWritten();
    computeSeriesStatistics(series->yValues(), series->xValues(), series->count(), m_statistics[0]);
}

void DataProviderAbstract::freeOwnedSources()
{
    if (m_ownsSources)
        delete m_sources;
    m_sources = nullptr;
    m_ownsSources = false;
}

void DataProviderAbstract::deleteSeries()
{
    qDeleteAll(m_series);
    m_series.clear();
    qDeleteAll(m_statistics);
    m_statistics.clear();
}
