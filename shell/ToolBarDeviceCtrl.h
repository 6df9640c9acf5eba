#pragma once

#include <QFrame>

namespace Ui {
class ToolBarDeviceCtrl;
}

// Device page: instrument search and choice, start and stop, zero calibration.
// The page has no behaviour of its own: the main window reaches its buttons
// through the public form record and connects them to its slots.
class ToolBarDeviceCtrl : public QFrame
{
    Q_OBJECT

public:
    explicit ToolBarDeviceCtrl(QWidget *parent = nullptr);
    ~ToolBarDeviceCtrl() override;
    void refreshTexts();

    Ui::ToolBarDeviceCtrl *ui;
};
