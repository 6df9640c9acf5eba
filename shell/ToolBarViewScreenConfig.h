#pragma once

#include <QFrame>

namespace Ui {
class ToolBarViewScreenConfig;
}

// Older view page: previous and next channel and page, channels per page.
// The page has no behaviour of its own: the main window reaches its buttons
// through the public form record and connects them to its slots.
class ToolBarViewScreenConfig : public QFrame
{
    Q_OBJECT

public:
    explicit ToolBarViewScreenConfig(QWidget *parent = nullptr);
    ~ToolBarViewScreenConfig() override;

    Ui::ToolBarViewScreenConfig *ui;
};
