/*
 * Builds the analyse form on this frame and deletes its form record on destruction.
 */
#include "ToolbarAnalyseNew.h"
#include "ui_ToolbarAnalyseNew.h"

ToolbarAnalyseNew::ToolbarAnalyseNew(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::ToolbarAnalyseNew)
{
    ui->setupUi(this);
}

ToolbarAnalyseNew::~ToolbarAnalyseNew()
{
    delete ui;
}
