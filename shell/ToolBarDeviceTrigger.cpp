/*
 * Builds the trigger page: the value control gets its picture, text and double-button names, and
 * the type button gets the normal button name.
 */
#include "ToolBarDeviceTrigger.h"
#include "ui_ToolBarDeviceTrigger.h"

#include "ToolBarPageFinish.h"

ToolBarDeviceTrigger::ToolBarDeviceTrigger(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::ToolBarDeviceTrigger)
{
    ui->setupUi(this);
    finishDoubleToolButton(ui->triggerValue, QStringLiteral(":images/triggervalue.png"), tr("Value  "));
    renameButtons({ ui->triggerType }, QStringLiteral("normaltoolbutton"));
    renameDoubleToolButton(ui->triggerValue);
    setObjectName(QStringLiteral("scrollpage"));
}

ToolBarDeviceTrigger::~ToolBarDeviceTrigger()
{
    delete ui;
}
