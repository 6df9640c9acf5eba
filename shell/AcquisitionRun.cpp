#include "AcquisitionRun.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <algorithm>

#include "FftConfig.h"
#include "FftProvider.h"
#include "FileBase.h"
#include "FilterProvider.h"
#include "TDeviceAbstract.h"
#include "TDeviceRecords.h"
#include "acquisition/acqThread.h"
#include "dataDspThread.h"

using Acquisition::code;
using Acquisition::Status;

namespace {
// The processing thread's two ends of a pass.
const int kProcessingDone = 1;
const int kProcessingAborted = 2;
} // namespace

AcquisitionRun::AcquisitionRun(QObject *parent)
    : QObject(parent)
    , acquisition(new acqThread)
    , processing(new dataDspThread)
    , dataPath(QCoreApplication::applicationDirPath())
    , fileSuffix(QStringLiteral("rvd"))
{
    acquisition->setDevices(&selected);
    processing->setProviders(&chainProviders);
    connectThreads();
}

AcquisitionRun::~AcquisitionRun()
{
    acquisition->stop();
    processing->stop();
    delete acquisition;
    delete processing;
    releaseChain();
    qDeleteAll(fileSources);
    qDeleteAll(readBack);
    qDeleteAll(found);
}

// A report made on the run's own thread (the start operations report at
// once) is taken at once; one made by a worker is queued with the number of
// the pass that made it.
void AcquisitionRun::connectThreads()
{
    connect(
        acquisition, &acqThread::statusChange, this,
        [this](int status, const QString &text, int) {
            const int pass = acquisitionPass.load();
            if (QThread::currentThread() == thread())
                takeAcquisitionReport(pass, status, text, true);
            else
                QMetaObject::invokeMethod(
                    this, [this, pass, status, text] { takeAcquisitionReport(pass, status, text, false); },
                    Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    connect(
        processing, &dataDspThread::statusChange, this,
        [this](int status, const QString &text, int) {
            const int pass = processingPass.load();
            QMetaObject::invokeMethod(
                this, [this, pass, status, text] { takeProcessingReport(pass, status, text); }, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

bool AcquisitionRun::containsName(const DeviceList &list, const TDeviceAbstract *device, int *index)
{
    if (device == nullptr)
        return false;
    const QString name = device->deviceName();
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i) != nullptr && list.at(i)->deviceName() == name) {
            if (index != nullptr)
                *index = i;
            return true;
        }
    }
    return false;
}

void AcquisitionRun::takeSearchResult(DeviceList &searchResult)
{
    DeviceList gone;
    DeviceList kept;
    for (TDeviceAbstract *device : qAsConst(found)) {
        // An instrument that no longer answers, or that the search did not
        // find again, leaves both lists.
        if (device->testLink() != 0 || !containsName(searchResult, device, nullptr))
            gone.append(device);
        else
            kept.append(device);
    }
    const bool goneOnShow = std::any_of(
        gone.cbegin(), gone.cend(), [this](TDeviceAbstract *device) { return current && current->contains(device); });
    for (TDeviceAbstract *device : qAsConst(gone)) {
        int index = -1;
        while (containsName(selected, device, &index))
            selected.remove(index);
    }
    found = kept;
    for (TDeviceAbstract *device : qAsConst(searchResult)) {
        // An instrument found again keeps its source and its settings; the
        // search's new source for it is not needed.
        if (containsName(found, device, nullptr))
            gone.append(device);
        else
            found.append(device);
    }
    searchResult.clear();
    if (selected.isEmpty() && !found.isEmpty())
        selected.append(found.first());
    if (goneOnShow) {
        // The views and the chain let go of the instruments' providers first.
        stopProcessing();
        emit releasing();
        releaseChain();
        current = &selected;
    }
    qDeleteAll(gone);
}

bool AcquisitionRun::selectFound(int index)
{
    if (index < 0 || index >= found.size())
        return false;
    selected = { found.at(index) };
    return true;
}

void AcquisitionRun::pushUnits(const DeviceList &list) const
{
    for (TDeviceAbstract *device : list) {
        if (device == nullptr)
            continue;
        device->setYUnit(yUnit);
        device->setXUnit(xUnit);
    }
}

void AcquisitionRun::pushUnitsToAll() const
{
    pushUnits(found);
    pushUnits(fileSources);
    pushUnits(readBack);
}

void AcquisitionRun::setUnits(int x, int y)
{
    xUnit = x;
    yUnit = y;
    pushUnitsToAll();
}

void AcquisitionRun::setProcessing(int filter, FilterConfig *filterSetting, int spectrum, FftConfig *fftSetting)
{
    filterChoice = filter;
    filterConfig = filterSetting;
    spectrumChoice = spectrum;
    fftConfig = fftSetting;
    if (fftConfig != nullptr)
        fftConfig->mode = spectrum;
}

void AcquisitionRun::pushSavePath() const
{
    for (TDeviceAbstract *device : found) {
        if (device == nullptr)
            continue;
        device->setSavePath(dataPath);
        device->setFileSuffix(fileSuffix);
    }
}

bool AcquisitionRun::start(int tickedWorkMode)
{
    if (running || selected.isEmpty())
        return false;
    if (tickedWorkMode >= 0) {
        for (TDeviceAbstract *device : qAsConst(selected)) {
            const QVector<TDeviceWorkMode *> *modes = device->workModes();
            if (modes && !modes->isEmpty())
                device->setCurrentWorkMode(modes->at(qMin(tickedWorkMode, modes->size() - 1)));
        }
    }
    const TDeviceWorkMode *mode = firstSelected()->currentWorkMode();
    beginRun(mode ? RunMode(mode->id) : RunMode::Nothing);
    return true;
}

bool AcquisitionRun::startZeroCal()
{
    if (running || selected.isEmpty())
        return false;
    for (TDeviceAbstract *device : qAsConst(selected)) {
        if (device->workModes() == nullptr)
            continue;
        for (TDeviceWorkMode *mode : qAsConst(*device->workModes())) {
            if (mode->id == code(RunMode::ZeroCal)) {
                device->setCurrentWorkMode(mode);
                break;
            }
        }
    }
    beginRun(RunMode::ZeroCal);
    return true;
}

void AcquisitionRun::beginRun(RunMode mode)
{
    runMode = mode;
    clearPassFailure();
    road = Road::Instruments;
    // The pass refills the instruments' own buffers. A display pass converts
    // into their series, which may change their size since they were last
    // shown: whatever shows them lets go first. A recording pass shows only
    // what it saved, read back: until then the recordings or the file on
    // show stay the current sources (whole records the pass does not touch,
    // converted again when the units change), so that a pass stopped before
    // its read-back never shows the instruments' half-filled buffers. A
    // "Continuous" or "AC Cal" result on show was drawn from those very
    // buffers and could not be converted again once the pass has begun:
    // it leaves the screen now.
    const bool display = Acquisition::showsWithoutSaving(mode);
    if (display || current == &selected) {
        stopProcessing();
        emit releasing();
        releaseChain();
        current = display ? &selected : nullptr;
    }
    pushSavePath();
    // The first pass converts in the run's units like every later one.
    pushUnitsToAll();
    running = true;
    step = Step::Acquiring;
    // The thread's start may report a failure at once (see acquisitionEnded),
    // which ends the run here.
    startAcquisitionPass(&selected, code(mode), false);
}

void AcquisitionRun::startAcquisitionPass(DeviceList *devices, int mode, bool continuing)
{
    // The previous pass ends before the new number is handed out, so that
    // none of its reports can carry the new one.
    acquisition->stop();
    resultNote.clear();
    ++acquisitionPass;
    acquisition->setDevices(devices);
    if (continuing)
        acquisition->continueWork(mode);
    else
        acquisition->startWork(mode);
}

void AcquisitionRun::stop()
{
    const bool wasRunning = running;
    acquisition->stop();
    stopProcessing();
    // Whatever the stopped passes still have on its way (a processing "Done"
    // queued just before the stop) belongs to no pass any more, so it cannot
    // cover the "Stopped." the user is shown.
    ++acquisitionPass;
    ++processingPass;
    const QStringList left = wasRunning ? leftByStoppedPass() : QStringList();
    const QString failure = wasRunning ? failureOfStoppedPass() : QString();
    const QStringList unsaved = wasRunning ? unsavedByStoppedPass() : QStringList();
    running = false;
    step = Step::Idle;
    clearPassFailure();
    if (left.isEmpty() && failure.isEmpty() && unsaved.isEmpty())
        return;
    QStringList told { tr("Stopped.") };
    if (!failure.isEmpty())
        told << failure;
    if (!left.isEmpty() || Acquisition::savesRecordings(runMode))
        told << savedListText(left);
    if (!unsaved.isEmpty())
        told << unsavedListText(unsaved);
    emit progress(told.join(QLatin1Char(' ')));
}

// An instrument that failed in the stopped pass is named with why and what
// of its record was kept, as the pass's end would have named it: the stop
// does not make the failure untold.
QString AcquisitionRun::failureOfStoppedPass() const
{
    if (road != Road::Instruments)
        return QString();
    switch (step) {
    case Step::Acquiring:
        // The thread has ended: its list of what failed is complete, also
        // when the stop came during the saves and it reported nothing.
        return acquisition->passFailures();
    case Step::ReadingBack:
    case Step::Processing:
        return passFailed ? passFailureText : QString();
    case Step::Idle:
    case Step::ReadingFiles:
        break;
    }
    return QString();
}

// A pass stopped during or after its saves, before its recordings were
// shown, leaves them on disk all the same: the user is told which.
QStringList AcquisitionRun::leftByStoppedPass() const
{
    if (road != Road::Instruments || !Acquisition::savesRecordings(runMode))
        return QStringList();
    switch (step) {
    case Step::Acquiring:
        return acquisition->savedThisPass();
    case Step::ReadingBack:
    case Step::Processing:
        return passPaths;
    case Step::Idle:
    case Step::ReadingFiles:
        break;
    }
    return QStringList();
}

// The stop ended the pass's saves: the records of the instruments not in
// error that it never began to write (a failed instrument's part is told
// with its failure).
QStringList AcquisitionRun::unsavedByStoppedPass() const
{
    if (road != Road::Instruments || step != Step::Acquiring)
        return QStringList();
    return acquisition->unsavedByStop();
}

QString AcquisitionRun::unsavedListText(const QStringList &instruments) const
{
    // A zero calibration calibrates as it saves: those instruments keep their zero.
    const QString text = runMode == RunMode::ZeroCal ? tr("因停止未保存，零点保持不变：%1") : tr("因停止未保存：%1");
    return text.arg(instruments.join(tr("，")));
}

QString AcquisitionRun::savedListText(const QStringList &paths) const
{
    QStringList names;
    for (const QString &path : paths)
        names << savedName(path);
    return names.isEmpty() ? tr("本次未保存任何记录。") : tr("本次已保存：%1").arg(names.join(tr("，")));
}

void AcquisitionRun::takeAcquisitionReport(int pass, int status, const QString &text, bool atStart)
{
    if (pass != acquisitionPass.load())
        return;
    const Status kind = Status(status);
    switch (step) {
    case Step::Acquiring:
        acquisitionEnded(kind, text, atStart);
        break;
    case Step::ReadingBack:
        readBackEnded(kind, text);
        break;
    case Step::ReadingFiles:
        fileReadEnded(kind, text);
        break;
    case Step::Idle:
    case Step::Processing:
        // A run that has ended or moved on: the report must not cover what
        // the user was told last.
        break;
    }
}

void AcquisitionRun::acquisitionEnded(Status status, const QString &text, bool atStart)
{
    // An instrument in error ends the run, in every mode, with the thread's
    // text: it names the instrument and why (a hung one is given up after its
    // record's duration plus a margin), so the user sees which one to look at
    // instead of a run that waits without a word. Found by the thread's
    // start (a failed check or parameter write, and in "Continuous" and "AC
    // Cal", whose instruments are armed there, a failed arming), it keeps
    // the pass from running and the run ends now. Found during the pass (in
    // the recording modes a failed arming too, for the pass arms), the other
    // instruments go on: a blast happens once, and their records of it are
    // saved and shown before the run ends.
    if (Acquisition::isFailure(status)) {
        if (atStart)
            failRun(status, text);
        else
            notePassFailure(status, text);
        return;
    }
    if (status != Status::Done) {
        emit progress(text);
        return;
    }
    if (Acquisition::savesRecordings(runMode)) {
        const QStringList paths = acquisition->savedThisPass();
        if (paths.isEmpty()) {
            passPaths.clear();
            endWithPassFailure();
            return;
        }
        savedCount += paths.size();
        emit saved(paths);
        readBackSavedRecordings(paths);
        emit progress(tr("Reading"));
    } else if (Acquisition::showsWithoutSaving(runMode)) {
        pushUnitsToAll();
        startProcessing();
        emit progress(tr("Done"));
    }
}

void AcquisitionRun::clearPassFailure()
{
    passFailed = false;
    passFailureKind = Status::SomeFailed;
    passFailureText.clear();
}

// The thread reports an instrument in error after every polling pass, and
// once more at the pass's end with what was kept of its record: the latest
// report is the one the run ends with; each new one is shown at once.
void AcquisitionRun::notePassFailure(Status kind, const QString &text)
{
    passFailed = true;
    passFailureKind = kind;
    if (text == passFailureText)
        return;
    passFailureText = text;
    emit progress(text);
}

// Ends the run after a pass in which an instrument failed, with the failure
// and, for the recording modes, which recordings the pass saved.
void AcquisitionRun::endWithPassFailure()
{
    QString text = passFailureText;
    if (Acquisition::savesRecordings(runMode)) {
        const QString saved = savedListText(passPaths);
        text = text.isEmpty() ? saved : text + QLatin1Char(' ') + saved;
    }
    const Status kind = passFailureKind;
    clearPassFailure();
    failRun(kind, text);
}

// The instruments have saved their recordings: they are opened as file
// sources and read in by the acquisition thread, so what is shown is what
// was stored.
void AcquisitionRun::readBackSavedRecordings(const QStringList &paths)
{
    stopProcessing();
    emit releasing();
    releaseChain();
    releaseReadBack();
    passPaths = paths;
    for (const QString &path : paths)
        readBack.append(new FileBase(path, sensors));
    pushUnitsToAll();
    current = &readBack;
    step = Step::ReadingBack;
    startAcquisitionPass(&readBack, code(RunMode::Load), false);
}

QString AcquisitionRun::savedName(const QString &path) const
{
    return QDir::toNativeSeparators(QDir(dataPath).relativeFilePath(path));
}

void AcquisitionRun::readBackEnded(Status status, const QString &text)
{
    // A recording that cannot be read back is reported as the thread goes
    // on with the others; which one and why is told once all were read.
    if (Acquisition::isFailure(status))
        return;
    if (status != Status::Done) {
        emit progress(text);
        return;
    }
    const QStringList unreadable = dropUnreadableReadBack();
    if (!unreadable.isEmpty())
        noteReadBackFailures(unreadable);
    if (readBack.isEmpty()) {
        endWithPassFailure();
        return;
    }
    startProcessing();
    emit progress(tr("Done"));
}

// A saved recording removed or locked by another program before it was read
// back: it leaves the sources to show, with the reader's reason for the user.
QStringList AcquisitionRun::dropUnreadableReadBack()
{
    // The read-back pass has reported its end; it lets go of the list.
    acquisition->wait();
    QStringList unreadable;
    DeviceList readable;
    for (TDeviceAbstract *source : qAsConst(readBack)) {
        const FileStatus &load = static_cast<FileBase *>(source)->loadStatus();
        if (load.isOk()) {
            readable.append(source);
            continue;
        }
        unreadable << tr("无法读回 %1：%2").arg(savedName(static_cast<FileBase *>(source)->fileName()), load.message());
        delete source;
    }
    readBack = readable;
    return unreadable;
}

// Unreadable recordings end the run like a failed instrument, after the
// readable ones are shown; the pass's own failure, if any, keeps its place
// and its kind.
void AcquisitionRun::noteReadBackFailures(const QStringList &texts)
{
    if (!passFailed)
        passFailureKind = readBack.isEmpty() ? Status::AllFailed : Status::SomeFailed;
    passFailed = true;
    const QString said = texts.join(QLatin1Char(' '));
    passFailureText = passFailureText.isEmpty() ? said : passFailureText + QLatin1Char(' ') + said;
}

QStringList AcquisitionRun::readBackPaths() const
{
    QStringList paths;
    for (TDeviceAbstract *source : readBack)
        paths << static_cast<FileBase *>(source)->fileName();
    return paths;
}

void AcquisitionRun::failRun(Status kind, const QString &text)
{
    acquisition->stop();
    running = false;
    step = Step::Idle;
    const RunMode endedMode = runMode;
    runMode = RunMode::Nothing;
    emit ended(endedMode == RunMode::ZeroCal ? 2 : 1);
    emit failed(kind, text, road);
}

void AcquisitionRun::openFile(const QString &path)
{
    stop();
    releaseFileSources();
    filePath = path;
    fileSources.append(new FileBase(path, sensors));
    road = Road::Files;
    current = &fileSources;
    runMode = RunMode::Load;
    pushUnitsToAll();
    step = Step::ReadingFiles;
    startAcquisitionPass(&fileSources, code(RunMode::Load), false);
}

void AcquisitionRun::convertAgain()
{
    // A run's next pass takes the new choices; its sources are not touched now.
    if (running && road == Road::Instruments)
        return;
    if (!hasSources())
        return;
    stopProcessing();
    emit releasing();
    pushUnitsToAll();
    runMode = RunMode::Convert;
    road = current == &fileSources ? Road::Files : Road::Instruments;
    step = Step::ReadingFiles;
    startAcquisitionPass(current, code(RunMode::Convert), false);
}

void AcquisitionRun::fileReadEnded(Status status, const QString &text)
{
    if (status == Status::Done) {
        resultNote = runMode == RunMode::Convert ? acquisition->conversionNote() : QString();
        startProcessing();
        emit progress(tr("Done"));
        return;
    }
    if (Acquisition::isFailure(status) && runMode == RunMode::Load) {
        running = false;
        step = Step::Idle;
        runMode = RunMode::Nothing;
        emit failed(
            status, tr("Cannot read %1: it is not a readable recording.").arg(QFileInfo(filePath).fileName()), road);
        return;
    }
    emit progress(text);
}

// Destroys the file sources after everything that points into them (the
// views' curves, the chain's providers) has let go of them.
void AcquisitionRun::releaseFileSources()
{
    emit releasing();
    if (current == &fileSources) {
        releaseChain();
        current = nullptr;
    }
    qDeleteAll(fileSources);
    fileSources.clear();
}

void AcquisitionRun::releaseReadBack()
{
    qDeleteAll(readBack);
    readBack.clear();
}

void AcquisitionRun::stopProcessing()
{
    processing->stop();
}

void AcquisitionRun::startProcessing()
{
    stopProcessing();
    emit releasing();
    setupFilterProviders();
    setupSpectra();
    step = Step::Processing;
    ++processingPass;
    processing->setProviders(&chainProviders);
    processing->start();
}

void AcquisitionRun::releaseChain()
{
    rawProviders.clear();
    chainProviders.clear();
    qDeleteAll(filterProviders);
    filterProviders.clear();
    qDeleteAll(spectrumProviders);
    spectrumProviders.clear();
}

void AcquisitionRun::setupFilterProviders()
{
    releaseChain();
    for (TDeviceAbstract *source : qAsConst(*current)) {
        if (!source || !source->channelSettings() || !source->providers())
            continue;
        const int channels = qMin(source->channelSettings()->size(), source->providers()->size());
        for (int i = 0; i < channels; ++i)
            rawProviders.append(source->providers()->at(i));
    }
    applyTimeAxis();
    for (DataProviderAbstract *provider : qAsConst(rawProviders)) {
        auto *filtered = new FilterProvider;
        filtered->setSource(provider);
        filterProviders.append(filtered);
    }
    if (filterChoice == 0 || filterConfig == nullptr)
        return;
    for (DataProviderAbstract *provider : qAsConst(filterProviders)) {
        auto *filtered = static_cast<FilterProvider *>(provider);
        filtered->setConfig(filterConfig);
        filtered->setProcessed(false);
        chainProviders.append(filtered);
    }
}

void AcquisitionRun::applyTimeAxis()
{
    for (TDeviceAbstract *source : qAsConst(*current)) {
        if (!source || !source->providers() || source->axes().isEmpty() || !source->axes().first())
            continue;
        const TDeviceAxis *time = source->axes().first();
        for (DataProviderAbstract *provider : qAsConst(*source->providers())) {
            if (!provider)
                continue;
            provider->setXValues(time->values, 0);
            provider->setXUnit(time->unit);
        }
    }
}

void AcquisitionRun::setupSpectra()
{
    if (spectrumChoice == 0 || fftConfig == nullptr)
        return;
    const bool filtered = filterChoice != 0;
    for (int i = 0; i < rawProviders.size(); ++i) {
        auto *spectrum = new FftProvider;
        spectrum->setOwnerDialog(new QDialog);
        spectrum->setSource(filtered ? filterProviders.at(i) : rawProviders.at(i));
        spectrum->setConfig(fftConfig);
        chainProviders.append(spectrum);
        spectrumProviders.append(spectrum);
    }
    const TDeviceAbstract *first = current->isEmpty() ? nullptr : current->first();
    if (!first || first->axes().size() < 2 || !first->axes().at(1))
        return;
    double *frequencies = first->axes().at(1)->values;
    for (DataProviderAbstract *spectrum : qAsConst(spectrumProviders)) {
        spectrum->setXValues(frequencies, 0);
        spectrum->setXUnit(tr("Hz"));
    }
}

void AcquisitionRun::takeProcessingReport(int pass, int status, const QString &text)
{
    if (pass != processingPass.load() || step != Step::Processing)
        return;
    if (status == kProcessingDone)
        processingDone(text);
    else if (status == kProcessingAborted)
        processingAborted(text);
}

void AcquisitionRun::processingDone(const QString &text)
{
    // The result is shown once: the step moves on before anyone hears of it.
    step = Step::Idle;
    ++shownCount;
    const QStringList paths = current == &readBack ? readBackPaths()
        : current == &fileSources                  ? QStringList { filePath }
                                                   : QStringList();
    emit shown(shownCount, paths, road);
    // The status line ends on what happens next: the next pass's
    // "Preparing...", or why the run ended. A run that simply ends after its
    // one pass shows the pass's own word after the buttons' "Stopped.".
    const bool goesOn = road == Road::Instruments && running && runMode != RunMode::Once && runMode != RunMode::ZeroCal;
    if (passFailed || goesOn) {
        emit progress(text);
        finishPass();
    } else {
        finishPass();
        emit progress(text);
    }
    // What a conversion again could show of a pass that a stop cut short.
    if (!resultNote.isEmpty())
        emit progress(resultNote);
}

// After a result was shown: a repeated mode goes on acquiring, a single pass ends.
void AcquisitionRun::finishPass()
{
    if (road == Road::Files) {
        running = false;
        return;
    }
    if (passFailed) {
        endWithPassFailure();
        return;
    }
    if (runMode == RunMode::Once || runMode == RunMode::ZeroCal) {
        running = false;
        emit ended(runButton());
        return;
    }
    if (!running)
        return;
    pushUnitsToAll();
    step = Step::Acquiring;
    startAcquisitionPass(&selected, code(runMode), true);
}

void AcquisitionRun::processingAborted(const QString &text)
{
    running = false;
    step = Step::Idle;
    processing->stop();
    emit ended(road == Road::Files ? 1 : runButton());
    emit progress(text);
}
