/*
 * Runs the login as a chain of requests on one network manager: fetch the login page for its
 * token, post the credentials, check the login cookie, then fetch the data list page by page until
 * the paging judge calls a page the last. loginStep says which answer the next finished reply
 * belongs to, and pendingReply holds the one request in flight. Records and the count of left-out
 * rows build up over all pages and are handed to FileInfoDlg, which runs modally; if it is not
 * accepted, the process ends.
 */
#include "LadingDlg.h"

#include "ui_tarvex_LadingDlg.h"

#include "ClientPlatform.h"
#include "CloudSettings.h"
#include "DataListScraper.h"
#include "DownloadManagerDlg.h"
#include "FileInfoDlg.h"
#include "HandOffFile.h"
#include "LoginForm.h"
#include "PasswordStore.h"
#include "ProcessEnder.h"
#include "TarvexLanguage.h"
#include "TarvexTexts.h"

#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {
// The order matters: replyFinished treats every step from DownloadStep up as the end of the
// conversation.
enum Step { LoginPageStep = 0, LoginAnswerStep = 1, ListPageStep = 2, DownloadStep = 3 };

const QString kLoginPath = QStringLiteral("/auth/login");
const QString kListPath = QStringLiteral("/data/data-list-page");
const QString kLoginCookie = QStringLiteral("remember_token");
constexpr int kMinLoginCookieLength = 5;
} // namespace

// downloadDlg is owned here and deleted in the destructor; paging is anchored at the service
// origin.
LadingDlg::LadingDlg(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::LadingDlg)
    , downloadDlg(new DownloadManagerDlg)
    , isChinese(kTarvexIsChinese)
    , paging(QUrl(CloudSettings::serviceOrigin()))
{
    ui->setupUi(this);
    setWindowFlags(Qt::WindowCloseButtonHint);
    // The jar keeps the cookies between the requests of the conversation; cookieValue and
    // forgetLoginCookie both read this jar.
    manager.setCookieJar(new QNetworkCookieJar(this));
    connect(&manager, &QNetworkAccessManager::finished, this, &LadingDlg::replyFinished);

    userName = HandOffFile::readUserName();
    ui->lineEdit_name->setText(userName);
    if (!userName.isEmpty()) {
        const QString remembered = userName;
        // The recalled password is filled in only while the password field is still empty and the
        // name field still holds the same name, so anything the user typed in the meantime is not
        // replaced.
        ClientPlatform::passwordStore().recall(remembered, this, [this, remembered](const QString &pw) {
            if (ui->lineEdit_password->text().isEmpty() && ui->lineEdit_name->text().trimmed() == remembered) {
                password = pw;
                ui->lineEdit_password->setText(pw);
            }
        });
    }

    if (!isChinese) {
        ui->label->setText(QStringLiteral("Identity"));
        ui->label_2->setText(QStringLiteral("PassWord"));
        ui->BtnLand->setText(QStringLiteral("Login"));
    }
    fitTexts();
}

// The form's fixed places were drawn for one font: the labels grow to their
// texts, and the status line takes the dialog's width and wraps.
void LadingDlg::fitTexts()
{
    // Labels only grow: the larger of the drawn size and the size hint is kept on each axis.
    for (QLabel *label : { ui->label, ui->label_2 }) {
        const QSize needed = label->sizeHint();
        label->resize(qMax(label->width(), needed.width()), qMax(label->height(), needed.height()));
    }
    ui->stipLab->setWordWrap(true);
    ui->stipLab->setAlignment(Qt::AlignCenter);
    const int margin = 10;
    const int top = ui->lineEdit_password->geometry().bottom() + 6;
    // The status line spans from 6 pixels below the password field to 2 pixels above the login
    // button, with 10-pixel margins; a 300-pixel-wide dialog gives it a width of 280.
    ui->stipLab->setGeometry(margin, top, width() - 2 * margin, ui->BtnLand->y() - top - 2);
}

LadingDlg::~LadingDlg()
{
    delete downloadDlg;
    delete ui;
}

QUrl LadingDlg::serviceUrl(const QString &path) const
{
    return QUrl(CloudSettings::serviceOrigin() + path);
}

QString LadingDlg::cookieValue(const QString &name) const
{
    const QList<QNetworkCookie> cookies = manager.cookieJar()->cookiesForUrl(serviceUrl(QStringLiteral("/")));
    for (const QNetworkCookie &cookie : cookies) {
        if (cookie.name() == name.toUtf8())
            return QString::fromUtf8(cookie.value());
    }
    return QString();
}

void LadingDlg::on_BtnLand_clicked()
{
    userName = ui->lineEdit_name->text().trimmed();
    password = ui->lineEdit_password->text().trimmed();
    savePath = HandOffFile::rewriteOnLogin(userName);
    if (!userName.isEmpty() && !password.isEmpty())
        ClientPlatform::passwordStore().remember(userName, password);

    // Each click starts over from the login page with an empty record list and count, so a second
    // attempt does not add to the first attempt's list.
    loginStep = LoginPageStep;
    records.clear();
    rowsLeftOut = 0;
    forgetLoginCookie();
    get(serviceUrl(kLoginPath));

    ui->BtnLand->setEnabled(false);
    ui->stipLab->setText(TarvexTexts::connecting(isChinese));
}

void LadingDlg::forgetLoginCookie()
{
    // A cookie left by an earlier attempt must not make a wrong password
    // look like a login.
    QNetworkCookieJar *jar = manager.cookieJar();
    for (const QNetworkCookie &cookie : jar->cookiesForUrl(serviceUrl(QStringLiteral("/")))) {
        if (cookie.name() == kLoginCookie.toUtf8())
            jar->deleteCookie(cookie);
    }
}

void LadingDlg::get(const QUrl &url)
{
    pendingReply = manager.get(QNetworkRequest(url));
}

void LadingDlg::showFailure(const QString &text)
{
    ui->stipLab->setText(text);
    ui->BtnLand->setEnabled(true);
}

void LadingDlg::replyFinished(QNetworkReply *reply)
{
    // The downloads share this manager's finished signal, so replies after the list is read, or
    // replies that are not the awaited request, are left alone.
    if (loginStep >= DownloadStep || reply != pendingReply)
        return; // the downloads' replies belong to their rows
    pendingReply = nullptr;
    // deleteLater, not delete, because the body and error are still read below.
    reply->deleteLater();

    const QString body = QString::fromUtf8(reply->readAll());
    // On any network error, showFailure re-enables the button and the step is left as it is; the
    // next click resets it.
    if (reply->error() != QNetworkReply::NoError) {
        showFailure(TarvexTexts::communicationError(isChinese));
        return;
    }
    switch (loginStep) {
    case LoginPageStep:
        readLoginPage(body);
        break;
    case LoginAnswerStep:
        readLoginAnswer();
        break;
    case ListPageStep:
        readListPage(body);
        break;
    default:
        break;
    }
}

void LadingDlg::readLoginPage(const QString &page)
{
    // The token scraped from the login page goes into the posted form; a page without one ends the
    // attempt.
    if (!DataListScraper::scrapeToken(page, &token)) {
        showFailure(TarvexTexts::communicationError(isChinese));
        return;
    }
    const QByteArray body = loginFormBody(userName, password, token);
    QNetworkRequest request(serviceUrl(kLoginPath));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    loginStep = LoginAnswerStep;
    pendingReply = manager.post(request, body);
}

void LadingDlg::readLoginAnswer()
{
    // token is reused to hold the login cookie's value; a missing cookie gives an empty string,
    // length 0, which is under the 5-character minimum and counts as a wrong login.
    token = cookieValue(kLoginCookie);
    if (token.size() < kMinLoginCookieLength) {
        showFailure(TarvexTexts::wrongLogin(isChinese));
        return;
    }
    loginStep = ListPageStep;
    const QUrl firstPage = serviceUrl(kListPath);
    // The first page is given to paging so that the later next links can be judged against it.
    paging.start(firstPage);
    get(firstPage);
}

void LadingDlg::readListPage(const QString &page)
{
    const DataListScraper::Page scraped
        = DataListScraper::scrapePage(page, CloudSettings::fileServerHost(), CloudSettings::fileServerPort());
    if (!scraped.readable) {
        showFailure(TarvexTexts::communicationError(isChinese));
        return;
    }
    // Each page's records are appended in page order, and its refused rows add to the left-out
    // count.
    records += scraped.records;
    rowsLeftOut += scraped.refusedRows;

    QUrl next;
    // Follow fetches the next page under the same step; LastPage moves to DownloadStep and shows
    // the list; Refused ends the attempt as a communication error.
    switch (paging.judge(scraped.nextLink, &next)) {
    case DataListPaging::Step::LastPage:
        loginStep = DownloadStep;
        showRemoteList();
        break;
    case DataListPaging::Step::Follow:
        get(next);
        break;
    case DataListPaging::Step::Refused:
        showFailure(TarvexTexts::communicationError(isChinese));
        break;
    }
}

void LadingDlg::showRemoteList()
{
    // The login window hides while the list runs modally; exec returns only when the list closes,
    // and any result other than Accepted ends the process with code 1.
    hide();
    FileInfoDlg dlg(&records, downloadDlg, &manager, savePath);
    dlg.setRowsLeftOut(rowsLeftOut);
    if (dlg.exec() != QDialog::Accepted)
        ClientPlatform::processEnder().endProcess(1);
}
