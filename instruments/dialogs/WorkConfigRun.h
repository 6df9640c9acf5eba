#pragma once

#include <QVector>

class DeviceSensorConfigDialog;
class QWidget;
class TDeviceAbstract;

// One run of the work configuration: the first device's channel page and the
// sensor page in the dialog's tabs, the dialog modal, and afterwards, however
// it was closed, every device writes the work parameters of its current mode.
class WorkConfigRun
{
public:
    enum FirstPage { DevicePageFirst, SensorPageFirst };

    WorkConfigRun(DeviceSensorConfigDialog *dialog, QWidget *sensorPage);

    // Fills the tabs and returns the page shown first.
    QWidget *fillTabs(const QVector<TDeviceAbstract *> &devices, FirstPage first);
    // Fills the tabs, runs the dialog and sends the work parameters.
    int run(const QVector<TDeviceAbstract *> &devices, FirstPage first);
    static void writeWorkParams(const QVector<TDeviceAbstract *> &devices);

private:
    void releasePages();

    DeviceSensorConfigDialog *configDialog;
    QWidget *sensorPageWidget;
};
