#include "DownloadWidget.h"

#include "DownloadTransfer.h"
#include "OneLineName.h"
#include "TarvexLanguage.h"
#include "TarvexTexts.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {
constexpr int kNameWidth = 200;
}

DownloadWidget::DownloadWidget(QNetworkReply *reply, const QString &fileName, const QString &folder, QWidget *parent)
    : QWidget(parent)
    , name(fileName)
    , nameLabel(new QLabel)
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
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(nameLabel);
    layout->addWidget(&progressBar);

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
    return transfer->failureReason();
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
    const QString reason = transfer->failureReason();
    const QString said = reason.isEmpty() ? TarvexTexts::downloadFailed(kTarvexIsChinese)
                                          : TarvexTexts::downloadFailedBecause(kTarvexIsChinese, reason);
    progressBar.setFormat(said);
    // The bar is narrow: the whole sentence is in its tooltip.
    progressBar.setToolTip(said);
    emit failed();
}
