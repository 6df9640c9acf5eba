/*
 * Builds one test program from the driver test classes and hands them, with the command-line
 * arguments, to runTestClasses under a QApplication.
 */
#include "TestDriveRuns.h"
#include "TestDriverOperations.h"
#include "TestFourChannelDrivers.h"
#include "TestFourChannelRun.h"
#include "TestLongRuns.h"
#include "TestMcLowSpeed.h"
#include "TestRunner.h"
#include "TestUsbDriveFinder.h"
#include "TestVastrel16ch.h"
#include "TestVastrel16chFinder.h"
#include "TestVastrelDevice.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // The program's exit code is the result of runTestClasses.
    return runTestClasses<QApplication, TestDriverOperations, TestUsbDriveFinder, TestFourChannelDrivers,
        TestFourChannelRun, TestVastrelDevice, TestMcLowSpeed, TestDriveRuns, TestVastrel16ch, TestVastrel16chFinder,
        TestLongRuns>(argc, argv);
}
