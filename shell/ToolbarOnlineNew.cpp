/*
 * Builds the Online page's widgets from its form record, which the destructor deletes.
 */
#include "ToolbarOnlineNew.h"
#include "ui_ToolbarOnlineNew.h"

ToolbarOnlineNew::ToolbarOnlineNew(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::ToolbarOnlineNew)
{
    ui->setupUi(this);
}

ToolbarOnlineNew::~ToolbarOnlineNew()
{
    delete ui;
}
