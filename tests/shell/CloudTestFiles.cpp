/*
 * Writes the hand-off file into the Documents location, creating that folder first, with each line
 * encoded as UTF-8 and ended by CRLF; returns the file's path, or an empty string if the file
 * cannot be opened.
 */
#include "CloudTestFiles.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

QString CloudTestFiles::writeSharedFile(const QStringList &lines)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir().mkpath(documents);
    const QString path = documents + QStringLiteral("/tarvexdirConfig.txt");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    for (const QString &line : lines)
        file.write(line.toUtf8() + "\r\n");
    return path;
}
