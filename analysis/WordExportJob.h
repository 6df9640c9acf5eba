#pragma once
// One word-processor export run off the GUI thread: LibreOffice takes many
// seconds to convert, and the window must keep painting and answering
// meanwhile. The job writes the OpenDocument text it is given under the
// chosen name (converted for .doc and .docx) and reports once, on the thread
// that started it.

#include "WordEngine.h"

#include <QObject>
#include <QString>

#include <memory>

class DocumentConverter;
class QThread;

class WordExportJob : public QObject
{
    Q_OBJECT

public:
    // Converts through the platform's converter installed now, which must
    // outlive the job and be usable from another thread.
    explicit WordExportJob(QObject *parent = nullptr);
    // Waits for a conversion still running: its files must not be pulled
    // away under it.
    ~WordExportJob() override;

    // Starts writing odf under fileName; false when a run is still going.
    bool start(const QByteArray &odf, const QString &fileName);
    bool isRunning() const;
    QString fileName() const { return targetName; }
    // The last run's outcome: failure None when the file was written.
    WordEngine::Outcome outcome() const { return lastOutcome; }

signals:
    // The run has ended; its outcome is ready.
    void finished();

private:
    void takeResult();

    DocumentConverter *converter;
    QThread *worker = nullptr;
    // Written by the worker only, read after it has finished.
    std::shared_ptr<WordEngine::Outcome> result;
    QString targetName;
    WordEngine::Outcome lastOutcome;
};
