#pragma once

#include "DownloadFailure.h"
#include "DownloadProgress.h"

#include <QFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// Streams one recording from the file server into the save folder.
//
// The bytes go to a temporary ".part" file next to the final name, which is
// given to the file only once the transfer has ended without error, with
// every byte the server announced, and the bytes make a recording that holds
// every sample its own header counts, so a file under the final name is
// always a whole recording. A failed
// transfer starts again from empty after a pause, a bounded number of times;
// after the last attempt the transfer reports failure with the reason of
// that attempt: the server's error status, the network's error, a length
// that does not match, a body that is no recording. A file that cannot be
// written (a full disk, a read-only folder) fails at once, with the
// system's reason: the folder will not take the next attempt either.
class DownloadTransfer : public QObject
{
    Q_OBJECT
public:
    struct RetryPolicy
    {
        int maxRestarts = 3;
        int pauseMs = 2000;
    };
    static void setRetryPolicy(const RetryPolicy &policy);
    static RetryPolicy retryPolicy();

    // Takes over `reply`. A `fileName` that is not a plain name (a folder
    // part, a line break; see isPlainFileName) fails at once, unwritten.
    DownloadTransfer(QNetworkReply *reply, const QString &fileName, const QString &folder, QObject *parent = nullptr);
    ~DownloadTransfer() override;

    QString filePath() const { return finalPath; }
    QString partPath() const { return file.fileName(); }
    bool hasFailed() const { return failedForGood; }
    // Why the transfer failed for good; Kind::None while it has not.
    DownloadFailure failure() const { return failedForGood ? lastFailure : DownloadFailure(); }

    // Stops the transfer for good and removes its temporary file.
    void cancel();

signals:
    void progressChanged(int percent);
    void completed();
    void failed();

private slots:
    void httpReadyRead();
    void httpDownloadProgress(qint64 nReceived, qint64 nSum);
    void httpfinished();
    void restart();

private:
    bool openPartFile();
    bool writeAll(const QByteArray &bytes);
    void watch(QNetworkReply *newReply);
    void releaseReply();
    void discardPartFile();
    DownloadFailure attemptFailure() const;
    DownloadFailure contentFailure() const;
    void giveUp();
    void noteWriteFailure();

    QPointer<QNetworkReply> reply;
    QFile file;
    QString finalPath;
    DownloadProgress progress;
    qint64 bytesWritten = 0;
    int restarts = 0;
    bool writeFailed = false;
    DownloadFailure lastFailure;
    bool failedForGood = false;
    QTimer *restartTimer = nullptr;
    QUrl pendingAddress;
    QPointer<QNetworkAccessManager> pendingManager;
};
