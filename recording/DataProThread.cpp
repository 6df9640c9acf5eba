#include "DataProThread.h"

#include "EvaluationWorkspace.h"
#include "LoadedRecordPart.h"
#include "RecordEvaluator.h"
#include "RvdRecordReader.h"
#include "TRecordData.h"

#include <QElapsedTimer>

DataProThread::DataProThread(QObject *parent) : QThread(parent)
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
    m_record = record;
}

void DataProThread::start()
{
    if (m_busy || !m_record)
        return;
    m_busy = true;
    m_path = m_record->filePath;
    m_velocityUnit = qBound(0, m_record->velocityUnit, 2);
    m_velocityFactor = m_record->velocityFactors[m_velocityUnit];
    QThread::start(QThread::InheritPriority);
}

bool DataProThread::loadInto(const QString &path, qint32 velocityUnit, double velocityFactor, LoadedRecordPart &part,
                             QString *error, EvaluationWorkspace *workspace, Timing *timing)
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
            *error = QStringLiteral("not enough memory to read and evaluate the recording");
        return false;
    }
}

bool DataProThread::loadRecording()
{
    m_lastError.clear();
    m_timing = Timing();
    try {
        m_pending = std::make_unique<LoadedRecordPart>();
        if (!m_workspace)
            m_workspace = std::make_unique<EvaluationWorkspace>();
    } catch (const std::bad_alloc &) {
        m_pending.reset();
        m_lastError = QStringLiteral("not enough memory to read the recording");
        return false;
    }
    const bool ok = loadInto(m_path, m_velocityUnit, m_velocityFactor, *m_pending, &m_lastError, m_workspace.get(),
                             &m_timing);
    if (!ok)
        m_pending.reset();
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
    if (correct && m_pending && m_record)
        m_pending->moveInto(*m_record);
    m_pending.reset();
    m_busy = false;
    emit completeRead(correct);
}
