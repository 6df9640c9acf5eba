#pragma once

#include <QFrame>

namespace Ui {
class ToolbarFilenew;
}

// Ribbon page File: local file, cloud file, previous, next, export, playback.
// The page has no behaviour of its own: the main window reaches its buttons
// through the public form record and connects them to its slots.
class ToolbarFilenew : public QFrame
{
    Q_OBJECT

public:
    explicit ToolbarFilenew(QWidget *parent = nullptr);
    ~ToolbarFilenew() override;

    Ui::ToolbarFilenew *ui;
};
