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
    return failures;
}
