// Acquisition runs of the hidden device page: starting and stopping a run in
// the chosen work mode or in zero calibration, and the two status handlers
// that take a run from acquiring to reading back its recordings, processing,
// showing and, for the repeated modes, the next acquisition.
#include "MyMainWindow.h"

#include "FileBase.h"
#include "MyMainWindowPrivate.h"
#include "MyMenuManage.h"
#include "TDeviceAbstract.h"
#include "acquisition/acqThread.h"
#include "dataDspThread.h"

namespace {

enum RunMode { NoRun = 0, Multiple = 1, Once = 2, Continuous = 3, ZeroCal = 4, AcCal = 5, ReadFiles = 6, Convert = 7 };
enum AcqStatus { Failed = 6, AllFailed = 7, Done = 8, Stopped = 9 };
enum DspStatus { DspStarted = 0, DspDone = 1, DspAborted = 2 };

bool isRecordingMode(int mode)
{
    return mode == Multiple || mode == Once || mode == ZeroCal;
}

bool isDisplayMode(int mode)
{
    return mode == Continuous || mode == AcCal;
}

bool isFailure(int status)
{
    return status == Failed || status == AllFailed;
}

} // namespace

void MyMainWindow::pushSavePathToDevices()
{
    for (TDeviceAbstract *device : qAsConst(*d->foundDevices)) {
        if (device == nullptr)
            continue;
        device->setSavePath(d->dataPath);
        device->setFileSuffix(d->fileSuffix);
    }
}

// Ends a run on the user's word: the run's button gets its caption back.
void MyMainWindow::stopRun(int kind)
{
    d->acqWorker->stop();
    d->dspWorker->stop();
    d->running = false;
    updateDeviceToolBar(kind, true);
}

void MyMainWindow::resetRunButtons()
{
    updateDeviceToolBar(d->acqMode == ZeroCal ? 2 : 1, true);
}

void MyMainWindow::tabDeviceStart()
{
    if (d->running) {
        stopRun(1);
        return;
    }
    if (d->selectedDevices->isEmpty())
        return;
    updateDeviceToolBar(1, false);
    d->currentDevices = d->selectedDevices;

    // The ticked work mode applies to every selected instrument; one with
    // fewer modes runs in its last.
    const int k = menus.at(MenuWorkMode)->checkedIndex();
    if (k >= 0) {
        for (TDeviceAbstract *device : qAsConst(*d->selectedDevices)) {
            const QVector<TDeviceWorkMode *> *modes = device->workModes();
            if (modes && !modes->isEmpty())
                device->setCurrentWorkMode(modes->at(qMin(k, modes->size() - 1)));
        }
    }
    TDeviceWorkMode *mode = firstSelectedDevice()->currentWorkMode();
    d->acqMode = mode ? mode->id : NoRun;
    d->acqState = 0;
    pushSavePathToDevices();
    d->running = true;
    d->acqWorker->setDevices(d->selectedDevices);
    d->acqWorker->startWork(d->acqMode);
}

void MyMainWindow::tabDeviceZeroCal()
{
    if (d->running) {
        stopRun(2);
        return;
    }
    if (d->selectedDevices->isEmpty())
        return;
    updateDeviceToolBar(2, false);
    d->acqMode = ZeroCal;
    d->currentDevices = d->selectedDevices;
    for (TDeviceAbstract *device : qAsConst(*d->selectedDevices)) {
        if (device->workModes() == nullptr)
            continue;
        for (TDeviceWorkMode *mode : qAsConst(*device->workModes())) {
            if (mode->id == ZeroCal) {
                device->setCurrentWorkMode(mode);
                break;
            }
        }
    }
    d->acqState = 0;
    pushSavePathToDevices();
    d->running = true;
    d->acqWorker->setDevices(d->selectedDevices);
    d->acqWorker->startWork(ZeroCal);
}

// A failed run ends; the run's button and the pages' controls come back.
void MyMainWindow::failRun()
{
    d->acqWorker->stop();
    resetRunButtons();
    d->running = false;
    d->acqMode = NoRun;
}

// The instruments have saved their recordings: they are opened as file
// sources and read in by the acquisition thread, so what is shown is what
// was stored.
void MyMainWindow::readBackSavedRecordings()
{
    // The views and the processing list still point at the providers of the
    // previous recordings, which go now.
    clearViews();
    deviceProviders.clear();
    d->providers.clear();
    qDeleteAll(*d->conversionDevices);
    d->conversionDevices->clear();
    for (TDeviceAbstract *device : qAsConst(*d->selectedDevices)) {
        if (device != nullptr)
            d->conversionDevices->append(new FileBase(device->saveFileName(), sensors));
    }
    pushUnitsToDevices();
    d->acqState = 1;
    d->currentDevices = d->conversionDevices;
    d->acqWorker->setDevices(d->conversionDevices);
    d->acqWorker->startWork(ReadFiles);
    clearViews();
}

void MyMainWindow::acqStatusShow(int status, QString str, int code)
{
    Q_UNUSED(code)
    QString text = str;
    const int mode = d->acqMode;
    // A failed run has ended: what its thread still reports (its closing
    // "Done" among them) must not cover the failure the user is shown.
    if (mode == NoRun)
        return;
    // Likewise for a run the user stopped: a report that was already on its
    // way must not read back, process or start anything.
    if (!d->running && mode >= Multiple && mode <= AcCal)
        return;
    if (mode == ReadFiles || mode == Convert) {
        continueFileRoadAfterAcquisition(status, str);
        return;
    }
    if (isRecordingMode(mode) && d->acqState == 0 && status == Done) {
        readBackSavedRecordings();
        text = tr("Reading");
    } else if (isRecordingMode(mode) && (d->acqState == 0 || d->acqState == 1)) {
        if (isFailure(status)) {
            failRun();
        } else if (status == Stopped) {
            d->running = false;
            d->acqWorker->stop();
            resetRunButtons();
        } else if (status == Done) {
            d->currentDevices = d->conversionDevices;
            startProcessing();
            text = tr("Done");
        }
    } else if (isDisplayMode(mode)) {
        if (status == Done) {
            pushUnitsToDevices();
            startProcessing();
            text = tr("Done");
        } else if (isFailure(status)) {
            d->acqWorker->stop();
            updateDeviceToolBar(1, true);
            d->running = false;
            d->acqMode = NoRun;
        } else if (status == Stopped) {
            d->running = false;
            d->acqWorker->stop();
            updateDeviceToolBar(1, true);
        }
    }
    showStatus(text);
}

// A processed acquisition is shown; a repeated mode goes on acquiring.
void MyMainWindow::continueRun()
{
    applyChannelConfig();
    pushUnitsToDevices();
    rangeSet();
    refreshViews();
    const int mode = d->acqMode;
    if (mode == Once || mode == ZeroCal) {
        d->running = false;
        resetRunButtons();
        return;
    }
    if (!d->running)
        return;
    if (mode == Multiple)
        d->currentDevices = d->conversionDevices;
    d->acqWorker->setDevices(d->selectedDevices);
    d->acqState = 0;
    d->acqWorker->continueWork(mode);
}

void MyMainWindow::dspStatusShow(int sta, QString str, int code)
{
    Q_UNUSED(code)
    const int mode = d->acqMode;
    if (mode >= Multiple && mode <= AcCal) {
        if (sta == DspDone) {
            continueRun();
        } else if (sta == DspAborted) {
            d->running = false;
            d->dspWorker->stop();
            resetRunButtons();
        } else if (sta == DspStarted) {
            d->running = true;
        }
    } else if (mode == ReadFiles || mode == Convert) {
        continueFileRoadAfterProcessing(sta, str);
        return;
    }
    showStatus(str);
}
