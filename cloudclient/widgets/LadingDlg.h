#pragma once

#include "DataListPaging.h"
#include "RemoteFileRecord.h"

#include <QDialog>
#include <QList>
#include <QNetworkAccessManager>
#include <QPointer>

namespace Ui {
class LadingDlg;
}
class DownloadManagerDlg;
class QNetworkReply;

// The login window: logs in to the cloud web service, reads every page of
// the user's data list and then runs the remote file list on it.
class LadingDlg : public QDialog
{
    Q_OBJECT
public:
    explicit LadingDlg(QWidget *parent = nullptr);
    ~LadingDlg() override;

    // The value of the first cookie `name` the jar would send to the service.
    QString cookieValue(const QString &name) const;
    const QList<RemoteFileRecord> &recordList() const { return records; }

private slots:
    void on_BtnLand_clicked();
    void replyFinished(QNetworkReply *reply);

private:
    void fitTexts();
    void readLoginPage(const QString &page);
    void readLoginAnswer();
    void readListPage(const QString &page);
    void showRemoteList();
    void get(const QUrl &url);
    void forgetLoginCookie();
    void showFailure(const QString &text);
    QUrl serviceUrl(const QString &path) const;

    Ui::LadingDlg *ui;
    QNetworkAccessManager manager;
    int loginStep = 0;
    QString token;
    QList<RemoteFileRecord> records;
    // Rows of the list left out for names that cannot be saved safely.
    int rowsLeftOut = 0;
    DownloadManagerDlg *downloadDlg;
    QString userName;
    QString password;
    QString savePath;
    bool isChinese;
    DataListPaging paging;
    // The one request of the login conversation in flight; anything else
    // that finishes (a download, a stale answer) is not this step's answer.
    QPointer<QNetworkReply> pendingReply;
};
