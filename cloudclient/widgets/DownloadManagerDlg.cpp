#include "DownloadManagerDlg.h"

#include "ui_tarvex_DownloadManagerDlg.h"

#include "ClientPlatform.h"
#include "DownloadWidget.h"
#include "FailureSentence.h"
#include "HandOffFile.h"
#include "ProcessEnder.h"
#include "TarvexLanguage.h"
#include "TarvexTexts.h"
#include "WarningNotice.h"

#include <QCloseEvent>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPushButton>

DownloadManagerDlg::DownloadManagerDlg(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DownloadManagerDlg)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    if (!kTarvexIsChinese)
        ui->BtnCancel->setText(QStringLiteral("Cancel"));

    // Below the rows, so that both are read without scrolling.
    waitingLabel = new QLabel(this);
    waitingLabel->setObjectName(QStringLiteral("waitingLabel"));
    waitingLabel->hide();
    ui->verticalLayout_2->insertWidget(1, waitingLabel);
    failureLabel = new QLabel(this);
    failureLabel->setObjectName(QStringLiteral("failureLabel"));
    failureLabel->setWordWrap(true);
    // File names are text, never markup.
    failureLabel->setTextFormat(Qt::PlainText);
    failureLabel->hide();
    ui->verticalLayout_2->insertWidget(2, failureLabel);
    ui->verticalLayout_2->setStretch(0, 10);
    ui->verticalLayout_2->setStretch(1, 0);
    ui->verticalLayout_2->setStretch(2, 0);
    ui->verticalLayout_2->setStretch(3, 1);
    goOn = new QPushButton(TarvexTexts::goOnWithDownloaded(kTarvexIsChinese), this);
    goOn->setObjectName(QStringLiteral("BtnGoOn"));
    goOn->hide();
    ui->horizontalLayout->insertWidget(1, goOn);
    connect(goOn, &QPushButton::clicked, this, &DownloadManagerDlg::goOnWithDownloaded);
}

DownloadManagerDlg::~DownloadManagerDlg()
{
    delete ui;
}

void DownloadManagerDlg::queueDownload(
    QNetworkAccessManager *manager, const QUrl &url, const QString &fileName, const QString &folder)
{
    waiting.enqueue({ manager, url, fileName, folder });
    startWaiting();
}

void DownloadManagerDlg::startWaiting()
{
    while (running < kParallelTransfers && !waiting.isEmpty()) {
        const Waiting next = waiting.dequeue();
        addDownloadWidget(new DownloadWidget(next.manager->get(QNetworkRequest(next.url)), next.fileName, next.folder));
    }
    waitingLabel->setText(TarvexTexts::downloadsWaiting(kTarvexIsChinese, waiting.size()));
    waitingLabel->setVisible(!waiting.isEmpty());
}

void DownloadManagerDlg::addDownloadWidget(DownloadWidget *row)
{
    // Before the spacer, so rows appear in the order they started.
    ui->verticalLayout->insertWidget(ui->verticalLayout->count() - 1, row);
    ++running;
    connect(row, &DownloadWidget::complete, this, &DownloadManagerDlg::slotComplete);
    connect(row, &DownloadWidget::failed, this, &DownloadManagerDlg::slotComplete);
}

int DownloadManagerDlg::rowCount() const
{
    return ui->verticalLayout->count() - 1;
}

DownloadWidget *DownloadManagerDlg::row(int index) const
{
    QLayoutItem *item = ui->verticalLayout->itemAt(index);
    return item ? qobject_cast<DownloadWidget *>(item->widget()) : nullptr;
}

void DownloadManagerDlg::slotComplete()
{
    running = qMax(0, running - 1);
    startWaiting();
    if (ui->verticalLayout->count() == 1) {
        hide();
        ClientPlatform::processEnder().endProcess(10);
        return;
    }
    // Rows that are still running will come back here when they end.
    if (running > 0)
        return;
    QStringList failedNames;
    QList<DownloadFailure> failures;
    for (int i = 0; i < rowCount(); ++i) {
        if (DownloadWidget *r = row(i)) {
            failedNames.append(r->fileName());
            failures.append(r->failure());
        }
    }
    // Files downloaded now or there before the start: what going on would
    // hand to Brantel.
    offerDownloadedFiles(failedNames, failures, !HandOffFile::listedFilesPresent().isEmpty());
}

// Hundreds of failed files, each with a reason of its own, would make the
// sentence taller than the window and squeeze the rows out of it: it stays
// within a few lines, and the tooltip names every file whole with its reason.
void DownloadManagerDlg::offerDownloadedFiles(
    const QStringList &failedNames, const QList<DownloadFailure> &failures, bool someArrived)
{
    const QMargins margins = ui->verticalLayout_2->contentsMargins();
    const int line = contentsRect().width() - margins.left() - margins.right();
    const FailureSentence sentence(
        kTarvexIsChinese, failureLabel->fontMetrics(), line, failedNames, failures, someArrived);
    failureLabel->setText(sentence.text());
    failureLabel->setToolTip(sentence.toolTip());
    failureLabel->show();
    // With nothing in the folder, going on would be a cancel: Cancel is left.
    goOn->setVisible(someArrived);
}

void DownloadManagerDlg::goOnWithDownloaded()
{
    // Brantel must find only files that are there.
    QStringList present;
    QString failure;
    const bool written = HandOffFile::keepOnlyExistingFiles(&present, &failure);
    if (present.isEmpty()) {
        // Nothing arrived: this ends like a cancel, not as a finished
        // download, so Brantel is handed nothing.
        hide();
        ClientPlatform::processEnder().endProcess(1);
        return;
    }
    if (!written) {
        ClientPlatform::warningNotice().warn(TarvexTexts::warningTitle(kTarvexIsChinese),
            TarvexTexts::handOffNotWritten(kTarvexIsChinese, HandOffFile::path(), failure));
        return;
    }
    hide();
    ClientPlatform::processEnder().endProcess(10);
}

// The window has no title bar and ends only through Cancel or the end of
// its downloads: Esc and a close request from the window manager would
// otherwise hide it, end the program as if the login window had been closed
// and leave the partly written files behind.
void DownloadManagerDlg::reject() { }

void DownloadManagerDlg::closeEvent(QCloseEvent *event)
{
    event->ignore();
}

void DownloadManagerDlg::on_BtnCancel_clicked()
{
    QList<DownloadWidget *> rows;
    for (int i = 0; i < rowCount(); ++i) {
        if (DownloadWidget *r = row(i))
            rows.append(r);
    }
    waiting.clear();
    for (DownloadWidget *r : qAsConst(rows))
        r->cancelDownload();
    for (DownloadWidget *r : qAsConst(rows)) {
        ui->verticalLayout->removeWidget(r);
        delete r;
    }
    hide();
    ClientPlatform::processEnder().endProcess(1);
}
