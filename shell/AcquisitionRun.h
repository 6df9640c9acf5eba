#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>

#include "acquisition/AcquisitionCodes.h"

class DataProviderAbstract;
class FftConfig;
class FilterConfig;
class TDeviceAbstract;
class acqThread;
class dataDspThread;
struct SensorRecord;

// One acquisition or older-file run from start to its end: the found and
// selected instruments, the acquisition and processing threads, the run mode
// and where the run stands, the read-back of each saved recording, the
// processing chain over the current sources and the next pass of a repeated
// mode. It knows no widget; it tells its owner what happened through signals.
//
// Every pass a thread runs gets a sequence number, and a report is taken
// only from the pass that is current and only in the step that waits for it:
// a late report of a stopped pass, or a second one, never starts anything.
class AcquisitionRun : public QObject
{
    Q_OBJECT

public:
    using DeviceList = QVector<TDeviceAbstract *>;
    using Providers = QVector<DataProviderAbstract *>;
    using RunMode = Acquisition::RunMode;
    // The sources a processed result comes from.
    enum class Road { Instruments, Files };

    explicit AcquisitionRun(QObject *parent = nullptr);
    ~AcquisitionRun() override;

    void setSensors(QVector<SensorRecord *> *table) { sensors = table; }

    // Instruments.
    DeviceList &foundDevices() { return found; }
    DeviceList &selectedDevices() { return selected; }
    TDeviceAbstract *firstSelected() const { return selected.isEmpty() ? nullptr : selected.first(); }
    // Takes a device search's result: an instrument found again keeps its
    // source and settings, one gone leaves both lists. `found` is emptied.
    void takeSearchResult(DeviceList &searchResult);
    bool selectFound(int index);
    void setSavePath(const QString &folder) { dataPath = folder; }
    QString savePath() const { return dataPath; }
    void setFileSuffix(const QString &suffix) { fileSuffix = suffix; }

    // Units and the processing chain's choices (filter 0: raw data, spectrum 0: off).
    void setUnits(int xUnit, int yUnit);
    void setProcessing(int filter, FilterConfig *filterConfig, int spectrum, FftConfig *fftConfig);

    // Starts a run in the ticked work mode (-1: each instrument keeps its
    // mode; an instrument with fewer modes takes its last). False when no
    // instrument is selected or a run is going.
    bool start(int tickedWorkMode);
    bool startZeroCal();
    // Ends a run (or a file read) on the user's word, at once: the pass that
    // is acquiring saves nothing (a blast still awaited has no record), one
    // that is saving ends its saves at the next file, and every recording
    // already saved whole stays on disk as it is. When the stopped pass left
    // recordings there that were not shown, progress names them after
    // "Stopped.", and every record its stop left unsaved, a failed
    // instrument's part too.
    void stop();
    bool isRunning() const { return running; }
    RunMode mode() const { return runMode; }
    // The button of the run: 2 for zero calibration, 1 for the other runs.
    int runButton() const { return runMode == RunMode::ZeroCal ? 2 : 1; }

    // The older file road: a recording opened as a file source, and the
    // current sources converted again after a unit or processing choice.
    void openFile(const QString &path);
    void convertAgain();
    QString openedFile() const { return filePath; }

    // The sources on show and the chain's providers over them.
    DeviceList *currentSources() const { return current; }
    bool hasSources() const { return current != nullptr && !current->isEmpty(); }
    Providers *sourceProviders() { return &rawProviders; }
    Providers *filteredProviders() { return &filterProviders; }
    Providers *spectra() { return &spectrumProviders; }
    // What the wave view shows: the filtered copies when a filter is chosen.
    Providers *waveProviders() { return filterChoice == 0 ? &rawProviders : &filterProviders; }
    bool showsSpectrum() const { return spectrumChoice != 0; }

    // Statistics of the run, for the benchmark.
    int recordingsSaved() const { return savedCount; }
    int resultsShown() const { return shownCount; }

    acqThread *acquisitionThread() const { return acquisition; }
    dataDspThread *processingThread() const { return processing; }

signals:
    // A text for the status bar: the threads' progress and the run's own.
    void progress(const QString &text);
    // The recordings one pass saved (the paths of the selected instruments' files).
    void saved(const QStringList &paths);
    // A processed result is ready to show: `sequence` counts the results of
    // this run object; `paths` are the recordings it comes from (empty for
    // a continuous pass).
    void shown(int sequence, const QStringList &paths, AcquisitionRun::Road road);
    // The run or the file read failed and has ended; `text` says what failed
    // and, after a pass whose other instruments went on, what it saved.
    void failed(Acquisition::Status kind, const QString &text, AcquisitionRun::Road road);
    // A run has ended (one pass done, stopped by a failure or an aborted
    // processing): `button` is the run's button (runButton()).
    void ended(int button);
    // The current sources or their providers are about to be replaced:
    // whatever shows them lets go now.
    void releasing();

private:
    enum class Step { Idle, Acquiring, ReadingBack, ReadingFiles, Processing };

    void connectThreads();
    // `atStart`: made inside the thread's start, which a failure keeps from
    // running (the pass never began, so the run ends at once).
    void takeAcquisitionReport(int pass, int status, const QString &text, bool atStart);
    void takeProcessingReport(int pass, int status, const QString &text);
    void acquisitionEnded(Acquisition::Status status, const QString &text, bool atStart);
    void clearPassFailure();
    void notePassFailure(Acquisition::Status kind, const QString &text);
    void endWithPassFailure();
    void readBackEnded(Acquisition::Status status, const QString &text);
    // Takes the recordings that could not be read back out of the sources;
    // for each, which file and why.
    QStringList dropUnreadableReadBack();
    void noteReadBackFailures(const QStringList &texts);
    // The recordings being shown after a read-back.
    QStringList readBackPaths() const;
    // A recording's name as the user is told it: relative to the save folder.
    QString savedName(const QString &path) const;
    void fileReadEnded(Acquisition::Status status, const QString &text);
    void processingDone(const QString &text);
    void processingAborted(const QString &text);

    void beginRun(RunMode mode);
    void startAcquisitionPass(DeviceList *devices, int mode, bool continuing);
    void readBackSavedRecordings(const QStringList &paths);
    void failRun(Acquisition::Status kind, const QString &text);
    void finishPass();

    void startProcessing();
    void stopProcessing();
    void setupFilterProviders();
    void applyTimeAxis();
    void setupSpectra();
    void releaseChain();
    void releaseFileSources();
    void releaseReadBack();
    QStringList leftByStoppedPass() const;
    QString failureOfStoppedPass() const;
    QStringList unsavedByStoppedPass() const;
    // "Saved this pass: ..." with the paths under the save folder.
    QString savedListText(const QStringList &paths) const;
    QString unsavedListText(const QStringList &instruments) const;

    void pushUnits(const DeviceList &list) const;
    void pushUnitsToAll() const;
    void pushSavePath() const;
    static bool containsName(const DeviceList &list, const TDeviceAbstract *device, int *index);

    acqThread *acquisition = nullptr;
    dataDspThread *processing = nullptr;
    // The pass each thread runs now; reports carry the number of their pass.
    std::atomic<int> acquisitionPass { 0 };
    std::atomic<int> processingPass { 0 };

    QVector<SensorRecord *> *sensors = nullptr;
    DeviceList found;
    DeviceList selected;
    DeviceList fileSources;
    // File sources (FileBase) of the recordings the last pass saved.
    DeviceList readBack;
    DeviceList *current = nullptr;
    QString dataPath;
    QString fileSuffix;
    QString filePath;
    // The recordings the pass saved; the read-back sources are made from them.
    QStringList passPaths;
    // An instrument failed during the pass: the others go on to the pass's
    // end, then the run ends with this.
    bool passFailed = false;
    Acquisition::Status passFailureKind = Acquisition::Status::SomeFailed;
    QString passFailureText;
    // Said after the result of a conversion again: which curves show only
    // what a stopped pass read.
    QString resultNote;

    RunMode runMode = RunMode::Nothing;
    Step step = Step::Idle;
    Road road = Road::Instruments;
    bool running = false;

    int xUnit = 1;
    int yUnit = 2;
    int filterChoice = 0;
    int spectrumChoice = 0;
    FilterConfig *filterConfig = nullptr;
    FftConfig *fftConfig = nullptr;

    Providers rawProviders;
    Providers filterProviders;
    Providers spectrumProviders;
    // What the processing thread computes: the filtered copies and spectra.
    Providers chainProviders;

    int savedCount = 0;
    int shownCount = 0;
};
