#include "ReportRoadTest.h"
#include "../common/TestRunner.h"

#include <FontSetup.h>

#include <QApplication>

namespace {
class FontsFirst : public QApplication
{
public:
    FontsFirst(int &argc, char **argv) : QApplication(argc, argv) { installFontSubstitutions(); }
};
}

int main(int argc, char **argv)
{
    return runTestClasses<FontsFirst, ReportRoadTest>(argc, argv);
}
