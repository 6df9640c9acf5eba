/*
 * Computes, on the worker thread, each provider of the list not yet processed, checking a
 * mutex-guarded stop flag after each one so that stop can end a pass between providers.
 */
#include "dataDspThread.h"

#include "DataProviderAbstract.h"

#include <QMutex>
#include <QMutexLocker>

dataDspThread::dataDspThread(QObject *parent)
    : QThread(parent)
    , mutex(new QMutex)
{
}

dataDspThread::~dataDspThread()
{
    setStopFlag(true);
    wait();
    // Deleted only after wait, so run never locks a freed mutex.
    delete mutex;
}

void dataDspThread::setStopFlag(bool stop)
{
    QMutexLocker lock(mutex);
    stopFlag = stop;
}

void dataDspThread::setProviders(QVector<DataProviderAbstract *> *providers)
{
    if (providers)
        providerList = providers;
}

void dataDspThread::start()
{
    stop();
    // Cleared only after the old pass has ended; otherwise the new pass would abort after its
    // first provider.
    setStopFlag(false);
    QThread::start(QThread::InheritPriority);
}

void dataDspThread::stop()
{
    requestStop();
    wait();
}

int dataDspThread::processedCount() const
{
    if (!providerList)
        return 0;
    int count = 0;
    for (const DataProviderAbstract *provider : qAsConst(*providerList))
        if (provider && provider->isProcessed())
            ++count;
    return count;
}

void dataDspThread::run()
{
    if (!providerList) {
        emit statusChange(1, tr("Data process done."), 100);
        return;
    }
    const int total = providerList->size();
    for (int i = 0; i < total; ++i) {
        DataProviderAbstract *provider = providerList->at(i);
        if (provider && !provider->isProcessed()) {
            provider->compute();
            provider->setProcessed(true);
        }
        bool stopRequested;
        {
            QMutexLocker lock(mutex);
            stopRequested = stopFlag;
        }
        if (stopRequested) {
            // The percentage of the whole list marked processed, e.g. 3 of 8 gives 37; a flag set
            // during the last provider still reports an abort.
            emit statusChange(2, tr("Abort"), processedCount() * 100 / total);
            return;
        }
    }
    emit statusChange(1, tr("Done"), 100);
}
