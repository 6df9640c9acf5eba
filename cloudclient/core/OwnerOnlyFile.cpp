#include "OwnerOnlyFile.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
bool openNew(const QString &path, QFile *file)
{
#ifdef Q_OS_UNIX
    // Created with owner-only permissions by the system call itself, so no
    // one else can open it in the moment before a later chmod.
    const int fd
        = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return false;
    return file->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle);
#else
    file->setFileName(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    file->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
#endif
}
} // namespace

bool createOwnerOnlyFile(const QString &path)
{
    QFile file;
    return openNew(path, &file);
}
