// One test program for the shell: runs every test class of the area in turn
// on one application object, with the program's resources and fonts set up.
#include <QApplication>
#include <QtTest>

#include "FontSetup.h"
#include "ShellTests.h"

int main(int argc, char **argv)
{
    Q_INIT_RESOURCE(brantel);
    QApplication app(argc, argv);
    installFontSubstitutions();

    int failures = 0;
    for (const ShellTestFactory &factory : shellTestFactories()) {
        QScopedPointer<QObject> test(factory());
        failures += QTest::qExec(test.data(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
