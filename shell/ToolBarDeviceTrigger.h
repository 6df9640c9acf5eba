#pragma once

#include <QFrame>

namespace Ui {
class ToolBarDeviceTrigger;
}

// Device page: trigger type and trigger value.
// The page has no behaviour of its own: the main window reaches its buttons
// through the public form record and connects them to its slots.
class ToolBarDeviceTrigger : public QFrame
{
    Q_OBJECT

public:
    explicit ToolBarDeviceTrigger(QWidget *parent = nullptr);
    ~ToolBarDeviceTrigger() override;

    Ui::ToolBarDeviceTrigger *ui;
};
