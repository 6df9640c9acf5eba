/*
 * Runs the work configuration the way the shell does. WorkConfigRun fills a
 * DeviceSensorConfigDialog with the sensor page and the device pages and runs it modally.
 * ModalCloser hands the open dialog to a callback that records its tabs and then closes it.
 * WorkConfig bundles one dialog, one sensor page and a list of FakeSource devices that own their
 * channel pages. Each test runs with a fresh temporary folder as the current directory, set in
 * init and restored in cleanup. The tests check the tabs and their order, the dialog result, the
 * work-parameter writes per source, and who deletes the channel page.
 */
#include "InstrumentTests.h"

#include "FakeSource.h"
#include "ModalCloser.h"
#include "dialogs/DeviceChannelConfigDialog.h"
#include "dialogs/DeviceSensorConfigDialog.h"
#include "dialogs/WorkConfigRun.h"
#include "dialogs/gSensorEditWidget.h"
#include "ui_DeviceSensorConfigDialog.h"

#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Recreated by init for each test; resetting it in cleanup removes the folder once the old
// directory is current again.
std::unique_ptr<QTemporaryDir> workDir;

// The shell's side of the work configuration: the dialog, the sensor page
// and a device list whose sources own their channel pages.
struct WorkConfig
{
    // Declared before sensorPage, whose initialiser takes its address.
    QVector<SensorRecord *> sensors;
    DeviceSensorConfigDialog dialog;
    gSensorEditWidget sensorPage { &sensors };
    QVector<TDeviceAbstract *> devices;

    explicit WorkConfig(int deviceCount)
    {
        for (int i = 0; i < deviceCount; ++i) {
            auto *source = new FakeSource(&sensors);
            // Each source owns its channel page and is given no factory dialog.
            source->setDialogs(new DeviceChannelConfigDialog(source, &sensors), nullptr);
            devices.append(source);
        }
    }
    // Deleting the sources also disposes of their channel pages, as sourceOutlivesTheDialog shows.
    ~WorkConfig() { qDeleteAll(devices); }
    FakeSource *device(int i) const { return static_cast<FakeSource *>(devices.at(i)); }

    // Runs the dialog and records the tabs it showed before closing it with close.
    QStringList run(WorkConfigRun::FirstPage first, const std::function<void(QWidget *)> &close, int *result = nullptr)
    {
        QStringList shown;
        ModalCloser closer;
        // Called with the open modal: records every tab text, then the current tab prefixed with
        // "current:", and only then closes the dialog.
        closer.closeDialog = [&](QWidget *modal) {
            QTabWidget *tabs = dialog.tabWidget();
            for (int i = 0; i < tabs->count(); ++i)
                shown << tabs->tabText(i);
            shown << QStringLiteral("current:") + tabs->tabText(tabs->currentIndex());
            close(modal);
        };
        int r = 0;
        // The value returned by WorkConfigRun::run is copied out through result when a pointer is
        // given.
        closer.run([&] { r = WorkConfigRun(&dialog, &sensorPage).run(devices, first); });
        if (result)
            *result = r;
        return shown;
    }
};

void clickOk(QWidget *modal)
{
    // Clicks the modal's child button named "ok", which accepts the dialog.
    modal->findChild<QPushButton *>(QStringLiteral("ok"))->click();
}

} // namespace

void TestWorkConfig::init()
{
    workDir = std::make_unique<QTemporaryDir>();
    // Saved before switching, so that cleanup can go back to it.
    oldDir = QDir::currentPath();
    QDir::setCurrent(workDir->path());
}

void TestWorkConfig::cleanup()
{
    QDir::setCurrent(oldDir);
    workDir.reset();
}

void TestWorkConfig::formKeepsNamesAndTexts()
{
    DeviceSensorConfigDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("DeviceSensorConfigDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Dialog"));
    // The form keeps its designed object names, title, size and OK text, and starts with no tabs
    // (current index -1).
    QCOMPARE(dialog.size(), QSize(841, 467));
    QCOMPARE(dialog.tabWidget()->objectName(), QStringLiteral("tab"));
    QCOMPARE(dialog.tabWidget()->count(), 0);
    QCOMPARE(dialog.tabWidget()->currentIndex(), -1);
    QCOMPARE(dialog.form()->ok->text(), QStringLiteral("OK"));
    dialog.form()->ok->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestWorkConfig::noDeviceShowsOnlySensorPageAndSendsNothing()
{
    WorkConfig config(0);
    // With no devices only the sensor page exists, whichever page was asked to come first.
    QCOMPARE(config.run(WorkConfigRun::DevicePageFirst, clickOk),
        (QStringList { "Sensor Config", "current:Sensor Config" }));
    QCOMPARE(config.run(WorkConfigRun::SensorPageFirst, clickOk),
        (QStringList { "Sensor Config", "current:Sensor Config" }));
}

void TestWorkConfig::closingCommitsEveryDevice_data()
{
    QTest::addColumn<int>("how");
    QTest::addColumn<int>("expected");
    QTest::newRow("OK") << 0 << int(QDialog::Accepted);
    QTest::newRow("Escape") << 1 << int(QDialog::Rejected);
    QTest::newRow("close button") << 2 << int(QDialog::Rejected);
}

void TestWorkConfig::closingCommitsEveryDevice()
{
    QFETCH(int, how);
    QFETCH(int, expected);
    WorkConfig config(3);
    // Indexed by the how column: 0 clicks OK, 1 presses Escape, 2 closes the window.
    const std::function<void(QWidget *)> closers[]
        = { clickOk, [](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); }, [](QWidget *w) { w->close(); } };
    int result = -1;
    const QStringList shown = config.run(WorkConfigRun::DevicePageFirst, closers[how], &result);
    // OK accepts the dialog; the other two reject it.
    QCOMPARE(result, expected);
    // Only the first device's page shows; all three write their current mode's parameters.
    QCOMPARE(shown, (QStringList { "Device Config", "Sensor Config", "current:Device Config" }));
    for (int i = 0; i < 3; ++i) {
        // Each device writes its parameters once, however the dialog was closed, and the recorded
        // mode is null.
        QCOMPARE(config.device(i)->workParamCalls, 1);
        QCOMPARE(config.device(i)->lastWorkParamMode, nullptr);
    }
}

void TestWorkConfig::firstPageFollowsCommand()
{
    WorkConfig config(1);
    // The requested page comes first and is current, and the other page follows.
    QCOMPARE(config.run(WorkConfigRun::SensorPageFirst, clickOk),
        (QStringList { "Sensor Config", "Device Config", "current:Sensor Config" }));
    QCOMPARE(config.run(WorkConfigRun::DevicePageFirst, clickOk),
        (QStringList { "Device Config", "Sensor Config", "current:Device Config" }));
    // One parameter write per run, and there were two runs.
    QCOMPARE(config.device(0)->workParamCalls, 2);
}

void TestWorkConfig::sourceOutlivesTheDialog()
{
    // The channel page belongs to its source: the dialog going first must not take it along.
    QVector<SensorRecord *> sensors;
    auto *source = new FakeSource(&sensors);
    // QPointer turns null once the page is deleted, which shows who deleted it.
    QPointer<DeviceChannelConfigDialog> page = new DeviceChannelConfigDialog(source, &sensors);
    source->setDialogs(page, nullptr);
    {
        auto *dialog = new DeviceSensorConfigDialog;
        gSensorEditWidget sensorPage(&sensors);
        ModalCloser closer;
        closer.closeDialog = clickOk;
        closer.run([&] { WorkConfigRun(dialog, &sensorPage).run({ source }, WorkConfigRun::DevicePageFirst); });
        delete dialog;
    }
    // Deleting the dialog left the page alive; deleting the source then removes it.
    QVERIFY(!page.isNull());
    delete source;
    QVERIFY(page.isNull());
}
