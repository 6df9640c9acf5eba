#include "DownloadWidget.h"

#include "DownloadTransfer.h"
#include "OneLineName.h"
#include "TarvexLanguage.h"
#include "TarvexTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>

namespace {
constexpr int kNameWidth = 200;
// A tooltip's line without a blank, in characters: a few words' worth.
constexpr int kTipRunChars = 80;

// The reason wraps where a line may break. A run that may not (a server's
// phrase without blanks, an address) would make the row wider than the
// window: it is cut to the name's width, for which the row has room.
QString wrappableReason(const QString &text, const QFontMetrics &metrics)
{
    QString shown;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    int from = 0;
    while (from < text.size()) {
        int to = breaks.toNextBoundary();
        if (to <= from)
            to = text.size();
        QString run = text.mid(from, to - from);
        int blanks = 0;
        while (blanks < run.size() && run.at(run.size() - 1 - blanks).isSpace())
            ++blanks;
        const QString tail = run.right(blanks);
        run.chop(blanks);
        shown += metrics.elidedText(run, Qt::ElideRight, kNameWidth) + tail;
        from = to;
    }
    return shown;
}

// A tooltip is as wide as its longest line, and a run of characters without
// a blank does not wrap: such a run is broken into lines of kTipRunChars
// characters, never inside a character of two code units.
QString tipOfWrappableLines(const QString &text)
{
    QString tip;
    int run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > kTipRunChars && !c.isLowSurrogate()) {
            tip += QLatin1Char('\n');
            run = 1;
        }
        tip += c;
    }
    return tip;
}
} // namespace

DownloadWidget::DownloadWidget(QNetworkReply *reply, const QString &fileName, const QString &folder, QWidget *parent)
    : QWidget(parent)
    , name(fileName)
    , nameLabel(new QLabel)
    , failureLabel(new QLabel)
    , transfer(new DownloadTransfer(reply, fileName, folder, this))
{
    progressBar.setRange(0, 100);
    progressBar.setValue(0);
    // The name as the list shows it. A very long name is cut in its middle
    // so that the bar stays in view; the tip shows it whole.
    const QString shownName = oneLineName(fileName);
    nameLabel->setText(nameLabel->fontMetrics().elidedText(shownName, Qt::ElideMiddle, kNameWidth));
    nameLabel->setToolTip(shownName);
    nameLabel->setMaximumWidth(kNameWidth);
    // The bar is too narrow for a reason: a failure is said on a line of
    // its own, the row's whole width, wrapped where it is longer.
    failureLabel->setObjectName(QStringLiteral("failureLabel"));
    failureLabel->setWordWrap(true);
    failureLabel->setTextFormat(Qt::PlainText);
    failureLabel->hide();
    auto *nameAndBar = new QHBoxLayout;
    // Kept at the left when the bar gives way to a failure.
    nameAndBar->addWidget(nameLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    nameAndBar->addWidget(&progressBar);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(nameAndBar);
    layout->addWidget(failureLabel);

    connect(transfer, &DownloadTransfer::progressChanged, &progressBar, &QProgressBar::setValue);
    connect(transfer, &DownloadTransfer::completed, this, &DownloadWidget::onCompleted);
    connect(transfer, &DownloadTransfer::failed, this, &DownloadWidget::onFailed);
}

QString DownloadWidget::filePath() const
{
    return transfer->filePath();
}

QString DownloadWidget::fileName() const
{
    return name;
}

bool DownloadWidget::hasFailed() const
{
    return transfer->hasFailed();
}

DownloadFailure DownloadWidget::failure() const
{
    return transfer->failure();
}

void DownloadWidget::cancelDownload()
{
    transfer->cancel();
}

void DownloadWidget::onCompleted()
{
    // Out of the window first, so the window sees whether rows remain.
    setParent(nullptr);
    emit complete();
    deleteLater();
}

void DownloadWidget::onFailed()
{
    // The row stays, so the window can only be left through Cancel and the
    // file is never reported to Brantel as downloaded.
    const DownloadFailure why = failure();
    const QString said = TarvexTexts::downloadFailedBecause(kTarvexIsChinese, why.reason(kTarvexIsChinese));
    progressBar.setFormat(said);
    progressBar.setToolTip(said);
    progressBar.hide();
    failureLabel->setText(wrappableReason(said, failureLabel->fontMetrics()));
    // The outside words whole, where the line cut them.
    const QString whole = TarvexTexts::downloadFailedBecause(kTarvexIsChinese, why.wholeReason(kTarvexIsChinese));
    failureLabel->setToolTip(whole == failureLabel->text() ? QString() : tipOfWrappableLines(whole));
    failureLabel->show();
    emit failed();
}
