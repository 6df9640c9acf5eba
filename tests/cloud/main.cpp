// The cloud client's test program.
#include "../common/TestRunner.h"
#include "CloudTest.h"

#include <QApplication>

int main(int argc, char **argv)
{
    return runTestClasses<QApplication, CloudTest>(argc, argv);
}
