#pragma once

#include "acquisition/RunSavePaths.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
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
//
// An instrument that fails during a pass costs the others nothing: they go on
// to the end of the pass and are saved whole; the failed one keeps what it
// read before the failure, saved as a shorter record (zero calibration takes
// its offsets from those samples) or, in the display modes, shown as a
// shorter curve, and the last report before "Done" says who failed, why and
// what of its record was kept, shown or calibrated from. A pass stopped
// before its saves saves nothing; one stopped during them ends them at the
// next file, so each recording is on disk whole or not at all, and
// savedThisPass() names what it left there, passFailures() what failed
// (with a failed instrument's part the stop left unsaved) and
// unsavedByStop() the other records it left unsaved. A
// conversion again never shows a record made of two passes: the curves of
// an instrument whose buffer holds only part of its last pass's record
// (failed, or stopped) are cut to that part.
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
    // True from a stop request until the next start.
    bool stopRequested() const;
    // The recordings the last pass saved, in device order; complete once
    // its thread has ended.
    QStringList savedThisPass() const;
    // What failed in the last pass, as its closing report says it: every
    // instrument in error with why and what of its record was kept, and
    // every record that could not be written; empty when nothing failed.
    // Complete once its thread has ended, also when a stop cut the saves
    // short and the pass reported nothing of its own.
    QString passFailures() const;
    // The instruments, not in error, whose records of the last pass a stop
    // during its saves left unsaved (a failed one's text in passFailures()
    // says what of its record was left); complete once its thread has ended.
    QStringList unsavedByStop() const;
    // After a conversion again: which instruments show only part of a
    // record because a stop cut their pass short, and how much; empty
    // when none does.
    QString conversionNote() const;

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
    void startOnce(int mode);
    // One polling pass; the number of devices that had nothing to read.
    int pollDevices(bool *reportedAcqing);
    void readFrom(int index, bool *reportedAcqing);
    // Reads `length` bytes into the device's record; false when the read failed.
    bool readInto(int index, int length, bool *reportedAcqing);
    // Waiting has a bound: a device whose record has not arrived by its
    // deadline is put in error with a reason that names it, once what it
    // has ready is read.
    void startDeadlines();
    void giveUpStalled(bool *reportedAcqing);
    // Reads the samples a device has ready, in the longest read that is
    // whole frames and safe for its transport; false when that read failed.
    bool readWhatIsReady(int index, bool *reportedAcqing);
    static int shortReadBytes(const TDeviceAbstract *device);
    qint64 recordDurationMs(const TDeviceAbstract *device) const;
    // Asks the device whether it answers; false, with why, when it does not.
    bool passesCheck(TDeviceAbstract *device);
    // Keeps why a device went into error for the next reports: the
    // transport's last failure on this thread when it recorded one (it says
    // more), else what the thread saw.
    void noteFailure(TDeviceAbstract *device, const QString &whatWasSeen);
    static QString failureText(const QString &whatWasSeen);
    void keepReason(TDeviceAbstract *device, const QString &text);
    static QString instrumentName(const TDeviceAbstract *device);
    QString failureReasons() const;
    void completeRun();
    void showRecord(TDeviceAbstract *device);
    // Notes what of each buffer one pass read, for the conversions again:
    // at a pass's end, and when a stop ends it early.
    void rememberWhatThePassRead();
    void rememberWhatTheStoppedPassRead();
    void forgetWhatBuffersHeld();
    static int samplesRead(const TDeviceAbstract *device);
    static QString stoppedCutNote(const TDeviceAbstract *device, int samples);
    void showPartialRecord(TDeviceAbstract *device);
    // Cuts the curves of every channel that is on to their first `samples`.
    static void cutRecord(TDeviceAbstract *device, int samples);
    void keepRecord(TDeviceAbstract *device);
    void keepPartialRecord(TDeviceAbstract *device);
    // A failed device's part: its samples per channel, and those kept of
    // the record the header announces.
    struct PartCount
    {
        int samples = 0;
        int kept = 0;
        int of = 0;
    };
    static PartCount partCount(const TDeviceAbstract *device);
    static bool holdsNoPart(const TDeviceAbstract *device);
    void noteNothingToSave(TDeviceAbstract *device);
    // A stop ended the saves before the device at `first`.
    void noteLeftUnsaved(int first);
    // One frame of every interleaved unit: the least a record is read in.
    static int frameGroupBytes(const TDeviceAbstract *device);
    // The bytes of whole frame groups the device read in this pass.
    static int wholeGroupsRead(const TDeviceAbstract *device);
    // False when the record could not be written; `why` then says why.
    // samplesHeld: see FileTool::setSamplesHeld.
    bool saveDevice(TDeviceAbstract *device, QString *why, int samplesHeld = -1);
    static QString saveFailureText(const QString &path, const QString &why);
    void appendReason(TDeviceAbstract *device, const QString &text);
    void reportPassFailures();
    // The report of the pass's failures and its status (6 or 7); empty
    // when nothing failed.
    QString failureReport(int *status, int *reportCode) const;
    static void stampStart(TDeviceAbstract *device);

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
    QStringList passSaved; // under runMutex
    QStringList passSaveFailures; // under runMutex
    QStringList passUnsaved; // under runMutex
    QString convertNote; // under runMutex
    // The devices whose buffer holds less than one whole record of one
    // pass: the samples per channel that pass read, and whether a stop (not
    // a failure) cut it short. A conversion again cuts their curves to
    // that, so that it never shows a record made of two passes.
    struct PassPart
    {
        int samples = 0;
        bool stopped = false;
    };
    QHash<const TDeviceAbstract *, PassPart> passParts;
};
