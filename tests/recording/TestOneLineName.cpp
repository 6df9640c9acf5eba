// File names written into one line of an export or a report.

#include "TestOneLineName.h"

#include "OneLineName.h"

#include <QtTest>

void TestOneLineName::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << QStringLiteral("20240315.rvd") << QStringLiteral("20240315.rvd");
    QTest::newRow("chinese and blanks") << QStringLiteral("测点 1.rvd") << QStringLiteral("测点 1.rvd");
    QTest::newRow("line feed") << QStringLiteral("a\nb.rvd") << QStringLiteral("a\\nb.rvd");
    QTest::newRow("carriage return and tab") << QStringLiteral("a\r\tb") << QStringLiteral("a\\r\\tb");
    QTest::newRow("other controls") << QStringLiteral("a\x01"
                                                      "b\x1b"
                                                      "c\x7f")
                                    << QStringLiteral("a\\x01b\\x1bc\\x7f");
    QTest::newRow("next line") << QString(QChar(0x85)) << QStringLiteral("\\x85");
    QTest::newRow("line and paragraph separators")
        << QString(QChar(0x2028)) + QChar(0x2029) << QStringLiteral("\\u2028\\u2029");
    // A backslash of the name itself is doubled, so that the escape above
    // cannot be mistaken for it.
    QTest::newRow("backslash n typed") << QStringLiteral("a\\nb") << QStringLiteral("a\\\\nb");
}

void TestOneLineName::names()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(oneLineName(name), expected);
}
