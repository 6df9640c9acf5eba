#include "TestDriverOperations.h"
#include "TestRunner.h"
#include "TestUsbDriveFinder.h"

#include <QApplication>

int main(int argc, char **argv)
{
    return runTestClasses<QApplication, TestDriverOperations, TestUsbDriveFinder>(argc, argv);
}
