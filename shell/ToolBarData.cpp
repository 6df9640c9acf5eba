/*
 * Builds the older data page form and gives its three buttons a shared object name. The filter and
 * configuration buttons are hidden, leaving only the spectrum button.
 */
#include "ToolBarData.h"
#include "ui_ToolBarData.h"

#include "ToolBarPageFinish.h"

ToolBarData::ToolBarData(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::ToolBarData)
{
    ui->setupUi(this);
    renameButtons({ ui->filter, ui->fft, ui->config }, QStringLiteral("normaltoolbutton"));
    ui->filter->setVisible(false);
    ui->config->setVisible(false);
    setObjectName(QStringLiteral("scrollpage"));
}

ToolBarData::~ToolBarData()
{
    delete ui;
}
