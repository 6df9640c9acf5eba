#include "DownloadListReader.h"

#include <QFile>
#include <QFileInfo>

#include "HandOffLines.h"
#include "RegularFile.h"

namespace {
const char sharedFileName[] = "/tarvexdirConfig.txt";
const int loginLineCount = 2;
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
    list.folder = lines.value(loginLineCount);
    for (int n = loginLineCount + 1; n < lines.size() && !lines.at(n).isEmpty(); ++n)
        if (isPlainFileName(lines.at(n)))
            list.fileNames.append(lines.at(n));
    return list;
}

bool DownloadListReader::isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}
