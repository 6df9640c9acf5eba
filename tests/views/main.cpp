// One test program for the views: every test class runs in one QApplication.
#include "tst_views.h"

#include <QApplication>
#include <QtTest>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int failures = 0;
    {
        ReductionTest test;
        failures += QTest::qExec(&test, argc, argv);
    }
    {
        PannerTest test;
        failures += QTest::qExec(&test, argc, argv);
    }
    {
        PlotTest test;
        failures += QTest::qExec(&test, argc, argv);
    }
    {
        MatrixTest test;
        failures += QTest::qExec(&test, argc, argv);
    }
    {
        ViewTest test;
        failures += QTest::qExec(&test, argc, argv);
    }
    {
        ConfigTest test;
        failures += QTest::qExec(&test, argc, argv);
    }
    return failures;
}
