#include "AcqThreadTest.h"
#include "ConfigPageTest.h"
#include "TestRunner.h"

#include <QApplication>

int main(int argc, char **argv)
{
    return runTestClasses<QApplication, ConfigPageTest, AcqThreadTest>(argc, argv);
}
