#include "SafeFileName.h"

bool isPlainFileName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    // The hand-off file is read back line by line with the white space at
    // either end cut off: such a name would name another file there.
    if (name != name.trimmed())
        return false;
    for (const QChar c : name) {
        const ushort u = c.unicode();
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':'))
            return false;
        if (u < 0x20 || u == 0x7f || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return false;
    }
    return true;
}
