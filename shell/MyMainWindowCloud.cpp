// The hand-off to the cloud download client: start it, hide while it runs,
// and after a download list the files in the remote tree and open the first.
#include "MyMainWindow.h"

#include <QMessageBox>
#include <QTabWidget>

#include "FarDirFileWidget.h"
#include "platform/BrantelPlatform.h"
#include "platform/CloudClientLauncher.h"

namespace {
// The client's exit code for "the chosen recordings are in the folder".
const int downloadedExitCode = 10;
} // namespace

void MyMainWindow::tabFarDownload()
{
    // A client that started late is still running; a second one would only
    // be refused by the process object.
    if (process.state() != QProcess::NotRunning)
        return;
    if (BrantelPlatform::cloudClientLauncher().start(process, record.language))
        hide();
}

void MyMainWindow::slotProcessfinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    show();
    if (exitStatus != QProcess::NormalExit || exitCode != downloadedExitCode)
        return;
    if (!farDirFileWidget->loadDownloadedFiles()) {
        QMessageBox::information(nullptr, QStringLiteral("warn"), QStringLiteral("error"), QMessageBox::Ok);
        return;
    }
    leftTabs->removeTab(0);
    leftTabs->insertTab(0, farDirFileWidget, tr("远程文件"));
    leftTabs->setCurrentIndex(0);
    record.remoteMode = 1;
    stepAnchorForward.clear();
    stepAnchorBackward.clear();
    // A read still running keeps the record's file; the download's file is
    // opened as soon as that read has ended.
    if (dataProThread.isBusy()) {
        cloudOpenPending = true;
        return;
    }
    openCloudCurrentFile();
}

void MyMainWindow::openCloudCurrentFile()
{
    if (!farDirFileWidget->loaded)
        return;
    record.folder = QDir(farDirFileWidget->saveDir);
    record.filePath = farDirFileWidget->saveDir + QLatin1Char('/') + farDirFileWidget->currentFileName;
    startRead();
}

// The tree has made the double-clicked file current before it tells us.
void MyMainWindow::doubleClickTree(QString)
{
    if (refuseWhileReading())
        return;
    record.filePath = farDirFileWidget->saveDir + QLatin1Char('/') + farDirFileWidget->currentFileName;
    startRead();
}
