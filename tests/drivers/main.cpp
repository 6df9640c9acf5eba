#include "TestDriveRuns.h"
#include "TestDriverOperations.h"
#include "TestMcLowSpeed.h"
#include "TestRunner.h"
#include "TestUsbDriveFinder.h"
#include "TestVastrelDevice.h"

#include <QApplication>

int main(int argc, char **argv)
{
    return runTestClasses<QApplication, TestDriverOperations, TestUsbDriveFinder, TestVastrelDevice,
                          TestMcLowSpeed, TestDriveRuns>(argc, argv);
}
