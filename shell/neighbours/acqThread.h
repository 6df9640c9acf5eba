#pragma once

#include <QMutex>
#include <QThread>
#include <QVector>

class TDeviceAbstract;

// Stand-in for the acquisition thread until the instrument layer is built:
// it keeps its device list and reports every start as "all devices in error",
// so no run ever starts.
class acqThread : public QThread
{
    Q_OBJECT

public:
    explicit acqThread(QObject *parent = nullptr);

    void setDevices(QVector<TDeviceAbstract *> *devices);
    QVector<TDeviceAbstract *> *devices() const { return m_devices; }
    int startWork(int mode);
    int continueWork(int mode);
    void stop();

signals:
    void statusChange(int status, QString str, int code);

protected:
    void run() override;

private:
    QVector<TDeviceAbstract *> *m_devices = nullptr;
    QMutex m_mutex;
    bool m_stop = false;
};
