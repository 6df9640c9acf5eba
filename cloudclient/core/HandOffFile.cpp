#include "HandOffFile.h"

#include "OwnerOnlyFile.h"
#include "RegularFileOpen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace {
QString lineAt(const QStringList &lines, int index)
{
    return index < lines.size() ? lines.at(index) : QString();
}

// A named pipe left under the file's name would hold the client's start in
// open() until someone wrote into it: only a regular file is read; anything
// else reads as empty, and the next rewrite replaces it.
bool openRegularFile(const QString &path, QFile *file)
{
    const RegularFileOpen::Result opened = RegularFileOpen::open(QFile::encodeName(path));
    if (opened.descriptor < 0)
        return false;
    if (file->open(opened.descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return true;
    ::close(opened.descriptor);
    return false;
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
