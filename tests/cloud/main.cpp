// The cloud client's test program.
#include "../common/TestRunner.h"
#include "TestCloud.h"

#include <QApplication>

int main(int argc, char **argv)
{
    return runTestClasses<QApplication, TestCloud>(argc, argv);
}
