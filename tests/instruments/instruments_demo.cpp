// Shows one device dialog on a four-channel fake source, to look at it by
// hand (not run by ctest): instruments_demo <dialog> [en]
// dialogs: channel, length, trigger, workset, workconfig, cal, select, sensors
#include "FakeSource.h"
#include "dialogs/DeviceChannelConfigDialog.h"
#include "dialogs/DeviceSelectDialog.h"
#include "dialogs/DeviceSensorConfigDialog.h"
#include "dialogs/SampleLengthDialog.h"
#include "dialogs/TriggerValueSetDialog.h"
#include "dialogs/VastrelWorkSetWidget.h"
#include "dialogs/WorkConfigRun.h"
#include "dialogs/gCalDataWidget.h"
#include "dialogs/gSensorEditWidget.h"

#include <QApplication>
#include <QFile>
#include <QTranslator>

// Builds the one dialog named by the first argument and runs the event loop until it closes; a
// name not listed below falls through to the sensor editor.
int main(int argc, char **argv)
{
    // The resources are registered before any ":/" path below is opened.
    Q_INIT_RESOURCE(brantel);
    QApplication app(argc, argv);
    QTranslator english;
    // The translator is installed only when the second argument is "en" and the .qm file loads;
    // otherwise the untranslated texts show.
    if (argc > 2 && QByteArray(argv[2]) == "en" && english.load(QStringLiteral(":/qm/Dravonel_en.qm")))
        app.installTranslator(&english);
    QFile style(QStringLiteral(":/style/style.qss"));
    // A style sheet that cannot be opened leaves the default look and does not stop the demo.
    if (style.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(style.readAll()));

    QVector<SensorRecord *> sensors;
    // The default sensors come first, and one more record is appended after them.
    gSensorEditWidget::defaultSensors(&sensors);
    sensors.append(new SensorRecord { "geo", { 0.28 }, { "cm/s" }, 0, 0 });
    // The fake source and the dialogs keep pointers to this list, so it lives in main until the
    // event loop ends.
    FakeSource source(&sensors, true);
    QVector<TDeviceAbstract *> devices { &source };
    // Starts empty; the select dialog is given it for the devices picked.
    QVector<TDeviceAbstract *> chosen;
    // With no argument the channel dialog is shown.
    const QByteArray which = argc > 1 ? QByteArray(argv[1]) : QByteArray("channel");

    QWidget *shown = nullptr;
    if (which == "channel") {
        shown = new DeviceChannelConfigDialog(&source, &sensors);
    } else if (which == "length") {
        auto *dialog = new SampleLengthDialog;
        TDeviceLength length;
        length.value = 100000;
        dialog->setLength(length, 1000000);
        shown = dialog;
    } else if (which == "trigger") {
        auto *dialog = new TriggerValueSetDialog;
        dialog->setValue(1.0);
        shown = dialog;
    } else if (which == "workset") {
        shown = new VastrelWorkSetWidget(&source, &sensors);
    } else if (which == "workconfig") {
        auto *dialog = new DeviceSensorConfigDialog;
        dialog->setWindowTitle(QCoreApplication::translate("MyMainWindow", "Work Config"));
        // The source gets its channel dialog before fillTabs builds the tabs from the device list,
        // with the sensor page first.
        source.setDialogs(new DeviceChannelConfigDialog(&source, &sensors), nullptr);
        WorkConfigRun(dialog, new gSensorEditWidget(&sensors)).fillTabs(devices, WorkConfigRun::SensorPageFirst);
        shown = dialog;
    } else if (which == "cal") {
        shown = new gCalDataWidget(&source);
    } else if (which == "select") {
        auto *dialog = new DeviceSelectDialog;
        dialog->setDeviceList(&devices, &chosen);
        shown = dialog;
    } else {
        shown = new gSensorEditWidget(&sensors);
    }
    shown->move(20, 20);
    shown->show();
    return app.exec();
}
