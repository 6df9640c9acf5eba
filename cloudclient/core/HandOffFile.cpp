#include "HandOffFile.h"

#include "HandOffLines.h"
#include "OwnerOnlyFile.h"
#include "RegularFileOpen.h"
#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstring>
#include <unistd.h>

namespace {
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
    if (!openRegularFile(path(), &file))
        return QStringList();
    return HandOffLines::read(file);
}

QString HandOffFile::readUserName()
{
    if (!QFile::exists(path())) {
        QDir().mkpath(QFileInfo(path()).absolutePath());
        createOwnerOnlyFile(path());
    }
    return HandOffLines::userName(readLines());
}

QString HandOffFile::rewriteOnLogin(const QString &userName)
{
    const QString savePath = HandOffLines::folder(readLines());
    writeLines({ userName, QString(), savePath }, nullptr);
    return savePath;
}

bool HandOffFile::rewriteOnDownloadStart(const QString &folder, const QStringList &fileNames, QString *failure)
{
    if (!canHandOn(folder)) {
        if (failure)
            *failure = QStringLiteral("the save folder's name holds a line break");
        return false;
    }
    const QString userName = HandOffLines::userName(readLines());
    return writeLines(QStringList { userName, QString(), folder } + fileNames, failure);
}

bool HandOffFile::canHandOn(const QString &folder)
{
    return !folder.contains(QLatin1Char('\n'));
}

QStringList HandOffFile::listedFilesPresent()
{
    return filesPresent(readLines());
}

bool HandOffFile::keepOnlyExistingFiles(QStringList *kept, QString *failure)
{
    const QStringList lines = readLines();
    const QStringList present = filesPresent(lines);
    if (kept)
        *kept = present;
    return writeLines(
        QStringList { HandOffLines::userName(lines), QString(), HandOffLines::folder(lines) } + present, failure);
}

QStringList HandOffFile::filesPresent(const QStringList &lines)
{
    const QDir folder(HandOffLines::folder(lines));
    QStringList present;
    for (const QString &name : HandOffLines::fileNames(lines)) {
        if (QFileInfo(folder.filePath(name)).isFile())
            present.append(name);
    }
    return present;
}

bool HandOffFile::writeLines(const QStringList &lines, QString *failure)
{
    QByteArray text;
    for (const QString &line : lines)
        text += line.toUtf8() + "\r\n";
    // A new account may have no Documents folder yet.
    QDir().mkpath(QFileInfo(path()).absolutePath());
    // Private from its first byte, and a fresh file each time, so a file
    // left by someone else with looser permissions is not written into.
    WholeFile file(path(), WholeFile::Access::OwnerOnly);
    const bool written = file.open() && file.write(text) == text.size() && file.commit();
    // The system's words: the client has no catalogue for Brantel's own.
    if (!written && failure)
        *failure = QString::fromLocal8Bit(std::strerror(file.systemError()));
    return written;
}
