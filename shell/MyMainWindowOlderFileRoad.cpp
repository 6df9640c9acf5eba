// The older file road: recordings opened as file sources, read by the
// acquisition thread in its file mode and shown through the processing
// chain, with stepping through the folder and the text export.
#include "MyMainWindow.h"

#include <QDir>

#include "DirFileListWidget.h"
#include "FileBase.h"
#include "FileSaveAsDialog.h"
#include "MyMainWindowPrivate.h"
#include "acquisition/acqThread.h"
#include "dataDspThread.h"

namespace {
// The acquisition thread's mode that reads stored recordings into sources.
const int kReadStoredMode = 6;
} // namespace

void MyMainWindow::tabFileOpen()
{
    const FileChooser::Choice choice = fileChooser->chooseRecording(this, tr("data files(*.b2s *.rvd)"));
    if (choice.file.isEmpty())
        return;
    updateDeviceToolBar(0, false);
    releaseFileSources();

    d->folder = QDir(choice.folder);
    d->folder.setNameFilters({ QStringLiteral("*.rvd"), QStringLiteral("*.b2s") });
    d->fileNames = d->folder.entryList();
    d->filePath = choice.file;
    auto *source = new FileBase(d->filePath, d->sensors);
    d->fileSources->append(source);
    d->fileRunSources->append(source);
    for (int i = 0; i < d->fileNames.size(); ++i) {
        if (d->folder.absoluteFilePath(d->fileNames.at(i)) == d->filePath) {
            d->fileIndex = i;
            break;
        }
    }
    dirFileListWidget->setDirPath(d->folder.absolutePath());
    startFileRead(true);
}

void MyMainWindow::tabFileNext()
{
    stepOlderFile(true);
}

void MyMainWindow::tabFileLast()
{
    stepOlderFile(false);
}

void MyMainWindow::stepOlderFile(bool forward)
{
    // Without a file opened on this road there is no folder to step through.
    if (d->filePath.isEmpty() || !d->folder.exists())
        return;
    d->acqWorker->stop();
    d->dspWorker->stop();
    const QString name = forward ? dirFileListWidget->nextFileName() : dirFileListWidget->previousFileName();
    if (name.isEmpty())
        return;
    d->filePath = d->folder.filePath(name);
    updateDeviceToolBar(0, false);
    releaseFileSources();
    auto *source = new FileBase(d->filePath, d->sensors);
    d->fileSources->append(source);
    d->fileRunSources->append(source);
    startFileRead(false);
}

// Destroys the file sources after everything that points into them (the
// views' curves, the chain's providers) has let go of them.
void MyMainWindow::releaseFileSources()
{
    if (d->acqWorker->devices() == d->fileRunSources)
        d->acqWorker->stop();
    if (d->dspWorker->isRunning())
        d->dspWorker->stop();
    clearViews();
    waveView.viewClearCurves();
    if (deviceProvidersBorrowed) {
        deviceProviders.clear();
        qDeleteAll(filterProviders);
        filterProviders.clear();
        releaseSpectrumProviders();
        d->providers.clear();
    }
    qDeleteAll(*d->fileSources);
    d->fileSources->clear();
    d->fileRunSources->clear();
}

void MyMainWindow::startFileRead(bool fromOpenDialog)
{
    if (d->fileRunSources->isEmpty())
        return;
    d->currentDevices = d->fileRunSources;
    d->acqMode = kReadStoredMode;
    if (fromOpenDialog)
        dirFileListWidget->setControlsEnabled(false);
    clearViews();
    pushUnitsToDevices();
    if (fromOpenDialog)
        dirFileListWidget->selectFile(d->fileNames.value(d->fileIndex));
    d->acqWorker->setDevices(d->currentDevices);
    d->acqWorker->startWork(kReadStoredMode);
}

void MyMainWindow::tabFileSaveAs()
{
    if (!hasCurrentDevices())
        return;
    fileSaveAsDialog->setWaveView(&waveView);
    fileSaveAsDialog->setProviders(filterChoice() == 0 ? &deviceProviders : &filterProviders);
    fileSaveAsDialog->setDevices(d->currentDevices);
    fileSaveAsDialog->setViewConfig(&waveViewConfigs);
    fileSaveAsDialog->updateChannelList();
    fileSaveAsDialog->exec();
}
