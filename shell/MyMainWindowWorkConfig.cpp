// The work configuration commands of the hidden device pages: the selected
// instrument's channel page and the sensor page in the "Work Config" dialog.
#include "MyMainWindow.h"

#include "MyMainWindowPrivate.h"
#include "dialogs/DeviceSensorConfigDialog.h"
#include "dialogs/WorkConfigRun.h"
#include "dialogs/gSensorEditWidget.h"

void MyMainWindow::tabDeviceChannelConfig()
{
    WorkConfigRun(sensorConfigDialog, sensorEditWidget).run(run->selectedDevices(), WorkConfigRun::DevicePageFirst);
}

void MyMainWindow::tabDeviceDim()
{
    WorkConfigRun(sensorConfigDialog, sensorEditWidget).run(run->selectedDevices(), WorkConfigRun::SensorPageFirst);
}
