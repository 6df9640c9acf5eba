/*
 * Builds the older range page, names its three buttons for the style sheet and hides the Y range
 * button.
 */
#include "ToolBarViewPlotRange.h"
#include "ui_ToolBarViewPlotRange.h"

#include "ToolBarPageFinish.h"

ToolBarViewPlotRange::ToolBarViewPlotRange(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::ToolBarViewPlotRange)
{
    ui->setupUi(this);
    renameButtons({ ui->yRange, ui->rangeSet, ui->channelConfig }, QStringLiteral("normaltoolbutton"));
    ui->yRange->setVisible(false);
    setObjectName(QStringLiteral("scrollpage"));
}

ToolBarViewPlotRange::~ToolBarViewPlotRange()
{
    delete ui;
}
