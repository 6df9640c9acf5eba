/*
 * Builds the older screen page and gives its five channel, page and count buttons the normal
 * button name.
 */
#include "ToolBarViewScreenConfig.h"
#include "ui_ToolBarViewScreenConfig.h"

#include "ToolBarPageFinish.h"

ToolBarViewScreenConfig::ToolBarViewScreenConfig(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::ToolBarViewScreenConfig)
{
    ui->setupUi(this);
    renameButtons(
        { ui->lastCh, ui->nextCh, ui->lastPage, ui->nextPage, ui->chCount }, QStringLiteral("normaltoolbutton"));
    setObjectName(QStringLiteral("scrollpage"));
}

ToolBarViewScreenConfig::~ToolBarViewScreenConfig()
{
    delete ui;
}
