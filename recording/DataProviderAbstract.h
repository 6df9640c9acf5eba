#pragma once

#include <QString>
#include <QVector>

class QDialog;
class dataSeries;
class TDeviceStatisticsData;

// The processed data of one channel: curve series with one statistics record
// each, a name and unit texts. Providers can be chained: a provider may
// compute its series from those of its source providers.
class DataProviderAbstract
{
public:
    DataProviderAbstract() = default;
    virtual ~DataProviderAbstract();
    DataProviderAbstract(const DataProviderAbstract &) = delete;
    DataProviderAbstract &operator=(const DataProviderAbstract &) = delete;

    // Uses the caller's list (not owned). Null is ignored.
    virtual void setSources(QVector<DataProviderAbstract *> *sources);
    // Makes an owned one-element list. Null is ignored.
    virtual void setSource(DataProviderAbstract *source);
    virtual void setXValues(double *x, int seriesIndex);
    virtual QVector<dataSeries *> *seriesList();
    virtual void setXUnit(const QString &unit);
    virtual QString xUnit() const;
    virtual void setYUnit(const QString &unit);
    virtual QString yUnit() const;
    virtual void setName(const QString &name);
    virtual QString name() const;
    virtual QDialog *ownerDialog() const;
    virtual void reserved13() { }
    virtual void reserved14() { }
    virtual bool isProcessed() const;
    virtual void setProcessed(bool processed);
    virtual int compute() = 0;
    virtual void setSize(int samplesPerSeries, int seriesCount);
    // Cuts the first series to its first `samples` values (fewer when it
    // holds fewer) without moving or freeing them, so a view that shows the
    // series stays valid, and computes its statistics over them at the x
    // values given (the sample indices without); with none left they are cleared.
    void keepLeadingSamples(int samples, const double *x);

    QVector<TDeviceStatisticsData *> *statisticsList() { return &statistics; }
    QVector<DataProviderAbstract *> *sources() const { return sourceList; }
    // The dialog is a plain marker some creators attach; the provider owns it.
    void setOwnerDialog(QDialog *dialog);

protected:
    // The first series of the first source, or null when there is none.
    dataSeries *firstSourceSeries() const;
    int sourceSeriesCount() const;
    void updateStatistics();

    QVector<DataProviderAbstract *> *sourceList = nullptr;
    QVector<dataSeries *> producedSeries;
    QVector<TDeviceStatisticsData *> statistics;
    QString providerName;
    QDialog *ownedDialog = nullptr;
    bool processingDone = false;
    QString xUnitName;
    QString yUnitName;
    bool ownsSources = false;

private:
    void freeOwnedSources();
    void deleteSeries();
};
