/*
 * Test entry point that runs the four report test classes with a QApplication.
 */
#include "ReportTests.h"
#include "TestRunner.h"

#include <QApplication>

int main(int argc, char **argv)
{
    return runTestClasses<QApplication, ReportSetDlgTest, ReportPicturesTest, ReportContentTest, ReportOutputTest>(
        argc, argv);
}
