// The roads that choose a recording and start the reading thread: the
// local-file button, a double-click in the file list, previous and next, and
// the velocity-unit menu. Their result arrives in slotsDataProThread.
#include "MyMainWindow.h"
#include "ui_ToolbarAnalyseNew.h"
#include "ui_ToolbarFilenew.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QTabWidget>

#include "DirFileListWidget.h"
#include "FarDirFileWidget.h"
#include "MyMainWindowPrivate.h"
#include "MyMenuManage.h"
#include "ToolbarAnalyseNew.h"
#include "ToolbarFilenew.h"
#include "platform/BrantelPlatform.h"

// Every road has written the record's path before it comes here. The wave
// view lets go of the record's arrays before the reading thread may replace
// them.
void MyMainWindow::startRead()
{
    fileChosen = true;
    waveView.viewClearCurves();
    showOwnStatus(QT_TR_NOOP("正在读取 %1 ..."), { QFileInfo(record.filePath).fileName() });
    dataProThread.start();
}

void MyMainWindow::tabNativeFileOpen()
{
    const FileChooser::Choice choice = BrantelPlatform::fileChooser().chooseRecording(this, tr("data files(*.rvd)"));
    if (choice.file.isEmpty())
        return;
    // The record must keep naming the file being read; the choice waits.
    if (readRunning()) {
        pendingChoice = choice;
        return;
    }
    openChosenRecording(choice);
}

void MyMainWindow::openChosenRecording(const FileChooser::Choice &choice)
{
    // A full path typed into the dialog names a folder of its own: the list
    // follows the file, not the folder the dialog was showing.
    const QFileInfo chosen(choice.file);
    record.folder = QDir(chosen.isAbsolute() ? chosen.absolutePath() : choice.folder);
    record.folder.setNameFilters({ QStringLiteral("*.rvd") });
    record.fileList = record.folder.entryList();
    record.filePath = choice.file;
    // A path that is not among the listed entries (a typed name, another
    // case) still opens; the index then stays a valid position.
    int index = -1;
    for (int i = 0; i < record.fileList.size() && index < 0; ++i) {
        if (record.folder.absoluteFilePath(record.fileList.at(i)) == record.filePath)
            index = i;
    }
    record.fileIndex = qMax(index, 0);

    if (record.remoteMode == 1) {
        leftTabs->removeTab(0);
        leftTabs->insertTab(0, dirFileListWidget, tr("文件列表"));
        leftTabs->setCurrentIndex(0);
    }
    record.remoteMode = 0;
    stepAnchorForward.clear();
    stepAnchorBackward.clear();
    dirFileListWidget->setDirPath(record.folder.absolutePath());
    dirFileListWidget->selectFile(index >= 0 ? record.fileList.at(index) : QFileInfo(record.filePath).fileName());
    startRead();
}

void MyMainWindow::fileOpen(QString name)
{
    if (!d->folder.exists() || refuseWhileReading())
        return;
    stepAnchorForward.clear();
    stepAnchorBackward.clear();
    d->filePath = d->folder.path() + QLatin1Char('/') + name;
    dirFileListWidget->selectFile(name);
    record.filePath = record.folder.path() + QLatin1Char('/') + name;
    startRead();
}

void MyMainWindow::tabFileLastNew()
{
    stepFile(false);
}

void MyMainWindow::tabFileNextNew()
{
    stepFile(true);
}

// Previous and next walk the remote tree in remote mode, else the file
// list. The pressed button stays off until a read succeeds.
void MyMainWindow::stepFile(bool forward)
{
    if (!fileChosen || refuseWhileReading())
        return;
    Ui::ToolbarFilenew *page = toolbarFilenew->ui;
    (forward ? page->BtnDown : page->BtnUp)->setEnabled(false);
    if (record.remoteMode != 0) {
        if (!farDirFileWidget->loaded)
            return;
        if (forward)
            farDirFileWidget->nextFile();
        else
            farDirFileWidget->previousFile();
        record.filePath = farDirFileWidget->saveDir + QLatin1Char('/') + farDirFileWidget->currentFileName;
    } else {
        // After a failed read the step goes on from the file that failed.
        const QString anchor = forward ? stepAnchorForward : stepAnchorBackward;
        if (!anchor.isEmpty())
            dirFileListWidget->selectFile(anchor);
        stepAnchorForward.clear();
        stepAnchorBackward.clear();
        const QString name = forward ? dirFileListWidget->nextFileName() : dirFileListWidget->previousFileName();
        record.filePath = record.folder.path() + QLatin1Char('/') + name;
    }
    startRead();
}

void MyMainWindow::tabYUnitSelect(QAction *)
{
    const QList<QAction *> actions = menus.at(MenuYUnit)->menu()->actions();
    int chosen = 3;
    for (int i = 0; i < actions.size() && chosen == 3; ++i) {
        if (actions.at(i)->isChecked())
            chosen = i;
    }
    if (chosen <= 2)
        record.velocityUnit = chosen;
    if (!hasRecording())
        return;
    // The running read has taken the unit it started with: read again after it.
    if (readRunning()) {
        rereadPending = true;
        return;
    }
    startRead();
}
