#include "SaveFolderCheck.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kProbeNames = 100;

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// One byte makes the file system find room for data, which an empty file
// does not need.
int writeOneByte(int fd)
{
    const char byte = 0;
    const ssize_t written = ::write(fd, &byte, 1);
    return written == 1 ? 0 : (written < 0 ? errno : ENOSPC);
}

} // namespace

QString SaveFolderCheck::whyNotWritable(const QString &folder)
{
    const QString stem = folder + QStringLiteral("/.tarvex-write-check-%1-").arg(QCoreApplication::applicationPid());
    for (int n = 0; n < kProbeNames; ++n) {
        const QByteArray probe = QFile::encodeName(stem + QString::number(n));
        // O_EXCL: a file of that name that is not ours is never touched.
        const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return systemReason(errno);
        }
        int error = writeOneByte(fd);
        if (::close(fd) != 0 && error == 0)
            error = errno;
        ::unlink(probe.constData());
        return error == 0 ? QString() : systemReason(error);
    }
    return systemReason(EEXIST);
}
