#include "DownloadListReader.h"

#include <QFile>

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
    // Read-write, as the client does, so that a missing file is created empty.
    if (!file.open(QIODevice::ReadWrite))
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
