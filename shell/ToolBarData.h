#pragma once

#include <QFrame>

namespace Ui {
class ToolBarData;
}

// Older data page: filter, spectrum mode, filter configuration (only the spectrum shows).
// The page has no behaviour of its own: the main window reaches its buttons
// through the public form record and connects them to its slots.
class ToolBarData : public QFrame
{
    Q_OBJECT

public:
    explicit ToolBarData(QWidget *parent = nullptr);
    ~ToolBarData() override;

    Ui::ToolBarData *ui;
};
