/*
 * Turns free text into a single file-name component: trims it, cuts it to 80 characters, replaces
 * control, format and path-reserved characters with underscores, turns ".." into "_", and strips
 * trailing dots and spaces, returning fallback when nothing remains.
 */
#include "SafeFileName.h"

namespace {
constexpr int kMaxNameLength = 80;

bool isRefused(QChar c)
{
    return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
        || QStringLiteral("/\\:*?\"<>|").contains(c);
}
} // namespace

QString safeFileNamePart(const QString &text, const QString &fallback)
{
    QString name = text.trimmed().left(kMaxNameLength);
    for (QChar &c : name)
        if (isRefused(c))
            c = QLatin1Char('_');
    name.replace(QStringLiteral(".."), QStringLiteral("_"));
    // The 80-character cut can end in spaces; "a..." has become "a_." by here and loses its dot
    // below.
    name = name.trimmed();
    // "." would name the folder itself; a trailing dot or space vanishes on Windows.
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    if (name.isEmpty())
        return fallback;
    return name;
}
