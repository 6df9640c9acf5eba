#include "TestDriverOperations.h"
#include "TestFourChannelDrivers.h"
#include "TestRunner.h"
#include "TestUsbDriveFinder.h"
#include "TestVastrel16ch.h"
#include "TestVastrel16chFinder.h"

#include <QApplication>

int main(int argc, char **argv)
{
    return runTestClasses<QApplication, TestDriverOperations, TestUsbDriveFinder, TestFourChannelDrivers,
        TestVastrel16ch, TestVastrel16chFinder>(argc, argv);
}
