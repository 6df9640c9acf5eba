/*
 * Test entry point for TestReportRoad. The application type it passes sets up font substitutions
 * and the program platform once its QApplication base exists.
 */
#include "../common/TestRunner.h"
#include "TestReportRoad.h"

#include <FontSetup.h>
#include <ProgramPlatform.h>

#include <QApplication>

namespace {
class FontsFirst : public QApplication
{
public:
    FontsFirst(int &argc, char **argv)
        : QApplication(argc, argv)
    {
        installFontSubstitutions();
        ProgramPlatform::install();
    }
};
} // namespace

int main(int argc, char **argv)
{
    return runTestClasses<FontsFirst, TestReportRoad>(argc, argv);
}
