/*
 * Wraps the generated form: tabWidget exposes its tab widget for the owner to fill, and OK closes
 * the dialog as accepted.
 */
#include "dialogs/DeviceSensorConfigDialog.h"
#include "ui_DeviceSensorConfigDialog.h"

DeviceSensorConfigDialog::DeviceSensorConfigDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DeviceSensorConfigDialog)
{
    ui->setupUi(this);
}

DeviceSensorConfigDialog::~DeviceSensorConfigDialog()
{
    delete ui;
}

QTabWidget *DeviceSensorConfigDialog::tabWidget() const
{
    return ui->tab;
}

void DeviceSensorConfigDialog::on_ok_clicked()
{
    accept();
}
