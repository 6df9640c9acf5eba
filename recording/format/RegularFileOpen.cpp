#include "RegularFileOpen.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

RegularFileOpen::Result RegularFileOpen::open(const QByteArray &path)
{
    Result result;
    struct stat status
    {
    };
    if (::stat(path.constData(), &status) == 0 && !S_ISREG(status.st_mode)) {
        result.mode = status.st_mode;
        return result;
    }
    // Without O_NONBLOCK a pipe put in the file's place would block here.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        result.error = errno;
        return result;
    }
    if (::fstat(fd, &status) != 0) {
        result.error = errno;
        ::close(fd);
        return result;
    }
    if (!S_ISREG(status.st_mode)) {
        result.mode = status.st_mode;
        ::close(fd);
        return result;
    }
    // A regular file: reads block as they always do.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    result.descriptor = fd;
    return result;
}
