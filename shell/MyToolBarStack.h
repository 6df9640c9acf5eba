#pragma once

#include <QStackedWidget>

namespace Ui {
class MyToolBarStack;
}

// The stack of tool-bar strips under the title bar; the title bar's tabs pick one.
class MyToolBarStack : public QStackedWidget
{
    Q_OBJECT

public:
    explicit MyToolBarStack(QWidget *parent = nullptr);
    ~MyToolBarStack() override;

private:
    Ui::MyToolBarStack *ui;
};
