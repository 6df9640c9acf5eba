// The views' test program: every test class runs in turn in one QApplication.
#include "../common/TestRunner.h"
#include "tst_views.h"

#include <QApplication>

int main(int argc, char **argv)
{
    return runTestClasses<QApplication, ReductionTest, PannerTest, PlotTest, MatrixTest, ViewTest, ConfigTest>(
        argc, argv);
}
