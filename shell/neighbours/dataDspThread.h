#ifndef DATADSPTHREAD_H
#define DATADSPTHREAD_H

#include <QThread>
#include <QVector>

class DataProviderAbstract;

// Stand-in for the processing thread: keeps its provider list and computes
// nothing when run.
class dataDspThread : public QThread
{
    Q_OBJECT

public:
    explicit dataDspThread(QObject *parent = nullptr);

    void setProviders(QVector<DataProviderAbstract *> *providers) { m_providers = providers; }

signals:
    void statusChange(int status, QString str, int code);

protected:
    void run() override;

private:
    QVector<DataProviderAbstract *> *m_providers = nullptr;
};

#endif
