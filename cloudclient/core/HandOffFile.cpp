#include "HandOffFile.h"

#include "OwnerOnlyFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
QString lineAt(const QStringList &lines, int index)
{
    return index < lines.size() ? lines.at(index) : QString();
}

// Opens the file for reading only when it is a regular file: a named pipe
// left under its name would hold the client's start in open() until someone
// wrote into it. Such a file reads as empty and the next rewrite replaces it.
bool openRegularFile(const QString &path, QFile *file)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status
    {
    };
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return false;
    }
    return file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
#else
    file->setFileName(path);
    return QFileInfo(path).isFile() && file->open(QIODevice::ReadOnly);
#endif
}
} // namespace

QString HandOffFile::path()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/tarvexdirConfig.txt");
}

QStringList HandOffFile::readLines()
{
    QFile file;
    QStringList lines;
    if (!openRegularFile(path(), &file))
        return lines;
    while (!file.atEnd())
        lines.append(QString::fromUtf8(file.readLine()).trimmed());
    return lines;
}

QString HandOffFile::readUserName()
{
    if (!QFile::exists(path())) {
        QDir().mkpath(QFileInfo(path()).absolutePath());
        createOwnerOnlyFile(path());
    }
    return lineAt(readLines(), 0);
}

QString HandOffFile::rewriteOnLogin(const QString &userName)
{
    const QString savePath = lineAt(readLines(), 2);
    writeLines({ userName, QString(), savePath });
    return savePath;
}

bool HandOffFile::rewriteOnDownloadStart(const QString &folder, const QStringList &fileNames)
{
    const QString userName = lineAt(readLines(), 0);
    return writeLines(QStringList { userName, QString(), folder } + fileNames);
}

bool HandOffFile::keepOnlyExistingFiles(QStringList *kept)
{
    const QStringList lines = readLines();
    const QString folder = lineAt(lines, 2);
    QStringList present;
    for (int i = 3; i < lines.size() && !lines.at(i).isEmpty(); ++i) {
        if (QFileInfo(QDir(folder).filePath(lines.at(i))).isFile())
            present.append(lines.at(i));
    }
    if (kept)
        *kept = present;
    return rewriteOnDownloadStart(folder, present);
}

bool HandOffFile::writeLines(const QStringList &lines)
{
    QByteArray text;
    for (const QString &line : lines)
        text += line.toUtf8() + "\r\n";
    // A new account may have no Documents folder yet.
    QDir().mkpath(QFileInfo(path()).absolutePath());
    // A fresh file each time, so a file left by someone else with looser
    // permissions is not written into.
    QFile::remove(path());
    return writeOwnerOnlyFile(path(), text);
}
