#include "DeviceInfoWidget.h"
#include "ui_DeviceInfoWidget.h"

#include <QHeaderView>

#include "DeviceInfoModel.h"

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
}
