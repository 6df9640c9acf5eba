#include "AcqThreadTest.h"
#include "ConfigPageTest.h"
#include "TestRunner.h"
#include "TestSourceDialogs.h"

#include <QApplication>

int main(int argc, char **argv)
{
    return runTestClasses<QApplication, TestSourceDialogs, ConfigPageTest, AcqThreadTest>(argc, argv);
}
