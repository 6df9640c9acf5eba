/*
 * Builds the generated form onto this frame and deletes it with the frame.
 */
#include "FramePage.h"
#include "ui_FramePage.h"

FramePage::FramePage(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::FramePage)
{
    ui->setupUi(this);
}

FramePage::~FramePage()
{
    delete ui;
}
