// The shell's test program: the window's parts, the main window, the file
// roads and the cloud hand-off, on recordings made by our own writer.
#include "../common/TestRunner.h"
#include "ShellTestApp.h"
#include "TestAcquisitionRun.h"
#include "TestAcquisitionRuns.h"
#include "TestCloudHandOff.h"
#include "TestCloudReturn.h"
#include "TestDeviceCommands.h"
#include "TestFarDirFileWidget.h"
#include "TestFileRoads.h"
#include "TestFilterConfigDialog.h"
#include "TestFramelessHelper.h"
#include "TestFullDisk.h"
#include "TestMainWindow.h"
#include "TestMenuManage.h"
#include "TestNotRegularFiles.h"
#include "TestOlderFileRoad.h"
#include "TestReadFailures.h"
#include "TestResources.h"
#include "TestRoadFormats.h"
#include "TestRecordingHeldWhole.h"
#include "TestSavedRecordingRoads.h"
#include "TestShadowFrame.h"
#include "TestSimulatedBusRun.h"
#include "TestTextExportDialog.h"
#include "TestTitleBar.h"
#include "TestToolBarPages.h"
#include "TestToolBarStrip.h"
#include "TestWindowFitsScreen.h"
#include "TestWindowTexts.h"

// main hands its arguments to runTestClasses and returns that call's result as the program's exit
// code, so a non-zero result fails the run.
int main(int argc, char **argv)
{
    // Only the classes named here run in this program. A new test class needs both its header
    // included above and a place in this list.
    return runTestClasses<ShellTestApp, TestMenuManage, TestToolBarStrip, TestFramelessHelper, TestShadowFrame,
        TestTitleBar, TestToolBarPages, TestResources, TestMainWindow, TestFarDirFileWidget, TestCloudHandOff,
        TestCloudReturn, TestRoadFormats, TestFileRoads, TestReadFailures, TestNotRegularFiles, TestWindowTexts,
        TestWindowFitsScreen, TestTextExportDialog, TestFilterConfigDialog, TestOlderFileRoad, TestDeviceCommands,
        TestAcquisitionRun, TestAcquisitionRuns, TestSimulatedBusRun, TestFullDisk, TestSavedRecordingRoads, TestRecordingHeldWhole>(argc, argv);
}
