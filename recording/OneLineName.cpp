/*
 * Walks the name once, doubling each backslash and turning every control character and line or
 * paragraph separator into a C-style escape, so the result can never hold a line break.
 */
#include "OneLineName.h"

namespace {

bool isEscaped(QChar c)
{
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line
        || category == QChar::Separator_Paragraph;
}

QString escaped(QChar c)
{
    switch (c.unicode()) {
    case '\n':
        return QStringLiteral("\\n");
    case '\r':
        return QStringLiteral("\\r");
    case '\t':
        return QStringLiteral("\\t");
    default:
        break;
    }
    if (c.unicode() <= 0xff)
        return QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    return QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
}

} // namespace

QString oneLineName(const QString &name)
{
    QString text;
    text.reserve(name.size());
    for (const QChar c : name) {
        if (c == QLatin1Char('\\'))
            text += QStringLiteral("\\\\");
        else if (isEscaped(c))
            text += escaped(c);
        else
            text += c;
    }
    return text;
}
