// The views' test program: every test class runs in turn in one QApplication.
#include "../common/TestRunner.h"
#include "ViewTests.h"

#include <QApplication>

int main(int argc, char **argv)
{
    return runTestClasses<QApplication, TestReduction, TestPanner, TestPlot, TestMatrix, TestView, TestConfig>(
        argc, argv);
}
