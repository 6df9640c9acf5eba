#include "TestRunner.h"

#include "TestAcqThread.h"
#include "TestConfigPage.h"
#include "TestSourceDialogs.h"

#include <QApplication>

int main(int argc, char **argv)
{
    return runTestClasses<QApplication, TestSourceDialogs, TestConfigPage, TestAcqThread>(argc, argv);
}
