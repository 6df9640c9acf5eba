#include "dataDspThread.h"

#include "DataProviderAbstract.h"

#include <QMutex>
#include <QMutexLocker>

dataDspThread::dataDspThread(QObject *parent) : QThread(parent), m_mutex(new QMutex)
{
}

dataDspThread::~dataDspThread()
{
    setStopFlag(true);
    wait();
    delete m_mutex;
}

void dataDspThread::setStopFlag(bool stop)
{
    QMutexLocker lock(m_mutex);
    m_stop = stop;
}

void dataDspThread::setProviders(QVector<DataProviderAbstract *> *providers)
{
    if (providers)
        m_providers = providers;
}

void dataDspThread::start()
{
    stop();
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
    if (!m_providers)
        return 0;
    int count = 0;
    for (const DataProviderAbstract *provider : qAsConst(*m_providers))
        if (provider && provider->isProcessed())
            ++count;
    return count;
}

void dataDspThread::run()
{
    if (!m_providers) {
        emit statusChange(1, tr("Data process done."), 100);
        return;
    }
    const int total = m_providers->size();
    for (int i = 0; i < total; ++i) {
        DataProviderAbstract *provider = m_providers->at(i);
        if (provider && !provider->isProcessed()) {
            provider->compute();
            provider->setProcessed(true);
        }
        bool stopRequested;
        {
            QMutexLocker lock(m_mutex);
            stopRequested = m_stop;
        }
        if (stopRequested) {
            emit statusChange(2, tr("Abort"), processedCount() * 100 / total);
            return;
        }
    }
    emit statusChange(1, tr("Done"), 100);
}
