/*
 * Shows each device of a caller-owned vector as one list row, in vector order, and paints the
 * chosen ones green. A double click makes the clicked row the only selection and writes the chosen
 * name into the label. The refresh button only emits btnClicked, so the search is left to whoever
 * listens.
 */
#include "dialogs/DeviceSelectDialog.h"
#include "ui_DeviceSelectDialog.h"

#include "TDeviceAbstract.h"

#include <QListWidgetItem>

DeviceSelectDialog::DeviceSelectDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DeviceSelectDialog)
{
    ui->setupUi(this);
    connect(ui->listWidget, &QListWidget::itemDoubleClicked, this, &DeviceSelectDialog::itemDoubleClicked);
    connect(ui->commandLinkButton, &QCommandLinkButton::clicked, this, &DeviceSelectDialog::deviceSearch);
    ui->label->setText(tr("Double click device to select device"));
}

DeviceSelectDialog::~DeviceSelectDialog()
{
    delete ui;
}

QColor DeviceSelectDialog::chosenColour()
{
    // Refreshing and double-clicking both use this one green, so they paint alike.
    return QColor(128, 195, 66);
}

void DeviceSelectDialog::setDeviceList(QVector<TDeviceAbstract *> *all, QVector<TDeviceAbstract *> *chosen)
{
    devices = all;
    selectedDevices = chosen;
    refreshDeviceList();
}

void DeviceSelectDialog::refreshDeviceList()
{
    ui->listWidget->clear();
    // With either vector missing, or no devices, the list stays empty, because it was already
    // cleared above.
    if (!devices || !selectedDevices || devices->isEmpty())
        return;
    for (TDeviceAbstract *device : qAsConst(*devices)) {
        // A null entry still gets an empty row, so row numbers stay equal to vector indexes;
        // itemDoubleClicked relies on that when it takes devices->at(row).
        auto *item = new QListWidgetItem(device ? device->deviceName() : QString(), ui->listWidget);
        const bool chosen = device && selectedDevices->contains(device);
        item->setBackground(QBrush(chosen ? chosenColour() : QColor(Qt::white)));
    }
}

void DeviceSelectDialog::setMessage(const QString &text)
{
    ui->label->setText(text);
}

void DeviceSelectDialog::deviceSearch()
{
    emit btnClicked(this);
}

void DeviceSelectDialog::itemDoubleClicked(QListWidgetItem *item)
{
    if (!devices || !selectedDevices)
        return;
    // The previous choice is dropped first, so after a double click at most one device is
    // selected.
    selectedDevices->clear();
    QString message;
    for (int row = 0; row < ui->listWidget->count(); ++row) {
        QListWidgetItem *each = ui->listWidget->item(row);
        // A list out of step with the vector chooses nothing it cannot name.
        if (each == item && row < devices->size()) {
            each->setBackground(QBrush(chosenColour()));
            selectedDevices->append(devices->at(row));
            message += each->text() + QStringLiteral("  ");
        } else {
            each->setBackground(QBrush(QColor(Qt::white)));
        }
    }
    // With zero or one device chosen the text ends in "is selected."
    message += selectedDevices->size() > 1 ? tr("are selected.") : tr("is selected.");
    setMessage(message);
}
