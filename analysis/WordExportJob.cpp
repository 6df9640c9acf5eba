/*
 * Runs WordEngine::writeDocument on a one-off thread per run. The worker fills a shared Outcome,
 * and the queued finished signal lets takeResult join and delete the thread, copy the outcome and
 * emit finished. A non-null worker marks a run in progress.
 */
#include "WordExportJob.h"

#include "platform/BrantelPlatform.h"
#include "platform/DocumentConverter.h"

#include <QThread>

WordExportJob::WordExportJob(QObject *parent)
    : QObject(parent)
    , converter(&BrantelPlatform::documentConverter())
{
}

WordExportJob::~WordExportJob()
{
    if (worker) {
        worker->wait();
        delete worker;
    }
}

bool WordExportJob::isRunning() const
{
    return worker != nullptr;
}

bool WordExportJob::start(const QByteArray &odf, const QString &fileName)
{
    if (worker)
        return false;
    targetName = fileName;
    // Shared, so the outcome lives as long as whichever of job and thread holds it longer.
    auto outcome = std::make_shared<WordEngine::Outcome>();
    result = outcome;
    DocumentConverter *used = converter;
    worker = QThread::create(
        [odf, fileName, used, outcome] { *outcome = WordEngine::writeDocument(odf, fileName, used); });
    // finished is emitted by the worker thread; the queued connection brings
    // the result back to this object's thread.
    connect(worker, &QThread::finished, this, &WordExportJob::takeResult, Qt::QueuedConnection);
    worker->start();
    return true;
}

void WordExportJob::takeResult()
{
    // QThread emits finished just before its thread ends, so the thread is joined here before it
    // is deleted.
    worker->wait();
    delete worker;
    worker = nullptr;
    lastOutcome = *result;
    emit finished();
}
