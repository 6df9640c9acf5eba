/*
 * Drives acqThread over ScriptedSource instruments and checks each run three ways: the reports it
 * sends (as "status|text|code" lines from StatusLog), what each source was asked to do, and the
 * records saved into a temporary folder. Those records are read back through FileTool and compared
 * with the known byte pattern. A Bench ties one thread, its sources and its log together for each
 * test. A run is started with startWork or continueWork and ended with finish(), which also
 * delivers the queued reports before any comparison.
 */
#include "TestAcqThread.h"

#include "FileTool.h"
#include "SavedRecordFiles.h"
#include "ScriptedSource.h"
#include "StatusLog.h"
#include "acquisition/acqThread.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const QString kPreparing = QStringLiteral("1|Preparing...|0");
const QString kReading = QStringLiteral("1|Reading...|0");
const QString kWaiting = QStringLiteral("3|Wait for trigger...|0");
const QString kAcqing = QStringLiteral("4|Acqing|0");
const QString kDone = QStringLiteral("8|Done|100");
// A device error's report, with the failing source's name and why.
QString deviceError(const QString &named, const QString &why)
{
    // The colon before the reason is a full-width one, and the trailing 2 is the report's code.
    return QStringLiteral("6|Device error. %1 (scripted)：%2|2").arg(named, why);
}
QString allError(const QString &named, const QString &why)
{
    return QStringLiteral("7|All device error. %1 (scripted)：%2|2").arg(named, why);
}

// Sources, the thread and its report log of one test.
struct Bench
{
    // Members are destroyed in reverse order: the thread goes first, after the destructor's
    // stop(), then the log it reports to, then the sources, and last the folder holding their
    // records.
    QTemporaryDir folder;
    std::vector<std::unique_ptr<ScriptedSource>> owned;
    QVector<TDeviceAbstract *> list;
    StatusLog log;
    std::unique_ptr<acqThread> thread { new acqThread };

    Bench() { QObject::connect(thread.get(), &acqThread::statusChange, &log, &StatusLog::record); }
    ~Bench() { thread->stop(); }

    ScriptedSource *add(const QString &name, int saveFlag = 0)
    {
        owned.emplace_back(new ScriptedSource(name, folder.path(), saveFlag));
        list.append(owned.back().get());
        // The list is handed over again after each add, so the thread is set up with every source
        // added so far.
        thread->setDevices(&list);
        return owned.back().get();
    }

    // Waits a bounded time for the run to end, then takes its queued reports.
    bool finish()
    {
        // Twenty seconds bound a hung run; on timeout, stop() ends it and the false result fails
        // the test.
        const bool ended = thread->wait(20000);
        if (!ended)
            thread->stop();
        // Reports sent from the run thread arrive as posted events and are delivered here, before
        // a test reads the log.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        return ended;
    }

    QStringList savedFiles() const { return savedRecordFiles(folder.path()); }
};

// Reads a saved record back through FileTool and compares its samples with
// the pattern the scripted instrument sent: the first `bytes` of it, and a
// header that counts just those samples.
void verifySavedRecord(const QString &path, int bytes = ScriptedSource::kRecordBytes)
{
    FileTool tool;
    tool.setFileName(path);
    QCOMPARE(tool.readHeader(), int(FileTool::Ok));
    QCOMPARE(int(tool.header().channelCount), int(ScriptedSource::kChannels));
    // Three bytes per sample and two channels: a whole record of 6144 bytes is 1024 samples per
    // channel, while two chunks of 1536 bytes are 512.
    QCOMPARE(tool.header().samplesPerChannel(), bytes / (3 * ScriptedSource::kChannels));
    QCOMPARE(tool.dataSize(), bytes);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.seek(tool.dataOffset()));
    const QByteArray samples = file.readAll();
    QCOMPARE(samples.size(), bytes);
    // Compares from byte 0 of the data, since the pattern counts positions within the record.
    for (int i = 0; i < samples.size(); ++i)
        if (static_cast<unsigned char>(samples[i]) != ScriptedSource::patternByte(i))
            QFAIL(qPrintable(QStringLiteral("sample byte %1 differs").arg(i)));
}

} // namespace

void TestAcqThread::startWithoutDevicesDoesNothing()
{
    acqThread thread;
    StatusLog log;
    QObject::connect(&thread, &acqThread::statusChange, &log, &StatusLog::record);
    // Called once before any device list is set, once with an empty list, and once through
    // continueWork; none of these calls may start the thread or send a report.
    thread.startWork(2);
    QVector<TDeviceAbstract *> empty;
    thread.setDevices(&empty);
    thread.startWork(2);
    thread.continueWork(1);
    QVERIFY(!thread.isRunning());
    QVERIFY(thread.wait(1000));
    QCoreApplication::processEvents();
    QVERIFY(log.reports.isEmpty());
}

void TestAcqThread::recordingModesSaveOneFilePerSource_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("saveFlag");
    // Modes 1, 2 and 4 record; mode 2 runs both with and without a dated name.
    QTest::newRow("multiple") << 1 << 1;
    QTest::newRow("once") << 2 << 0;
    QTest::newRow("once dated") << 2 << 1;
    QTest::newRow("zero cal") << 4 << 0;
}

void TestAcqThread::recordingModesSaveOneFilePerSource()
{
    QFETCH(int, mode);
    QFETCH(int, saveFlag);
    Bench bench;
    ScriptedSource *alpha = bench.add(QStringLiteral("Alpha"), saveFlag);
    ScriptedSource *beta = bench.add(QStringLiteral("Beta"), saveFlag);
    // Beta triggers after five polls and Alpha after the default two, yet the run reports waiting
    // and acquiring only once each.
    beta->script.pollsBeforeTrigger = 5;
    bench.thread->startWork(mode);
    QVERIFY(bench.finish());

    QCOMPARE(bench.log.lines(), (QStringList { kPreparing, kWaiting, kAcqing, kDone }));
    const QStringList files = bench.savedFiles();
    QCOMPARE(files.size(), 2);
    for (const QString &file : files)
        verifySavedRecord(file);
    for (ScriptedSource *source : { alpha, beta }) {
        QVERIFY(files.contains(source->saveFileName()));
        QVERIFY(source->saveFileName().contains(QLatin1Char('/') + source->deviceName() + QLatin1Char('/')));
        // Only the zero-cal run calibrates and writes its parameters with the zero mode; in the
        // other modes, lastParamMode stays null.
        QCOMPARE(source->zeroCalCalls.load(), mode == 4 ? 1 : 0);
        QCOMPARE(source->lastParamMode, mode == 4 ? source->zeroMode : nullptr);
        QCOMPARE(source->convertCalls.load(), 0);
        QVERIFY(source->isTimeStamped());
        // A margin of one day lets the check pass when the run crosses midnight.
        QVERIFY(qAbs(source->startDate().daysTo(QDate::currentDate())) <= 1);
        if (saveFlag == 1)
            QVERIFY(source->saveFileName().contains(source->startDate().toString(QStringLiteral("yyyyMMdd"))));
    }

    // A repeated run of a recording mode arms the instruments again.
    bench.log.reports.clear();
    bench.thread->continueWork(mode);
    QVERIFY(bench.finish());
    QCOMPARE(bench.log.lines(), (QStringList { kPreparing, kWaiting, kAcqing, kDone }));
    // prepareCalls counts the arming of both runs.
    QCOMPARE(alpha->prepareCalls.load(), 2);
}

void TestAcqThread::startStopSlotRunsOnce()
{
    Bench bench;
    ScriptedSource *source = bench.add(QStringLiteral("Alpha"));
    // Starting through the start/stop slot runs mode 2 once.
    bench.thread->acqStartStop(true);
    QVERIFY(bench.finish());
    QCOMPARE(bench.thread->runMode(), 2);
    QCOMPARE(bench.log.lines(), (QStringList { kPreparing, kWaiting, kAcqing, kDone }));
    QCOMPARE(bench.savedFiles(), QStringList { source->saveFileName() });
}

void TestAcqThread::displayModesConvertWithoutSaving_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("continuous") << 3;
    QTest::newRow("ac cal") << 5;
}

void TestAcqThread::displayModesConvertWithoutSaving()
{
    QFETCH(int, mode);
    Bench bench;
    ScriptedSource *alpha = bench.add(QStringLiteral("Alpha"));
    ScriptedSource *beta = bench.add(QStringLiteral("Beta"));
    bench.thread->startWork(mode);
    QVERIFY(bench.finish());
    // Display modes report reading rather than waiting, save nothing and convert once per run.
    QCOMPARE(bench.log.lines(), (QStringList { kReading, kAcqing, kDone }));
    QVERIFY(bench.savedFiles().isEmpty());
    for (ScriptedSource *source : { alpha, beta }) {
        QCOMPARE(source->convertCalls.load(), 1);
        QCOMPARE(source->prepareCalls.load(), 1);
        QCOMPARE(source->dataPos(), ScriptedSource::kRecordBytes);
    }

    // Further runs read on without arming, and keep the first time stamp.
    const QTime firstStamp = alpha->startTime();
    bench.log.reports.clear();
    bench.thread->continueWork(mode);
    QVERIFY(bench.finish());
    // The continued run still reports Preparing, yet prepareCalls stays at 1.
    QCOMPARE(bench.log.lines(), (QStringList { kPreparing, kAcqing, kDone }));
    QCOMPARE(alpha->prepareCalls.load(), 1);
    QCOMPARE(alpha->convertCalls.load(), 2);
    QCOMPARE(alpha->startTime(), firstStamp);
}

void TestAcqThread::sourcesOfOneNameNeverShareAPath_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("saveFlag");
    QTest::newRow("undated") << QStringLiteral("Twin") << 0;
    QTest::newRow("dated") << QStringLiteral("Twin") << 1;
    // An empty name is a row of its own: three unnamed sources must also get three distinct paths.
    QTest::newRow("unnamed") << QString() << 0;
}

void TestAcqThread::sourcesOfOneNameNeverShareAPath()
{
    QFETCH(QString, name);
    QFETCH(int, saveFlag);
    Bench bench;
    ScriptedSource *first = bench.add(name, saveFlag);
    ScriptedSource *second = bench.add(name, saveFlag);
    ScriptedSource *third = bench.add(name, saveFlag);
    bench.thread->startWork(2);
    QVERIFY(bench.finish());
    QCOMPARE(bench.log.lines().last(), kDone);
    QCOMPARE(bench.savedFiles().size(), 3);
    QVERIFY(first->saveFileName() != second->saveFileName());
    QVERIFY(second->saveFileName() != third->saveFileName());
    QVERIFY(first->saveFileName() != third->saveFileName());
    for (const QString &file : bench.savedFiles())
        verifySavedRecord(file);

    // The undated record is the one scratch file of its device and is
    // replaced by the next run; a dated record is never overwritten.
    bench.thread->startWork(2);
    QVERIFY(bench.finish());
    // Dated records: the three new ones join the first three. Undated records: the new ones
    // replace them.
    QCOMPARE(bench.savedFiles().size(), saveFlag == 1 ? 6 : 3);
}

void TestAcqThread::stopWhileWaitingForTrigger()
{
    Bench bench;
    ScriptedSource *source = bench.add(QStringLiteral("Alpha"));
    source->script.neverTriggers = true;
    bench.thread->startWork(2);
    // Waits for the first status-3 report (waiting for trigger) before stopping.
    QTRY_VERIFY_WITH_TIMEOUT(bench.log.contains(3), 10000);
    bench.thread->stop();
    // Right after stop() the thread counts as finished; the queued reports are then delivered and
    // must end at waiting.
    QVERIFY(bench.thread->isFinished());
    QCoreApplication::processEvents();
    QCOMPARE(bench.log.lines(), (QStringList { kPreparing, kWaiting }));
    QVERIFY(bench.savedFiles().isEmpty());
    QCOMPARE(source->convertCalls.load(), 0);
}

void TestAcqThread::sourceFailingMidRun_data()
{
    QTest::addColumn<int>("failure");
    QTest::newRow("bytes ready fails") << int(ScriptedSource::Failure::AvailableNegative);
    QTest::newRow("read fails") << int(ScriptedSource::Failure::ReadFails);
}

void TestAcqThread::sourceFailingMidRun()
{
    QFETCH(int, failure);
    Bench bench;
    ScriptedSource *good = bench.add(QStringLiteral("Good"));
    ScriptedSource *bad = bench.add(QStringLiteral("Bad"));
    // Good waits twenty polls for its trigger, while Bad fails from byte 3072, which is two chunks
    // of 1536.
    good->script.pollsBeforeTrigger = 20;
    bad->script.failure = ScriptedSource::Failure(failure);
    bad->script.failFromByte = 2 * ScriptedSource::kChunkBytes;
    bench.thread->startWork(1);
    QVERIFY(bench.finish());

    const QStringList lines = bench.log.lines();
    QCOMPARE(lines.mid(0, 3), (QStringList { kPreparing, kWaiting, kAcqing }));
    const QString why = failure == int(ScriptedSource::Failure::AvailableNegative)
        ? QStringLiteral("仪器答出的待读字节数无效（-1）")
        : QStringLiteral("采样读取失败");
    QVERIFY(lines.contains(deviceError(QStringLiteral("Bad"), why)));
    // One of two in error: never "all".
    QVERIFY(std::none_of(lines.cbegin(), lines.cend(), [](const QString &line) { return line.startsWith('7'); }));
    QCOMPARE(lines.last(), kDone);
    // The failed source is left with status 2 and its read position at the failure point.
    QCOMPARE(bad->status(), 2);
    QCOMPARE(bad->dataPos(), 2 * ScriptedSource::kChunkBytes);
    // The other source's record is whole; the failed one keeps the 512 of
    // its 1024 samples per channel it read before the failure, and says so.
    QCOMPARE(bench.savedFiles().size(), 2);
    verifySavedRecord(good->saveFileName());
    verifySavedRecord(bad->saveFileName(), 2 * ScriptedSource::kChunkBytes);
    QCOMPARE(lines.at(lines.size() - 2),
        deviceError(QStringLiteral("Bad"),
            QStringLiteral("%1；记录不完整：仅保存了出错前读到的 512 / 1024 个采样点（%2）")
                .arg(why, bad->saveFileName())));
    // The buffer keeps its size for the next pass.
    QCOMPARE(bad->dataSize(), ScriptedSource::kRecordBytes);
}

void TestAcqThread::failedCheckKeepsTheRunFromStarting()
{
    Bench bench;
    ScriptedSource *usable = bench.add(QStringLiteral("Usable"));
    ScriptedSource *absent = bench.add(QStringLiteral("Absent"));
    // A non-zero check result marks Absent as failing its check.
    absent->script.checkResult = 1;
    bench.thread->startWork(3);
    QVERIFY(bench.finish());
    QCOMPARE(bench.log.lines(),
        (QStringList { kReading, deviceError(QStringLiteral("Absent"), QStringLiteral("仪器未通过检查")) }));
    // The usable source was still set up and armed.
    QCOMPARE(usable->writeParamCalls.load(), 1);
    QCOMPARE(usable->prepareCalls.load(), 1);
    // Being set up includes having the record buffer sized to 6144 bytes, even though the run
    // stopped at the check.
    QCOMPARE(usable->dataSize(), ScriptedSource::kRecordBytes);
    QCOMPARE(absent->writeParamCalls.load(), 0);
    QCOMPARE(absent->prepareCalls.load(), 0);

    bench.log.reports.clear();
    // With the usable source's parameter write also failing, the pass ends after Preparing with an
    // all-devices error, status 2 and nothing saved.
    usable->script.writeParamResult = -1;
    bench.thread->startWork(2);
    QVERIFY(bench.finish());
    QCOMPARE(bench.log.lines(),
        (QStringList { kPreparing,
            allError(
                QStringLiteral("Usable"), QStringLiteral("工作参数未能写入仪器 Absent (scripted)：仪器未通过检查")) }));
    QCOMPARE(usable->status(), 2);
    QVERIFY(bench.savedFiles().isEmpty());
}

void TestAcqThread::failingSaveIsReported()
{
    Bench bench;
    ScriptedSource *good = bench.add(QStringLiteral("Good"));
    ScriptedSource *blocked = bench.add(QStringLiteral("Blocked"));
    // A plain file where the device's folder should go: no record can be written.
    const QString obstaclePath = bench.folder.path() + QStringLiteral("/Blocked");
    QFile obstacle(obstaclePath);
    QVERIFY(obstacle.open(QIODevice::WriteOnly));
    obstacle.close();
    bench.thread->startWork(2);
    QVERIFY(bench.finish());

    // The failure names the file and why; the pass still ends as done, with
    // no saved-file name for the source that saved nothing.
    const QString failed = QStringLiteral("6|Save failed: %1/temp.rvd（%2 是文件，不是文件夹）|100")
                               .arg(obstaclePath, QDir::toNativeSeparators(obstaclePath));
    QCOMPARE(bench.log.lines(), (QStringList { kPreparing, kWaiting, kAcqing, failed, kDone }));
    QVERIFY(blocked->saveFileName().isEmpty());
    QCOMPARE(bench.savedFiles(), QStringList { good->saveFileName() });
}

void TestAcqThread::loadAndConvertRuns()
{
    Bench bench;
    ScriptedSource *loads = bench.add(QStringLiteral("Loads"));
    ScriptedSource *broken = bench.add(QStringLiteral("Broken"));
    // Broken's load fails, so its error line appears, yet both sources are still converted and the
    // run ends as done.
    broken->script.loadResult = -1;
    bench.thread->startWork(6);
    QVERIFY(bench.finish());
    QCOMPARE(bench.log.lines(),
        (QStringList { kReading, QStringLiteral("2|Reading......|0"), QStringLiteral("6|error|100"),
            QStringLiteral("8|Done.|100") }));
    QCOMPARE(loads->convertCalls.load(), 1);
    QCOMPARE(broken->convertCalls.load(), 1);
    QCOMPARE(loads->dataSize(), ScriptedSource::kRecordBytes);

    bench.log.reports.clear();
    // Mode 7 only converts: each source gets one more convert call and there are no reading
    // reports.
    bench.thread->startWork(7);
    QVERIFY(bench.finish());
    QCOMPARE(bench.log.lines(),
        (QStringList { QStringLiteral("2|Start Change...|0"), QStringLiteral("8|Change done.|100") }));
    QCOMPARE(loads->convertCalls.load(), 2);
    QVERIFY(bench.savedFiles().isEmpty());
}

void TestAcqThread::loadAndConvertRunOncePerCall_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("continued");
    QTest::addColumn<QStringList>("expected");
    const QStringList load { kReading, QStringLiteral("2|Reading......|0"), QStringLiteral("8|Done.|100") };
    const QStringList convert { QStringLiteral("2|Start Change...|0"), QStringLiteral("8|Change done.|100") };
    QTest::newRow("load, started") << 6 << false << load;
    QTest::newRow("convert, started") << 7 << false << convert;
    QTest::newRow("load, continued") << 6 << true << load;
    QTest::newRow("convert, continued") << 7 << true << convert;
}

// However fast a load or conversion run is, one call runs it once. The
// device check at the end of the call is held until a run already started
// has ended, the case a quiet machine produces now and then.
void TestAcqThread::loadAndConvertRunOncePerCall()
{
    QFETCH(int, mode);
    QFETCH(bool, continued);
    QFETCH(QStringList, expected);
    Bench bench;
    ScriptedSource *source = bench.add(QStringLiteral("Alpha"));
    source->beforeStatusRead = [&] {
        // thread() of a QThread object is the thread it lives in, here the test's own, so only a
        // status read on that thread waits for the run to end; reads on the run thread pass
        // through.
        if (QThread::currentThread() == bench.thread->thread())
            QVERIFY(bench.thread->wait(20000));
    };
    if (continued)
        bench.thread->continueWork(mode);
    else
        bench.thread->startWork(mode);
    QVERIFY(bench.finish());
    // Cleared so that no later status read waits on the thread.
    source->beforeStatusRead = nullptr;

    QCOMPARE(bench.log.lines(), expected);
    // One call gives exactly one conversion, whatever the timing.
    QCOMPARE(source->convertCalls.load(), 1);
}

void TestAcqThread::unknownModeEndsSilently()
{
    Bench bench;
    ScriptedSource *source = bench.add(QStringLiteral("Alpha"));
    // Mode 8 is none of the known modes: the run writes parameters, reports Preparing and stops
    // before arming.
    bench.thread->startWork(8);
    QVERIFY(bench.finish());
    QCOMPARE(bench.log.lines(), QStringList { kPreparing });
    QCOMPARE(source->writeParamCalls.load(), 1);
    QCOMPARE(source->prepareCalls.load(), 0);
}
