#include "DownloadManagerDlg.h"

#include "ui_tarvex_DownloadManagerDlg.h"

#include "ClientPlatform.h"
#include "DownloadWidget.h"
#include "HandOffFile.h"
#include "ProcessEnder.h"
#include "TarvexLanguage.h"
#include "TarvexTexts.h"
#include "WarningNotice.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

DownloadManagerDlg::DownloadManagerDlg(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DownloadManagerDlg)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    if (!kTarvexIsChinese)
        ui->BtnCancel->setText(QStringLiteral("Cancel"));

    // Below the rows, so that it is read without scrolling.
    failureLabel = new QLabel(this);
    failureLabel->setObjectName(QStringLiteral("failureLabel"));
    failureLabel->setWordWrap(true);
    // File names are text, never markup.
    failureLabel->setTextFormat(Qt::PlainText);
    failureLabel->hide();
    ui->verticalLayout_2->insertWidget(1, failureLabel);
    ui->verticalLayout_2->setStretch(0, 10);
    ui->verticalLayout_2->setStretch(1, 0);
    ui->verticalLayout_2->setStretch(2, 1);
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

void DownloadManagerDlg::addDownloadWidget(DownloadWidget *row)
{
    // Before the spacer, so rows appear in the order they started.
    ui->verticalLayout->insertWidget(ui->verticalLayout->count() - 1, row);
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
    if (ui->verticalLayout->count() == 1) {
        hide();
        ClientPlatform::processEnder().endProcess(10);
        return;
    }
    // Rows that are still running will come back here when they end.
    QStringList failedNames;
    for (int i = 0; i < rowCount(); ++i) {
        DownloadWidget *r = row(i);
        if (r && !r->hasFailed())
            return;
        if (r)
            failedNames.append(r->fileName());
    }
    offerDownloadedFiles(failedNames);
}

// A file name has no blank to wrap at: one longer than the line is cut in
// its middle, so that the question stays inside the window, and the tooltip
// names every file whole.
void DownloadManagerDlg::offerDownloadedFiles(const QStringList &failedNames)
{
    const QMargins margins = ui->verticalLayout_2->contentsMargins();
    const int line = contentsRect().width() - margins.left() - margins.right();
    const QFontMetrics metrics = failureLabel->fontMetrics();
    // The name may have to share its line with the sentence's opening words.
    const QString opening = TarvexTexts::downloadFailed(kTarvexIsChinese) + QStringLiteral(": .");
    const int room = qMax(metrics.averageCharWidth() * 8, line - metrics.horizontalAdvance(opening));
    QStringList shownNames;
    for (const QString &name : failedNames)
        shownNames.append(metrics.elidedText(name, Qt::ElideMiddle, room));
    failureLabel->setText(TarvexTexts::someDownloadsFailed(kTarvexIsChinese, shownNames));
    failureLabel->setToolTip(shownNames == failedNames ? QString() : failedNames.join(QLatin1Char('\n')));
    failureLabel->show();
    goOn->show();
}

void DownloadManagerDlg::goOnWithDownloaded()
{
    // Brantel must find only files that are there.
    QStringList present;
    const bool written = HandOffFile::keepOnlyExistingFiles(&present);
    if (present.isEmpty()) {
        // Nothing arrived: this ends like a cancel, not as a finished
        // download, so Brantel is handed nothing.
        hide();
        ClientPlatform::processEnder().endProcess(1);
        return;
    }
    if (!written) {
        ClientPlatform::warningNotice().warn(TarvexTexts::warningTitle(kTarvexIsChinese),
            TarvexTexts::handOffNotWritten(kTarvexIsChinese, HandOffFile::path()));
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
    for (DownloadWidget *r : qAsConst(rows))
        r->cancelDownload();
    for (DownloadWidget *r : qAsConst(rows)) {
        ui->verticalLayout->removeWidget(r);
        delete r;
    }
    hide();
    ClientPlatform::processEnder().endProcess(1);
}
