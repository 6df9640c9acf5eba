/*
 * Builds the unit page. The X and Y unit buttons get the hortoolbutton name, and the channel
 * configuration button gets the normal name and is hidden.
 */
#include "ToolBarViewUnit.h"
#include "ui_ToolBarViewUnit.h"

#include "ToolBarPageFinish.h"

ToolBarViewUnit::ToolBarViewUnit(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::ToolBarViewUnit)
{
    ui->setupUi(this);
    renameButtons({ ui->xunit, ui->yunit }, QStringLiteral("hortoolbutton"));
    renameButtons({ ui->channelconfig }, QStringLiteral("normaltoolbutton"));
    ui->channelconfig->setVisible(false);
    setObjectName(QStringLiteral("scrollpage"));
}

ToolBarViewUnit::~ToolBarViewUnit()
{
    delete ui;
}
