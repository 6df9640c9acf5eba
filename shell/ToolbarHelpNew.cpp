/*
 * Builds the Help page's widgets from the form record and deletes it afterwards.
 */
#include "ToolbarHelpNew.h"
#include "ui_ToolbarHelpNew.h"

ToolbarHelpNew::ToolbarHelpNew(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::ToolbarHelpNew)
{
    ui->setupUi(this);
}

ToolbarHelpNew::~ToolbarHelpNew()
{
    delete ui;
}
