/*
 * Builds the older repair page and names both buttons, hiding the zero-repair button.
 */
#include "ToolBarFileRepair.h"
#include "ui_ToolBarFileRepair.h"

#include "ToolBarPageFinish.h"

ToolBarFileRepair::ToolBarFileRepair(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::ToolBarFileRepair)
{
    ui->setupUi(this);
    renameButtons({ ui->btnDimRepair, ui->btnZeroRepair }, QStringLiteral("normaltoolbutton"));
    ui->btnZeroRepair->setVisible(false);
    setObjectName(QStringLiteral("scrollpage"));
}

ToolBarFileRepair::~ToolBarFileRepair()
{
    delete ui;
}

// Re-reads both texts through tr(), including the hidden zero-repair button.
void ToolBarFileRepair::refreshTexts()
{
    ui->btnDimRepair->setText(tr("Dim Repair"));
    ui->btnZeroRepair->setText(tr("Zero Repair"));
}
