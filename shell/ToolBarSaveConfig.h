#pragma once

#include <QFrame>

namespace Ui {
class ToolBarSaveConfig;
}

// Device page: data save folder and whether runs are saved.
// The page has no behaviour of its own: the main window reaches its buttons
// through the public form record and connects them to its slots.
class ToolBarSaveConfig : public QFrame
{
    Q_OBJECT

public:
    explicit ToolBarSaveConfig(QWidget *parent = nullptr);
    ~ToolBarSaveConfig() override;

    Ui::ToolBarSaveConfig *ui;
};
