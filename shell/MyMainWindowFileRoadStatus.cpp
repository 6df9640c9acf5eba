// How the older file road goes on from the workers' reports: a finished read
// or conversion starts the processing chain, finished processing shows the
// grids and gives the controls back, a failure ends the read.
#include "MyMainWindow.h"

#include <QFileInfo>

#include "DirFileListWidget.h"
#include "MyMainWindowPrivate.h"
#include "acquisition/acqThread.h"
#include "dataDspThread.h"

namespace {
const int kReadStoredMode = 6;
const int kConvertAgainMode = 7;

enum AcquisitionStatus { AcqSomeFailed = 6, AcqAllFailed = 7, AcqDone = 8, AcqStopped = 9 };
enum ProcessingStatus { DspStarted = 0, DspDone = 1, DspAborted = 2 };
} // namespace

bool MyMainWindow::fileRoadStatus() const
{
    return d->acqMode == kReadStoredMode || d->acqMode == kConvertAgainMode;
}

void MyMainWindow::continueFileRoadAfterAcquisition(int status, const QString &str)
{
    const int threadMode = d->acqWorker->runMode();
    const bool fileRun = threadMode == kReadStoredMode || threadMode == kConvertAgainMode;
    // After a failed read the thread still ends with "done": the failure
    // stays on show.
    if (d->acqMode == 0 && fileRun) {
        if (status != AcqDone)
            showStatus(str);
        return;
    }
    if (!fileRoadStatus())
        return;
    if (status == AcqDone) {
        startProcessing();
        showStatus(tr("Done"));
        return;
    }
    if ((status == AcqSomeFailed || status == AcqAllFailed) && d->acqMode == kReadStoredMode) {
        updateDeviceToolBar(0, true);
        dirFileListWidget->setControlsEnabled(true);
        d->running = false;
        d->acqMode = 0;
        showStatus(tr("Cannot read %1: it is not a readable recording.").arg(QFileInfo(d->filePath).fileName()));
        return;
    }
    if (status == AcqStopped) {
        d->running = false;
        updateDeviceToolBar(0, true);
        dirFileListWidget->setControlsEnabled(true);
    }
    showStatus(str);
}

void MyMainWindow::continueFileRoadAfterProcessing(int sta, const QString &str)
{
    if (!fileRoadStatus())
        return;
    if (sta == DspDone) {
        applyChannelConfig();
        rangeSet();
        refreshViews();
        updateDeviceToolBar(0, true);
        d->running = false;
        dirFileListWidget->setControlsEnabled(true);
    } else if (sta == DspAborted) {
        d->running = false;
        d->dspWorker->stop();
        updateDeviceToolBar(1, true);
    }
    showStatus(str);
}
