#include "TestAcquisitionRun.h"

#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

#include "AcquisitionRun.h"
#include "FileTool.h"
#include "RoadsSupport.h"
#include "RunSource.h"
#include "SavedRecordFiles.h"
#include "SensorRecord.h"
#include "acquisition/acqThread.h"
#include "dataDspThread.h"
#include "dialogs/gSensorEditWidget.h"

using Acquisition::Status;

namespace {

// A watchdog: every event waited for comes well within it.
const int kWatchdogMs = 20000;

// A run object over scripted instruments saving into a temporary folder,
// with everything it told, in order.
struct RunFixture
{
    QTemporaryDir folder;
    QVector<SensorRecord *> sensors;
    AcquisitionRun run;
    QList<QStringList> savedPaths;
    QStringList shownPaths;
    QVector<int> shownSequences;
    QVector<Status> failureKinds;
    QStringList failureTexts;
    QVector<int> endedButtons;

    explicit RunFixture(const QStringList &names = { "VA-1" })
    {
        gSensorEditWidget::defaultSensors(&sensors);
        run.setSensors(&sensors);
        run.setSavePath(folder.path());
        QVector<TDeviceAbstract *> found;
        for (const QString &name : names) {
            auto *source = new RunSource(name, folder.path());
            // Dated names: each pass keeps its own recording.
            for (TDeviceWorkMode *mode : *source->workModes())
                mode->setting->saveFlag = 1;
            found.append(source);
        }
        run.takeSearchResult(found);
        run.selectedDevices() = run.foundDevices();
        QObject::connect(&run, &AcquisitionRun::saved, [this](const QStringList &paths) { savedPaths << paths; });
        QObject::connect(&run, &AcquisitionRun::shown, [this](int sequence, const QStringList &paths) {
            shownSequences << sequence;
            shownPaths << paths;
        });
        QObject::connect(&run, &AcquisitionRun::failed, [this](Status kind, const QString &text) {
            failureKinds << kind;
            failureTexts << text;
        });
        QObject::connect(&run, &AcquisitionRun::ended, [this](int button) { endedButtons << button; });
    }
    ~RunFixture()
    {
        run.stop();
        qDeleteAll(sensors);
    }

    RunSource *source(int index = 0) { return static_cast<RunSource *>(run.foundDevices().at(index)); }
    QStringList allSaved() const
    {
        QStringList all;
        for (const QStringList &paths : savedPaths)
            all << paths;
        return all;
    }
};

} // namespace

void TestAcquisitionRun::multipleShowsEachSavedRecordingOnce()
{
    RunFixture fixture({ "VA-1", "VA-2" });
    QVERIFY(fixture.run.start(0));
    QCOMPARE(fixture.run.mode(), AcquisitionRun::RunMode::Multiple);
    // Three results of two recordings each.
    QVERIFY(QTest::qWaitFor([&] { return fixture.shownSequences.size() >= 3; }, kWatchdogMs));
    fixture.run.stop();
    QVERIFY(!fixture.run.isRunning());

    QCOMPARE(fixture.shownSequences.mid(0, 3), (QVector<int> { 1, 2, 3 }));
    const QStringList shown = fixture.shownPaths;
    QCOMPARE(QSet<QString>(shown.cbegin(), shown.cend()).size(), shown.size());
    // What was shown is what was saved, in order; a pass the stop cut short
    // may have saved without being shown.
    QCOMPARE(fixture.allSaved().mid(0, shown.size()), shown);
    QVERIFY(fixture.allSaved().size() - shown.size() <= 2);
    for (const QString &path : shown)
        QVERIFY2(QFile::exists(path), qPrintable(path));
    QVERIFY(fixture.failureTexts.isEmpty());
    QVERIFY(fixture.endedButtons.isEmpty());
}

void TestAcquisitionRun::onceEndsAfterOneRecording()
{
    RunFixture fixture;
    QVERIFY(fixture.run.start(1));
    QVERIFY(!fixture.run.start(1)); // one run at a time
    QVERIFY(QTest::qWaitFor([&] { return !fixture.endedButtons.isEmpty(); }, kWatchdogMs));
    QCOMPARE(fixture.endedButtons, QVector<int> { 1 });
    QCOMPARE(fixture.shownPaths.size(), 1);
    QCOMPARE(fixture.allSaved(), fixture.shownPaths);
    QVERIFY(!fixture.run.isRunning());
    // The recording's samples were read back from the file.
    QCOMPARE(fixture.run.sourceProviders()->size(), int(ScriptedSource::kChannels));
}

void TestAcquisitionRun::failingInstrumentEndsWithItsKindAndText()
{
    RunFixture fixture;
    fixture.source()->failFromAcquisition = 2;
    QVERIFY(fixture.run.start(0));
    QVERIFY(QTest::qWaitFor([&] { return !fixture.failureTexts.isEmpty(); }, kWatchdogMs));
    QCOMPARE(fixture.failureKinds, QVector<Status> { Status::AllFailed });
    // The instrument's reads fail from its second pass on: that pass read nothing.
    QCOMPARE(fixture.failureTexts,
        QStringList { QStringLiteral(
            "All device error. VA-1 (scripted)：采样读取失败；出错前未读到采样，没有保存记录 本次未保存任何记录。") });
    QCOMPARE(fixture.endedButtons, QVector<int> { 1 });
    QCOMPARE(fixture.shownPaths.size(), 1);
    QCOMPARE(fixture.run.mode(), AcquisitionRun::RunMode::Nothing);
    QVERIFY(!fixture.run.acquisitionThread()->isRunning());
}

void TestAcquisitionRun::unwritableSaveFolderFailsWithThePath()
{
    RunFixture fixture;
    // A folder that is a file: nothing can be saved under it.
    const QString blocked = fixture.folder.filePath(QStringLiteral("blocked"));
    QFile blocker(blocked);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    fixture.run.setSavePath(blocked);
    QVERIFY(fixture.run.start(1));
    QVERIFY(QTest::qWaitFor([&] { return !fixture.failureTexts.isEmpty(); }, kWatchdogMs));
    QCOMPARE(fixture.failureKinds.first(), Status::SomeFailed);
    const QString text = fixture.failureTexts.first();
    QVERIFY2(text.startsWith(QStringLiteral("Save failed: ") + blocked), qPrintable(text));
    QVERIFY(fixture.shownPaths.isEmpty());
    QVERIFY(fixture.savedPaths.isEmpty());
    QVERIFY(!fixture.run.isRunning());
}

void TestAcquisitionRun::reportsOfAnEndedRunAreDropped()
{
    RunFixture fixture;
    QVERIFY(fixture.run.start(1));
    QVERIFY(QTest::qWaitFor([&] { return !fixture.endedButtons.isEmpty(); }, kWatchdogMs));
    const int saved = fixture.savedPaths.size();
    // A second "done" from either thread starts nothing and shows nothing.
    emit fixture.run.acquisitionThread()->statusChange(8, QStringLiteral("Done"), 100);
    emit fixture.run.processingThread()->statusChange(1, QStringLiteral("Done"), 100);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(fixture.shownPaths.size(), 1);
    QCOMPARE(fixture.savedPaths.size(), saved);
    QVERIFY(!fixture.run.acquisitionThread()->isRunning());
    QVERIFY(!fixture.run.processingThread()->isRunning());
}

namespace {

// A saved record holds the scripted instrument's whole record, byte for byte.
void verifyWholeRecord(const QString &path)
{
    FileTool tool;
    tool.setFileName(path);
    QCOMPARE(tool.readHeader(), int(FileTool::Ok));
    QCOMPARE(tool.dataSize(), int(ScriptedSource::kRecordBytes));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.seek(tool.dataOffset()));
    const QByteArray samples = file.readAll();
    QCOMPARE(samples.size(), int(ScriptedSource::kRecordBytes));
    for (int i = 0; i < samples.size(); ++i)
        if (static_cast<unsigned char>(samples.at(i)) != ScriptedSource::patternByte(i))
            QFAIL(qPrintable(QStringLiteral("byte %1 differs").arg(i)));
}

} // namespace

// The user stops while the pass saves, on a slow disk: the record being
// written is finished whole, no further one is begun, and the user reads
// which recordings the stopped pass left on disk and which it left unsaved.
void TestAcquisitionRun::stopDuringTheSavesEndsThemAtTheNextFile()
{
    RunFixture fixture({ "VA-1", "VA-2", "VA-3" });
    QStringList told;
    QObject::connect(&fixture.run, &AcquisitionRun::progress, [&](const QString &text) { told << text; });
    QSemaphore saving;
    std::atomic<bool> heldUntilStop { false };
    fixture.source(0)->whileSaving = [&] {
        saving.release();
        heldUntilStop = holdUntilStopAsked(fixture.run.acquisitionThread(), kWatchdogMs);
    };
    QVERIFY(fixture.run.start(1)); // "Onece"
    QVERIFY(saving.tryAcquire(1, kWatchdogMs));
    fixture.run.stop();
    QVERIFY(heldUntilStop);
    QVERIFY(!fixture.run.acquisitionThread()->isRunning());

    const QString kept = fixture.source(0)->saveFileName();
    QCOMPARE(savedRecordFiles(fixture.folder.path()), QStringList { kept });
    verifyWholeRecord(kept);
    // The two records never begun are named as left unsaved.
    const QString stopped = QStringLiteral("Stopped. 本次已保存：%1 因停止未保存：VA-2 (scripted)，VA-3 (scripted)")
                                .arg(QDir(fixture.folder.path()).relativeFilePath(kept));
    QCOMPARE(told.last(), stopped);

    // Nothing of the stopped pass follows.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(told.last(), stopped);
    QVERIFY(fixture.shownPaths.isEmpty());
    QVERIFY(fixture.savedPaths.isEmpty());
    QVERIFY(fixture.failureTexts.isEmpty());
    QVERIFY(!fixture.run.isRunning());
}

void TestAcquisitionRun::stopDuringTheSavesKeepsThePassFailure_data()
{
    QTest::addColumn<int>("tickedMode");
    QTest::newRow("Onece") << 1;
    QTest::newRow("Multiple") << 0;
}

// An instrument failed in the pass and the user stops while the pass saves:
// what the stop left is named, and so is the failure, with what of the
// failed instrument's record was kept, as the pass's end would have told it.
void TestAcquisitionRun::stopDuringTheSavesKeepsThePassFailure()
{
    QFETCH(int, tickedMode);
    RunFixture fixture({ "VA-1", "VA-2", "VA-3" });
    QStringList told;
    QObject::connect(&fixture.run, &AcquisitionRun::progress, [&](const QString &text) { told << text; });
    RunSource *failing = fixture.source(0);
    failing->script.failure = ScriptedSource::Failure::ReadFails;
    failing->script.failFromByte = 2 * ScriptedSource::kChunkBytes;
    QSemaphore saving;
    std::atomic<bool> heldUntilStop { false };
    fixture.source(1)->whileSaving = [&] {
        saving.release();
        heldUntilStop = holdUntilStopAsked(fixture.run.acquisitionThread(), kWatchdogMs);
    };
    QVERIFY(fixture.run.start(tickedMode));
    QVERIFY(saving.tryAcquire(1, kWatchdogMs));
    fixture.run.stop();
    QVERIFY(heldUntilStop);

    // The failed one's part and the one being written are on disk.
    const QString part = failing->saveFileName();
    const QString whole = fixture.source(1)->saveFileName();
    QCOMPARE(savedRecordFiles(fixture.folder.path()), QStringList({ part, whole }));
    const int kept = 2 * ScriptedSource::kChunkBytes / failing->frameBytes();
    const QDir folder(fixture.folder.path());
    const QString stopped
        = QStringLiteral("Stopped. Device error. VA-1 (scripted)：采样读取失败；"
                         "记录不完整：仅保存了出错前读到的 %1 / %2 个采样点（%3） 本次已保存：%4，%5 "
                         "因停止未保存：VA-3 (scripted)")
              .arg(kept)
              .arg(ScriptedSource::kSamples)
              .arg(QDir::toNativeSeparators(part), folder.relativeFilePath(part), folder.relativeFilePath(whole));
    QCOMPARE(told.last(), stopped);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(told.last(), stopped);
    QVERIFY(fixture.failureTexts.isEmpty());
    QVERIFY(!fixture.run.isRunning());
}

// An instrument failed while another still waits for its trigger, and the
// user stops: the pass saves nothing, and the status line still says which
// instrument failed and why.
void TestAcquisitionRun::stopWhileWaitingKeepsThePassFailure()
{
    RunFixture fixture({ "VA-1", "VA-2" });
    QStringList told;
    QObject::connect(&fixture.run, &AcquisitionRun::progress, [&](const QString &text) { told << text; });
    fixture.source(0)->script.failure = ScriptedSource::Failure::ReadFails;
    fixture.source(0)->script.failFromByte = 0;
    fixture.source(1)->script.neverTriggers = true;
    QVERIFY(fixture.run.start(0)); // "Multiple"
    const QString failure = QStringLiteral("Device error. VA-1 (scripted)：采样读取失败");
    QVERIFY(QTest::qWaitFor([&] { return told.contains(failure); }, kWatchdogMs));
    fixture.run.stop();

    QCOMPARE(told.last(), QStringLiteral("Stopped. %1 本次未保存任何记录。").arg(failure));
    QVERIFY(savedRecordFiles(fixture.folder.path()).isEmpty());
    QVERIFY(fixture.failureTexts.isEmpty());
    QVERIFY(!fixture.run.isRunning());
}

void TestAcquisitionRun::fileRoadShowsGoodAndRefusesDamagedRecordings()
{
    RunFixture fixture { QStringList() };
    RoadRecordings::RecordingPlan plan;
    plan.channels = 3;
    plan.samples = 500;
    const QString good = fixture.folder.filePath(QStringLiteral("good.rvd"));
    const QString damaged = fixture.folder.filePath(QStringLiteral("damaged.rvd"));
    QVERIFY(RoadRecordings::writeRvd(good, plan));
    QVERIFY(RoadRecordings::writeDamagedRvd(damaged));

    fixture.run.openFile(damaged);
    QVERIFY(QTest::qWaitFor([&] { return !fixture.failureTexts.isEmpty(); }, kWatchdogMs));
    QCOMPARE(fixture.failureTexts,
        QStringList { QStringLiteral("Cannot read damaged.rvd: it is not a readable recording.") });

    fixture.run.openFile(good);
    QVERIFY(QTest::qWaitFor([&] { return !fixture.shownPaths.isEmpty(); }, kWatchdogMs));
    QCOMPARE(fixture.shownPaths, QStringList { good });
    QCOMPARE(fixture.run.sourceProviders()->size(), 3);
    QCOMPARE(fixture.failureTexts.size(), 1);
    QVERIFY(fixture.endedButtons.isEmpty());
}
