// Commands whose roads are not built yet: the commands of the older pages
// that no title-bar tab shows. Each returns without doing anything, so the
// wiring stands and every button is safe to press.
#include "MyMainWindow.h"

// Until the instrument runs are handled here, the workers' reports go on
// only along the older file road.
void MyMainWindow::acqStatusShow(int status, QString str, int)
{
    continueFileRoadAfterAcquisition(status, str);
}

void MyMainWindow::dspStatusShow(int sta, QString str, int)
{
    continueFileRoadAfterProcessing(sta, str);
}

void MyMainWindow::tabDeviceSearch() {}
void MyMainWindow::tabDeviceSelect(QAction *) {}
void MyMainWindow::tabDeviceStart() {}
void MyMainWindow::tabDeviceZeroCal() {}
void MyMainWindow::tabDeviceWorkMode(QAction *) {}
void MyMainWindow::tabDeviceRate(QAction *) {}
void MyMainWindow::tabDeviceLengthSet() {}
void MyMainWindow::tabDeviceLengthSelect(QAction *) {}
void MyMainWindow::tabDeviceNegLengthSet() {}
void MyMainWindow::tabDeviceNegLengthSelect(QAction *) {}
void MyMainWindow::tabDeviceTriggerTypeSelect(QAction *) {}
void MyMainWindow::tabDeviceTriggerValueSet() {}
void MyMainWindow::tabDeviceTriggerValueSelect(QAction *) {}
void MyMainWindow::tabDevicePathSet() {}
void MyMainWindow::tabDeviceSaveFileSelect(QAction *) {}
