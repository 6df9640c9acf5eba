#include "DeviceInfoWidget.h"
#include "ui_DeviceInfoWidget.h"

#include <QHeaderView>

#include "DeviceInfoModel.h"

DeviceInfoWidget::DeviceInfoWidget(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::DeviceInfoWidget)
{
    ui->setupUi(this);
    m_model = new DeviceInfoModel(this);
    ui->tableView->setModel(m_model);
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
    m_model->setRecord(record);
}
