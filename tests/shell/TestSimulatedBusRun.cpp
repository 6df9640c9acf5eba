#include "TestSimulatedBusRun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "AcquisitionRun.h"
#include "FileTool.h"
#include "InstrumentDeviceFinder.h"
#include "LoadedRecordPart.h"
#include "RvdHeaderWriter.h"
#include "RvdRecordReader.h"
#include "SavedRecordFiles.h"
#include "SensorRecord.h"
#include "TDeviceAbstract.h"
#include "TDeviceRecords.h"
#include "acquisition/acqThread.h"
#include "dataDspThread.h"
#include "dialogs/gSensorEditWidget.h"
#include "transport/InstrumentPlatform.h"
#include "transport/ScsiCommand.h"
#include "transport/SimulatedMcLowSpeedUnit.h"
#include "transport/SimulatedScsiBus.h"
#include "transport/SimulatedSetUnit.h"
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

namespace {

enum class Fault { ParameterWrite, StartCommand, MidRead, NegativeCount, StallWithLateTrigger, SaveBlocked };

// The refusal the simulated instruments answer with, as the user reads it.
const QString kRefusalSense = QStringLiteral("（检测键 4 HARDWARE ERROR，附加检测码 0x44/0x00）");

// Three instruments of three kinds on one bus, as a blast is recorded.
void attachThree(SimulatedScsiBus &scsi)
{
    SimulatedVastrelUnit::install(scsi.attach(QStringLiteral("sim/sg0"), QStringLiteral("9188")));
    SimulatedSetUnit::install(scsi.attach(QStringLiteral("sim/sg1"), QStringLiteral("9190")), {});
    SimulatedMcLowSpeedUnit::install(scsi.attach(QStringLiteral("sim/sg2"), QStringLiteral("9191")));
}

TDeviceAbstract *onNode(AcquisitionRun &run, const QString &node)
{
    for (TDeviceAbstract *device : qAsConst(run.selectedDevices()))
        if (device->devicePath() == node)
            return device;
    return nullptr;
}

// Reads a recording back through the record-file tool (the road the run
// shows it by) and Brantel's own reader, and compares its samples with the
// first bytes of what the instrument streamed: the header must announce
// exactly the samples per channel the file holds.
void verifyRecording(const QString &path, const SimulatedInstrument &unit, int samples, int bytes)
{
    FileTool tool;
    tool.setFileName(path);
    QCOMPARE(tool.readHeader(), int(FileTool::Ok));
    QCOMPARE(tool.header().samplesPerChannel(), samples);
    QCOMPARE(tool.dataSize(), bytes);
    LoadedRecordPart part;
    QString error;
    QVERIFY2(RvdRecordReader::read(path, 0, 1.0, part, &error), qPrintable(path + QStringLiteral(": ") + error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.seek(tool.dataOffset()));
    const QByteArray stored = file.readAll();
    QCOMPARE(stored.size(), bytes);
    for (int i = 0; i < stored.size(); ++i)
        if (static_cast<unsigned char>(stored.at(i)) != unit.streamByte(i))
            QFAIL(qPrintable(QStringLiteral("%1: byte %2 differs from the stream").arg(path).arg(i)));
}

} // namespace

void TestSimulatedBusRun::failingInstrumentCostsNoOtherRecord_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("node");
    QTest::newRow("parameter write refused (before arming)") << int(Fault::ParameterWrite) << "sim/sg2";
    QTest::newRow("start command refused") << int(Fault::StartCommand) << "sim/sg2";
    QTest::newRow("read refused mid-record") << int(Fault::MidRead) << "sim/sg0";
    QTest::newRow("bytes-ready count negative mid-record") << int(Fault::NegativeCount) << "sim/sg0";
    QTest::newRow("stall, another's trigger comes later") << int(Fault::StallWithLateTrigger) << "sim/sg0";
    QTest::newRow("save fails for one of three") << int(Fault::SaveBlocked) << "sim/sg1";
}

// Whatever fails on one instrument, every other instrument's record of the
// pass is saved whole and shown, the failing one keeps what it read, the
// user is told which failed, why, what was kept and what was saved, and the
// run ends.
void TestSimulatedBusRun::failingInstrumentCostsNoOtherRecord()
{
    QFETCH(int, fault);
    QFETCH(QString, node);
    SimulatedScsiBus scsi;
    attachThree(scsi);
    InstrumentPlatform::install(&scsi);
    BusRun bus;
    QCOMPARE(bus.run.selectedDevices().size(), 3);
    QVERIFY(bus.choose(RunMode::Multiple));
    TDeviceAbstract *failing = onNode(bus.run, node);
    QVERIFY(failing != nullptr);
    SimulatedInstrument *unit = scsi.instrument(node);
    const int chunk = failing->readChunkBytes();
    const QString name = QStringLiteral("%1 (%2)").arg(failing->deviceName(), node);
    QString expectedReason;
    int heldBytes = 0;
    switch (Fault(fault)) {
    case Fault::ParameterWrite:
        unit->injectFault(VendorOpcode::WriteParameters, SimulatedFault::CheckCondition, 0, -1);
        expectedReason = QStringLiteral("%1 上的仪器拒绝了命令 0xEA").arg(node) + kRefusalSense;
        break;
    case Fault::StartCommand:
        unit->injectFault(VendorOpcode::Start, SimulatedFault::CheckCondition, 0, -1);
        expectedReason = QStringLiteral("%1 上的仪器拒绝了命令 0xE4").arg(node) + kRefusalSense;
        break;
    case Fault::MidRead:
        // The record spans more than one chunk: the first is read, the second refused.
        QVERIFY(failing->dataBytes() > chunk + 6144);
        unit->injectFault(VendorOpcode::ReadSamples, SimulatedFault::CheckCondition, 1, -1);
        expectedReason = QStringLiteral("%1 上的仪器拒绝了命令 0xE5").arg(node) + kRefusalSense;
        heldBytes = chunk;
        break;
    case Fault::NegativeCount:
        // Each chunk takes two bytes-ready polls: the count goes wrong right after the first chunk.
        unit->injectFault(VendorOpcode::BytesReady, SimulatedFault::NegativeCount, 2, -1);
        heldBytes = chunk;
        break;
    case Fault::StallWithLateTrigger: {
        unit->stallAfter(chunk + 6144);
        heldBytes = chunk;
        // The next instrument's blast comes only after this one was given up.
        TDeviceAbstract *stalled = failing;
        scsi.instrument(QStringLiteral("sim/sg1"))->holdTriggerUntil([stalled] { return stalled->status() != 0; });
        bus.run.acquisitionThread()->setStallMargin(500);
        break;
    }
    case Fault::SaveBlocked: {
        // A plain file where the instrument's folder should be.
        QFile blocker(bus.folder.filePath(failing->deviceName()));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        break;
    }
    }
    QVERIFY(bus.run.start(-1));
    QVERIFY(QTest::qWaitFor([&] { return !bus.failureTexts.isEmpty(); }, kWatchdogMs));

    // The run has ended, once, with the failure in view.
    QVERIFY(!bus.run.isRunning());
    QVERIFY(!bus.run.acquisitionThread()->isRunning());
    QCOMPARE(bus.failureTexts.size(), 1);
    const QString text = bus.failureTexts.first();
    if (Fault(fault) == Fault::ParameterWrite) {
        // Refused before any instrument was armed: nothing was acquired, so nothing is lost.
        QCOMPARE(text, QStringLiteral("Device error. %1：%2").arg(name, expectedReason));
        QVERIFY(savedRecordFiles(bus.folder.path()).isEmpty());
        QCOMPARE(bus.shown, 0);
        return;
    }

    // Every other instrument's record is saved whole and was shown.
    QStringList saved;
    for (TDeviceAbstract *device : qAsConst(bus.run.selectedDevices())) {
        if (device == failing)
            continue;
        const QString path = device->saveFileName();
        QVERIFY2(QFile::exists(path), qPrintable(device->deviceName()));
        verifyRecording(
            path, *scsi.instrument(device->devicePath()), RvdHeaderWriter::announcedSamples(*device), device->dataBytes());
        saved << path;
    }
    QCOMPARE(bus.shown, 1);

    // The failing one keeps what it read before the failure, and no more.
    QString kept;
    if (heldBytes > 0) {
        const QString path = failing->saveFileName();
        QVERIFY(QFile::exists(path));
        const int heldSamples = heldBytes / failing->frameBytes();
        verifyRecording(path, *unit, heldSamples, heldBytes);
        kept = QStringLiteral("记录不完整：仅保存了出错前读到的 %1 / %2 个采样点（%3）")
                   .arg(heldSamples)
                   .arg(RvdHeaderWriter::announcedSamples(*failing))
                   .arg(path);
        saved.insert(bus.run.selectedDevices().indexOf(failing), path);
    } else {
        QVERIFY(failing->saveFileName().isEmpty());
    }
    QStringList onDisk = saved;
    onDisk.sort();
    QCOMPARE(savedRecordFiles(bus.folder.path()), onDisk);

    // What the user reads: which instrument failed, why, what of its record
    // was kept, and which recordings the pass saved.
    QStringList names;
    for (const QString &path : qAsConst(saved))
        names << QDir(bus.folder.path()).relativeFilePath(path);
    const QString savedList = QStringLiteral("本次已保存：%1").arg(names.join(QStringLiteral("，")));
    switch (Fault(fault)) {
    case Fault::StartCommand:
        QCOMPARE(text,
            QStringLiteral("Device error. %1：%2；出错前未读到采样，没有保存记录 %3")
                .arg(name, expectedReason, savedList));
        break;
    case Fault::MidRead:
        QCOMPARE(text, QStringLiteral("Device error. %1：%2；%3 %4").arg(name, expectedReason, kept, savedList));
        break;
    case Fault::NegativeCount:
        QCOMPARE(text,
            QStringLiteral("Device error. %1：仪器答出的待读字节数无效（-16）；%2 %3").arg(name, kept, savedList));
        break;
    case Fault::StallWithLateTrigger:
        QVERIFY2(text.startsWith(QStringLiteral("Device error. %1：记录在").arg(name)), qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("；%1 %2").arg(kept, savedList)), qPrintable(text));
        break;
    case Fault::SaveBlocked: {
        const QString blocked = bus.folder.filePath(failing->deviceName());
        // The path it was to be saved under (dated), and why it could not be.
        QVERIFY2(text.startsWith(QStringLiteral("Save failed: %1/").arg(blocked)), qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral(".rvd（%1 是文件，不是文件夹） %2").arg(blocked, savedList)),
            qPrintable(text));
        QCOMPARE(bus.failureKinds.first(), Status::SomeFailed);
        break;
    }
    case Fault::ParameterWrite:
        break;
    }
}
