#include "DownloadListReader.h"

#include <QFile>
#include <QFileInfo>

#include "RegularFile.h"

namespace {
const char sharedFileName[] = "/tarvexdirConfig.txt";
const int loginLineCount = 2;

// One line without its line end and without blanks at either end; the
// client writes "\r\n" but a bare "\n" reads the same.
QString nextLine(QFile &file)
{
    return QString::fromUtf8(file.readLine().trimmed());
}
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
    for (int n = 0; n < loginLineCount && !file.atEnd(); ++n)
        file.readLine();
    list.folder = nextLine(file);
    while (!file.atEnd()) {
        const QString name = nextLine(file);
        if (name.isEmpty())
            break;
        if (isPlainFileName(name))
            list.fileNames.append(name);
    }
    return list;
}

bool DownloadListReader::isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}
