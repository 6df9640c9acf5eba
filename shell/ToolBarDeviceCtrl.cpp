/*
 * Builds the device control page. The search control gets its picture and text and the shared
 * names; start/stop and zero calibration get the normal button name.
 */
#include "ToolBarDeviceCtrl.h"
#include "ui_ToolBarDeviceCtrl.h"

#include "ToolBarPageFinish.h"

ToolBarDeviceCtrl::ToolBarDeviceCtrl(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::ToolBarDeviceCtrl)
{
    ui->setupUi(this);
    finishDoubleToolButton(ui->deviceSearch, QStringLiteral(":images/devicesearch.png"), tr("Search  "));
    renameDoubleToolButton(ui->deviceSearch);
    renameButtons({ ui->btnStartStop, ui->btnZeroCal }, QStringLiteral("normaltoolbutton"));
    setObjectName(QStringLiteral("scrollpage"));
}

ToolBarDeviceCtrl::~ToolBarDeviceCtrl()
{
    delete ui;
}

// Re-reads both texts through tr(), so calling this after a language change shows the new
// language; the search text is set only in the constructor.
void ToolBarDeviceCtrl::refreshTexts()
{
    ui->btnStartStop->setText(tr("Start"));
    ui->btnZeroCal->setText(tr("Zero Cal"));
}
