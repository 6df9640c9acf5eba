#include "UnitBreakDelegate.h"

// A line break before the unit's opening bracket.
QString UnitBreakDelegate::brokenText(const QString &text, int) const
{
    const int bracket = text.lastIndexOf(QLatin1Char('('));
    if (bracket <= 0)
        return text;
    return text.left(bracket) + QChar(QChar::LineSeparator) + text.mid(bracket);
}
