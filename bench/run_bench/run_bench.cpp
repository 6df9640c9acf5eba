// Runs simulated instruments in "Multiple" or "Continuous" through the run
// object for a number of seconds and prints what a day-long run would show
// early: recordings saved and shown, the threads' reports per kind, the
// stalls, the results shown twice and the resident memory at the first and
// the last result shown after warm-up.
//
//   run_bench [--kind vastrel|set|lowspeed|cyusb] [--mode multiple|continuous] [--seconds N]
//             [--fail-every N]
//
// --fail-every N: the first USB-drive instrument refuses its sample reads
// after the first chunk in every N-th run, as an instrument failing mid-record
// does; each such pass ends the run, which the bench starts again. "lost"
// counts, over every pass that ended in a failure, the records of the
// instruments not in error that the pass did not save, whether it saved
// others or none (it must be 0); "partial" the failing instrument's cut
// records kept.
//
// Without --kind every kind of the simulated bus runs at once. The kinds are
// the ones the device search finds: the four-channel units only as a set (the
// search has no finder for a single four-channel unit, so one alone is never
// found).
#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <memory>

#include "AcquisitionRun.h"
#include "InstrumentDeviceFinder.h"
#include "MallocSettings.h"
#include "SensorRecord.h"
#include "TDeviceAbstract.h"
#include "TDeviceRecords.h"
#include "acquisition/acqThread.h"
#include "dataDspThread.h"
#include "dialogs/gSensorEditWidget.h"
#include "transport/InstrumentPlatform.h"
#include "transport/SimulatedMcLowSpeedUnit.h"
#include "transport/SimulatedScsiBus.h"
#include "transport/SimulatedSetUnit.h"
#include "transport/SimulatedVastrelUnit.h"
#include "usb/SimulatedCyusbInstrument.h"
#include "usb/SimulatedUsbBus.h"
#include "usb/UsbPlatform.h"

namespace {

const QStringList kKinds = { "vastrel", "set", "lowspeed", "cyusb" };
// The instruments log what they were asked; a long run keeps only the latest.
const int kLogLimit = 256;
// A repeated name within this many results would be a result shown twice;
// the files stay on disk that long, so no new recording can take their names.
const int kRecentResults = 64;
// No result for this long is a stall; the run is started again.
const qint64 kStallMs = 10000;

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

void attach(const QString &kind, SimulatedScsiBus &scsi, SimulatedUsbBus &usb)
{
    if (kind == "vastrel")
        SimulatedVastrelUnit::install(scsi.attach(QStringLiteral("sim/sg0"), QStringLiteral("9188")));
    else if (kind == "set")
        SimulatedSetUnit::install(scsi.attach(QStringLiteral("sim/sg1"), QStringLiteral("9190")), {});
    else if (kind == "lowspeed")
        SimulatedMcLowSpeedUnit::install(scsi.attach(QStringLiteral("sim/sg2"), QStringLiteral("9191")));
    else if (kind == "cyusb")
        usb.attach(std::make_unique<SimulatedCyusbInstrument>())->setLogLimit(kLogLimit);
}

// Every selected instrument takes its work mode of the given id.
bool chooseMode(AcquisitionRun &run, Acquisition::RunMode mode)
{
    bool all = true;
    for (TDeviceAbstract *device : qAsConst(run.selectedDevices())) {
        bool found = false;
        for (TDeviceWorkMode *each : *device->workModes()) {
            if (each->id == Acquisition::code(mode)) {
                device->setCurrentWorkMode(each);
                found = true;
                break;
            }
        }
        all = all && found;
    }
    return all;
}

struct Figures
{
    int passes = 0;
    int saved = 0;
    int shown = 0;
    int shownTwice = 0;
    int stalls = 0;
    int restarts = 0;
    int lost = 0;
    int failedPasses = 0;
    int partial = 0;
    QMap<int, int> acquisitionReports;
    QMap<int, int> processingReports;
    QMap<QString, int> failures;
    std::deque<QString> recent;
};

} // namespace

int main(int argc, char **argv)
{
    // The same malloc settings as Brantel, or the figures would not be its own.
    MallocSettings::apply();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption kindOption(
        "kind", "Instrument kind: " + kKinds.join('|') + " (all when left out).", "kind");
    const QCommandLineOption modeOption("mode", "multiple or continuous.", "mode", "multiple");
    const QCommandLineOption secondsOption("seconds", "Length of the run.", "seconds", "60");
    const QCommandLineOption failOption(
        "fail-every", "The first USB-drive instrument fails mid-record every N-th run.", "N", "0");
    parser.addOptions({ kindOption, modeOption, secondsOption, failOption });
    parser.process(app);

    const QStringList kinds = parser.isSet(kindOption) ? QStringList { parser.value(kindOption) } : kKinds;
    for (const QString &kind : kinds) {
        if (!kKinds.contains(kind)) {
            std::fprintf(stderr, "unknown kind %s\n", qPrintable(kind));
            return 2;
        }
    }
    const QString modeName = parser.value(modeOption);
    if (modeName != "multiple" && modeName != "continuous") {
        std::fprintf(stderr, "unknown mode %s\n", qPrintable(modeName));
        return 2;
    }
    const auto mode = modeName == "multiple" ? Acquisition::RunMode::Multiple : Acquisition::RunMode::Continuous;
    const qint64 runMs = qMax(1, parser.value(secondsOption).toInt()) * 1000LL;
    const qint64 warmUpMs = qMin<qint64>(30000, runMs / 5);
    const int failEvery = qMax(0, parser.value(failOption).toInt());

    SimulatedScsiBus scsi;
    scsi.setLogLimit(kLogLimit);
    SimulatedUsbBus usb;
    for (const QString &kind : kinds)
        attach(kind, scsi, usb);
    SimulatedInstrument *failing = nullptr;
    if (failEvery > 0) {
        const QStringList nodes = scsi.devicePaths();
        failing = nodes.isEmpty() ? nullptr : scsi.instrument(nodes.first());
        if (failing == nullptr) {
            std::fprintf(stderr, "--fail-every needs a USB-drive instrument\n");
            return 2;
        }
        failing->failReadsEvery(failEvery);
    }
    InstrumentPlatform::install(&scsi);
    UsbPlatform::install(&usb);

    QTemporaryDir folder;
    QVector<SensorRecord *> sensors;
    gSensorEditWidget::defaultSensors(&sensors);
    AcquisitionRun run;
    run.setSensors(&sensors);
    run.setSavePath(folder.path());
    {
        QVector<TDeviceAbstract *> found;
        InstrumentDeviceFinder().find(found, &sensors);
        run.takeSearchResult(found);
    }
    run.selectedDevices() = run.foundDevices();
    std::printf("instruments %d:", run.selectedDevices().size());
    for (TDeviceAbstract *device : qAsConst(run.selectedDevices()))
        std::printf(" %s", qPrintable(device->deviceName()));
    std::printf("\n");
    if (run.selectedDevices().isEmpty() || !chooseMode(run, mode)) {
        std::fprintf(stderr, "no instrument with that mode\n");
        return 1;
    }

    Figures figures;
    QElapsedTimer clock;
    qint64 lastResultMs = 0;
    // The recordings the current pass saved: emptied when a pass starts (the
    // thread's start report, made at once inside its start), so a failing
    // pass that saved nothing is not credited with an earlier pass's files.
    QStringList passSaved;
    QObject::connect(run.acquisitionThread(), &acqThread::statusChange, &run, [&](int status) {
        ++figures.acquisitionReports[status];
        if (status == Acquisition::code(Acquisition::Status::Started)
            && run.acquisitionThread()->runMode() == Acquisition::code(mode)) {
            ++figures.passes;
            passSaved.clear();
        }
    });
    QObject::connect(run.processingThread(), &dataDspThread::statusChange, &run,
        [&](int status) { ++figures.processingReports[status]; });
    TDeviceAbstract *failingDevice = nullptr;
    for (TDeviceAbstract *device : qAsConst(run.selectedDevices()))
        if (failing != nullptr && device->devicePath() == scsi.devicePaths().first())
            failingDevice = device;
    QObject::connect(&run, &AcquisitionRun::saved, [&](const QStringList &paths) {
        figures.saved += paths.size();
        passSaved = paths;
    });
    // A pass that ended in a failure: every instrument not in error owed it
    // a record, saved or not; the failing one may have kept a cut one. The
    // statuses are still the pass's own (the read-back works on file sources).
    auto countFailedPass = [&] {
        ++figures.failedPasses;
        if (!Acquisition::savesRecordings(mode))
            return;
        for (TDeviceAbstract *device : qAsConst(run.selectedDevices())) {
            const bool savedThisPass = !device->saveFileName().isEmpty() && passSaved.contains(device->saveFileName());
            if (device->status() == 0)
                figures.lost += savedThisPass ? 0 : 1;
            else
                figures.partial += savedThisPass ? 1 : 0;
        }
        passSaved.clear();
    };
    // Resident memory is read when a result is shown: its read-back buffers
    // (megabytes for the fast units) are then alive and the previous ones
    // freed, so the two readings compare like with like.
    long warmKiB = -1;
    long lastShownKiB = -1;
    int warmSaved = 0;
    int warmShown = 0;
    QObject::connect(&run, &AcquisitionRun::shown, [&](int, const QStringList &paths) {
        ++figures.shown;
        lastResultMs = clock.elapsed();
        if (lastResultMs >= warmUpMs) {
            lastShownKiB = residentKiB();
            if (warmKiB < 0) {
                warmKiB = lastShownKiB;
                warmSaved = figures.saved;
                warmShown = figures.shown;
            }
        }
        for (const QString &path : paths) {
            if (std::find(figures.recent.cbegin(), figures.recent.cend(), path) != figures.recent.cend())
                ++figures.shownTwice;
            figures.recent.push_back(path);
        }
        while (int(figures.recent.size()) > kRecentResults) {
            QFile::remove(figures.recent.front());
            figures.recent.pop_front();
        }
    });
    auto restart = [&] {
        ++figures.restarts;
        run.stop();
        run.start(-1);
        lastResultMs = clock.elapsed();
    };
    QObject::connect(&run, &AcquisitionRun::failed, [&](Acquisition::Status, const QString &text) {
        // Grouped by what failed, not by the paths the text names.
        ++figures.failures[text.section(QStringLiteral("："), 0, 0)];
        countFailedPass();
        if (failingDevice == nullptr)
            ++figures.stalls;
        QTimer::singleShot(0, &run, restart);
    });

    QTimer tick;
    tick.setInterval(100);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        if (now - lastResultMs > kStallMs) {
            std::printf("no result for %lld s: started again\n", (now - lastResultMs) / 1000);
            ++figures.stalls;
            restart();
        }
        if (now >= runMs)
            app.quit();
    });

    clock.start();
    run.start(-1);
    tick.start();
    app.exec();
    run.stop();
    const long endKiB = lastShownKiB >= 0 ? lastShownKiB : residentKiB();

    std::printf("kind %s, mode %s, %lld s\n", qPrintable(parser.isSet(kindOption) ? kinds.first() : "all"),
        qPrintable(modeName), runMs / 1000);
    for (auto it = figures.acquisitionReports.cbegin(); it != figures.acquisitionReports.cend(); ++it)
        std::printf("acquisition reports status %d: %d\n", it.key(), it.value());
    for (auto it = figures.processingReports.cbegin(); it != figures.processingReports.cend(); ++it)
        std::printf("processing reports status %d: %d\n", it.key(), it.value());
    for (auto it = figures.failures.cbegin(); it != figures.failures.cend(); ++it)
        std::printf("failure \"%s\": %d\n", qPrintable(it.key()), it.value());
    std::printf("results shown %d, restarts %d\n", figures.shown, figures.restarts);
    std::printf("resident after warm-up %ld KiB (%d saved, %d shown), at the end %ld KiB\n", warmKiB, warmSaved,
        warmShown, endKiB);
    const int laterResults
        = (mode == Acquisition::RunMode::Multiple ? figures.saved - warmSaved : figures.shown - warmShown);
    if (laterResults > 0)
        std::printf("growth after warm-up %.1f bytes per %s\n", (endKiB - warmKiB) * 1024.0 / laterResults,
            mode == Acquisition::RunMode::Multiple ? "saved recording" : "result");
    std::printf("passes %d\n", figures.passes);
    std::printf("saved %d\n", figures.saved);
    std::printf("stalls %d\n", figures.stalls);
    std::printf("shown twice %d\n", figures.shownTwice);
    if (failingDevice != nullptr) {
        std::printf("failed passes %d, partial records kept %d\n", figures.failedPasses, figures.partial);
        std::printf("lost %d\n", figures.lost);
    }
    qDeleteAll(sensors);
    return 0;
}
