#include "DownloadWidget.h"

#include "DownloadTransfer.h"
#include "OneLineName.h"
#include "TarvexLanguage.h"
#include "TarvexTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kNameWidth = 200;
}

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

QString DownloadWidget::failureReason() const
{
    return transfer->failure().reason(kTarvexIsChinese);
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
    const QString reason = failureReason();
    const QString said = reason.isEmpty() ? TarvexTexts::downloadFailed(kTarvexIsChinese)
                                          : TarvexTexts::downloadFailedBecause(kTarvexIsChinese, reason);
    progressBar.setFormat(said);
    progressBar.setToolTip(said);
    progressBar.hide();
    failureLabel->setText(said);
    failureLabel->show();
    emit failed();
}
