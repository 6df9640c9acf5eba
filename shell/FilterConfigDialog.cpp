/*
 * Only sets up the form. Both settings methods have empty bodies, so the passed filter settings
 * are neither read nor written.
 */
#include "FilterConfigDialog.h"
#include "ui_FilterConfigDialog.h"

FilterConfigDialog::FilterConfigDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::FilterConfigDialog)
{
    ui->setupUi(this);
}

FilterConfigDialog::~FilterConfigDialog()
{
    delete ui;
}

void FilterConfigDialog::setConfig(FilterConfig *) { }

void FilterConfigDialog::config(FilterConfig *) { }
