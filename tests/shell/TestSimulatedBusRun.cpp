#include "TestSimulatedBusRun.h"
#include "SimulatedInstrumentKind.h"

#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <functional>
#include <memory>

#include "AcquisitionRun.h"
#include "DataProviderAbstract.h"
#include "FileTool.h"
#include "InstrumentDeviceFinder.h"
#include "LoadedRecordPart.h"
#include "RvdFormat.h"
#include "RvdHeaderWriter.h"
#include "RvdRecordReader.h"
#include "RunSource.h"
#include "SavedRecordFiles.h"
#include "SensorRecord.h"
#include "TDeviceAbstract.h"
#include "TDeviceRecords.h"
#include "TDeviceStatisticsData.h"
#include "acquisition/acqThread.h"
#include "dataDspThread.h"
#include "dataSeries.h"
#include "dialogs/gSensorEditWidget.h"
#include "drivers/BlastNewTenvor.h"
#include "transport/InstrumentPlatform.h"
#include "transport/ScsiCommand.h"
#include "transport/SimulatedFourChannelUnit.h"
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

    // The window's device search, and a finder of a kind it leaves out;
    // the units the user chose before it (milliseconds and this y unit;
    // -1: the run's own).
    using Finder = int (*)(QVector<TDeviceAbstract *> &, QVector<SensorRecord *> *);
    explicit BusRun(Finder alsoFind = nullptr, int yUnitChosenFirst = -1)
    {
        gSensorEditWidget::defaultSensors(&sensors);
        run.setSensors(&sensors);
        run.setSavePath(folder.path());
        if (yUnitChosenFirst >= 0)
            run.setUnits(1, yUnitChosenFirst);
        QVector<TDeviceAbstract *> found;
        InstrumentDeviceFinder().find(found, &sensors);
        if (alsoFind != nullptr)
            alsoFind(found, &sensors);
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
void verifyRecording(
    const QString &path, const std::function<unsigned char(qint64)> &streamByte, int samples, int bytes)
{
    FileTool tool;
    tool.setFileName(path);
    QCOMPARE(tool.readHeader(), int(FileTool::Ok));
    QCOMPARE(tool.header().samplesPerChannel(), samples);
    QCOMPARE(tool.dataSize(), bytes);
    LoadedRecordPart part;
    TranslatableText error;
    QVERIFY2(RvdRecordReader::read(path, 0, 1.0, part, &error), qPrintable(path + QStringLiteral(": ") + error.text()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.seek(tool.dataOffset()));
    const QByteArray stored = file.readAll();
    QCOMPARE(stored.size(), bytes);
    for (int i = 0; i < stored.size(); ++i)
        if (static_cast<unsigned char>(stored.at(i)) != streamByte(i))
            QFAIL(qPrintable(QStringLiteral("%1: byte %2 differs from the stream").arg(path).arg(i)));
}

void verifyRecording(const QString &path, const SimulatedInstrument &unit, int samples, int bytes)
{
    verifyRecording(
        path, [&unit](qint64 position) { return unit.streamByte(position); }, samples, bytes);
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
        // The 6144 bytes it has ready past its first chunk are read when it is given up.
        heldBytes = chunk + 6144;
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
        verifyRecording(path, *scsi.instrument(device->devicePath()), RvdHeaderWriter::announcedSamples(*device),
            device->dataBytes());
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

// Two instruments fail mid-record in one pass, and the user stops while the
// pass saves, held by a slow disk in the save of the record after the first
// failed one: the stop ends the saves there. The status line names what was
// saved, and every record the stop left unsaved: the failed instrument's
// part with how many samples it held, and the healthy instrument's whole
// record.
void TestSimulatedBusRun::stopDuringTheSavesNamesEveryRecordLeftUnsaved()
{
    SimulatedScsiBus scsi;
    attachThree(scsi);
    InstrumentPlatform::install(&scsi);
    BusRun bus;
    QCOMPARE(bus.run.selectedDevices().size(), 3);
    TDeviceAbstract *twoChannel = onNode(bus.run, QStringLiteral("sim/sg0"));
    TDeviceAbstract *set = onNode(bus.run, QStringLiteral("sim/sg1"));
    TDeviceAbstract *lowSpeed = onNode(bus.run, QStringLiteral("sim/sg2"));
    QVERIFY(twoChannel && set && lowSpeed);
    // A scripted instrument whose save waits for the stop: the slow disk.
    auto *slowDisk = new RunSource(QStringLiteral("SLOW"), bus.folder.path());
    bus.run.foundDevices().append(slowDisk);
    bus.run.selectedDevices() = { twoChannel, slowDisk, set, lowSpeed };
    QVERIFY(bus.choose(RunMode::Once));
    const int twoChannelChunk = twoChannel->readChunkBytes();
    const int setChunk = set->readChunkBytes();
    QVERIFY(twoChannel->dataBytes(nullptr) > 2 * twoChannelChunk);
    QVERIFY(set->dataBytes(nullptr) > setChunk);
    scsi.instrument(QStringLiteral("sim/sg0"))
        ->injectFault(VendorOpcode::ReadSamples, SimulatedFault::CheckCondition, 2, -1);
    scsi.instrument(QStringLiteral("sim/sg1"))
        ->injectFault(VendorOpcode::ReadSamples, SimulatedFault::CheckCondition, 1, -1);
    QSemaphore saving;
    std::atomic<bool> heldUntilStop { false };
    slowDisk->whileSaving = [&] {
        saving.release();
        heldUntilStop = holdUntilStopAsked(bus.run.acquisitionThread(), kWatchdogMs);
    };
    QVERIFY(bus.run.start(-1));
    QVERIFY(saving.tryAcquire(1, kWatchdogMs));
    bus.run.stop();
    QVERIFY(heldUntilStop);

    // On disk: the first failed instrument's part and the record in hand.
    const QString part = twoChannel->saveFileName();
    const QString whole = slowDisk->saveFileName();
    QStringList onDisk { part, whole };
    onDisk.sort();
    QCOMPARE(savedRecordFiles(bus.folder.path()), onDisk);

    const QString refused = QStringLiteral("%1 上的仪器拒绝了命令 0xE5") + kRefusalSense;
    const auto name = [](const TDeviceAbstract *device) {
        return QStringLiteral("%1 (%2)").arg(device->deviceName(), device->devicePath());
    };
    const QDir folder(bus.folder.path());
    const QString stopped
        = QStringLiteral("Stopped. Device error. %1：%2；记录不完整：仅保存了出错前读到的 %3 / %4 个采样点（%5） "
                         "%6：%7；出错前读到的 %8 / %9 个采样点因停止未保存 "
                         "本次已保存：%10，%11 因停止未保存：%12")
              .arg(name(twoChannel), refused.arg(QStringLiteral("sim/sg0")))
              .arg(2 * twoChannelChunk / twoChannel->frameBytes())
              .arg(RvdHeaderWriter::announcedSamples(*twoChannel))
              .arg(QDir::toNativeSeparators(part), name(set), refused.arg(QStringLiteral("sim/sg1")))
              .arg(setChunk / set->frameBytes())
              .arg(RvdHeaderWriter::announcedSamples(*set))
              .arg(folder.relativeFilePath(part), folder.relativeFilePath(whole), name(lowSpeed));
    QCOMPARE(bus.progress.last(), stopped);
    // Nothing of the stopped pass follows.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(bus.progress.last(), stopped);
    QCOMPARE(bus.shown, 0);
    QVERIFY(bus.failureTexts.isEmpty());
    QVERIFY(!bus.run.isRunning());
}

namespace {

// One instrument of a kind, with the faults the tests give it.
struct OneInstrument : SimulatedInstrumentKind
{
    using SimulatedInstrumentKind::SimulatedInstrumentKind;

    static BusRun::Finder alsoFind(Kind kind) { return kind == Kind::FourChannel ? &BlastNewTenvor::find : nullptr; }

    // The instrument's sample reads are refused after `reads` reads; the
    // CyUSB instrument moves 1000 bytes a read, so a read ends inside a
    // frame of its 16 channels.
    void failReadsAfter(int reads)
    {
        if (cyusb != nullptr) {
            cyusb->setBulkReadLimit(1000);
            cyusb->failSampleReadsFrom(1000 * reads);
            return;
        }
        scsi.instrument(QStringLiteral("sim/sg0"))
            ->injectFault(VendorOpcode::ReadSamples, SimulatedFault::CheckCondition, reads, -1);
    }
    // Every unit (the CyUSB instrument: its stream) stalls once the
    // instrument's record has reached this byte.
    void stallFrom(qint64 recordByte)
    {
        if (cyusb != nullptr) {
            cyusb->stallFrom(recordByte);
            return;
        }
        const QStringList nodes = scsi.devicePaths();
        for (const QString &node : nodes)
            scsi.instrument(node)->stallAfter(recordByte / nodes.size());
    }
    void heal()
    {
        if (cyusb != nullptr) {
            cyusb->setBulkReadLimit(0);
            cyusb->failSampleReadsFrom(-1);
            return;
        }
        scsi.instrument(QStringLiteral("sim/sg0"))->clearFaults();
    }
};

// Chooses the rate and length of the current work mode whose record is the
// shortest that still takes more than one read.
bool chooseRecordOverOneChunk(TDeviceAbstract *device)
{
    TDeviceWorkMode *mode = device->currentWorkMode();
    TDeviceRate *bestRate = nullptr;
    TDeviceLength *bestLength = nullptr;
    qint64 best = 0;
    for (TDeviceRate *rate : qAsConst(mode->rates)) {
        for (TDeviceLength *length : qAsConst(mode->lengths)) {
            mode->setting->rate = rate;
            mode->setting->length = length;
            const qint64 bytes = device->dataBytes(nullptr);
            if (bytes > device->readChunkBytes() && (best == 0 || bytes < best)) {
                best = bytes;
                bestRate = rate;
                bestLength = length;
            }
        }
    }
    mode->setting->rate = bestRate;
    mode->setting->length = bestLength;
    return best > 0;
}

// The series of every channel that is on.
QVector<const dataSeries *> seriesOn(TDeviceAbstract *device)
{
    QVector<const dataSeries *> list;
    for (int i = 0; i < device->channelSettings()->size(); ++i)
        if (device->channelSettings()->at(i)->on != 0)
            list << device->providers()->at(i)->seriesList()->first();
    return list;
}

double largestMagnitude(const dataSeries *series)
{
    double largest = 0.0;
    for (int i = 0; i < series->count(); ++i)
        largest = qMax(largest, std::abs(series->yValues()[i]));
    return largest;
}

} // namespace

void TestSimulatedBusRun::continuousPassShowsOnlyWhatAFailedInstrumentRead_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("readsBeforeFailure");
    // Samples per channel in what was read: whole chunks of 61,440 bytes
    // per unit in frames of 6, 12, 48 and 24 bytes; 1000 bytes of the CyUSB
    // instrument's 32-byte frames hold 31 whole ones.
    QTest::addColumn<int>("samplesRead");
    QTest::newRow("two-channel") << int(Kind::TwoChannel) << 1 << 61440 / 6;
    QTest::newRow("four-channel") << int(Kind::FourChannel) << 1 << 61440 / 12;
    QTest::newRow("16-channel set") << int(Kind::UnitSet) << 1 << 4 * 61440 / 48;
    QTest::newRow("low-speed") << int(Kind::LowSpeed) << 1 << 61440 / 24;
    QTest::newRow("CyUSB, read ends inside a frame") << int(Kind::Cyusb) << 1 << 31;
    QTest::newRow("two-channel, nothing read") << int(Kind::TwoChannel) << 0 << 0;
}

// A continuous pass in which the instrument fails shows only the samples it
// read in that pass (past them its buffer holds the previous pass's, or
// zeros), also after a change of units, the user is told so, and its buffer
// keeps its size: the next run shows whole records again.
void TestSimulatedBusRun::continuousPassShowsOnlyWhatAFailedInstrumentRead()
{
    QFETCH(int, kind);
    QFETCH(int, readsBeforeFailure);
    QFETCH(int, samplesRead);
    OneInstrument instrument { Kind(kind) };
    BusRun bus(OneInstrument::alsoFind(Kind(kind)));
    QCOMPARE(bus.run.selectedDevices().size(), 1);
    TDeviceAbstract *device = bus.run.selectedDevices().first();
    QVERIFY(bus.choose(RunMode::Continuous));
    QVERIFY(chooseRecordOverOneChunk(device));
    const int wholePass = device->samplesPerChannel(nullptr);
    QVERIFY(wholePass > samplesRead);
    instrument.failReadsAfter(readsBeforeFailure);
    QVERIFY(bus.run.start(-1));
    QVERIFY(QTest::qWaitFor([&] { return !bus.failureTexts.isEmpty(); }, kWatchdogMs));

    // The pass's result was shown once, with only what the instrument read.
    QCOMPARE(bus.shown, 1);
    const QVector<const dataSeries *> shown = seriesOn(device);
    QVERIFY(!shown.isEmpty());
    for (int i = 0; i < shown.size(); ++i) {
        QCOMPARE(shown.at(i)->count(), samplesRead);
        // Its figures come from those samples alone.
        const TDeviceStatisticsData *figures = device->providers()->at(i)->statisticsList()->first();
        QCOMPARE(figures->peak, largestMagnitude(shown.at(i)));
        double squares = 0.0;
        for (int j = 0; j < samplesRead; ++j)
            squares += shown.at(i)->yValues()[j] * shown.at(i)->yValues()[j];
        QCOMPARE(figures->rms, samplesRead > 0 ? std::sqrt(squares / samplesRead) : 0.0);
    }
    // The user reads which instrument failed and what of its pass is shown.
    const QString text = bus.failureTexts.first();
    QCOMPARE(bus.failureKinds.first(), Status::AllFailed);
    QVERIFY2(text.startsWith(QStringLiteral("All device error. %1 (").arg(device->deviceName())), qPrintable(text));
    const QString told = samplesRead > 0
        ? QStringLiteral("；显示不完整：仅显示了出错前读到的 %1 / %2 个采样点").arg(samplesRead).arg(wholePass)
        : QStringLiteral("；出错前未读到采样，没有可显示的波形");
    QVERIFY2(text.endsWith(told), qPrintable(text));
    QVERIFY(!bus.run.isRunning());

    // Converted again for other units, it still shows only what was read.
    bus.run.setUnits(1, 1);
    bus.run.convertAgain();
    QVERIFY(QTest::qWaitFor([&] { return bus.shown >= 2; }, kWatchdogMs));
    for (const dataSeries *series : seriesOn(device))
        QCOMPARE(series->count(), samplesRead);

    // The buffer kept its size: the next run shows whole records.
    QCOMPARE(device->dataSize(), device->dataBytes(nullptr));
    instrument.heal();
    QVERIFY(bus.run.start(-1));
    QVERIFY(QTest::qWaitFor([&] { return bus.shown >= 3; }, kWatchdogMs));
    bus.run.stop();
    for (const dataSeries *series : seriesOn(device))
        QCOMPARE(series->count(), wholePass);
    QCOMPARE(bus.failureTexts.size(), 1);
}

void TestSimulatedBusRun::firstContinuousResultIsInTheRunsUnits_data()
{
    QTest::addColumn<int>("kind");
    // Volts per count at a full scale of 10 V, by kind.
    QTest::addColumn<double>("voltsPerCount");
    QTest::addColumn<double>("zeroCounts");
    QTest::newRow("two-channel") << int(Kind::TwoChannel) << 12.0 / 8388607 << 0.0;
    QTest::newRow("low-speed") << int(Kind::LowSpeed) << 10.0 / 8388607 << 0.0;
    QTest::newRow("CyUSB") << int(Kind::Cyusb) << 20.0 / 65535 << 32768.0;
}

// Every continuous result of a run, the first too, is drawn in the units
// the run was given: here the simulated sine's peak in millivolts.
void TestSimulatedBusRun::firstContinuousResultIsInTheRunsUnits()
{
    QFETCH(int, kind);
    QFETCH(double, voltsPerCount);
    QFETCH(double, zeroCounts);
    OneInstrument instrument { Kind(kind) };
    // Millivolts, chosen before the instrument was found.
    BusRun bus(nullptr, 1);
    QCOMPARE(bus.run.selectedDevices().size(), 1);
    TDeviceAbstract *device = bus.run.selectedDevices().first();
    QVERIFY(bus.choose(RunMode::Continuous));
    const TDeviceRange *range = device->channelSettings()->first()->range;
    QCOMPARE(range->first.k, 1.0);
    QCOMPARE(range->first.b, zeroCounts);
    QVector<double> peaks;
    QStringList units;
    int samples = 0;
    QObject::connect(&bus.run, &AcquisitionRun::shown, [&] {
        const dataSeries *first = seriesOn(device).first();
        peaks << largestMagnitude(first);
        units << device->providers()->first()->yUnit();
        samples = first->count();
    });
    QVERIFY(bus.run.start(-1));
    QVERIFY(QTest::qWaitFor([&] { return peaks.size() >= 2; }, kWatchdogMs));
    bus.run.stop();

    // The instrument's own signal of channel 1 over a record, in counts.
    const double rate = device->currentWorkMode()->setting->rate->rate;
    double peakCounts = 0.0;
    for (int n = 0; n < samples; ++n) {
        double counts = 0.0;
        if (Kind(kind) == Kind::TwoChannel)
            counts = SimulatedVastrelUnit::sample(0, n, rate);
        else if (Kind(kind) == Kind::LowSpeed)
            counts = SimulatedMcLowSpeedUnit::sample(0, n, rate);
        else
            counts = instrument.cyusb->sampleAt(0, n) - zeroCounts;
        peakCounts = qMax(peakCounts, std::abs(counts));
    }
    const double millivolts = peakCounts * voltsPerCount * range->maximum / 10.0 * 1000.0;
    QVERIFY(millivolts > 0.0);
    for (int i = 0; i < peaks.size(); ++i) {
        QVERIFY2(qFuzzyCompare(peaks.at(i), millivolts),
            qPrintable(QStringLiteral("result %1: %2 mV against %3 mV").arg(i + 1).arg(peaks.at(i)).arg(millivolts)));
        QCOMPARE(units.at(i), QStringLiteral("mV"));
    }
}

// A zero calibration in which the instrument fails takes its zero offsets
// from the samples it read before the failure, as the record it saves; they
// stay for every later record, so the user is told how few they rest on.
void TestSimulatedBusRun::zeroCalOfAFailedInstrumentSaysWhatItsZeroRestsOn()
{
    OneInstrument instrument { Kind::TwoChannel };
    BusRun bus;
    QCOMPARE(bus.run.selectedDevices().size(), 1);
    TDeviceAbstract *device = bus.run.selectedDevices().first();
    QVERIFY(bus.choose(RunMode::ZeroCal));
    const int chunk = device->readChunkBytes();
    QVERIFY(device->dataBytes(nullptr) > chunk);
    instrument.failReadsAfter(1);
    QVERIFY(bus.run.startZeroCal());
    QVERIFY(QTest::qWaitFor([&] { return !bus.failureTexts.isEmpty(); }, kWatchdogMs));

    // Both channels were on: the first chunk holds this many samples of each.
    const int read = chunk / SimulatedVastrelUnit::kFrameBytes;
    const double rate = device->currentWorkMode()->setting->rate->rate;
    for (int channel = 0; channel < 2; ++channel) {
        qint64 sum = 0;
        for (int n = 0; n < read; ++n)
            sum += SimulatedVastrelUnit::sample(channel, n, rate);
        QCOMPARE(device->channelSettings()->at(channel)->range->first.b, double(sum / read));
    }
    const int announced = RvdHeaderWriter::announcedSamples(*device);
    QVERIFY(announced > read);
    const QString text = bus.failureTexts.first();
    const QString path = QDir::toNativeSeparators(device->saveFileName());
    QVERIFY(QFile::exists(path));
    const QString told = QStringLiteral(
        "记录不完整：仅保存了出错前读到的 %1 / %2 个采样点（%3）；零点取自出错前读到的 %1 / %2 个采样点 本次已保存：")
                             .arg(read)
                             .arg(announced)
                             .arg(path);
    QVERIFY2(text.contains(told), qPrintable(text));
}

namespace {

// Holds an instrument's stream at a byte, as a sampler that stalls there,
// and tells the test once the run has read up to it: the poll that finds
// no more samples ready is the event a stop can follow, mid-pass.
struct StopPoint
{
    std::atomic<bool> reached { false };

    void arm(SimulatedInstrument *unit, qint64 byte)
    {
        unit->stallAfter(byte);
        unit->holdTriggerUntil([this, unit, byte] {
            if (unit->bytesRead() >= byte)
                reached = true;
            return true;
        });
    }
    // The run's own steps between passes go on meanwhile.
    bool waitUntilReached()
    {
        return QTest::qWaitFor([this] { return reached.load(); }, kWatchdogMs);
    }
};

} // namespace

void TestSimulatedBusRun::recordingPassShowsNothingItDidNotSave_data()
{
    QTest::addColumn<int>("mode");
    // The run whose result is on show when the pass starts (0: none).
    QTest::addColumn<int>("earlierRun");
    QTest::addColumn<bool>("stopped");
    const int multiple = Acquisition::code(RunMode::Multiple);
    const int once = Acquisition::code(RunMode::Once);
    const int continuous = Acquisition::code(RunMode::Continuous);
    const int acCal = Acquisition::code(RunMode::AcCal);
    QTest::newRow("Multiple stopped in its first pass") << multiple << once << true;
    QTest::newRow("Onece stopped in its first pass") << once << once << true;
    QTest::newRow("Multiple stopped in its first pass, nothing on show") << multiple << 0 << true;
    QTest::newRow("Multiple failed before its first samples") << multiple << once << false;
    QTest::newRow("Multiple stopped, after a Continuous run") << multiple << continuous << true;
    QTest::newRow("Onece stopped, after an AC Cal run") << once << acCal << true;
    QTest::newRow("Multiple failed before its first samples, after a Continuous run")
        << multiple << continuous << false;
}

// A recording pass shows what it saved, read back. One that saves nothing
// (stopped half-way through its record, or failed before its first
// samples) leaves on show the recordings that were there, also when a
// change of units converts them again: never the instrument's buffer, whose
// samples that pass read only in part (past them lie zeros or an earlier
// pass's). A "Continuous" or "AC Cal" result was drawn from that very
// buffer, which the pass refills: it leaves the screen as the pass starts,
// and nothing is converted again.
void TestSimulatedBusRun::recordingPassShowsNothingItDidNotSave()
{
    QFETCH(int, mode);
    QFETCH(int, earlierRun);
    QFETCH(bool, stopped);
    OneInstrument instrument { Kind::TwoChannel };
    StopPoint stopPoint;
    BusRun bus;
    QCOMPARE(bus.run.selectedDevices().size(), 1);
    TDeviceAbstract *device = bus.run.selectedDevices().first();
    QStringList lastShown;
    QObject::connect(&bus.run, &AcquisitionRun::shown, [&](int, const QStringList &paths) { lastShown = paths; });
    int released = 0;
    QObject::connect(&bus.run, &AcquisitionRun::releasing, [&] { ++released; });
    QStringList earlier;
    if (earlierRun != 0) {
        QVERIFY(bus.choose(RunMode(earlierRun)));
        QVERIFY(bus.run.start(-1));
        QVERIFY(QTest::qWaitFor([&] { return bus.shown >= 1; }, kWatchdogMs));
        bus.run.stop();
        QVERIFY(bus.run.hasSources());
        earlier = lastShown;
        QCOMPARE(savedRecordFiles(bus.folder.path()), earlier);
    }
    QVERIFY(bus.choose(RunMode(mode)));
    // Its record ("4M", "15ms": 60,416 samples of two channels) takes six reads.
    const int chunk = device->readChunkBytes();
    QVERIFY(device->dataBytes(nullptr) > 3 * chunk);
    if (stopped)
        stopPoint.arm(instrument.scsi.instrument(QStringLiteral("sim/sg0")), 3 * chunk);
    else
        instrument.failReadsAfter(0);
    const int shownBefore = bus.shown;
    const int releasedBefore = released;
    QVERIFY(bus.run.start(-1));
    // What shows an earlier display pass lets go as the pass starts.
    const bool displayOnShow = earlierRun != 0 && Acquisition::showsWithoutSaving(RunMode(earlierRun));
    QCOMPARE(released > releasedBefore, displayOnShow);
    if (stopped) {
        QVERIFY(stopPoint.waitUntilReached());
        QCOMPARE(device->dataPos(), 3 * chunk);
        bus.run.stop();
    } else {
        QVERIFY(QTest::qWaitFor([&] { return !bus.failureTexts.isEmpty(); }, kWatchdogMs));
        QVERIFY2(bus.failureTexts.first().contains(QStringLiteral("出错前未读到采样，没有保存记录")),
            qPrintable(bus.failureTexts.first()));
    }
    QCOMPARE(savedRecordFiles(bus.folder.path()), earlier);

    bus.run.setUnits(1, 1);
    bus.run.convertAgain();
    if (earlier.isEmpty()) {
        // No recording was on show, so nothing is converted.
        QVERIFY(!bus.run.hasSources());
        QVERIFY(bus.run.mode() != RunMode::Convert);
        QVERIFY(!bus.run.acquisitionThread()->isRunning());
        QCOMPARE(bus.shown, shownBefore);
        return;
    }
    QVERIFY(QTest::qWaitFor([&] { return bus.shown > shownBefore; }, kWatchdogMs));
    QCOMPARE(lastShown, earlier);
    QCOMPARE(bus.run.currentSources()->size(), 1);
    QVERIFY(bus.run.currentSources()->first() != device);
}

void TestSimulatedBusRun::stoppedDisplayPassIsNeverSplicedWithTheLast_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("mode");
    const int continuous = Acquisition::code(RunMode::Continuous);
    const int acCal = Acquisition::code(RunMode::AcCal);
    for (int mode : { continuous, acCal }) {
        const char *name = mode == continuous ? "Continuous" : "AC Cal";
        QTest::addRow("two-channel, %s", name) << int(Kind::TwoChannel) << mode;
        QTest::addRow("four-channel, %s", name) << int(Kind::FourChannel) << mode;
        QTest::addRow("16-channel set, %s", name) << int(Kind::UnitSet) << mode;
        QTest::addRow("low-speed, %s", name) << int(Kind::LowSpeed) << mode;
        QTest::addRow("CyUSB, %s", name) << int(Kind::Cyusb) << mode;
    }
}

// A display pass stopped one read into its record converts nothing, and the
// last whole result stays on show. Converted again for other units, the
// instrument's buffer holds the stopped pass's first samples and, past them,
// the previous pass's: only the stopped pass's are shown, with figures from
// them alone, and the user is told the curve is incomplete.
void TestSimulatedBusRun::stoppedDisplayPassIsNeverSplicedWithTheLast()
{
    QFETCH(int, kind);
    QFETCH(int, mode);
    OneInstrument instrument { Kind(kind) };
    // Counted on the acquisition thread: each pass reports its first read once.
    std::atomic<int> passesReading { 0 };
    BusRun bus(OneInstrument::alsoFind(Kind(kind)));
    QCOMPARE(bus.run.selectedDevices().size(), 1);
    TDeviceAbstract *device = bus.run.selectedDevices().first();
    QVERIFY(bus.choose(RunMode(mode)));
    QVERIFY(chooseRecordOverOneChunk(device));
    const int passBytes = device->dataBytes(nullptr);
    const int chunk = device->readChunkBytes();
    // The instrument (each unit of a set its share) stalls one read into
    // the third pass.
    instrument.stallFrom(2 * qint64(passBytes) + chunk);
    QObject::connect(bus.run.acquisitionThread(), &acqThread::statusChange, [&passesReading](int status) {
        if (status == Acquisition::code(Status::Acquiring))
            ++passesReading;
    });
    QVERIFY(bus.run.start(-1));
    QVERIFY(QTest::qWaitFor([&] { return passesReading.load() == 3; }, kWatchdogMs));
    bus.run.stop();
    QCOMPARE(device->dataPos(), chunk);
    QCOMPARE(bus.shown, 2);

    bus.run.setUnits(1, 1);
    bus.run.convertAgain();
    QVERIFY(QTest::qWaitFor([&] { return bus.shown == 3; }, kWatchdogMs));
    const int read = chunk / device->frameBytes();
    const int wholePass = device->samplesPerChannel(nullptr);
    QVERIFY(read < wholePass);
    const QVector<const dataSeries *> shown = seriesOn(device);
    QVERIFY(!shown.isEmpty());
    for (int i = 0; i < shown.size(); ++i) {
        QCOMPARE(shown.at(i)->count(), read);
        const TDeviceStatisticsData *figures = device->providers()->at(i)->statisticsList()->first();
        QCOMPARE(figures->peak, largestMagnitude(shown.at(i)));
    }
    const QString name = device->devicePath().isEmpty()
        ? device->deviceName()
        : QStringLiteral("%1 (%2)").arg(device->deviceName(), device->devicePath());
    QCOMPARE(bus.progress.last(),
        QStringLiteral("%1：显示不完整：仅显示了停止前本遍读到的 %2 / %3 个采样点").arg(name).arg(read).arg(wholePass));
    QVERIFY(bus.failureTexts.isEmpty());
}

void TestSimulatedBusRun::acCalStreamsOnThroughEveryPass_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("two-channel") << int(Kind::TwoChannel);
    QTest::newRow("four-channel") << int(Kind::FourChannel);
    QTest::newRow("16-channel set") << int(Kind::UnitSet);
    QTest::newRow("low-speed") << int(Kind::LowSpeed);
    QTest::newRow("CyUSB") << int(Kind::Cyusb);
}

// "AC Cal", like "Continuous", arms the instruments once, at the start of
// the run, and every later pass reads on: an instrument that sent one
// record and stopped would be given up in the second pass. Three healthy
// passes are each shown whole, and no instrument was armed twice.
void TestSimulatedBusRun::acCalStreamsOnThroughEveryPass()
{
    QFETCH(int, kind);
    OneInstrument instrument { Kind(kind) };
    BusRun bus(OneInstrument::alsoFind(Kind(kind)));
    QCOMPARE(bus.run.selectedDevices().size(), 1);
    TDeviceAbstract *device = bus.run.selectedDevices().first();
    QVERIFY(bus.choose(RunMode::AcCal));
    const int wholePass = device->samplesPerChannel(nullptr);
    QVector<int> counts;
    QObject::connect(&bus.run, &AcquisitionRun::shown, [&] {
        for (const dataSeries *series : seriesOn(device))
            counts << series->count();
    });
    QVERIFY(bus.run.start(-1));
    QVERIFY(QTest::qWaitFor([&] { return bus.shown >= 3 || !bus.failureTexts.isEmpty(); }, kWatchdogMs));
    bus.run.stop();
    QVERIFY2(bus.failureTexts.isEmpty(), qPrintable(bus.failureTexts.value(0)));
    QVERIFY(bus.shown >= 3);
    QVERIFY(!counts.isEmpty());
    for (int count : qAsConst(counts))
        QCOMPARE(count, wholePass);
    if (instrument.cyusb != nullptr) {
        int starts = 0;
        for (const SimulatedUsbRequest &request : instrument.cyusb->requests())
            starts += request.setup.request == 0xAE ? 1 : 0;
        QCOMPARE(starts, 1);
        return;
    }
    for (const QString &node : instrument.scsi.devicePaths())
        QCOMPARE(instrument.scsi.instrument(node)->startCount(), 1);
}

namespace {

// One instrument of a kind alone on the simulated buses, hanging after a
// given part of its stream; what the run reads of it, as the stream
// carries it.
struct StallingInstrument
{
    SimulatedScsiBus scsi;
    SimulatedUsbBus usb;
    QVector<SimulatedInstrument *> units;
    SimulatedCyusbInstrument *cyusb = nullptr;

    StallingInstrument(const QString &kind, qint64 stallAt)
    {
        if (kind == QLatin1String("vastrel")) {
            units << &scsi.attach(QStringLiteral("sim/sg0"), QStringLiteral("9188"));
            SimulatedVastrelUnit::install(*units.first());
        } else if (kind == QLatin1String("lowspeed")) {
            units << &scsi.attach(QStringLiteral("sim/sg0"), QStringLiteral("9191"));
            SimulatedMcLowSpeedUnit::install(*units.first());
        } else if (kind == QLatin1String("set")) {
            for (int i = 0; i < 2; ++i) {
                SimulatedFourChannelUnit::Identity identity;
                identity.units = 2;
                identity.channels = 8;
                identity.unitIndex = i;
                units << &scsi.attach(QStringLiteral("sim/sg%1").arg(i), QStringLiteral("9190"));
                SimulatedSetUnit::install(*units.last(), identity);
            }
        } else {
            // Its readiness is a yes or no: a bulk read that moves only part
            // of what was asked, then no more data ready.
            cyusb = usb.attach(std::make_unique<SimulatedCyusbInstrument>());
            cyusb->setBulkReadLimit(int(stallAt));
        }
        for (SimulatedInstrument *unit : qAsConst(units))
            unit->stallAfter(stallAt);
        InstrumentPlatform::install(&scsi);
        UsbPlatform::install(&usb);
    }

    // The byte at a position of the record the driver assembles.
    unsigned char recordByte(qint64 position) const
    {
        if (cyusb) {
            const int frameBytes = 2 * cyusb->channelCount();
            const uint16_t value = cyusb->sampleAt(int(position % frameBytes) / 2, position / frameBytes);
            return position % 2 == 0 ? uchar(value & 0xFF) : uchar(value >> 8);
        }
        if (units.size() == 1)
            return units.first()->streamByte(position);
        // A set's frame is unit 0's four channels, then unit 1's.
        const qint64 unitFrame = 12;
        const qint64 frame = position / (unitFrame * units.size());
        const int within = int(position % (unitFrame * units.size()));
        return units.at(within / unitFrame)->streamByte(frame * unitFrame + within % unitFrame);
    }
};

} // namespace

void TestSimulatedBusRun::stalledInstrumentKeepsWhatItHasReady_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<qint64>("stallAt");
    QTest::addColumn<int>("keptBytes");
    const int once = Acquisition::code(RunMode::Once);
    const int multiple = Acquisition::code(RunMode::Multiple);
    const int zeroCal = Acquisition::code(RunMode::ZeroCal);
    const int continuous = Acquisition::code(RunMode::Continuous);
    const int acCal = Acquisition::code(RunMode::AcCal);
    const QHash<int, QString> modeNames { { once, "Onece" }, { multiple, "Multiple" }, { zeroCal, "Zero Cal" },
        { continuous, "Continuous" }, { acCal, "AC Cal" } };
    // Two-channel, 6-byte frames: whole reads are multiples of 1,536 bytes
    // (512-byte blocks of whole frames). After a first chunk of 61,440,
    // 6,244 bytes are ready: 6,144 of them are read.
    for (int mode : { once, multiple, zeroCal })
        QTest::addRow("two-channel, %s", qPrintable(modeNames.value(mode)))
            << "vastrel" << mode << qint64(61440 + 6244) << 61440 + 6144;
    // Its free-running record (15,360 bytes) is shorter than a chunk: none
    // of it was ever read.
    for (int mode : { continuous, acCal })
        QTest::addRow("two-channel, %s", qPrintable(modeNames.value(mode)))
            << "vastrel" << mode << qint64(6244) << 6144;
    // 24-byte frames, again in reads of 1,536 bytes: of 53,800 bytes ready
    // after a chunk, 53,760; of a one-chunk record's 23,000, 21,504.
    for (int mode : { once, multiple })
        QTest::addRow("low-speed, %s", qPrintable(modeNames.value(mode)))
            << "lowspeed" << mode << qint64(23000) << 21504;
    for (int mode : { zeroCal, continuous, acCal })
        QTest::addRow("low-speed, %s", qPrintable(modeNames.value(mode)))
            << "lowspeed" << mode << qint64(61440 + 53800) << 61440 + 53760;
    // A set of two units reads the same share from each: whole frames of
    // each unit in 512-byte blocks, 1,536 bytes. 13,450 bytes ready on each
    // unit after a chunk of 61,440 give 12,288 each; 10,000 give 9,216.
    for (int mode : { once, multiple, zeroCal })
        QTest::addRow("set of two units, %s", qPrintable(modeNames.value(mode)))
            << "set" << mode << qint64(61440 + 13450) << 2 * (61440 + 12288);
    for (int mode : { continuous, acCal })
        QTest::addRow("set of two units, %s", qPrintable(modeNames.value(mode)))
            << "set" << mode << qint64(10000) << 2 * 9216;
    // The CyUSB instrument says only whether data is ready: once it says no,
    // nothing more can be read, and what the bulk read moved is kept.
    for (int mode : { once, multiple, zeroCal, continuous, acCal })
        QTest::addRow("CyUSB, %s", qPrintable(modeNames.value(mode))) << "cyusb" << mode << qint64(16384) << 16384;
}

// An instrument that hangs with samples ready, fewer than the chunk the run
// waits for, is given up after its record's time: the samples it had ready
// are read first, in whole frames, and kept with the rest of its record.
// Each row waits for its record's own time (up to about half a second) first.
void TestSimulatedBusRun::stalledInstrumentKeepsWhatItHasReady()
{
    QFETCH(QString, kind);
    QFETCH(int, mode);
    QFETCH(qint64, stallAt);
    QFETCH(int, keptBytes);
    StallingInstrument instrument(kind, stallAt);
    BusRun bus;
    QCOMPARE(bus.run.selectedDevices().size(), 1);
    TDeviceAbstract *stalled = bus.run.selectedDevices().first();
    QVERIFY(bus.choose(RunMode(mode)));
    if (kind == QLatin1String("set") && !Acquisition::savesRecordings(RunMode(mode))) {
        // At its first rate (1 kHz) the set's 1,024-sample alignment makes
        // a free-running record a second long; at 5 kHz 410 ms.
        TDeviceWorkSetting *setting = stalled->currentWorkMode()->setting;
        setting->rate = stalled->currentWorkMode()->rates.at(1);
        QCOMPARE(setting->rate->rate, 5000.0);
    }
    if (instrument.cyusb) {
        // The sampler hangs right after the first samples were read.
        SimulatedCyusbInstrument *cyusb = instrument.cyusb;
        QObject::connect(bus.run.acquisitionThread(), &acqThread::statusChange, [cyusb](int status) {
            if (status == Acquisition::code(Status::Acquiring))
                cyusb->setStalled(true);
        });
    }
    // Alone on the bus: no other instrument needs the margin.
    bus.run.acquisitionThread()->setStallMargin(0);
    QVERIFY(bus.run.start(-1));
    QVERIFY(QTest::qWaitFor([&] { return !bus.failureTexts.isEmpty(); }, kWatchdogMs));
    QVERIFY(!bus.run.isRunning());

    QCOMPARE(stalled->status(), 2);
    QCOMPARE(stalled->dataPos(), keptBytes);
    const QString text = bus.failureTexts.first();
    const QString name = QStringLiteral("%1 (%2)").arg(stalled->deviceName(), stalled->devicePath());
    QVERIFY2(text.startsWith(QStringLiteral("All device error. %1：记录在").arg(name)), qPrintable(text));
    if (!Acquisition::savesRecordings(RunMode(mode)))
        return;
    const int samples = keptBytes / stalled->frameBytes();
    verifyRecording(
        stalled->saveFileName(), [&](qint64 position) { return instrument.recordByte(position); }, samples, keptBytes);
    if (RunMode(mode) != RunMode::ZeroCal)
        QVERIFY2(text.contains(QStringLiteral("仅保存了出错前读到的 %1 / %2 个采样点")
                                   .arg(samples)
                                   .arg(RvdHeaderWriter::announcedSamples(*stalled))),
            qPrintable(text));
}

void TestSimulatedBusRun::unreadableRecordingKeepsThePassReport_data()
{
    QTest::addColumn<bool>("instrumentFails");
    QTest::addColumn<QStringList>("gone");
    QTest::addColumn<QStringList>("overwritten");
    QTest::newRow("an instrument fails, another recording is removed")
        << true << QStringList { "sim/sg1" } << QStringList();
    QTest::newRow("no instrument fails, one recording is overwritten")
        << false << QStringList() << QStringList { "sim/sg2" };
    QTest::newRow("no instrument fails, every recording is removed")
        << false << QStringList { "sim/sg0", "sim/sg1", "sim/sg2" } << QStringList();
}

// A recording saved by the pass and then removed or spoilt by another
// program before it is read back: the run ends naming that file and the
// reader's reason, after the pass's own failure, and still shows the
// recordings that could be read.
void TestSimulatedBusRun::unreadableRecordingKeepsThePassReport()
{
    QFETCH(bool, instrumentFails);
    QFETCH(QStringList, gone);
    QFETCH(QStringList, overwritten);
    SimulatedScsiBus scsi;
    attachThree(scsi);
    InstrumentPlatform::install(&scsi);
    BusRun bus;
    QCOMPARE(bus.run.selectedDevices().size(), 3);
    QVERIFY(bus.choose(RunMode::Multiple));
    TDeviceAbstract *failing = onNode(bus.run, QStringLiteral("sim/sg0"));
    if (instrumentFails)
        scsi.instrument(QStringLiteral("sim/sg0"))
            ->injectFault(VendorOpcode::ReadSamples, SimulatedFault::CheckCondition, 1, -1);
    QStringList saved;
    QList<QStringList> shownPaths;
    QObject::connect(&bus.run, &AcquisitionRun::saved, [&](const QStringList &paths) {
        saved = paths;
        // Between the save and the read-back.
        for (const QString &node : qAsConst(gone))
            QVERIFY(QFile::remove(onNode(bus.run, node)->saveFileName()));
        for (const QString &node : qAsConst(overwritten)) {
            QFile file(onNode(bus.run, node)->saveFileName());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(QByteArray(4096, 'x'));
        }
    });
    QObject::connect(&bus.run, &AcquisitionRun::shown, [&](int, const QStringList &paths) { shownPaths << paths; });
    QVERIFY(bus.run.start(-1));
    QVERIFY(QTest::qWaitFor([&] { return !bus.failureTexts.isEmpty(); }, kWatchdogMs));
    QVERIFY(!bus.run.isRunning());
    QCOMPARE(bus.failureTexts.size(), 1);
    QCOMPARE(saved.size(), 3);

    // What could be read is shown, once.
    QStringList readable;
    QStringList unreadable;
    for (TDeviceAbstract *device : qAsConst(bus.run.selectedDevices())) {
        const QString node = device->devicePath();
        const QString path = device->saveFileName();
        const QString name = QDir(bus.folder.path()).relativeFilePath(path);
        if (gone.contains(node)) {
            QFile missing(path);
            QVERIFY(!missing.open(QIODevice::ReadOnly));
            unreadable << QStringLiteral("无法读回 %1：cannot open %2: %3").arg(name, path, missing.errorString());
        } else if (overwritten.contains(node)) {
            unreadable
                << QStringLiteral("无法读回 %1：%2").arg(name, RvdFormat::describe(RvdFormat::HeaderResult::NotRvd));
        } else {
            readable << path;
        }
    }
    QCOMPARE(shownPaths, readable.isEmpty() ? QList<QStringList>() : QList<QStringList> { readable });

    // The pass's failure first, then each recording that could not be read
    // back and why, then what the pass saved.
    QStringList names;
    for (const QString &path : qAsConst(saved))
        names << QDir(bus.folder.path()).relativeFilePath(path);
    QStringList told;
    if (instrumentFails) {
        const int held = failing->readChunkBytes() / failing->frameBytes();
        told << QStringLiteral("Device error. %1 (sim/sg0)：%2 上的仪器拒绝了命令 0xE5%3；"
                               "记录不完整：仅保存了出错前读到的 %4 / %5 个采样点（%6）")
                    .arg(failing->deviceName(), QStringLiteral("sim/sg0"), kRefusalSense)
                    .arg(held)
                    .arg(RvdHeaderWriter::announcedSamples(*failing))
                    .arg(failing->saveFileName());
    }
    told << unreadable << QStringLiteral("本次已保存：%1").arg(names.join(QStringLiteral("，")));
    QCOMPARE(bus.failureTexts.first(), told.join(QLatin1Char(' ')));
    QCOMPARE(bus.failureKinds.first(), readable.isEmpty() ? Status::AllFailed : Status::SomeFailed);
}
