#pragma once

#include <QFrame>

#include "StatusMessage.h"

namespace Ui {
class MyStatusBar;
}

// The one-line status area at the bottom of the main window. A text longer
// than the line (a long file name) is shown elided in the middle with the
// whole text as tooltip: the line never asks the window for more width.
// Control characters and line breaks are shown escaped, so the line never
// asks for more height either. A
// message of the program's own is said again when the language changes.
class MyStatusBar : public QFrame
{
    Q_OBJECT

public:
    explicit MyStatusBar(QWidget *parent = nullptr);
    ~MyStatusBar() override;

    // A text from elsewhere, shown as it is in every language.
    void setText(const QString &text);
    void setMessage(const StatusMessage &message);
    // The whole text, as it was set.
    QString text() const;
    // The text as the line shows it now.
    QString shownText() const;

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showFitted();

    Ui::MyStatusBar *ui;
    StatusMessage shownMessage;
    QString fullText;
};
