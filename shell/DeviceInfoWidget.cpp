#include "DeviceInfoWidget.h"
#include "ui_DeviceInfoWidget.h"

#include <QHeaderView>

#include "CaptionBreakDelegate.h"
#include "DeviceInfoModel.h"
#include "PanelTableFit.h"

DeviceInfoWidget::DeviceInfoWidget(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::DeviceInfoWidget)
{
    ui->setupUi(this);
    infoModel = new DeviceInfoModel(this);
    ui->tableView->setModel(infoModel);
    ui->tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->tableView->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui->tableView->horizontalHeader()->setStretchLastSection(true);
    captionBreaks = new CaptionBreakDelegate(ui->tableView);
    ui->tableView->setItemDelegate(captionBreaks);
    // The English captions ("Firmware Version") would push the sensitivity
    // out of the panel; one word to a line they take no more room than the
    // Chinese ones.
    columnFit = new PanelTableFit(this, ui->tableView, captionBreaks);
    ui->tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    // The style sheet draws tables of this name without a border.
    ui->tableView->setObjectName(QStringLiteral("infotable"));
}

DeviceInfoWidget::~DeviceInfoWidget()
{
    delete ui;
}

void DeviceInfoWidget::setRecord(TRecordData *record)
{
    ui->tableView->reset();
    infoModel->setRecord(record);
    columnFit->fit();
}
