/*
 * Builds the File page's widgets from the form record and deletes it afterwards.
 */
#include "ToolbarFilenew.h"
#include "ui_ToolbarFilenew.h"

ToolbarFilenew::ToolbarFilenew(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::ToolbarFilenew)
{
    ui->setupUi(this);
}

ToolbarFilenew::~ToolbarFilenew()
{
    delete ui;
}
