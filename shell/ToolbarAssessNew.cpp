/*
 * Builds the Assess page's widgets from its form record, which the destructor deletes.
 */
#include "ToolbarAssessNew.h"
#include "ui_ToolbarAssessNew.h"

ToolbarAssessNew::ToolbarAssessNew(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::ToolbarAssessNew)
{
    ui->setupUi(this);
}

ToolbarAssessNew::~ToolbarAssessNew()
{
    delete ui;
}
