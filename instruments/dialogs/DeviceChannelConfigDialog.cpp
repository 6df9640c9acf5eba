/*
 * Builds one source's channel page. The constructor sets up the form, then hands the source and
 * sensor list to the table view's attach, which returns the model and fills channelDelegates. Each
 * of the two buttons calls one instrument operation and shows its outcome in a modal message box.
 * TimeSync takes its date and time from clockSource, which defaults to the current local time.
 */
#include "dialogs/DeviceChannelConfigDialog.h"
#include "ui_DeviceChannelConfigDialog.h"

#include "TDeviceAbstract.h"
#include "dialogs/gChannelDelegate.h"
#include "dialogs/gChannelModel.h"

#include <QMessageBox>

DeviceChannelConfigDialog::DeviceChannelConfigDialog(
    TDeviceAbstract *source, QVector<SensorRecord *> *sensors, QWidget *parent)
    : TDeviceWidget(source, sensors, parent)
    , ui(new Ui::DeviceChannelConfigDialog)
    , clockSource([] { return QDateTime::currentDateTime(); })
{
    ui->setupUi(this);
    setupTable();
}

DeviceChannelConfigDialog::~DeviceChannelConfigDialog()
{
    // The table goes before the row delegates it uses.
    delete ui->channelTableView;
    delete ui;
    qDeleteAll(channelDelegates);
}

void DeviceChannelConfigDialog::setupTable()
{
    // channelDelegates is filled here and freed in the destructor once the view is gone.
    channelTableModel = ui->channelTableView->attach(source(), sensors(), &channelDelegates);
}

TDeviceClock DeviceChannelConfigDialog::clockFrom(const QDateTime &local)
{
    const QDate date = local.date();
    const QTime time = local.time();
    TDeviceClock clock;
    // Each field after year is narrowed to uint8_t, and every value Qt gives fits: a Monday at
    // 14:05:09 gives dayOfWeek 1, hour 14, minute 5, second 9.
    clock.year = date.year();
    clock.month = uint8_t(date.month());
    clock.day = uint8_t(date.day());
    clock.dayOfWeek = uint8_t(date.dayOfWeek());
    clock.hour = uint8_t(time.hour());
    clock.minute = uint8_t(time.minute());
    clock.second = uint8_t(time.second());
    return clock;
}

QString DeviceChannelConfigDialog::outcomeText(int result) const
{
    if (result == 0)
        return tr("Done!");
    // A source that has no such operation must not claim to have done it.
    if (result == TDeviceAbstract::kNotSupported)
        return tr("This source does not support it!");
    return tr("Device error!");
}

void DeviceChannelConfigDialog::report(const QString &text)
{
    QMessageBox box;
    box.setText(text);
    box.exec();
}

void DeviceChannelConfigDialog::on_writeDim_clicked()
{
    // Without a source the result is -1, which outcomeText reports as a device error.
    const int result = source() ? source()->writeDim() : -1;
    report(outcomeText(result));
}

void DeviceChannelConfigDialog::on_pushButton_clicked()
{
    TDeviceClock clock = clockFrom(clockSource());
    const int result = source() ? source()->setClock(&clock) : -1;
    report(outcomeText(result));
}
