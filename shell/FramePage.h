#pragma once

#include <QFrame>

namespace Ui {
class FramePage;
}

// A spare page form that no window of the program shows.
class FramePage : public QFrame
{
    Q_OBJECT

public:
    explicit FramePage(QWidget *parent = nullptr);
    ~FramePage() override;

    Ui::FramePage *ui;
};
