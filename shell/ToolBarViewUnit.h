#pragma once

#include <QFrame>

namespace Ui {
class ToolBarViewUnit;
}

// Older unit page: X and Y unit half-height buttons and the channel configuration.
// The page has no behaviour of its own: the main window reaches its buttons
// through the public form record and connects them to its slots.
class ToolBarViewUnit : public QFrame
{
    Q_OBJECT

public:
    explicit ToolBarViewUnit(QWidget *parent = nullptr);
    ~ToolBarViewUnit() override;

    Ui::ToolBarViewUnit *ui;
};
