#include "DownloadTransfer.h"

#include "DownloadedRecording.h"
#include "SafeFileName.h"

#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {
DownloadTransfer::RetryPolicy &policy()
{
    static DownloadTransfer::RetryPolicy p;
    return p;
}

// Enough names for several rows of one name side by side; beyond that the
// folder is full of someone else's leftovers and the row fails.
constexpr int kMaxPartNames = 100;
} // namespace

void DownloadTransfer::setRetryPolicy(const RetryPolicy &p)
{
    policy() = p;
}
DownloadTransfer::RetryPolicy DownloadTransfer::retryPolicy()
{
    return policy();
}

DownloadTransfer::DownloadTransfer(
    QNetworkReply *reply, const QString &fileName, const QString &folder, QObject *parent)
    : QObject(parent)
    , reply(reply)
    , finalPath(folder + QLatin1Char('/') + fileName)
{
    restartTimer = new QTimer(this);
    restartTimer->setSingleShot(true);
    connect(restartTimer, &QTimer::timeout, this, &DownloadTransfer::restart);

    // The remote list leaves such names out; one that comes all the same
    // is refused here, before anything is written under it.
    if (!isPlainFileName(fileName)) {
        lastFailure = DownloadFailure::refusedName();
    } else if (openPartFile()) {
        watch(reply);
        return;
    }
    // Nothing is written, and the row shows the failure once control is
    // back in the event loop, after its owner has connected to it.
    if (reply)
        reply->abort();
    releaseReply();
    QTimer::singleShot(0, this, &DownloadTransfer::giveUp);
}

DownloadTransfer::~DownloadTransfer()
{
    // A transfer destroyed before it completed leaves nothing behind.
    if (reply) {
        reply->disconnect(this);
        reply->abort();
    }
    releaseReply();
    discardPartFile();
}

bool DownloadTransfer::openPartFile()
{
    for (int i = 0; i < kMaxPartNames; ++i) {
        const QString suffix = i == 0 ? QStringLiteral(".part") : QStringLiteral(".%1.part").arg(i);
        file.setFileName(finalPath + suffix);
        // NewOnly: never truncate a file this transfer did not create.
        // Unbuffered: each write reaches the disk at once, so that the disk's
        // refusal is that write's, with the system's reason (writeAll).
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            bytesWritten = 0;
            writeFailed = false;
            return true;
        }
        // Only a name in use is worth another try.
        if (!QFileInfo::exists(file.fileName()))
            break;
    }
    lastFailure = DownloadFailure::notWritten(file.errorString());
    file.setFileName(QString());
    return false;
}

void DownloadTransfer::watch(QNetworkReply *newReply)
{
    reply = newReply;
    connect(reply, &QNetworkReply::readyRead, this, &DownloadTransfer::httpReadyRead);
    connect(reply, &QNetworkReply::downloadProgress, this, &DownloadTransfer::httpDownloadProgress);
    connect(reply, &QNetworkReply::finished, this, &DownloadTransfer::httpfinished);
}

void DownloadTransfer::releaseReply()
{
    if (reply) {
        reply->disconnect(this);
        reply->deleteLater();
    }
    reply = nullptr;
}

void DownloadTransfer::discardPartFile()
{
    if (file.fileName().isEmpty())
        return;
    file.close();
    file.remove();
    file.setFileName(QString());
}

void DownloadTransfer::httpReadyRead()
{
    // After a failed write the reply has been aborted, which closes it:
    // there is nothing more to read, and nowhere to put it.
    if (!reply || !reply->isOpen() || !file.isOpen() || writeFailed)
        return;
    const QByteArray bytes = reply->readAll();
    if (!writeAll(bytes)) {
        // A full disk: this attempt cannot succeed.
        noteWriteFailure();
        reply->abort();
        return;
    }
    bytesWritten += bytes.size();
}

// A write the disk takes only in part (it filled up during the write)
// returns fewer bytes and no reason; the rest is asked for again, and the
// disk's refusal of that says why.
bool DownloadTransfer::writeAll(const QByteArray &bytes)
{
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

void DownloadTransfer::httpDownloadProgress(qint64 nReceived, qint64 nSum)
{
    // An error page is not the recording: its bytes are no progress.
    const QVariant status = reply ? reply->attribute(QNetworkRequest::HttpStatusCodeAttribute) : QVariant();
    if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299))
        return;
    const int value = progress.update(nReceived, nSum);
    if (value >= 0)
        emit progressChanged(value);
}

// Why this attempt did not bring the recording; Kind::None when it did.
DownloadFailure DownloadTransfer::attemptFailure() const
{
    if (writeFailed)
        return lastFailure;
    // Redirects are not followed, so anything but a success status is not
    // the recording.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299))
        return DownloadFailure::httpStatus(
            status.toInt(), reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    // A connection that breaks off inside the body is told by its length
    // rather than by the network's words for the break.
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    if (status.isValid() && announced.isValid() && announced.toLongLong() != bytesWritten)
        return DownloadFailure::wrongLength(bytesWritten, announced.toLongLong());
    if (reply->error() != QNetworkReply::NoError)
        return DownloadFailure::network(reply->error(), reply->errorString());
    // No status and no error: the answer did not come from an HTTP server
    // (a data: or file: address, say), and nothing vouches for its bytes.
    if (!status.isValid())
        return DownloadFailure::notHttp();
    return contentFailure();
}

// A server's length can be wrong or missing, and an error page can come
// with a success status: what arrived must be a recording that holds every
// sample its own header counts, whatever the server said.
DownloadFailure DownloadTransfer::contentFailure() const
{
    if (bytesWritten == 0)
        return DownloadFailure::noData();
    QFile written(file.fileName());
    switch (DownloadedRecording::judge(written)) {
    case DownloadedRecording::Verdict::Whole:
        return DownloadFailure();
    case DownloadedRecording::Verdict::NotRecording:
        if (reply->header(QNetworkRequest::ContentTypeHeader)
                .toString()
                .startsWith(QLatin1String("text/html"), Qt::CaseInsensitive))
            return DownloadFailure::webPage();
        return DownloadFailure::notRecording();
    case DownloadedRecording::Verdict::Incomplete:
        break;
    }
    return DownloadFailure::incompleteRecording(bytesWritten);
}

void DownloadTransfer::httpfinished()
{
    if (!reply)
        return;
    httpReadyRead(); // whatever is still buffered
    DownloadFailure failure = attemptFailure();
    QNetworkAccessManager *manager = reply->manager();
    const QUrl address = reply->url();

    if (!failure.isFailure() && !file.flush()) {
        noteWriteFailure();
        failure = lastFailure;
    }
    if (!failure.isFailure()) {
        file.close();
        releaseReply();
        // rename() refuses an existing target, so a file that appeared under
        // the final name meanwhile is not overwritten.
        if (file.rename(finalPath)) {
            file.setFileName(QString());
            emit completed();
            return;
        }
        lastFailure = DownloadFailure::notWritten(file.errorString());
        discardPartFile();
        giveUp();
        return;
    }

    lastFailure = failure;
    discardPartFile();
    releaseReply();
    if (writeFailed || restarts >= policy().maxRestarts || !manager) {
        giveUp();
        return;
    }
    ++restarts;
    pendingAddress = address;
    pendingManager = manager;
    restartTimer->start(policy().pauseMs);
}

void DownloadTransfer::restart()
{
    if (!pendingManager || !openPartFile()) {
        giveUp();
        return;
    }
    // The new attempt starts from empty, and so does its bar.
    progress = DownloadProgress();
    emit progressChanged(0);
    watch(pendingManager->get(QNetworkRequest(pendingAddress)));
}

void DownloadTransfer::noteWriteFailure()
{
    writeFailed = true;
    lastFailure = DownloadFailure::notWritten(file.errorString());
}

// Every road here has set lastFailure: the attempt's failure, the refused
// name or the file that could not be written.
void DownloadTransfer::giveUp()
{
    failedForGood = true;
    emit failed();
}

void DownloadTransfer::cancel()
{
    restartTimer->stop();
    if (reply) {
        reply->disconnect(this);
        reply->abort();
    }
    releaseReply();
    discardPartFile();
}
