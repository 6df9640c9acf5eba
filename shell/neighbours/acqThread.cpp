/*
 * Keeps a device list and answers every start or continue with status 7 and -2, so callers see a
 * refused start.
 */
#include "acqThread.h"

#include <QMutexLocker>

acqThread::acqThread(QObject *parent)
    : QThread(parent)
{
}

void acqThread::setDevices(QVector<TDeviceAbstract *> *devices)
{
    // A null list leaves the current one in place.
    if (devices != nullptr)
        m_devices = devices;
}

int acqThread::startWork(int mode)
{
    Q_UNUSED(mode);
    emit statusChange(7, tr("No instrument driver in this build."), 0);
    return -2;
}

int acqThread::continueWork(int mode)
{
    return startWork(mode);
}

void acqThread::stop()
{
    {
        QMutexLocker lock(&m_mutex);
        m_stop = true;
    }
    // The flag is set under the lock first; wait() then returns at once when the thread was never
    // started.
    wait();
}

void acqThread::run()
{
}
