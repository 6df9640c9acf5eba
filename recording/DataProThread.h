#pragma once

#include <QString>
#include <QThread>

#include <memory>

#include "TranslatableText.h"

class EvaluationWorkspace;
struct LoadedRecordPart;
struct TRecordData;

// Reads the recording named by the shared record in the background,
// calibrates and evaluates it, and reports with completeRead. The read is
// prepared aside; the record takes it over on the GUI thread just before
// completeRead(true) is delivered, so the record always holds one whole
// recording and the GUI never reads arrays while they are rewritten.
class DataProThread : public QThread
{
    Q_OBJECT
public:
    explicit DataProThread(QObject *parent = nullptr);
    ~DataProThread() override;

    void setData(TRecordData *record);
    // Starts a read of the record's current path and velocity unit. Ignored
    // while a read is running or its result has not been taken over yet.
    void start();
    // True from start until completeRead has been delivered.
    bool isBusy() const { return busy; }
    // Why the last read failed (empty after a success), to be said in the
    // language in force whenever it is shown.
    TranslatableText lastError() const { return lastErrorText; }

    // How long the steps of the last read took, in ms (for benchmarks).
    struct Timing
    {
        double readMs = 0.0;
        double evaluateMs = 0.0;
    };
    Timing lastTiming() const { return loadTiming; }

    // Reads and evaluates one file; the same steps the thread runs. Running
    // out of memory anywhere on the way refuses the read with a reason.
    // workspace: work memory kept across reads, or null.
    static bool loadInto(const QString &path, qint32 velocityUnit, double velocityFactor, LoadedRecordPart &part,
        TranslatableText *error = nullptr, EvaluationWorkspace *workspace = nullptr, Timing *timing = nullptr);

signals:
    void completeRead(bool correct);
    // Internal: carries the worker's result to the object's own thread.
    void readFinished(bool correct);

protected:
    void run() override;

private:
    bool loadRecording();
    void takeOverRead(bool correct);

    TRecordData *loadedRecord = nullptr;
    QString recordPath;
    qint32 velocityUnitCode = 0;
    double velocityScale = 1.0;
    std::unique_ptr<LoadedRecordPart> pending;
    std::unique_ptr<EvaluationWorkspace> evaluationWorkspace;
    TranslatableText lastErrorText;
    Timing loadTiming;
    bool busy = false;
};
