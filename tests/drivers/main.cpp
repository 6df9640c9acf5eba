#include "TestDriverOperations.h"
#include "TestFourChannelDrivers.h"
#include "TestRunner.h"
#include "TestUsbDriveFinder.h"

#include <QApplication>

int main(int argc, char **argv)
{
    return runTestClasses<QApplication, TestDriverOperations, TestUsbDriveFinder, TestFourChannelDrivers>(argc, argv);
}
