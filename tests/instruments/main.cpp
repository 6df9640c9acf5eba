/*
 * Runs every instrument test class in one program under a QApplication, which the dialog and
 * widget tests need. The application type is passed first to runTestClasses and the test classes
 * follow it as template arguments.
 */
#include "InstrumentTests.h"
#include "TestAcqThread.h"
#include "TestConfigPage.h"
#include "TestCyusbDevice.h"
#include "TestCyusbProtocol.h"
#include "TestRunner.h"
#include "TestScsiCommand.h"
#include "TestSimulatedInstrument.h"
#include "TestSourceDialogs.h"
#include "TestUsbListing.h"
#include "TestVendorCommands.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // A class left out of this list is never run.
    return runTestClasses<QApplication, TestSourceDialogs, TestScsiCommand, TestVendorCommands, TestSimulatedInstrument,
        TestUsbListing, TestConfigPage, TestAcqThread, TestSensorFile, TestSensorEditor, TestChannelTable,
        TestChannelConfigDialog, TestLengthTrigger, TestWorkSet, TestWorkConfig, TestCalTable, TestDeviceSelect,
        TestCyusbProtocol, TestCyusbDevice>(argc, argv);
}
