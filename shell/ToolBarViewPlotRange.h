#pragma once

#include <QFrame>

namespace Ui {
class ToolBarViewPlotRange;
}

// Older view page: Y range type (hidden), range setting, channel view configuration.
// The page has no behaviour of its own: the main window reaches its buttons
// through the public form record and connects them to its slots.
class ToolBarViewPlotRange : public QFrame
{
    Q_OBJECT

public:
    explicit ToolBarViewPlotRange(QWidget *parent = nullptr);
    ~ToolBarViewPlotRange() override;

    Ui::ToolBarViewPlotRange *ui;
};
