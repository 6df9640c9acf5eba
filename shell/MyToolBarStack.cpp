/*
 * Builds the stacked widget from its designer form and deletes the form when destroyed.
 */
#include "MyToolBarStack.h"
#include "ui_MyToolBarStack.h"

MyToolBarStack::MyToolBarStack(QWidget *parent)
    : QStackedWidget(parent)
    , ui(new Ui::MyToolBarStack)
{
    ui->setupUi(this);
}

MyToolBarStack::~MyToolBarStack()
{
    delete ui;
}
