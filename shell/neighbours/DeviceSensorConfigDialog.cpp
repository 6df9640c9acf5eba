/*
 * Places the dialog-owned tab widget alone in a vertical layout, so pages added through
 * tabWidget() fill the dialog.
 */
#include "DeviceSensorConfigDialog.h"

#include <QTabWidget>
#include <QVBoxLayout>

DeviceSensorConfigDialog::DeviceSensorConfigDialog(QWidget *parent)
    : QDialog(parent)
    , m_tabs(new QTabWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
}
