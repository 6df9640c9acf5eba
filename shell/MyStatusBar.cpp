#include "MyStatusBar.h"
#include "ui_MyStatusBar.h"

MyStatusBar::MyStatusBar(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::MyStatusBar)
{
    ui->setupUi(this);
}

MyStatusBar::~MyStatusBar()
{
    delete ui;
}

void MyStatusBar::setText(const QString &text)
{
    ui->label->setText(text);
}

QString MyStatusBar::text() const
{
    return ui->label->text();
}
