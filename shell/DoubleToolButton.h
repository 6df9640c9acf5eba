#pragma once

#include <QFrame>
#include <QIcon>
#include <QSize>
#include <QSizePolicy>

namespace Ui {
class DoubleToolButton;
}

// Two stacked tool buttons treated as one tool-bar item: the upper one runs a
// command, the lower one drops down a choice menu the moment it is pressed.
// Each setter takes an index: 0 means the upper button, anything else the lower.
class DoubleToolButton : public QFrame
{
    Q_OBJECT

public:
    explicit DoubleToolButton(QWidget *parent = nullptr);
    ~DoubleToolButton() override;

    void setButtonIcon(int index, const QIcon &icon);
    void setButtonText(int index, const QString &text);
    void setButtonIconSize(int index, QSize size);
    void setButtonSizePolicy(int index, QSizePolicy policy);
    void setButtonStyle(int index, Qt::ToolButtonStyle style);
    void setButtonObjectName(int index, const QString &name);

    // Public so that the main window reaches btnUp and btnDown after the
    // pages have renamed them.
    Ui::DoubleToolButton *ui;

private:
    class QToolButton *button(int index) const;
};
