#pragma once

#include <QFrame>

namespace Ui {
class ToolBarFileRepair;
}

// Older file repair page; the main window hides the whole page.
// The page has no behaviour of its own: the main window reaches its buttons
// through the public form record and connects them to its slots.
class ToolBarFileRepair : public QFrame
{
    Q_OBJECT

public:
    explicit ToolBarFileRepair(QWidget *parent = nullptr);
    ~ToolBarFileRepair() override;
    void refreshTexts();

    Ui::ToolBarFileRepair *ui;
};
