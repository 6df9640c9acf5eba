// File names written into one line of an export or a report.

#include "TestOneLineName.h"

#include "OneLineName.h"

#include <QtTest>

namespace {
// Built by hand: the converters from UTF-8 and UTF-32 drop a leading byte
// order mark.
QString codePoint(uint code)
{
    if (QChar::requiresSurrogates(code))
        return QString(QChar(QChar::highSurrogate(code))) + QChar(QChar::lowSurrogate(code));
    return QString(QChar(code));
}
} // namespace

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
    // Characters that show nothing: two cloud recordings, one named with
    // such a character and one without it, must not read as one name.
    const struct
    {
        uint code;
        const char *escape;
    } invisibles[] = { { 0x00ad, "\\xad" }, { 0x034f, "\\u034f" }, { 0x17b4, "\\u17b4" }, { 0x17b5, "\\u17b5" },
        { 0x200b, "\\u200b" }, { 0x2060, "\\u2060" }, { 0x2061, "\\u2061" }, { 0x2062, "\\u2062" },
        { 0x2063, "\\u2063" }, { 0x2064, "\\u2064" }, { 0x2065, "\\u2065" }, { 0x206a, "\\u206a" },
        { 0x206f, "\\u206f" }, { 0xfeff, "\\ufeff" }, { 0xfff0, "\\ufff0" }, { 0xfff9, "\\ufff9" },
        { 0xfffb, "\\ufffb" }, { 0x1d173, "\\U0001d173" }, { 0x1d17a, "\\U0001d17a" }, { 0xe0001, "\\U000e0001" },
        { 0xe0041, "\\U000e0041" }, { 0xe007f, "\\U000e007f" }, { 0xe01f0, "\\U000e01f0" } };
    for (const auto &invisible : invisibles) {
        QTest::newRow(
            qPrintable(QStringLiteral("invisible U+%1").arg(invisible.code, 4, 16, QLatin1Char('0')).toUpper()))
            << QStringLiteral("zw") + codePoint(invisible.code) + QStringLiteral("_1_20240807.rvd")
            << QStringLiteral("zw") + QLatin1String(invisible.escape) + QStringLiteral("_1_20240807.rvd");
    }
    QTest::newRow("several invisible in a row")
        << QChar(0xfeff) + QString::fromUtf8("a\u200b\u200bb\u00ad") << QStringLiteral("\\ufeffa\\u200b\\u200bb\\xad");
    QTest::newRow("backslash before an invisible") << QString::fromUtf8("a\\\u2060") << QStringLiteral("a\\\\\\u2060");

    // What scripts shape their letters with stays, though it is as unseen on
    // its own: joiners in Devanagari, Persian and emoji, selectors of an
    // ideograph's and an emoji's form, the Mongolian vowel separator inside a
    // Mongolian word.
    QTest::newRow("zero width joiner in devanagari")
        << QString::fromUtf8("\u0915\u094d\u200d\u0937.rvd") << QString::fromUtf8("\u0915\u094d\u200d\u0937.rvd");
    QTest::newRow("zero width non-joiner in persian")
        << QString::fromUtf8("\u0645\u06cc\u200c\u062e\u0648\u0627\u0647\u0645")
        << QString::fromUtf8("\u0645\u06cc\u200c\u062e\u0648\u0627\u0647\u0645");
    QTest::newRow("emoji joined") << QString::fromUtf8("\U0001f468\u200d\U0001f469\u200d\U0001f467")
                                  << QString::fromUtf8("\U0001f468\u200d\U0001f469\u200d\U0001f467");
    QTest::newRow("ideographic variation selector")
        << QString::fromUtf8("\u845b\U000e0100\u57ce.rvd") << QString::fromUtf8("\u845b\U000e0100\u57ce.rvd");
    QTest::newRow("emoji presentation selector")
        << QString::fromUtf8("\u2764\ufe0f") << QString::fromUtf8("\u2764\ufe0f");
    QTest::newRow("mongolian vowel separator in a word")
        << QString::fromUtf8("\u1828\u1820\u1837\u180e\u1820") << QString::fromUtf8("\u1828\u1820\u1837\u180e\u1820");
    QTest::newRow("mongolian vowel separator among latin letters")
        << QString::fromUtf8("zw\u180e_1") << QStringLiteral("zw\\u180e_1");
    QTest::newRow("mongolian vowel separator ending a word")
        << QString::fromUtf8("\u1828\u1820\u180e") << QString::fromUtf8("\u1828\u1820") + QStringLiteral("\\u180e");
    // Format characters that are seen, and the Hangul filler, seen as a blank.
    QTest::newRow("arabic number sign") << QString::fromUtf8("\u0600\u0661\u0662")
                                        << QString::fromUtf8("\u0600\u0661\u0662");
    QTest::newRow("hangul filler") << QString::fromUtf8("a\u3164b") << QString::fromUtf8("a\u3164b");
    // Beyond U+FFFF: a letter stays whole, a surrogate without its partner
    // stays as it is.
    QTest::newRow("ideograph beyond the basic plane")
        << QString::fromUtf8("\U00020000.rvd") << QString::fromUtf8("\U00020000.rvd");
    QTest::newRow("lone surrogates") << QString(QChar(0xd800)) + QStringLiteral("a") + QChar(0xdc00)
                                     << QString(QChar(0xd800)) + QStringLiteral("a") + QChar(0xdc00);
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
