#pragma once

#include <QFrame>

// An empty frame placed on the spare TestScroll form.
class testtoolbutton : public QFrame
{
    Q_OBJECT

public:
    explicit testtoolbutton(QWidget *parent = nullptr);
};
