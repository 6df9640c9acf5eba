#include "DownloadListReader.h"

#include <QFile>
#include <QFileInfo>

#include "HandOffLines.h"
#include "RegularFile.h"

namespace {
const char sharedFileName[] = "/tarvexdirConfig.txt";
} // namespace

QString DownloadListReader::sharedFilePath(const QString &documentsFolder)
{
    return documentsFolder + QLatin1String(sharedFileName);
}

DownloadList DownloadListReader::read(const QString &path)
{
    DownloadList list;
    QFile file(path);
    if (!QFileInfo::exists(path)) {
        // Created empty, as the client does at its start.
        file.open(QIODevice::ReadWrite);
        return list;
    }
    // A pipe in the file's place would hold the window in the read.
    if (RegularFile::openForReading(file, path) != RegularFile::Outcome::Opened)
        return list;
    const QStringList lines = HandOffLines::read(file);
    list.folder = HandOffLines::folder(lines);
    for (const QString &name : HandOffLines::fileNames(lines))
        if (isPlainFileName(name))
            list.fileNames.append(name);
    return list;
}

bool DownloadListReader::isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}
