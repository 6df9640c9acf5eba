/*
 * Moves a percentage into and out of the form's single spin box. The button box accepts or rejects
 * the dialog, and the caller reads value() after an accept.
 */
#include "dialogs/TriggerValueSetDialog.h"
#include "ui_TriggerValueSetDialog.h"

TriggerValueSetDialog::TriggerValueSetDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::TriggerValueSetDialog)
{
    ui->setupUi(this);
}

TriggerValueSetDialog::~TriggerValueSetDialog()
{
    delete ui;
}

void TriggerValueSetDialog::setValue(double percent)
{
    ui->doubleSpinBox->setValue(percent);
}

double TriggerValueSetDialog::value() const
{
    return ui->doubleSpinBox->value();
}

void TriggerValueSetDialog::on_buttonBox_accepted()
{
    accept();
}

void TriggerValueSetDialog::on_buttonBox_rejected()
{
    reject();
}
