/*
 * Builds the TestScroll form on this frame and deletes the form record when the frame is
 * destroyed.
 */
#include "TestScroll.h"
#include "ui_TestScroll.h"

TestScroll::TestScroll(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::TestScroll)
{
    ui->setupUi(this);
}

TestScroll::~TestScroll()
{
    delete ui;
}
