#pragma once

#include <QThread>
#include <QVector>

class DataProviderAbstract;
class QMutex;

// Runs compute on every provider of a list that is not processed yet, in the
// background, and reports the end or an abort with statusChange:
// (1, "Data process done.", 100) without a list, (1, "Done", 100) at the end
// of the list, (2, "Abort", percent processed) when stopped after a provider.
class dataDspThread : public QThread
{
    Q_OBJECT
public:
    explicit dataDspThread(QObject *parent = nullptr);
    ~dataDspThread() override;

    // The list to process (not owned); null is ignored.
    void setProviders(QVector<DataProviderAbstract *> *providers);
    // Stops a running pass, waits for it, then starts a new one.
    void start();
    // Asks a running pass to end after its current provider and waits for it.
    void stop();
    // Non-null providers of the list that are marked processed.
    int processedCount() const;

signals:
    void statusChange(int status, QString str, int code);

protected:
    void run() override;
    // The first half of stop: asks the pass to end without waiting for it.
    void requestStop() { setStopFlag(true); }

private:
    void setStopFlag(bool stop);

    bool stopFlag = false;
    QMutex *mutex = nullptr;
    QVector<DataProviderAbstract *> *providerList = nullptr;
};
