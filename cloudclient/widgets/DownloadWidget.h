#pragma once

#include "DownloadFailure.h"

#include <QProgressBar>
#include <QWidget>

class DownloadTransfer;
class QLabel;
class QNetworkReply;

// One row of the download window: the file name and a progress bar over the
// transfer that fetches it. A row that failed says why under the name, in
// place of the bar.
class DownloadWidget : public QWidget
{
    Q_OBJECT
public:
    DownloadWidget(QNetworkReply *reply, const QString &fileName, const QString &folder, QWidget *parent = nullptr);

    QString filePath() const;
    QString fileName() const;
    int progressValue() const { return progressBar.value(); }
    bool hasFailed() const;
    // Why the transfer failed for good; Kind::None while it has not.
    DownloadFailure failure() const;
    // Stops the transfer for good and removes its partly written file.
    void cancelDownload();

signals:
    // The recording has arrived whole under its final name.
    void complete();
    // The transfer has failed for good; the row stays to show it.
    void failed();

private slots:
    void onCompleted();
    void onFailed();

private:
    QString name;
    QLabel *nameLabel;
    QProgressBar progressBar;
    QLabel *failureLabel;
    DownloadTransfer *transfer;
};
