#pragma once

#include "acquisition/RunSavePaths.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QVector>

class TDeviceAbstract;
struct TDeviceWorkMode;

// The one worker that talks to the instruments during a run. The main window
// gives it the device list and starts runs; it arms the instruments, polls
// them, reads their samples into each device's buffer and, at the end, saves
// each record through FileTool (modes 1, 2 and 4) or converts the samples for
// display (3 and 5). Mode 6 loads sources from their files, mode 7 converts
// them again. Progress goes out through statusChange; a report emitted by the
// start operations reaches the caller's thread at once, one emitted by the
// run is queued.
class acqThread : public QThread
{
    Q_OBJECT

public:
    explicit acqThread(QObject *parent = nullptr);
    ~acqThread() override;

    void setDevices(QVector<TDeviceAbstract *> *devices);
    QVector<TDeviceAbstract *> *devices() const { return deviceList; }
    int runMode() const { return acquisitionMode; }

    void startWork(int mode);
    void continueWork(int mode);
    // Asks the run to end and waits for it; at once when no run is active.
    void stop();

    // 0 when no device is in error; -1 (reported as 6) when some are, -2
    // (reported as 7) when all are. The report's text is the status text
    // followed by what failed on each device, where that is known.
    int checkDevices();

    // How long past its record's own duration an instrument may take to
    // deliver it before the run gives it up (see kStallMarginMs).
    void setStallMargin(int milliseconds) { stallMarginMs = qMax(0, milliseconds); }
    // Longer than one vendor command's transport time-out (20 s), so a
    // single slow command that still answers never gives an instrument up,
    // yet short enough that a hung instrument shows within half a minute of
    // the time its record was due.
    static constexpr int kStallMarginMs = 30000;
    bool allComplete() const;
    void freeBuffers();

public slots:
    void acqStartStop(bool checked);

signals:
    void statusChange(int status, QString str, int code);

protected:
    void run() override;

private:
    void acquireRun();
    void readRun();
    void changeRun();

    // Prepares the set-up for a new run: stops the previous one, clears the
    // stop request and every device's status; false without devices.
    bool beginStart(int mode);
    void setUpDevice(TDeviceAbstract *device, TDeviceWorkMode *mode);
    void setUpDevices(bool zeroCal);
    void armDevices();
    void startIfUsable();
    // One polling pass; the number of devices that had nothing to read.
    int pollDevices(bool *reportedAcqing);
    void readFrom(int index, bool *reportedAcqing);
    // Waiting has a bound: a device whose record has not arrived by its
    // deadline is put in error with a reason that names it.
    void startDeadlines();
    void giveUpStalled();
    qint64 recordDurationMs(const TDeviceAbstract *device) const;
    // Keeps why a device went into error (the transport's last failure on
    // this thread, or the given text) for the next reports.
    void noteFailure(TDeviceAbstract *device, const QString &reason = QString());
    static QString instrumentName(const TDeviceAbstract *device);
    QString failureReasons() const;
    void completeRun();
    // False, after reporting it, when the record could not be written.
    bool saveDevice(TDeviceAbstract *device);
    static void stampStart(TDeviceAbstract *device);

    bool stopRequested() const;
    void setStopRequested(bool requested);

    mutable QMutex runMutex;
    bool stopAsked = false;
    QVector<TDeviceAbstract *> *deviceList = nullptr;
    QList<QByteArray> readBuffers;
    int acquisitionMode = 0;
    RunSavePaths savePaths;
    int stallMarginMs = kStallMarginMs;
    QElapsedTimer runClock;
    QVector<qint64> deadlines; // per device, ms on runClock; -1: not yet due
    QHash<const TDeviceAbstract *, QString> reasons; // under runMutex
};
