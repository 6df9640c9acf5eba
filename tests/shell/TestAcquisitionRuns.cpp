// Acquisition runs through the window's start and zero-calibration buttons on
// instruments of a simulated bus: the status handlers take each run through
// acquiring, saving, reading the saved recording back, processing and
// showing it; "Multiple" goes round until stopped, "Onece" and "Zero Cal"
// end after one pass, and a failing instrument ends the run with the
// thread's own word.
#include "TestAcquisitionRuns.h"

#include <QAction>
#include <QDir>
#include <QSemaphore>
#include <QToolButton>
#include <QtTest>

#include "AcquisitionRun.h"
#include "DataProviderAbstract.h"
#include "DoubleToolButton.h"
#include "InstrumentBench.h"
#include "ModalWatchdog.h"
#include "MyMainWindow.h"
#include "MyMenuManage.h"
#include "ToolBarDeviceCtrl.h"
#include "ToolBarSaveConfig.h"
#include "ToolBarWorkConfig.h"
#include "acquisition/acqThread.h"
#include "dataDspThread.h"
#include "dataSeries.h"
#include "ui_DoubleToolButton.h"
#include "ui_ToolBarDeviceCtrl.h"
#include "ui_ToolBarSaveConfig.h"
#include "ui_ToolBarWorkConfig.h"

#include <atomic>

namespace {

// Each QTRY wait and the semaphore wait below use this limit, so a run that never reaches the
// awaited state fails the test after 20 s instead of hanging it.
const int kRunTimeoutMs = 20000;

// A bench with one instrument whose recordings are saved under dated names
// in the bench's folder, and the texts the status bar showed, in order.
struct RunBench : InstrumentBench
{
    // Every text the run's progress signal carried, in emission order and with repeats kept, so
    // tests can check order, such as "Preparing..." coming right before each "Wait for
    // trigger...".
    QStringList trail;
    // One entry per shown signal: its first path, or an empty string when the list came empty,
    // since QStringList::value(0) returns a default QString.
    QStringList shownFiles;
    // Runs parallel to shownFiles: how many providers the wave view held when that recording was
    // shown.
    QVector<int> shownChannels;

    // The folder answer is set before the save page's button is clicked, so the folder question
    // that click asks is answered with the bench's folder. The handlers below are connected after
    // the window's own.
    explicit RunBench(const QStringList &names = { "VA-1" })
    {
        search(names);
        chooser.folderAnswer = folder.path();
        window->saveConfigPage()->ui->save->ui->btnUp->click();
        choose(MyMainWindow::MenuSaveFile, 0);
        // The window hears of each result first (it connected first), so the
        // views show it when it is noted here.
        QObject::connect(
            run(), &AcquisitionRun::progress, window.get(), [this](const QString &text) { trail << text; });
        // Both values are taken at the moment of the signal, so a later pass cannot overwrite what
        // an earlier one showed.
        QObject::connect(run(), &AcquisitionRun::shown, window.get(), [this](int, const QStringList &paths) {
            shownFiles << paths.value(0);
            shownChannels << window->wave()->viewProviders()->size();
        });
    }

    // One button both starts and stops a run: the tests expect its text to read "Stop" while
    // running and "Start" otherwise.
    QToolButton *startButton() const { return window->deviceCtrlPage()->ui->btnStartStop; }
    QToolButton *zeroCalButton() const { return window->deviceCtrlPage()->ui->btnZeroCal; }
    // True only when work mode, rate, length and device search are all enabled; the tests expect
    // false during a run and true once it has ended.
    bool controlsEnabled() const
    {
        Ui::ToolBarWorkConfig *work = window->workConfigPage()->ui;
        return work->workMode->isEnabled() && work->rate->isEnabled() && work->length->isEnabled()
            && window->deviceCtrlPage()->ui->deviceSearch->isEnabled();
    }
    bool running() const { return run()->isRunning(); }
    // What the status line says after a stop: "Stopped.", and the
    // recordings the stopped pass saved without showing them, if any.
    QString stoppedStatus() const
    {
        // Keeps each saved file that never appeared in shownFiles, relative to the bench folder.
        // With saved a.rvd and b.rvd and only a.rvd shown, the result is "Stopped. 本次已保存：b.rvd".
        // Several names are joined with the full-width comma, and none at all gives plain
        // "Stopped.".
        QStringList unshown;
        for (const QString &path : savedFiles())
            if (!shownFiles.contains(path))
                unshown << QDir(folder.path()).relativeFilePath(path);
        return unshown.isEmpty() ? QStringLiteral("Stopped.")
                                 : QStringLiteral("Stopped. 本次已保存：%1").arg(unshown.join(QStringLiteral("，")));
    }
};

// The shown providers hold the samples of the recording read back.
bool showsRecording(MyMainWindow *window)
{
    // False when the view has no provider list, or a count other than kChannels, or any provider
    // whose first series is missing or holds other than kSamples points.
    const QVector<DataProviderAbstract *> *shown = window->wave()->viewProviders();
    if (shown == nullptr || shown->size() != ScriptedSource::kChannels)
        return false;
    for (DataProviderAbstract *provider : *shown) {
        if (provider->seriesList()->isEmpty() || provider->seriesList()->first()->count() != ScriptedSource::kSamples)
            return false;
    }
    return true;
}

} // namespace

// A bare InstrumentBench searches no instruments, so neither click may change the button's text or
// start the run or its thread.
void TestAcquisitionRuns::startWithoutInstrumentStartsNothing()
{
    InstrumentBench bench;
    QToolButton *start = bench.window->deviceCtrlPage()->ui->btnStartStop;
    start->click();
    bench.window->deviceCtrlPage()->ui->btnZeroCal->click();
    QCOMPARE(start->text(), QStringLiteral("Start"));
    QVERIFY(!bench.run()->isRunning());
    QVERIFY(!bench.run()->acquisitionThread()->isRunning());
}

void TestAcquisitionRuns::multipleRunCyclesUntilStopped()
{
    RunBench bench;
    // Menu entry 0 is the one the mode check below expects to give Multiple; entries 1 and 2 give
    // Once and Continuous in the tests further down.
    bench.choose(MyMainWindow::MenuWorkMode, 0);
    bench.startButton()->click();
    QCOMPARE(bench.startButton()->text(), QStringLiteral("Stop"));
    QVERIFY(!bench.controlsEnabled());
    QCOMPARE(bench.run()->mode(), AcquisitionRun::RunMode::Multiple);

    // Three shown passes are enough for the ordering check below to see at least three "Wait for
    // trigger..." entries.
    QTRY_VERIFY_WITH_TIMEOUT(bench.shownFiles.size() >= 3, kRunTimeoutMs);
    QVERIFY(bench.running());
    bench.startButton()->click();
    // The status is compared right after the click, so the stop must set it without waiting for
    // the thread.
    QCOMPARE(bench.status(), bench.stoppedStatus());
    QCOMPARE(bench.startButton()->text(), QStringLiteral("Start"));
    QVERIFY(!bench.running());
    QVERIFY(bench.controlsEnabled());

    // Each pass saved its own recording and showed that one.
    const QStringList saved = bench.savedFiles();
    // A set of the shown paths is smaller than the list only if some path was shown twice.
    QCOMPARE(QSet<QString>(bench.shownFiles.cbegin(), bench.shownFiles.cend()).size(), bench.shownFiles.size());
    for (const QString &shown : qAsConst(bench.shownFiles))
        QVERIFY2(saved.contains(shown), qPrintable(shown));
    for (int channels : qAsConst(bench.shownChannels))
        QCOMPARE(channels, int(ScriptedSource::kChannels));
    QVERIFY(bench.trail.contains(QStringLiteral("Wait for trigger...")));
    // There must be a "Reading" and, after the first one, a "Done".
    const int reading = bench.trail.indexOf(QStringLiteral("Reading"));
    QVERIFY(reading >= 0);
    QVERIFY(bench.trail.indexOf(QStringLiteral("Done"), reading) > reading);
    // Each pass's status line starts on its own "Preparing...": the previous
    // pass's "Done" comes before it, never after.
    int passes = 0;
    // Starting at 1 keeps at(i - 1) in range; a "Wait for trigger..." at index 0 would go
    // uncounted and fail nothing by itself.
    for (int i = 1; i < bench.trail.size(); ++i) {
        if (bench.trail.at(i) != QStringLiteral("Wait for trigger..."))
            continue;
        ++passes;
        QCOMPARE(bench.trail.at(i - 1), QStringLiteral("Preparing..."));
    }
    QVERIFY(passes >= 3);

    // Nothing more is recorded once stopped.
    const int count = saved.size();
    // After 300 ms with the same file count, no pass can have saved after the stop.
    QTest::qWait(300);
    QCOMPARE(bench.savedFiles().size(), count);
    // Passes when either the thread has stopped or the run reports itself ended.
    QVERIFY(!bench.run()->acquisitionThread()->isRunning() || !bench.running());
}

void TestAcquisitionRuns::reportOnItsWayAfterStopIsDropped()
{
    RunBench bench;
    bench.choose(MyMainWindow::MenuWorkMode, 0);
    bench.startButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(bench.shownFiles.size() >= 1, kRunTimeoutMs);
    bench.startButton()->click();
    // Copied right after the stop, so the check below shows the hand-made reports did not replace
    // the sources.
    const QVector<TDeviceAbstract *> readBack = *bench.run()->currentSources();

    const QString stopped = bench.stoppedStatus();
    QCOMPARE(bench.status(), stopped);

    // The thread's "done" of the acquisition that the stop cut short.
    emit bench.run()->acquisitionThread()->statusChange(8, QStringLiteral("Done"), 100);
    emit bench.run()->acquisitionThread()->statusChange(4, QStringLiteral("Acqing"), 0);
    QCOMPARE(bench.status(), stopped);
    QCOMPARE(*bench.run()->currentSources(), readBack);
    QVERIFY(!bench.run()->acquisitionThread()->isRunning());
    QVERIFY(!bench.running());
    QCOMPARE(bench.startButton()->text(), QStringLiteral("Start"));
}

void TestAcquisitionRuns::onceRunSavesAndShowsOneRecording()
{
    RunBench bench;
    // Entry 1 gives Once: the run ends by itself after one pass, so the test waits for it to stop
    // instead of clicking.
    bench.choose(MyMainWindow::MenuWorkMode, 1);
    bench.startButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!bench.running(), kRunTimeoutMs);
    QCOMPARE(bench.run()->mode(), AcquisitionRun::RunMode::Once);
    QCOMPARE(bench.savedFiles().size(), 1);
    // The one recording saved is exactly the one shown.
    QCOMPARE(bench.shownFiles, bench.savedFiles());
    QVERIFY(showsRecording(bench.window.get()));
    QCOMPARE(bench.status(), QStringLiteral("Done"));
    QCOMPARE(bench.startButton()->text(), QStringLiteral("Start"));
    QVERIFY(bench.controlsEnabled());
    // Still one file after 200 ms more: Once does not start a second pass.
    QTest::qWait(200);
    QCOMPARE(bench.savedFiles().size(), 1);
}

void TestAcquisitionRuns::continuousRunRepeatsWithoutSaving()
{
    RunBench bench;
    // Continuous saves nothing, so the instrument's convertCalls count is what shows that passes
    // repeat; the trail must hold "Done" but never "Reading", as nothing is read back.
    RunSource *source = bench.selected();
    bench.choose(MyMainWindow::MenuWorkMode, 2);
    bench.startButton()->click();
    QCOMPARE(bench.run()->mode(), AcquisitionRun::RunMode::Continuous);
    QTRY_VERIFY_WITH_TIMEOUT(source->convertCalls >= 3, kRunTimeoutMs);
    bench.startButton()->click();
    QCOMPARE(bench.status(), QStringLiteral("Stopped."));
    QVERIFY(!bench.running());
    QVERIFY(bench.savedFiles().isEmpty());
    QVERIFY(bench.trail.contains(QStringLiteral("Done")));
    QVERIFY(!bench.trail.contains(QStringLiteral("Reading")));
}

void TestAcquisitionRuns::zeroCalRunUsesTheZeroCalMode()
{
    RunBench bench;
    RunSource *source = bench.selected();
    // The zero-cal button alone switches the instrument to its "Zero Cal" mode; after one pass the
    // button reads "Zero Cal" again, zeroCalCalls is exactly 1 and one file was saved.
    bench.zeroCalButton()->click();
    QCOMPARE(bench.zeroCalButton()->text(), QStringLiteral("Stop"));
    QCOMPARE(source->currentWorkMode()->name, QStringLiteral("Zero Cal"));
    QTRY_VERIFY_WITH_TIMEOUT(!bench.running(), kRunTimeoutMs);
    QCOMPARE(bench.zeroCalButton()->text(), QStringLiteral("Zero Cal"));
    QCOMPARE(source->zeroCalCalls.load(), 1);
    QCOMPARE(bench.savedFiles().size(), 1);
    QVERIFY(showsRecording(bench.window.get()));
    QVERIFY(bench.controlsEnabled());
}

void TestAcquisitionRuns::instrumentFailingMidRunEndsTheRun()
{
    RunBench bench;
    // With exactly one shown file expected, the first pass completes and the instrument's failure
    // ends the run in the next; the run's mode goes back to Nothing and only that first recording
    // stays on disk.
    bench.selected()->failFromAcquisition = 2;
    bench.choose(MyMainWindow::MenuWorkMode, 0);
    bench.startButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!bench.running(), kRunTimeoutMs);
    QCOMPARE(bench.shownFiles.size(), 1);
    QCOMPARE(bench.status(),
        QStringLiteral(
            "All device error. VA-1 (scripted)：采样读取失败；出错前未读到采样，没有保存记录 本次未保存任何记录。"));
    QCOMPARE(bench.run()->mode(), AcquisitionRun::RunMode::Nothing);
    QCOMPARE(bench.startButton()->text(), QStringLiteral("Start"));
    QVERIFY(bench.controlsEnabled());
    QTest::qWait(200);
    QCOMPARE(bench.savedFiles().size(), 1);
}

// The stop button pressed while the pass saves: the status line says, after
// "Stopped.", which recording the stopped pass left on disk.
void TestAcquisitionRuns::stopDuringTheSaveNamesWhatItLeft()
{
    RunBench bench;
    // The save hook runs on the acquisition thread: it releases the semaphore so the test thread
    // knows the save has begun, then holds the save until the stop is asked for. The flag is
    // atomic because that thread writes it while this one reads it.
    QSemaphore saving;
    std::atomic<bool> heldUntilStop { false };
    bench.selected()->whileSaving = [&] {
        saving.release();
        heldUntilStop = holdUntilStopAsked(bench.run()->acquisitionThread(), kRunTimeoutMs);
    };
    bench.choose(MyMainWindow::MenuWorkMode, 1);
    bench.startButton()->click();
    // Waiting here makes the stop click below land while the save is held, not before or after it.
    QVERIFY(saving.tryAcquire(1, kRunTimeoutMs));
    bench.startButton()->click();
    // True only when the hold ended because a stop was asked for, not because the timeout ran out.
    QVERIFY(heldUntilStop);
    QCOMPARE(bench.savedFiles().size(), 1);
    QCOMPARE(bench.status(),
        QStringLiteral("Stopped. 本次已保存：%1")
            .arg(QDir(bench.folder.path()).relativeFilePath(bench.savedFiles().first())));
    QCOMPARE(bench.startButton()->text(), QStringLiteral("Start"));
    QVERIFY(bench.controlsEnabled());
}

void TestAcquisitionRuns::zeroCalWhoseInstrumentsFailTheirCheck()
{
    RunBench bench;
    // A check result of 1 makes the instrument fail its check, so the run never starts: the status
    // is set at once, no file is saved and both buttons stay usable.
    bench.selected()->script.checkResult = 1;
    bench.zeroCalButton()->click();
    QCOMPARE(bench.status(), QStringLiteral("All device error. VA-1 (scripted)：仪器未通过检查"));
    QCOMPARE(bench.zeroCalButton()->text(), QStringLiteral("Zero Cal"));
    QVERIFY(!bench.running());
    QVERIFY(bench.controlsEnabled());
    QVERIFY(bench.startButton()->isEnabled());
    QVERIFY(bench.savedFiles().isEmpty());
}

void TestAcquisitionRuns::tickedModeBeyondAnInstrumentsModes()
{
    RunBench bench;
    // Entry 3 is ticked before the instrument is cut down with keepModes(2), so the start must
    // fall back to the instrument's "Onece" mode and a Once run saving one file.
    bench.choose(MyMainWindow::MenuWorkMode, 3);
    bench.selected()->keepModes(2);
    bench.startButton()->click();
    QCOMPARE(bench.selected()->currentWorkMode()->name, QStringLiteral("Onece"));
    QCOMPARE(bench.run()->mode(), AcquisitionRun::RunMode::Once);
    QTRY_VERIFY_WITH_TIMEOUT(!bench.running(), kRunTimeoutMs);
    QCOMPARE(bench.savedFiles().size(), 1);
}
