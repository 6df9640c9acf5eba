// Device names from instruments become folder names only through safeFileNamePart.

#include "TestSafeFileName.h"

#include "SafeFileName.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// Rows expect slashes, backslashes and control characters each to become one underscore, a bare ..
// to become one underscore, and an empty name or a lone . to become the default device, while dots
// inside a name and non-Latin text stay as they are.
void TestSafeFileName::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain model") << QStringLiteral("VT4-0012") << QStringLiteral("VT4-0012");
    QTest::newRow("dots inside a name") << QStringLiteral("V1.2 unit") << QStringLiteral("V1.2 unit");
    QTest::newRow("chinese") << QStringLiteral("测振仪") << QStringLiteral("测振仪");
    QTest::newRow("slash") << QStringLiteral("a/b") << QStringLiteral("a_b");
    QTest::newRow("backslash") << QStringLiteral("a\\b") << QStringLiteral("a_b");
    QTest::newRow("parent") << QStringLiteral("..") << QStringLiteral("_");
    QTest::newRow("escape") << QStringLiteral("../etc") << QStringLiteral("__etc");
    // The literal is split after \x01 so that c is not read as a further hex digit of that escape.
    QTest::newRow("control characters") << QStringLiteral("a\nb\x01"
                                                          "c\x7f")
                                        << QStringLiteral("a_b_c_");
    // fromLatin1 with length 5 keeps the embedded NUL, where a plain literal would end the string.
    QTest::newRow("nul") << QString::fromLatin1("ab\0cd", 5) << QStringLiteral("ab_cd");
    QTest::newRow("empty") << QString() << QStringLiteral("device");
    QTest::newRow("current folder") << QStringLiteral(".") << QStringLiteral("device");
}

void TestSafeFileName::names()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(safeFileNamePart(name, QStringLiteral("device")), expected);
}

void TestSafeFileName::hostileNamesStayInTheirFolder()
{
    QTemporaryDir root;
    // cleanPath gives the prefix the same form as the cleaned paths it is compared with below.
    const QString base = QDir::cleanPath(root.path() + QStringLiteral("/records"));
    for (const QString &name : { QStringLiteral("../../x"), QStringLiteral("..\\..\\x"), QStringLiteral("/abs"),
             QStringLiteral("..."), QStringLiteral("a/./../b") }) {
        const QString path
            = QDir::cleanPath(base + QLatin1Char('/') + safeFileNamePart(name, QStringLiteral("device")));
        // Requiring base plus a slash as the prefix rules out both climbing above the folder and
        // resolving to the folder itself; the failing name is printed.
        QVERIFY2(path.startsWith(base + QLatin1Char('/')), qPrintable(name));
        // The parent must be base exactly, so no separator may survive to create a subfolder.
        QCOMPARE(QFileInfo(path).dir().path(), base);
    }
}
