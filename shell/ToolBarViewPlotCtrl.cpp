/*
 * Builds the older plot control page. Restore, align X and the eight interaction buttons all get
 * the normal button name, and the interaction buttons are then hidden.
 */
#include "ToolBarViewPlotCtrl.h"
#include "ui_ToolBarViewPlotCtrl.h"

#include "ToolBarPageFinish.h"

ToolBarViewPlotCtrl::ToolBarViewPlotCtrl(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::ToolBarViewPlotCtrl)
{
    ui->setupUi(this);
    const QList<QToolButton *> hidden
        = { ui->xvisible, ui->drag, ui->calipers, ui->xdrag, ui->xzoom, ui->zoom, ui->ydrag, ui->yzoom };
    renameButtons({ ui->restore, ui->alignx }, QStringLiteral("normaltoolbutton"));
    renameButtons(hidden, QStringLiteral("normaltoolbutton"));
    for (QToolButton *button : hidden)
        button->setVisible(false);
    setObjectName(QStringLiteral("scrollpage"));
}

ToolBarViewPlotCtrl::~ToolBarViewPlotCtrl()
{
    delete ui;
}
