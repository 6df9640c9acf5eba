#pragma once

#include <QFrame>

namespace Ui {
class ToolbarHelpNew;
}

// Ribbon page Help: help, about and a hidden language button.
// The page has no behaviour of its own: the main window reaches its buttons
// through the public form record and connects them to its slots.
class ToolbarHelpNew : public QFrame
{
    Q_OBJECT

public:
    explicit ToolbarHelpNew(QWidget *parent = nullptr);
    ~ToolbarHelpNew() override;

    Ui::ToolbarHelpNew *ui;
};
