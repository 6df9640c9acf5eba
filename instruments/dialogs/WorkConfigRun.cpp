#include "dialogs/WorkConfigRun.h"

#include "TDeviceAbstract.h"
#include "dialogs/DeviceSensorConfigDialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QTabWidget>

WorkConfigRun::WorkConfigRun(DeviceSensorConfigDialog *dialog, QWidget *sensorPage)
    : configDialog(dialog)
    , sensorPageWidget(sensorPage)
{
}

QWidget *WorkConfigRun::fillTabs(const QVector<TDeviceAbstract *> &devices, FirstPage first)
{
    QTabWidget *tabs = configDialog->tabWidget();
    // Pages are taken out, not destroyed: the device and the main window own them.
    tabs->clear();
    QWidget *devicePage = devices.isEmpty() || !devices.first() ? nullptr : devices.first()->channelDialog();
    const QString deviceText = QCoreApplication::translate("MyMainWindow", "Device Config");
    const QString sensorText = QCoreApplication::translate("MyMainWindow", "Sensor Config");
    if (first == DevicePageFirst && devicePage)
        tabs->addTab(devicePage, deviceText);
    if (sensorPageWidget)
        tabs->addTab(sensorPageWidget, sensorText);
    if (first == SensorPageFirst && devicePage)
        tabs->addTab(devicePage, deviceText);
    tabs->setCurrentIndex(0);
    return tabs->currentWidget();
}

int WorkConfigRun::run(const QVector<TDeviceAbstract *> &devices, FirstPage first)
{
    fillTabs(devices, first);
    const int result = configDialog->exec();
    releasePages();
    writeWorkParams(devices);
    return result;
}

void WorkConfigRun::releasePages()
{
    // The pages go back to their owners: a device deletes its channel page
    // itself, so the dialog must never delete it along with its tabs.
    QTabWidget *tabs = configDialog->tabWidget();
    QVector<QWidget *> pages;
    for (int i = 0; i < tabs->count(); ++i)
        pages.append(tabs->widget(i));
    tabs->clear();
    for (QWidget *page : qAsConst(pages)) {
        page->hide();
        page->setParent(nullptr);
    }
}

void WorkConfigRun::writeWorkParams(const QVector<TDeviceAbstract *> &devices)
{
    // Failures are the acquisition's to report when a run starts.
    for (TDeviceAbstract *device : devices)
        if (device)
            device->writeWorkParam(nullptr);
}
