#pragma once

#include <QFrame>

namespace Ui {
class ToolbarOnlineNew;
}

// Ribbon page Online: synchronise, start, configure (connected to nothing).
// The page has no behaviour of its own: the main window reaches its buttons
// through the public form record and connects them to its slots.
class ToolbarOnlineNew : public QFrame
{
    Q_OBJECT

public:
    explicit ToolbarOnlineNew(QWidget *parent = nullptr);
    ~ToolbarOnlineNew() override;

    Ui::ToolbarOnlineNew *ui;
};
