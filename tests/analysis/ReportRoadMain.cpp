#include "../common/TestRunner.h"
#include "TestReportRoad.h"

#include <FontSetup.h>

#include <QApplication>

namespace {
class FontsFirst : public QApplication
{
public:
    FontsFirst(int &argc, char **argv)
        : QApplication(argc, argv)
    {
        installFontSubstitutions();
    }
};
} // namespace

int main(int argc, char **argv)
{
    return runTestClasses<FontsFirst, TestReportRoad>(argc, argv);
}
