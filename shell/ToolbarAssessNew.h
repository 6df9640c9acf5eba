#pragma once

#include <QFrame>

namespace Ui {
class ToolbarAssessNew;
}

// Ribbon page Assess: Sadovsky regression, safety assessment (hidden), report.
// The page has no behaviour of its own: the main window reaches its buttons
// through the public form record and connects them to its slots.
class ToolbarAssessNew : public QFrame
{
    Q_OBJECT

public:
    explicit ToolbarAssessNew(QWidget *parent = nullptr);
    ~ToolbarAssessNew() override;

    Ui::ToolbarAssessNew *ui;
};
