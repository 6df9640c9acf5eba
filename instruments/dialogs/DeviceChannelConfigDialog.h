#pragma once

#include <QDateTime>
#include <QVector>

#include <functional>

#include "TDeviceClock.h"
#include "dialogs/TDeviceWidget.h"

namespace Ui {
class DeviceChannelConfigDialog;
}
class gChannelDelegate;
class gChannelModel;

// The channel page of one source: its channel settings table, "WriteDim",
// which writes the channel and sensor settings into the instrument, and
// "TimeSync", which sets the instrument's clock to the PC's.
class DeviceChannelConfigDialog : public TDeviceWidget
{
    Q_OBJECT
public:
    DeviceChannelConfigDialog(TDeviceAbstract *source, QVector<SensorRecord *> *sensors, QWidget *parent = nullptr);
    ~DeviceChannelConfigDialog() override;

    // The clock record of a local date and time (day of week 1 Monday to 7 Sunday).
    static TDeviceClock clockFrom(const QDateTime &local);
    // Where "TimeSync" reads the PC's date and time; tests put a fixed clock here.
    void setClockSource(std::function<QDateTime()> now) { clockSource = std::move(now); }

    gChannelModel *channelModel() const { return channelTableModel; }
    Ui::DeviceChannelConfigDialog *form() const { return ui; }

private slots:
    void on_writeDim_clicked();
    void on_pushButton_clicked();

private:
    void setupTable();
    QString outcomeText(int result) const;
    void report(const QString &text);

    Ui::DeviceChannelConfigDialog *ui;
    QVector<gChannelDelegate *> channelDelegates;
    gChannelModel *channelTableModel = nullptr;
    std::function<QDateTime()> clockSource;
};
