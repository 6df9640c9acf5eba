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

    // The characters that steer the direction of the text around them, each
    // inside a name, where left alone it would turn what follows around.
    const struct
    {
        ushort code;
        const char *escape;
    } directionControls[]
        = { { 0x061c, "\\u061c" }, { 0x200e, "\\u200e" }, { 0x200f, "\\u200f" }, { 0x202a, "\\u202a" },
              { 0x202b, "\\u202b" }, { 0x202c, "\\u202c" }, { 0x202d, "\\u202d" }, { 0x202e, "\\u202e" },
              { 0x2066, "\\u2066" }, { 0x2067, "\\u2067" }, { 0x2068, "\\u2068" }, { 0x2069, "\\u2069" } };
    for (const auto &control : directionControls) {
        QTest::newRow(qPrintable(QStringLiteral("U+%1").arg(control.code, 4, 16, QLatin1Char('0')).toUpper()))
            << QStringLiteral("report") + QChar(control.code) + QStringLiteral("fdp.rvd")
            << QStringLiteral("report") + QLatin1String(control.escape) + QStringLiteral("fdp.rvd");
    }
    // Their neighbours stay: a joiner and a space of no width.
    QTest::newRow("zero width joiner and space")
        << QString::fromUtf8("a\u200db\u200bc") << QString::fromUtf8("a\u200db\u200bc");
    // Letters of right-to-left scripts are names, not controls.
    QTest::newRow("hebrew") << QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd.rvd")
                            << QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd.rvd");
    QTest::newRow("arabic") << QString::fromUtf8("\u062a\u0641\u062c\u064a\u0631 5.rvd")
                            << QString::fromUtf8("\u062a\u0641\u062c\u064a\u0631 5.rvd");
}

void TestOneLineName::names()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(oneLineName(name), expected);
}
