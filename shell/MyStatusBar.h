#pragma once

#include <QFrame>

namespace Ui {
class MyStatusBar;
}

// The one-line status area at the bottom of the main window.
class MyStatusBar : public QFrame
{
    Q_OBJECT

public:
    explicit MyStatusBar(QWidget *parent = nullptr);
    ~MyStatusBar() override;

    void setText(const QString &text);
    QString text() const;

private:
    Ui::MyStatusBar *ui;
};
