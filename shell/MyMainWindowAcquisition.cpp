// The window's side of acquisition runs and the older file road: the start
// and zero-calibration commands forward to the run object, and what the run
// reports is shown in the views, the buttons and the status bar.
#include "MyMainWindow.h"

#include "AcquisitionRun.h"
#include "DirFileListWidget.h"
#include "MyMainWindowPrivate.h"
#include "MyMenuManage.h"

void MyMainWindow::connectRun()
{
    connect(run, &AcquisitionRun::progress, this, &MyMainWindow::showStatus);
    connect(run, &AcquisitionRun::releasing, this, &MyMainWindow::clearViews);
    connect(run, &AcquisitionRun::shown, this, &MyMainWindow::showRunResult);
    connect(run, &AcquisitionRun::failed, this, &MyMainWindow::showRunFailure);
    connect(run, &AcquisitionRun::ended, this, [this](int button) { updateDeviceToolBar(button, true); });
}

void MyMainWindow::tabDeviceStart()
{
    if (run->isRunning()) {
        // The buttons first: what the run says of the stopped pass follows
        // their "Stopped.".
        updateDeviceToolBar(1, true);
        run->stop();
        return;
    }
    if (run->selectedDevices().isEmpty())
        return;
    updateDeviceToolBar(1, false);
    pushProcessingChoices();
    run->start(menus.at(MenuWorkMode)->checkedIndex());
}

void MyMainWindow::tabDeviceZeroCal()
{
    if (run->isRunning()) {
        // The buttons first: what the run says of the stopped pass follows
        // their "Stopped.".
        updateDeviceToolBar(2, true);
        run->stop();
        return;
    }
    if (run->selectedDevices().isEmpty())
        return;
    updateDeviceToolBar(2, false);
    pushProcessingChoices();
    run->startZeroCal();
}

// The run takes its threads' reports itself; a report that still reaches
// the window is only shown.
void MyMainWindow::acqStatusShow(int, QString str, int)
{
    showStatus(str);
}

void MyMainWindow::dspStatusShow(int, QString str, int)
{
    showStatus(str);
}

void MyMainWindow::showRunResult(int, const QStringList &, AcquisitionRun::Road road)
{
    applyChannelConfig();
    rangeSet();
    refreshViews();
    const AcquisitionRun::RunMode mode = run->mode();
    if (road == AcquisitionRun::Road::Files || mode == AcquisitionRun::RunMode::Convert) {
        updateDeviceToolBar(0, true);
        dirFileListWidget->setControlsEnabled(true);
    }
}

void MyMainWindow::showRunFailure(Acquisition::Status, const QString &text, AcquisitionRun::Road road)
{
    if (road == AcquisitionRun::Road::Files) {
        updateDeviceToolBar(0, true);
        dirFileListWidget->setControlsEnabled(true);
    }
    showStatus(text);
}
