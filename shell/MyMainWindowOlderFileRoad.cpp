// The older file road: recordings opened as file sources by the run object,
// read in the acquisition thread's file mode and shown through the
// processing chain, with stepping through the folder and the text export.
#include "MyMainWindow.h"

#include <QDir>

#include "AcquisitionRun.h"
#include "DirFileListWidget.h"
#include "FileSaveAsDialog.h"
#include "MyMainWindowPrivate.h"
#include "platform/BrantelPlatform.h"

void MyMainWindow::tabFileOpen()
{
    const FileChooser::Choice choice
        = BrantelPlatform::fileChooser().chooseRecording(this, tr("data files(*.b2s *.rvd)"));
    if (choice.file.isEmpty())
        return;
    updateDeviceToolBar(0, false);
    d->folder = QDir(choice.folder);
    d->folder.setNameFilters({ QStringLiteral("*.rvd"), QStringLiteral("*.b2s") });
    d->fileNames = d->folder.entryList();
    d->filePath = choice.file;
    for (int i = 0; i < d->fileNames.size(); ++i) {
        if (d->folder.absoluteFilePath(d->fileNames.at(i)) == d->filePath) {
            d->fileIndex = i;
            break;
        }
    }
    dirFileListWidget->setDirPath(d->folder.absolutePath());
    dirFileListWidget->setControlsEnabled(false);
    dirFileListWidget->selectFile(d->fileNames.value(d->fileIndex));
    openOlderFile();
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
    run->stop();
    const QString name = forward ? dirFileListWidget->nextFileName() : dirFileListWidget->previousFileName();
    if (name.isEmpty())
        return;
    d->filePath = d->folder.filePath(name);
    updateDeviceToolBar(0, false);
    openOlderFile();
}

void MyMainWindow::openOlderFile()
{
    pushProcessingChoices();
    run->setUnits(xUnitIndex, yUnitIndex);
    run->openFile(d->filePath);
}

void MyMainWindow::tabFileSaveAs()
{
    if (!run->hasSources())
        return;
    fileSaveAsDialog->setWaveView(&waveView);
    fileSaveAsDialog->setProviders(run->waveProviders());
    fileSaveAsDialog->setDevices(run->currentSources());
    fileSaveAsDialog->setViewConfig(&waveViewConfigs);
    fileSaveAsDialog->updateChannelList();
    fileSaveAsDialog->exec();
}
