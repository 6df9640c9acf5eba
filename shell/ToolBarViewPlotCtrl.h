#pragma once

#include <QFrame>

namespace Ui {
class ToolBarViewPlotCtrl;
}

// Older view page: restore, align X and the (hidden) plot-interaction switches.
// The page has no behaviour of its own: the main window reaches its buttons
// through the public form record and connects them to its slots.
class ToolBarViewPlotCtrl : public QFrame
{
    Q_OBJECT

public:
    explicit ToolBarViewPlotCtrl(QWidget *parent = nullptr);
    ~ToolBarViewPlotCtrl() override;

    Ui::ToolBarViewPlotCtrl *ui;
};
