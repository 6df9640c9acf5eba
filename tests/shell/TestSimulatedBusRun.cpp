#include "TestSimulatedBusRun.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "AcquisitionRun.h"
#include "InstrumentDeviceFinder.h"
#include "SensorRecord.h"
#include "TDeviceAbstract.h"
#include "TDeviceRecords.h"
#include "acquisition/acqThread.h"
#include "dataDspThread.h"
#include "dialogs/gSensorEditWidget.h"
#include "transport/InstrumentPlatform.h"
#include "transport/SimulatedMcLowSpeedUnit.h"
#include "transport/SimulatedScsiBus.h"
#include "transport/SimulatedVastrelUnit.h"
#include "usb/SimulatedCyusbInstrument.h"
#include "usb/SimulatedUsbBus.h"
#include "usb/UsbPlatform.h"

using Acquisition::RunMode;
using Acquisition::Status;

namespace {

// A watchdog: every event waited for comes well within it.
const int kWatchdogMs = 30000;

// The run object over whatever the installed buses hold, saving into a
// temporary folder, with what it told and when.
struct BusRun
{
    QTemporaryDir folder;
    QVector<SensorRecord *> sensors;
    AcquisitionRun run;
    QStringList progress;
    int shown = 0;
    QVector<Status> failureKinds;
    QStringList failureTexts;

    BusRun()
    {
        gSensorEditWidget::defaultSensors(&sensors);
        run.setSensors(&sensors);
        run.setSavePath(folder.path());
        QVector<TDeviceAbstract *> found;
        InstrumentDeviceFinder().find(found, &sensors);
        run.takeSearchResult(found);
        run.selectedDevices() = run.foundDevices();
        QObject::connect(&run, &AcquisitionRun::progress, [this](const QString &text) { progress << text; });
        QObject::connect(&run, &AcquisitionRun::shown, [this] { ++shown; });
        QObject::connect(&run, &AcquisitionRun::failed, [this](Status kind, const QString &text) {
            failureKinds << kind;
            failureTexts << text;
        });
    }
    ~BusRun()
    {
        run.stop();
        qDeleteAll(sensors);
    }

    // Every instrument takes its work mode of that id.
    bool choose(RunMode mode)
    {
        for (TDeviceAbstract *device : qAsConst(run.selectedDevices())) {
            TDeviceWorkMode *chosen = nullptr;
            for (TDeviceWorkMode *each : *device->workModes())
                if (each->id == Acquisition::code(mode))
                    chosen = each;
            if (chosen == nullptr)
                return false;
            device->setCurrentWorkMode(chosen);
        }
        return !run.selectedDevices().isEmpty();
    }
};

} // namespace

void TestSimulatedBusRun::cleanup()
{
    InstrumentPlatform::install(nullptr, nullptr);
    UsbPlatform::install(nullptr);
}

void TestSimulatedBusRun::nothingIsReportedAfterStop_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("Multiple") << Acquisition::code(RunMode::Multiple);
    QTest::newRow("Continuous") << Acquisition::code(RunMode::Continuous);
}

// The window says "Stopped." on the user's stop; a report of the threads that
// was already on its way must not replace it with "Done".
void TestSimulatedBusRun::nothingIsReportedAfterStop()
{
    QFETCH(int, mode);
    SimulatedUsbBus usb;
    usb.attach(std::make_unique<SimulatedCyusbInstrument>());
    UsbPlatform::install(&usb);
    BusRun bus;
    QCOMPARE(bus.run.selectedDevices().size(), 1);
    QVERIFY(bus.choose(RunMode(mode)));
    QVERIFY(bus.run.start(-1));
    // Stop right after a result, while the next pass and its reports are on their way.
    QVERIFY(QTest::qWaitFor([&] { return bus.shown >= 2; }, kWatchdogMs));
    bus.run.stop();
    const QStringList toldBeforeStop = bus.progress;
    const int shownBeforeStop = bus.shown;

    // Both threads have ended: whatever they reported is posted by now.
    QVERIFY(!bus.run.acquisitionThread()->isRunning());
    QVERIFY(!bus.run.processingThread()->isRunning());
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(bus.progress, toldBeforeStop);
    QCOMPARE(bus.shown, shownBeforeStop);
    QVERIFY(bus.failureTexts.isEmpty());
    QVERIFY(!bus.run.isRunning());
}

void TestSimulatedBusRun::stalledInstrumentIsNamedWhileAnotherGoesOn()
{
    SimulatedScsiBus scsi;
    SimulatedVastrelUnit::install(scsi.attach(QStringLiteral("sim/sg0"), QStringLiteral("9188")));
    SimulatedMcLowSpeedUnit::install(scsi.attach(QStringLiteral("sim/sg1"), QStringLiteral("9191")));
    // The two-channel unit hangs after its first 6144 bytes; its commands still succeed.
    scsi.instrument(QStringLiteral("sim/sg0"))->stallAfter(6144);
    InstrumentPlatform::install(&scsi);
    BusRun bus;
    QCOMPARE(bus.run.selectedDevices().size(), 2);
    TDeviceAbstract *stalled = bus.run.selectedDevices().at(0);
    TDeviceAbstract *healthy = bus.run.selectedDevices().at(1);
    QVERIFY(stalled->dataBytes() > 6144);
    QVERIFY(bus.choose(RunMode::Continuous));
    // The other unit's whole record is ready at once; this margin leaves it
    // ample time to arrive before the hung one is given up.
    bus.run.acquisitionThread()->setStallMargin(1500);
    QVERIFY(bus.run.start(-1));
    QVERIFY(QTest::qWaitFor([&] { return !bus.failureTexts.isEmpty(); }, kWatchdogMs));

    // One of two in error: the device error, with the hung unit's name and node and why.
    QCOMPARE(bus.failureKinds.first(), Status::SomeFailed);
    const QString text = bus.failureTexts.first();
    const QString named = QStringLiteral("Device error. %1 (sim/sg0)：记录在").arg(stalled->deviceName());
    QVERIFY2(text.startsWith(named), qPrintable(text));
    QVERIFY2(!text.contains(QLatin1String("sim/sg1")), qPrintable(text));
    QCOMPARE(stalled->status(), 2);
    QVERIFY(stalled->dataPos() < stalled->dataSize());
    // The other one was not given up: its record came in whole.
    QCOMPARE(healthy->status(), 0);
    QCOMPARE(healthy->dataPos(), healthy->dataSize());
    // The run has ended with the error in view.
    QVERIFY(!bus.run.isRunning());
    QVERIFY(!bus.run.acquisitionThread()->isRunning());
}
