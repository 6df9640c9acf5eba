#include "DownloadManagerDlg.h"

#include "ui_tarvex_DownloadManagerDlg.h"

#include "ClientPlatform.h"
#include "DownloadWidget.h"
#include "ProcessEnder.h"
#include "TarvexLanguage.h"

DownloadManagerDlg::DownloadManagerDlg(QWidget *parent)
    : QDialog(parent), ui(new Ui::DownloadManagerDlg)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    if (!kTarvexIsChinese)
        ui->BtnCancel->setText(QStringLiteral("Cancel"));
}

DownloadManagerDlg::~DownloadManagerDlg()
{
    delete ui;
}

void DownloadManagerDlg::addDownloadWidget(DownloadWidget *row)
{
    // Before the spacer, so rows appear in the order they started.
    ui->verticalLayout->insertWidget(ui->verticalLayout->count() - 1, row);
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
    }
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
