#pragma once

#include <QFrame>

namespace Ui {
class ToolBarFileOpera;
}

// Older file page: open, save as, previous and next file (print hidden).
// The page has no behaviour of its own: the main window reaches its buttons
// through the public form record and connects them to its slots.
class ToolBarFileOpera : public QFrame
{
    Q_OBJECT

public:
    explicit ToolBarFileOpera(QWidget *parent = nullptr);
    ~ToolBarFileOpera() override;
    void refreshTexts();

    Ui::ToolBarFileOpera *ui;
};
