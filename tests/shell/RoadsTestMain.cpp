// The file-road tests run with a home folder of their own, so that nothing
// they write reaches the user's Documents folder.
#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

#include "FontSetup.h"
#include "ShellTests.h"

int main(int argc, char **argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", home.path().toLocal8Bit());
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
