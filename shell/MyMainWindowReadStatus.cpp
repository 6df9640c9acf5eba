// What the user is told about reads: a failed read names the file and the
// reason in the status bar and leaves the last good recording on screen, and
// a command used while a read runs is answered with a hint.
#include "MyMainWindow.h"

#include <QFileInfo>

#include "DirFileListWidget.h"
#include "DirFileTableModel.h"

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
    if (!loadedFilePath.isEmpty())
        showReadInWaveView();
    if (record.remoteMode != 0 || listShownRecordingAgain(failed.absolutePath()))
        return;
    if (failed.absolutePath() == record.folder.absolutePath())
        rememberStepPosition(failed.fileName());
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

// The list drops a file that has gone from the folder and marks the shown
// recording again, or no file when none of this folder is shown; stepping
// goes on from where the failed file stood.
void MyMainWindow::rememberStepPosition(const QString &failedName)
{
    DirFileTableModel *list = dirFileListWidget->model();
    const int failedRow = list->currentRow();
    const int rows = list->rowCount();
    stepAnchorForward = failedName;
    stepAnchorBackward = failedName;
    if (!QFileInfo::exists(record.folder.absoluteFilePath(failedName)) && list->fileNameAt(failedRow) == failedName
        && rows > 1) {
        stepAnchorForward = list->fileNameAt((failedRow + rows - 1) % rows);
        stepAnchorBackward = list->fileNameAt((failedRow + 1) % rows);
    }
    dirFileListWidget->setDirPath(record.folder.absolutePath());
    markShownFileInList();
}

void MyMainWindow::markShownFileInList()
{
    const QFileInfo shown(loadedFilePath);
    if (!loadedFilePath.isEmpty() && shown.absolutePath() == record.folder.absolutePath())
        dirFileListWidget->selectFile(shown.fileName());
    else
        dirFileListWidget->markNone();
}
