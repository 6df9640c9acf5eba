#pragma once

#include <QFrame>

namespace Ui {
class ToolbarAnalyseNew;
}

// Ribbon page Analyse: sound level, spectra, integral, derivative, vector sum, velocity unit.
// The page has no behaviour of its own: the main window reaches its buttons
// through the public form record and connects them to its slots.
class ToolbarAnalyseNew : public QFrame
{
    Q_OBJECT

public:
    explicit ToolbarAnalyseNew(QWidget *parent = nullptr);
    ~ToolbarAnalyseNew() override;

    Ui::ToolbarAnalyseNew *ui;
};
