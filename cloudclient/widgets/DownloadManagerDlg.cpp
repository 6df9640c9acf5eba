#include "DownloadManagerDlg.h"

#include "ui_tarvex_DownloadManagerDlg.h"

#include "ClientPlatform.h"
#include "DownloadWidget.h"
#include "HandOffFile.h"
#include "OneLineName.h"
#include "ProcessEnder.h"
#include "TarvexLanguage.h"
#include "TarvexTexts.h"
#include "WarningNotice.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPushButton>

#include <climits>

namespace {
// The failure sentence stays within a few lines, so the rows keep the room.
constexpr int kFailureLines = 4;
} // namespace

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
    QStringList reasons;
    for (int i = 0; i < rowCount(); ++i) {
        if (DownloadWidget *r = row(i)) {
            failedNames.append(r->fileName());
            const QString reason = r->failureReason();
            if (!reason.isEmpty() && !reasons.contains(reason))
                reasons.append(reason);
        }
    }
    // Files downloaded now or there before the start: what going on would
    // hand to Brantel.
    offerDownloadedFiles(failedNames, reasons, !HandOffFile::listedFilesPresent().isEmpty());
}

// A file name has no blank to wrap at: one longer than the line is cut in
// its middle, so that the question stays inside the window, and the tooltip
// names every file whole.
void DownloadManagerDlg::offerDownloadedFiles(
    const QStringList &failedNames, const QStringList &reasons, bool someArrived)
{
    const QMargins margins = ui->verticalLayout_2->contentsMargins();
    const int line = contentsRect().width() - margins.left() - margins.right();
    const QFontMetrics metrics = failureLabel->fontMetrics();
    // The name may have to share its line with the sentence's opening words
    // (and the separator behind it), in the build's language.
    const QString marker(QChar(0x1));
    const QString sentence = failureSentence({ marker }, 0, QStringList(), someArrived);
    const QString opening = sentence.left(sentence.indexOf(marker)) + QStringLiteral(", ");
    const int room = qMax(metrics.averageCharWidth() * 8, line - metrics.horizontalAdvance(opening));
    // Each name as its row shows it, so that none turns the sentence round.
    QStringList wholeNames;
    QStringList shownNames;
    for (const QString &name : failedNames) {
        wholeNames.append(oneLineName(name));
        shownNames.append(metrics.elidedText(wholeNames.last(), Qt::ElideMiddle, room));
    }
    int named = 0;
    failureLabel->setText(fittedFailureText(shownNames, reasons, someArrived, line, &named));
    const bool allWhole = shownNames == wholeNames && named == failedNames.size();
    failureLabel->setToolTip(allWhole ? QString() : wholeNames.join(QLatin1Char('\n')));
    failureLabel->show();
    // With nothing in the folder, going on would be a cancel: Cancel is left.
    goOn->setVisible(someArrived);
}

QString DownloadManagerDlg::failureSentence(
    const QStringList &names, int others, const QStringList &reasons, bool someArrived) const
{
    return someArrived ? TarvexTexts::someDownloadsFailed(kTarvexIsChinese, names, others, reasons)
                       : TarvexTexts::noFileDownloaded(kTarvexIsChinese, names, others, reasons);
}

// Hundreds of failed files would make the sentence taller than the window
// and squeeze the rows out of it: it names as many as fit in a few lines
// of `line` pixels and counts the others.
QString DownloadManagerDlg::fittedFailureText(
    const QStringList &names, const QStringList &reasons, bool someArrived, int line, int *named) const
{
    const QFontMetrics metrics = failureLabel->fontMetrics();
    const auto textNaming
        = [&](int count) { return failureSentence(names.mid(0, count), names.size() - count, reasons, someArrived); };
    const auto fits = [&](int count) {
        const QRect room(0, 0, line, INT_MAX);
        return metrics.boundingRect(room, Qt::TextWordWrap, textNaming(count)).height()
            <= kFailureLines * metrics.lineSpacing();
    };
    // The most names that fit, at least one.
    int low = 1;
    int high = names.size();
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    *named = low;
    return textNaming(low);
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
