/*
 * Builds the save page: the save control gets its picture, text and the double-button names, and
 * the frame is named scrollpage.
 */
#include "ToolBarSaveConfig.h"
#include "ui_ToolBarSaveConfig.h"

#include "ToolBarPageFinish.h"

ToolBarSaveConfig::ToolBarSaveConfig(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::ToolBarSaveConfig)
{
    ui->setupUi(this);
    finishDoubleToolButton(ui->save, QStringLiteral(":images/savepath.png"), tr("Save  "));
    renameDoubleToolButton(ui->save);
    setObjectName(QStringLiteral("scrollpage"));
}

ToolBarSaveConfig::~ToolBarSaveConfig()
{
    delete ui;
}
