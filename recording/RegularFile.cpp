/*
 * Tells regular files apart from pipes, sockets, devices and folders by their stat mode. A path is
 * opened read-only through RegularFileOpen, and the resulting descriptor is handed to a QFile.
 * Each failure comes back as an Outcome together with a reason.
 */
#include "RegularFile.h"

#include "RegularFileOpen.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TranslatableText fileReason(const char *chinese)
{
    return TranslatableText("RegularFile", chinese);
}

// What a file of this mode is, when it is not a regular file.
TranslatableText refusalOf(mode_t mode)
{
    if (S_ISREG(mode))
        return TranslatableText();
    if (S_ISFIFO(mode))
        return fileReason(QT_TRANSLATE_NOOP("RegularFile", "这是命名管道，不是普通文件"));
    if (S_ISSOCK(mode))
        return fileReason(QT_TRANSLATE_NOOP("RegularFile", "这是套接字，不是普通文件"));
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return fileReason(QT_TRANSLATE_NOOP("RegularFile", "这是设备，不是普通文件"));
    if (S_ISDIR(mode))
        return fileReason(QT_TRANSLATE_NOOP("RegularFile", "这是文件夹，不是普通文件"));
    return fileReason(QT_TRANSLATE_NOOP("RegularFile", "这不是普通文件"));
}

RegularFile::Outcome failOpening(RegularFile::Outcome outcome, TranslatableText *why, const TranslatableText &text)
{
    if (why)
        *why = text;
    return outcome;
}

TranslatableText systemReason(int error)
{
    // The system's message, in the local encoding, is kept as plain text rather than as a source
    // text to translate.
    return TranslatableText(QString::fromLocal8Bit(std::strerror(error)));
}

} // namespace

TranslatableText RegularFile::refusal(const QString &path)
{
    struct stat status;
    // stat follows links, so a link to a regular file counts as regular; an empty or missing path
    // gives no reason here.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0)
        return TranslatableText();
    return refusalOf(status.st_mode);
}

RegularFile::Outcome RegularFile::openForReading(QFile &file, const QString &path, TranslatableText *why)
{
    const RegularFileOpen::Result opened = RegularFileOpen::open(QFile::encodeName(path));
    // A mode in the result marks a path that is not a regular file, and the reason is derived from
    // that mode.
    if (opened.mode != 0)
        return failOpening(Outcome::NotRegular, why, refusalOf(opened.mode));
    if (opened.descriptor < 0)
        return failOpening(Outcome::CannotOpen, why, systemReason(opened.error));
    // When QFile does not take the descriptor it is still open, so it is closed here. Once the
    // descriptor is taken, AutoCloseHandle makes the QFile close it.
    if (!file.open(opened.descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(opened.descriptor);
        return failOpening(Outcome::CannotOpen, why, TranslatableText(file.errorString()));
    }
    return Outcome::Opened;
}
