/*
 * Builds the work configuration page. The length and negative-length controls get their pictures,
 * texts and double-button names, the remaining buttons get the normal name, and the dim button is
 * hidden.
 */
#include "ToolBarWorkConfig.h"
#include "ui_ToolBarWorkConfig.h"

#include "ToolBarPageFinish.h"

ToolBarWorkConfig::ToolBarWorkConfig(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::ToolBarWorkConfig)
{
    ui->setupUi(this);
    finishDoubleToolButton(ui->length, QStringLiteral(":/images/length.png"), tr("Length  "));
    finishDoubleToolButton(ui->negLength, QStringLiteral(":/images/neglength.png"), tr("Neg Length  "));
    renameButtons({ ui->workMode, ui->rate }, QStringLiteral("normaltoolbutton"));
    renameDoubleToolButton(ui->length);
    renameDoubleToolButton(ui->negLength);
    renameButtons({ ui->channelSet, ui->dim }, QStringLiteral("normaltoolbutton"));
    ui->dim->setVisible(false);
    setObjectName(QStringLiteral("scrollpage"));
}

ToolBarWorkConfig::~ToolBarWorkConfig()
{
    delete ui;
}
