#include "OneLineName.h"

namespace {

// Unicode's Bidi_Control characters: the Arabic letter mark, the
// left-to-right and right-to-left marks, the embeddings and overrides with
// their pop, and the isolates with theirs.
bool isBidiControl(uint u)
{
    return u == 0x061c || u == 0x200e || u == 0x200f || (u >= 0x202a && u <= 0x202e) || (u >= 0x2066 && u <= 0x2069);
}

bool isMongolian(QChar c)
{
    return c.unicode() >= 0x1800 && c.unicode() <= 0x18af;
}

// The Mongolian vowel separator picks the final form of the vowel behind
// it, so Mongolian words need it; anywhere else it only hides in the name.
bool isSeparatingMongolianVowel(const QString &name, int at)
{
    return at > 0 && at + 1 < name.size() && isMongolian(name.at(at - 1)) && isMongolian(name.at(at + 1));
}

// Characters that show nothing and take no room, so that a name with one
// reads exactly as the name without it: Unicode's default-ignorable code
// points (the soft hyphen, the grapheme joiner, the zero width space, the
// word joiner, the invisible operators, the byte order mark, the tags, the
// unassigned ones that renderers hide likewise) and the annotation marks.
// Kept are those that scripts shape their letters with: the zero width
// joiner and non-joiner, the variation selectors (ideographs and emoji),
// Mongolian's own selectors, the Hangul fillers (shown as a blank) and the
// shorthand controls of Duployan.
bool isInvisible(uint u)
{
    static const struct
    {
        uint first;
        uint last;
    } ranges[] = { { 0x00ad, 0x00ad }, { 0x034f, 0x034f }, { 0x17b4, 0x17b5 }, { 0x200b, 0x200b }, { 0x2060, 0x2065 },
        { 0x206a, 0x206f }, { 0xfeff, 0xfeff }, { 0xfff0, 0xfffb }, { 0x1d173, 0x1d17a }, { 0xe0000, 0xe00ff },
        { 0xe01f0, 0xe0fff } };
    for (const auto &range : ranges) {
        if (u >= range.first && u <= range.last)
            return true;
    }
    return false;
}

bool isEscaped(uint u, const QString &name, int at)
{
    const QChar::Category category = QChar::category(u);
    if (category == QChar::Other_Control || category == QChar::Separator_Line || category == QChar::Separator_Paragraph
        || isBidiControl(u) || isInvisible(u))
        return true;
    return u == 0x180e && !isSeparatingMongolianVowel(name, at);
}

QString escaped(uint u)
{
    switch (u) {
    case '\n':
        return QStringLiteral("\\n");
    case '\r':
        return QStringLiteral("\\r");
    case '\t':
        return QStringLiteral("\\t");
    default:
        break;
    }
    if (u <= 0xff)
        return QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
    if (u <= 0xffff)
        return QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
    return QStringLiteral("\\U%1").arg(u, 8, 16, QLatin1Char('0'));
}

// The code point at `at` and how many UTF-16 units it takes; a surrogate
// without its partner stands for itself.
uint codePointAt(const QString &name, int at, int *units)
{
    const QChar c = name.at(at);
    if (c.isHighSurrogate() && at + 1 < name.size() && name.at(at + 1).isLowSurrogate()) {
        *units = 2;
        return QChar::surrogateToUcs4(c, name.at(at + 1));
    }
    *units = 1;
    return c.unicode();
}

} // namespace

QString oneLineName(const QString &name)
{
    QString text;
    text.reserve(name.size());
    int units = 1;
    for (int at = 0; at < name.size(); at += units) {
        const uint u = codePointAt(name, at, &units);
        if (u == '\\')
            text += QStringLiteral("\\\\");
        else if (isEscaped(u, name, at))
            text += escaped(u);
        else
            text += name.midRef(at, units);
    }
    return text;
}
