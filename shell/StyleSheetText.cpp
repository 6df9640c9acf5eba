/*
 * Reads the style sheet file and decodes its bytes up to the first NUL as UTF-8, or returns an
 * empty string when the file cannot be opened.
 */
#include "StyleSheetText.h"

#include <QFile>

QString readStyleSheetText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = file.readAll();
    const int end = bytes.indexOf('\0');
    // Without a NUL, the whole file is decoded.
    return QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
}
