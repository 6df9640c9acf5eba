// The cloud hand-off tests run with a home folder of their own, so that the
// Documents folder that the window and the tree use is a temporary one.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "CloudTests.h"
#include "FontSetup.h"

QString CloudTestFiles::writeSharedFile(const QStringList &lines)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir().mkpath(documents);
    const QString path = documents + QStringLiteral("/tarvexdirConfig.txt");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    for (const QString &line : lines)
        file.write(line.toUtf8() + "\r\n");
    return path;
}

int main(int argc, char **argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", home.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");

    Q_INIT_RESOURCE(brantel);
    QApplication app(argc, argv);
    installFontSubstitutions();

    int failures = 0;
    for (QObject *(*factory)() : {newFarDirFileWidgetTest, newCloudHandOffTest, newCloudReturnTest}) {
        QScopedPointer<QObject> test(factory());
        failures += QTest::qExec(test.data(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
