#include "CaptionBreakDelegate.h"

// A line break in place of each space of a caption.
QString CaptionBreakDelegate::brokenText(const QString &text, int column) const
{
    if (column != 0)
        return text;
    QString broken = text.trimmed();
    broken.replace(QLatin1Char(' '), QChar(QChar::LineSeparator));
    return broken;
}
