#pragma once

#include <QFrame>

namespace Ui {
class TestScroll;
}

// A spare scrolling test form that no window of the program shows.
class TestScroll : public QFrame
{
    Q_OBJECT

public:
    explicit TestScroll(QWidget *parent = nullptr);
    ~TestScroll() override;

    Ui::TestScroll *ui;
};
