#pragma once

#include <QFrame>

namespace Ui {
class ToolBarWorkConfig;
}

// Device page: work mode, sample rate, record and pre-trigger length, channel settings.
// The page has no behaviour of its own: the main window reaches its buttons
// through the public form record and connects them to its slots.
class ToolBarWorkConfig : public QFrame
{
    Q_OBJECT

public:
    explicit ToolBarWorkConfig(QWidget *parent = nullptr);
    ~ToolBarWorkConfig() override;

    Ui::ToolBarWorkConfig *ui;
};
