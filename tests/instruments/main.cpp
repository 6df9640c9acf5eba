#include "AcqThreadTest.h"
#include "ConfigPageTest.h"
#include "TestRunner.h"
#include "TestScsiCommand.h"
#include "TestSimulatedInstrument.h"
#include "TestSourceDialogs.h"
#include "TestUsbListing.h"
#include "TestVendorCommands.h"

#include <QApplication>

int main(int argc, char **argv)
{
    return runTestClasses<QApplication,
                          TestSourceDialogs,
                          TestScsiCommand,
                          TestVendorCommands,
                          TestSimulatedInstrument,
                          TestUsbListing,
                          ConfigPageTest,
                          AcqThreadTest>(argc, argv);
}
