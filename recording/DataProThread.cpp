/*
 * Runs a record read on the worker thread and hands the result to the GUI thread. start copies the
 * path and velocity settings from the record. run calls loadRecording, which fills a fresh pending
 * part through loadInto. The queued readFinished then brings takeOverRead, which moves a
 * successful part into the record, clears busy and emits completeRead.
 */
#include "DataProThread.h"

#include "EvaluationWorkspace.h"
#include "LoadedRecordPart.h"
#include "RecordEvaluator.h"
#include "RvdRecordReader.h"
#include "TRecordData.h"

#include <QElapsedTimer>

DataProThread::DataProThread(QObject *parent)
    : QThread(parent)
{
    // Queued to this object's thread (the GUI thread), where the record lives.
    connect(this, &DataProThread::readFinished, this, &DataProThread::takeOverRead, Qt::QueuedConnection);
}

DataProThread::~DataProThread()
{
    // A running read must end before the thread object goes.
    wait();
}

void DataProThread::setData(TRecordData *record)
{
    loadedRecord = record;
}

void DataProThread::start()
{
    if (busy || !loadedRecord)
        return;
    busy = true;
    recordPath = loadedRecord->filePath;
    // Clamping to 0..2 keeps the index into velocityFactors at one of three positions; the worker
    // then reads only these copies, never the record.
    velocityUnitCode = qBound(0, loadedRecord->velocityUnit, 2);
    velocityScale = loadedRecord->velocityFactors[velocityUnitCode];
    QThread::start(QThread::InheritPriority);
}

bool DataProThread::loadInto(const QString &path, qint32 velocityUnit, double velocityFactor, LoadedRecordPart &part,
    TranslatableText *error, EvaluationWorkspace *workspace, Timing *timing)
{
    try {
        QElapsedTimer clock;
        clock.start();
        if (!RvdRecordReader::read(path, velocityUnit, velocityFactor, part, error))
            return false;
        if (timing)
            timing->readMs = clock.nsecsElapsed() / 1e6;
        clock.restart();
        RecordEvaluator(part, workspace).evaluate();
        if (timing)
            timing->evaluateMs = clock.nsecsElapsed() / 1e6;
        return true;
    } catch (const std::bad_alloc &) {
        if (error)
            *error = TranslatableText(
                "DataProThread", QT_TRANSLATE_NOOP("DataProThread", "内存不足，无法读取并计算该记录"));
        return false;
    }
}

bool DataProThread::loadRecording()
{
    lastErrorText = TranslatableText();
    loadTiming = Timing();
    try {
        // The workspace is made once and kept, so later reads reuse its memory; failing to
        // allocate either gives the short out-of-memory reason.
        pending = std::make_unique<LoadedRecordPart>();
        if (!evaluationWorkspace)
            evaluationWorkspace = std::make_unique<EvaluationWorkspace>();
    } catch (const std::bad_alloc &) {
        pending.reset();
        lastErrorText
            = TranslatableText("DataProThread", QT_TRANSLATE_NOOP("DataProThread", "内存不足，无法读取该记录"));
        return false;
    }
    const bool ok = loadInto(
        recordPath, velocityUnitCode, velocityScale, *pending, &lastErrorText, evaluationWorkspace.get(), &loadTiming);
    if (!ok)
        pending.reset();
    return ok;
}

void DataProThread::run()
{
    emit readFinished(loadRecording());
}

void DataProThread::takeOverRead(bool correct)
{
    // The worker has finished its run by the time this queued call arrives.
    wait();
    // A failed read leaves the record as it was.
    if (correct && pending && loadedRecord)
        pending->moveInto(*loadedRecord);
    pending.reset();
    // busy is cleared before completeRead, so a handler of that signal can start the next read.
    busy = false;
    emit completeRead(correct);
}
