// What the user is told about reads: a failed read names the file and the
// reason in the status bar and leaves the last good recording on screen,
// with the unit menu, the file list and the remote tree speaking of it, and
// a command used while a read runs is answered with a hint.
#include "MyMainWindow.h"

#include <QAction>
#include <QFileInfo>

#include "DirFileListWidget.h"
#include "DirFileTableModel.h"
#include "FarDirFileWidget.h"
#include "MyMenuManage.h"

bool MyMainWindow::refuseWhileReading()
{
    if (!readRunning())
        return false;
    showOwnStatus(QT_TR_NOOP("正在读取文件，请稍候"));
    return true;
}

bool MyMainWindow::recordingReady()
{
    if (refuseWhileReading())
        return false;
    if (hasRecording())
        return true;
    // Without this the command's button seems to do nothing at all.
    showOwnStatus(QT_TR_NOOP("请先打开一个记录文件"));
    return false;
}

void MyMainWindow::reportFailedRead()
{
    const QString failedPath = record.filePath;
    const QFileInfo failed(failedPath);
    // The reader's reason keeps its source text: the whole line follows a
    // later language switch.
    StatusMessage reason = dataProThread.lastError();
    if (!failed.exists())
        reason = ownStatusText(QT_TR_NOOP("文件不存在"));
    showOwnStatus(QT_TR_NOOP("无法读取 %1：%2"), { failed.fileName(), reason });

    // The record still holds the last good recording whole (or nothing):
    // keep naming it, so that no command puts the failed file's name on it.
    record.filePath = loadedFilePath;
    keepShownVelocityUnit();
    if (!loadedFilePath.isEmpty())
        showReadInWaveView();
    if (record.remoteMode != 0) {
        markShownFileInTree();
        return;
    }
    if (listShownRecordingAgain(failed.absolutePath()))
        return;
    if (failed.absolutePath() == record.folder.absolutePath())
        rememberStepPosition(failed.fileName());
}

// A unit chosen for a read that was refused is not the unit of the curves:
// the menu goes back to theirs. A unit chosen while that read ran is still
// to be read in, and keeps its tick.
void MyMainWindow::keepShownVelocityUnit()
{
    if (loadedFilePath.isEmpty() || rereadPending || record.velocityUnit == record.loadedVelocityUnit)
        return;
    record.velocityUnit = record.loadedVelocityUnit;
    const QList<QAction *> &units = menus.at(MenuYUnit)->actionList();
    if (record.velocityUnit >= 0 && record.velocityUnit < units.size())
        units.at(record.velocityUnit)->setChecked(true);
}

// A failed open in another folder changes nothing on screen but the status
// line: the list goes back to the folder of the recording the plots show and
// marks it, and previous and next walk from it, so that the list and the
// plots speak of the same recording.
bool MyMainWindow::listShownRecordingAgain(const QString &failedFolder)
{
    if (loadedFilePath.isEmpty() || !shownPlace.local || failedFolder == shownPlace.folder.absolutePath())
        return false;
    record.folder = shownPlace.folder;
    record.fileList = shownPlace.fileList;
    record.fileIndex = shownPlace.fileIndex;
    stepAnchorForward.clear();
    stepAnchorBackward.clear();
    dirFileListWidget->setDirPath(record.folder.absolutePath());
    markShownFileInList();
    return true;
}

// The folder is listed again: a file gone from it, or no regular file any
// more, leaves the list, and the shown recording is marked again, or no
// row when it is not listed. Stepping goes on from where the failed file
// stood: when it has left the list, from the rows beside it.
void MyMainWindow::rememberStepPosition(const QString &failedName)
{
    DirFileTableModel *list = dirFileListWidget->model();
    const int failedRow = list->currentRow();
    const int rows = list->rowCount();
    const bool failedWasCurrent = rows > 1 && list->fileNameAt(failedRow) == failedName;
    const QString rowBefore = failedWasCurrent ? list->fileNameAt((failedRow + rows - 1) % rows) : failedName;
    const QString rowAfter = failedWasCurrent ? list->fileNameAt((failedRow + 1) % rows) : failedName;
    dirFileListWidget->setDirPath(record.folder.absolutePath());
    const bool stillListed = list->rowOf(failedName) >= 0;
    stepAnchorForward = stillListed ? failedName : rowBefore;
    stepAnchorBackward = stillListed ? failedName : rowAfter;
    markShownFileInList();
}

void MyMainWindow::markShownFileInList()
{
    const QFileInfo shown(loadedFilePath);
    const bool listed = !loadedFilePath.isEmpty() && shown.absolutePath() == record.folder.absolutePath()
        && dirFileListWidget->model()->rowOf(shown.fileName()) >= 0;
    if (listed)
        dirFileListWidget->selectFile(shown.fileName());
    else
        dirFileListWidget->markNone();
}

// The remote tree marks the shown recording when it is one of its files,
// else none; its steps go on from the file that failed.
void MyMainWindow::markShownFileInTree()
{
    const QString folder = farDirFileWidget->saveDir + QLatin1Char('/');
    const bool inTree = farDirFileWidget->loaded && !loadedFilePath.isEmpty() && loadedFilePath.startsWith(folder);
    farDirFileWidget->markFile(inTree ? loadedFilePath.mid(folder.size()) : QString());
}
