#pragma once

#include "DownloadFailure.h"

#include <QDialog>
#include <QQueue>
#include <QUrl>

namespace Ui {
class DownloadManagerDlg;
}
class DownloadWidget;
class QLabel;
class QNetworkAccessManager;
class QPushButton;

// The frameless window with one row per running download and Cancel.
//
// Downloads wait in a queue and start a few at a time, as many as the
// network layer runs side by side for one server: each opens its file only
// when it starts, so thousands of ticked recordings neither hold thousands
// of files open nor make the window lay out thousands of rows.
class DownloadManagerDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kParallelTransfers = 6;

    explicit DownloadManagerDlg(QWidget *parent = nullptr);
    ~DownloadManagerDlg() override;

    // Queues the download of `url` into `folder` under `fileName`; it starts
    // once fewer than kParallelTransfers rows are running.
    void queueDownload(QNetworkAccessManager *manager, const QUrl &url, const QString &fileName, const QString &folder);
    // Adds `row` after the rows already shown; takes it over.
    void addDownloadWidget(DownloadWidget *row);
    int rowCount() const;
    DownloadWidget *row(int index) const;

public slots:
    // A row has ended, whole or failed for good.
    void slotComplete();

    // Shown once every row has ended and some failed.
    QLabel *failureText() const { return failureLabel; }
    QPushButton *goOnButton() const { return goOn; }
    // Names the failed files with their reasons (`failures[i]` is why
    // `failedNames[i]` failed; none given: not known) and, when some of the
    // files are in the save folder (`someArrived`), offers to go on with those.
    void offerDownloadedFiles(const QStringList &failedNames,
        const QList<DownloadFailure> &failures = QList<DownloadFailure>(), bool someArrived = true);

    // Esc and the window manager's close request are ignored.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_BtnCancel_clicked();
    void goOnWithDownloaded();

private:
    struct Waiting
    {
        QNetworkAccessManager *manager;
        QUrl url;
        QString fileName;
        QString folder;
    };
    void startWaiting();

    Ui::DownloadManagerDlg *ui;
    QLabel *waitingLabel;
    QLabel *failureLabel;
    QPushButton *goOn;
    QQueue<Waiting> waiting;
    int running = 0;
};
