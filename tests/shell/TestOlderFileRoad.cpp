#include "TestOlderFileRoad.h"

#include <QAction>
#include <QSplitter>
#include <QTableView>
#include <QtTest>

#include <qwt_plot.h>
#include <qwt_scale_div.h>

#include "AcquisitionRun.h"
#include "ChannelFitMode.h"
#include "DataProviderAbstract.h"
#include "DirFileListWidget.h"
#include "FileSaveAsDialog.h"
#include "FileTool.h"
#include "FilterConfigDialog.h"
#include "ModalWatchdog.h"
#include "MyMainWindowPrivate.h"
#include "MyMenuManage.h"
#include "MyQwtPlot.h"
#include "MyStatusBar.h"
#include "PackedSource.h"
#include "PlotMatrix.h"
#include "TDeviceAbstract.h"
#include "TDeviceRecords.h"
#include "TDeviceStatisticsData.h"
#include "ToolBarFileOpera.h"
#include "acquisition/acqThread.h"
#include "dataDspThread.h"
#include "dataSeries.h"
#include "ui_FileSaveAsDialog.h"
#include "ui_MyMainWindow.h"
#include "ui_ToolBarFileOpera.h"
#include "ui_plotRangeSetDialog.h"

using namespace RoadRecordings;

namespace {
// A watchdog: the events waited for come in well under a second.
const int kWatchdogMs = 20000;
const int kChannels = 4;
const int kSamples = 1000;
const double kRate = 1000.0;
// Volts per cm/s of the recordings' vibration sensors.
const double kSensitivity = 0.028;

QVector<double> xValuesOf(DataProviderAbstract *provider)
{
    const dataSeries *series = provider->seriesList()->first();
    return QVector<double>(series->xValues(), series->xValues() + series->count());
}

double yValue(DataProviderAbstract *provider, int sample)
{
    return provider->seriesList()->first()->yValues()[sample];
}
} // namespace

void TestOlderFileRoad::invoke(const char *slot)
{
    QVERIFY2(QMetaObject::invokeMethod(window.get(), slot), slot);
}

// As the menu does when the user picks an entry under its button: the entry
// is ticked and the button reports it.
void TestOlderFileRoad::tick(int menu, int entry)
{
    window->choiceMenus().at(menu)->actionList().at(entry)->setChecked(true);
}

void TestOlderFileRoad::choose(int menu, int entry)
{
    QVERIFY2(pickChoice(*window, menu, entry), "no button shows this menu");
}

// The run numbers its shown results and shows each once, so the result of
// a command is the first one numbered after the command was given.
void TestOlderFileRoad::command(const char *slot)
{
    shownBefore = lastShown;
    failuresBefore = failures;
    invoke(slot);
}

void TestOlderFileRoad::pick(int menu, int entry)
{
    shownBefore = lastShown;
    failuresBefore = failures;
    choose(menu, entry);
}

bool TestOlderFileRoad::waitForChain()
{
    return QTest::qWaitFor([&] { return lastShown > shownBefore; }, kWatchdogMs);
}

bool TestOlderFileRoad::waitForShown(const QString &path)
{
    return waitForChain() && lastShownPaths == QStringList { path };
}

bool TestOlderFileRoad::waitForFailure()
{
    return QTest::qWaitFor([&] { return failures > failuresBefore; }, kWatchdogMs);
}

QString TestOlderFileRoad::statusText()
{
    return window->form()->statusBar->text();
}

double TestOlderFileRoad::yLow(int plot)
{
    return window->wave()->plotMatrix()->plot(plot, 0)->axisScaleDiv(QwtPlot::yLeft).lowerBound();
}

double TestOlderFileRoad::yHigh(int plot)
{
    return window->wave()->plotMatrix()->plot(plot, 0)->axisScaleDiv(QwtPlot::yLeft).upperBound();
}

void TestOlderFileRoad::initTestCase()
{
    QVERIFY(work.isValid());
    QDir::setCurrent(work.path());
    folder = work.filePath(QStringLiteral("older"));
    QVERIFY(QDir().mkpath(folder));
    RecordingPlan plan;
    plan.device = QStringLiteral("Vastrel");
    plan.channels = kChannels;
    plan.samples = kSamples;
    plan.rate = kRate;
    QVERIFY(writeRvd(folder + QStringLiteral("/a.rvd"), plan));
    QVERIFY(writeB2s(folder + QStringLiteral("/B.b2s")));
    QVERIFY(writeRvd(folder + QStringLiteral("/c.rvd"), plan));
    QVERIFY(writeDamagedRvd(folder + QStringLiteral("/d.rvd")));
    QFile other(folder + QStringLiteral("/notes.txt"));
    QVERIFY(other.open(QIODevice::WriteOnly));

    window.reset(new MyMainWindow(&translator));
    window->show();
    // Connected after the window, which has shown a result when it is noted here.
    AcquisitionRun *run = window->acquisitionRun();
    QObject::connect(run, &AcquisitionRun::shown, window.get(), [this](int sequence, const QStringList &paths) {
        lastShown = sequence;
        lastShownPaths = paths;
    });
    QObject::connect(run, &AcquisitionRun::failed, window.get(), [this] { ++failures; });
}

void TestOlderFileRoad::cleanupTestCase()
{
    window->acquisitionRun()->stop();
    window.reset();
}

const QVector<TDeviceAbstract *> &TestOlderFileRoad::sources()
{
    return *window->acquisitionRun()->currentSources();
}

void TestOlderFileRoad::opensFileSourceAndShowsWaveGrid()
{
    chooser.openAnswers.append({ folder, folder + QStringLiteral("/c.rvd") });
    command("tabFileOpen");
    QVERIFY(!window->fileListPanel()->table()->isEnabled());
    QVERIFY(waitForShown(folder + QStringLiteral("/c.rvd")));

    const MyMainWindowPrivate *d = window->privateRecord();
    QCOMPARE(d->fileNames, (QStringList { "a.rvd", "B.b2s", "c.rvd", "d.rvd" }));
    QCOMPARE(d->fileIndex, 2);
    QCOMPARE(sources().size(), 1);
    QCOMPARE(window->acquisitionRun()->openedFile(), folder + QStringLiteral("/c.rvd"));
    QVERIFY(window->fileListPanel()->table()->isEnabled());
    QCOMPARE(window->wave()->channelCount, kChannels);
    QCOMPARE(window->wave()->viewPageSize(), 4); // "4  " is ticked at start
    QCOMPARE(window->sourceProviders().size(), kChannels);
    QCOMPARE(*window->wave()->viewProviders(), window->sourceProviders());
    QVERIFY(window->spectra().isEmpty());
    QCOMPARE(d->views.size(), 1);
    QVERIFY(window->wave()->plotMatrix()->isVisible());
    QVERIFY(!window->spectrum()->plotMatrix()->isVisible());

    // Milliseconds on the x axis from 0, in steps of one sample.
    const QVector<double> x = xValuesOf(window->sourceProviders().first());
    QCOMPARE(x.size(), kSamples);
    QCOMPARE(x.first(), 0.0);
    QCOMPARE(x.last(), 999.0);
    // Volts are shown at first: the velocity times the sensitivity.
    const double volts = value(1, 12, kRate) * kSensitivity;
    QVERIFY(qAbs(yValue(window->sourceProviders().at(1), 12) - volts) < 1e-5);
}

void TestOlderFileRoad::physicalUnitShowsRecordedValues()
{
    pick(MyMainWindow::MenuDataYUnit, 3); // "Physical value  "
    QVERIFY(waitForChain());
    QCOMPARE(sources().first()->yUnit(), 3);
    for (int c = 0; c < kChannels; ++c)
        for (int i : { 0, 7, 250, 999 })
            QVERIFY2(qAbs(yValue(window->sourceProviders().at(c), i) - value(c, i, kRate)) < 1e-3,
                qPrintable(QStringLiteral("channel %1 sample %2").arg(c).arg(i)));

    pick(MyMainWindow::MenuDataXUnit, 2); // "s  "
    QVERIFY(waitForChain());
    QCOMPARE(xValuesOf(window->sourceProviders().first()).last(), 0.999);
    pick(MyMainWindow::MenuDataXUnit, 1);
    QVERIFY(waitForChain());
}

void TestOlderFileRoad::spectrumShowsBothGrids()
{
    pick(MyMainWindow::MenuFFT, 1); // "Amplitude spectrum  "
    QVERIFY(waitForChain());
    const MyMainWindowPrivate *d = window->privateRecord();
    QCOMPARE(window->spectra().size(), kChannels);
    QCOMPARE(d->views.size(), 2);
    QVERIFY(window->wave()->plotMatrix()->isVisible());
    QVERIFY(window->spectrum()->plotMatrix()->isVisible());
    QCOMPARE(window->spectrum()->channelCount, kChannels);

    DataProviderAbstract *spectrum = window->spectra().at(0);
    QCOMPARE(spectrum->xUnit(), QStringLiteral("Hz"));
    const TDeviceAxis *frequency = sources().first()->axes().at(1);
    QCOMPARE(spectrum->seriesList()->first()->xValues(), frequency->values);
    // Channel 0 is a 20 Hz sine of 0.5 cm/s: half its amplitude at 20 Hz in
    // the one-sided |X|/N spectrum, with 1 Hz bins for 1000 samples at 1 kHz.
    const double *y = spectrum->seriesList()->first()->yValues();
    QVERIFY2(qAbs(y[20] - 0.25) < 1e-3, qPrintable(QString::number(y[20])));
    QVERIFY(qAbs(y[50]) < 1e-3);

    pick(MyMainWindow::MenuFFT, 0); // "Off  "
    QVERIFY(waitForChain());
    QCOMPARE(d->views.size(), 1);
    QVERIFY(!window->spectrum()->plotMatrix()->isVisible());
}

void TestOlderFileRoad::lowPassShowsFilterCopies()
{
    tick(MyMainWindow::MenuFilter, 1); // "Low Pass  "
    pick(MyMainWindow::MenuFFT, 1);
    QVERIFY(waitForChain());
    QCOMPARE(*window->wave()->viewProviders(), window->filteredProviders());
    QCOMPARE(window->filteredProviders().size(), kChannels);
    for (int c = 0; c < kChannels; ++c) {
        DataProviderAbstract *raw = window->sourceProviders().at(c);
        DataProviderAbstract *filtered = window->filteredProviders().at(c);
        QVERIFY(filtered->isProcessed());
        QCOMPARE(filtered->seriesList()->first()->count(), kSamples);
        for (int i : { 0, 333, 999 })
            QCOMPARE(yValue(filtered, i), yValue(raw, i));
        QCOMPARE(window->spectra().at(c)->sources()->first(), filtered);
    }
    tick(MyMainWindow::MenuFilter, 0);
    pick(MyMainWindow::MenuFFT, 0);
    QVERIFY(waitForChain());
    QCOMPARE(*window->wave()->viewProviders(), window->sourceProviders());
}

void TestOlderFileRoad::rangeDialogNumbers()
{
    ChannelFitMode *dialog = window->privateRecord()->channelFitMode;
    const double margin = 0.09999999999999998 * 0.5;
    auto extremes = [&](int c) { return window->sourceProviders().at(c)->statisticsList()->first(); };

    // "Max Channel value": each plot from its own extremes.
    dialog->channelFitModeSet(0);
    invoke("tabViewRestore");
    for (int c = 0; c < kChannels; ++c) {
        const double span = extremes(c)->maximum - extremes(c)->minimum;
        QCOMPARE(yLow(c), extremes(c)->minimum - margin * span);
        QCOMPARE(yHigh(c), extremes(c)->maximum + margin * span);
        double xmin = 0;
        double xmax = 0;
        window->wave()->viewGetXAxisScale(c, &xmin, &xmax);
        QCOMPARE(xmin, 0.0);
        QCOMPARE(xmax, 999.0);
    }

    // "Fixed range" with the bounds typed the wrong way round.
    dialog->channelFitModeSet(1);
    dialog->ui->yMin->setValue(5);
    dialog->ui->yMax->setValue(-5);
    // The X group ticked: its range applies once.
    dialog->ui->xGroup->setChecked(true);
    dialog->ui->xMin->setValue(0);
    dialog->ui->xMax->setValue(100);
    ModalWatchdog watchdog;
    invoke("tabViewRangeSet");
    QCOMPARE(watchdog.opened().size(), 1);
    for (int c = 0; c < kChannels; ++c) {
        QCOMPARE(yLow(c), -5.5);
        QCOMPARE(yHigh(c), 5.5);
        double xmin = 0;
        double xmax = 0;
        window->wave()->viewGetXAxisScale(c, &xmin, &xmax);
        QCOMPARE(xmax, 100.0);
    }
    QVERIFY(!dialog->ui->xGroup->isChecked());

    // "Auto range": every plot from the smallest minimum to the largest maximum.
    dialog->channelFitModeSet(2);
    invoke("rangeSetReplot");
    double low = extremes(0)->minimum;
    double high = extremes(0)->maximum;
    for (int c = 1; c < kChannels; ++c) {
        low = qMin(low, extremes(c)->minimum);
        high = qMax(high, extremes(c)->maximum);
    }
    // The fourth channel carries sound of 43 Pa: it sets the range.
    QVERIFY(high > 40.0);
    for (int c = 0; c < kChannels; ++c) {
        QCOMPARE(yLow(c), low - margin * (high - low));
        QCOMPARE(yHigh(c), high + margin * (high - low));
        double xmin = 0;
        double xmax = 0;
        window->wave()->viewGetXAxisScale(c, &xmin, &xmax);
        QCOMPARE(xmax, 999.0); // the typed X range was for one call only
    }
    dialog->channelFitModeSet(0);
}

void TestOlderFileRoad::viewCommands()
{
    LineChartMatrixView *wave = window->wave();
    choose(MyMainWindow::MenuChannelCount, 0); // "2  "
    QCOMPARE(wave->viewPageSize(), 2);
    choose(MyMainWindow::MenuChannelCount, 3); // "6  "
    QCOMPARE(wave->viewPageSize(), 6);
    choose(MyMainWindow::MenuChannelCount, 2);
    QCOMPARE(wave->viewPageSize(), 4);

    choose(MyMainWindow::MenuXVisible, 1); // "Invisible  "
    QCOMPARE(wave->plotMatrix()->xAxisMode(), 0);
    choose(MyMainWindow::MenuXVisible, 0);
    QCOMPARE(wave->plotMatrix()->xAxisMode(), 1);

    // The view configuration dialog (closed by the watchdog) changes nothing.
    ModalWatchdog watchdog;
    invoke("tabDataChannelConfig");
    QCOMPARE(watchdog.opened().size(), 1);
    for (const char *inert : { "tabViewNextPage", "tabViewLastPage", "tabViewNextChannel", "tabViewLastChannel",
             "tabViewAlignX", "tabViewZoom", "tabFilePrint", "tabViewYRangeTypeSelect" })
        invoke(inert);
    QCOMPARE(watchdog.opened().size(), 1);
    QCOMPARE(wave->channelCount, kChannels);
}

void TestOlderFileRoad::stepsThroughFolderIncludingB2s()
{
    const MyMainWindowPrivate *d = window->privateRecord();
    // From c.rvd the next recording is the damaged d.rvd.
    command("tabFileNext");
    QVERIFY(waitForFailure());
    QCOMPARE(QFileInfo(d->filePath).fileName(), QStringLiteral("d.rvd"));
    QCOMPARE(statusText(), QStringLiteral("Cannot read d.rvd: it is not a readable recording."));

    command("tabFileNext"); // wraps round to a.rvd
    QVERIFY(waitForShown(folder + QStringLiteral("/a.rvd")));
    QCOMPARE(QFileInfo(d->filePath).fileName(), QStringLiteral("a.rvd"));
    QCOMPARE(window->wave()->channelCount, kChannels);

    command("tabFileNext");
    QVERIFY(waitForShown(folder + QStringLiteral("/B.b2s")));
    QCOMPARE(QFileInfo(d->filePath).fileName(), QStringLiteral("B.b2s"));
    QCOMPARE(sources().size(), 1);
    QCOMPARE(window->wave()->channelCount, 2);
    QCOMPARE(window->sourceProviders().size(), 2);
    QVERIFY(window->sourceProviders().first()->seriesList()->first()->count() > 0);

    command("tabFileLast");
    QVERIFY(waitForShown(folder + QStringLiteral("/a.rvd")));
    QCOMPARE(QFileInfo(d->filePath).fileName(), QStringLiteral("a.rvd"));
}

void TestOlderFileRoad::rejectedFilterDialogConvertsNothing()
{
    const int shown = lastShown;
    ModalWatchdog watchdog;
    invoke("tabDataFilterConfig");
    QCOMPARE(watchdog.opened(), QStringList { QStringLiteral("FilterConfigDialog 'Fitler Config'") });
    QVERIFY(!window->acquisitionRun()->acquisitionThread()->isRunning());
    QVERIFY(!window->acquisitionRun()->processingThread()->isRunning());
    QCOMPARE(lastShown, shown);
    QCOMPARE(window->acquisitionRun()->mode(), AcquisitionRun::RunMode::Load);
}

void TestOlderFileRoad::saveAsOffersShownChannels()
{
    ModalWatchdog watchdog;
    invoke("tabFileSaveAs");
    QCOMPARE(watchdog.opened(), QStringList { QStringLiteral("FileSaveAsDialog 'File Save As'") });
    Ui::FileSaveAsDialog *form = window->textExportDialog()->form();
    QCOMPARE(form->chSelect->count(), kChannels);
    QCOMPARE(form->chSelect->itemText(0), QStringLiteral("CH1"));
    QCOMPARE(form->spinBox->maximum(), kChannels);
    QCOMPARE(window->textExportDialog()->saveConfig().providers,
        const_cast<QVector<DataProviderAbstract *> *>(&window->sourceProviders()));
}

void TestOlderFileRoad::unreadableFileIsReported()
{
    chooser.openAnswers.append({ folder, folder + QStringLiteral("/d.rvd") });
    command("tabFileOpen");
    QVERIFY(waitForFailure());
    QCOMPARE(statusText(), QStringLiteral("Cannot read d.rvd: it is not a readable recording."));
    QCOMPARE(window->acquisitionRun()->mode(), AcquisitionRun::RunMode::Nothing);
    QVERIFY(!window->acquisitionRun()->isRunning());
    // The controls come back: the file list and the older page's buttons.
    QVERIFY(window->fileListPanel()->table()->isEnabled());
    auto *page = window->findChild<ToolBarFileOpera *>();
    QVERIFY(page);
    QVERIFY(page->ui->btnOpen->isEnabled());
}

void TestOlderFileRoad::sampleFormatsReadThroughFileSource_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("interleave");
    QTest::newRow("16-bit") << 16 << 1;
    QTest::newRow("24-bit, frames in pairs") << 24 << 2;
    QTest::newRow("32-bit") << 32 << 1;
}

void TestOlderFileRoad::sampleFormatsReadThroughFileSource()
{
    QFETCH(int, bits);
    QFETCH(int, interleave);
    const int samples = 64;
    // Each channel with a calibration factor K of its own.
    const QVector<PackedSource::Channel> channels = { { 1e-6, 0.5, 0, 1.25 }, { 2e-6, 0.25, 100, 0.75 } };
    PackedSource written(bits, interleave, 1000.0, samples, channels);
    QVector<QVector<qint32>> counts(channels.size());
    for (int c = 0; c < channels.size(); ++c)
        for (int s = 0; s < samples; ++s)
            counts[c].append(bits == 16 ? 30000 + 97 * s + c : -5000 + 211 * s - 50 * c);
    written.setCounts(counts);
    const QString formats = work.filePath(QStringLiteral("formats%1").arg(bits));
    QVERIFY(QDir().mkpath(formats));
    const QString file = formats + QStringLiteral("/packed.rvd");
    FileTool writer;
    writer.setDevice(&written);
    writer.setSaveFileName(file);
    QCOMPARE(writer.save(), 0);

    chooser.openAnswers.append({ formats, file });
    command("tabFileOpen");
    QVERIFY(waitForShown(file));
    QCOMPARE(window->sourceProviders().size(), channels.size());
    for (int c = 0; c < channels.size(); ++c)
        for (int s : { 0, 1, 31, 63 })
            QVERIFY2(qAbs(yValue(window->sourceProviders().at(c), s) - written.expectedValue(c, counts[c][s])) < 1e-9,
                qPrintable(QStringLiteral("channel %1 sample %2").arg(c).arg(s)));
}
