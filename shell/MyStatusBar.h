#pragma once

#include <QFrame>

namespace Ui {
class MyStatusBar;
}

// The one-line status area at the bottom of the main window. A text longer
// than the line (a long file name) is shown elided in the middle with the
// whole text as tooltip: the line never asks the window for more width.
class MyStatusBar : public QFrame
{
    Q_OBJECT

public:
    explicit MyStatusBar(QWidget *parent = nullptr);
    ~MyStatusBar() override;

    void setText(const QString &text);
    // The whole text, as it was set.
    QString text() const;
    // The text as the line shows it now.
    QString shownText() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showFitted();

    Ui::MyStatusBar *ui;
    QString fullText;
};
