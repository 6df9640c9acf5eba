#include "WholeFile.h"

#include "WriteFailureReason.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Small writes (a PDF writer's, a text stream's) are gathered into writes
// of this size.
constexpr int kChunkBytes = 64 * 1024;
constexpr int kNameTries = 100;

// Where the bytes end up: a link is written through, as an editor would.
QString resolvedTarget(const QString &path)
{
    QFileInfo target(path);
    for (int depth = 0; depth < 128 && target.isSymLink(); ++depth)
        target.setFile(target.symLinkTarget());
    return target.isSymLink() ? path : target.filePath();
}

QByteArray randomSuffix()
{
    return QByteArray::number(QRandomGenerator::global()->generate(), 36);
}

void syncFolder(const QString &path)
{
    // So that the rename outlives a power cut; not every file system can.
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}
} // namespace

WholeFile::WholeFile(const QString &path, Access access)
    : accessRule(access)
    , finalPath(access == Access::OwnerOnly ? path : resolvedTarget(path))
{
}

WholeFile::~WholeFile()
{
    discard();
}

bool WholeFile::fail(int error)
{
    if (!failed) {
        failed = true;
        errorNumber = error;
        reason = writeFailureReason(finalPath, qt_error_string(error));
        setErrorString(reason.text());
    }
    return false;
}

bool WholeFile::openAside(const QString &asideName)
{
    const QByteArray stem = QFile::encodeName(QFileInfo(finalPath).absolutePath() + QLatin1Char('/') + asideName);
    for (int attempt = 0; attempt < kNameTries; ++attempt) {
        const QByteArray candidate = stem + '.' + randomSuffix();
        const mode_t mode = accessRule == Access::OwnerOnly ? (S_IRUSR | S_IWUSR) : 0666;
        descriptor = ::open(candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        // Only a file made here is ours to remove: a name that was taken
        // belongs to another writer.
        if (descriptor >= 0) {
            asidePath = candidate;
            return true;
        }
        if (errno != EEXIST)
            break;
    }
    return false;
}

bool WholeFile::open(OpenMode mode)
{
    discard();
    failed = false;
    errorNumber = 0;
    reason = TranslatableText();
    if (!(mode & WriteOnly) || (mode & (ReadOnly | Append)))
        return fail(EINVAL);
    if (finalPath.isEmpty())
        return fail(ENOENT);
    const QFileInfo existing(finalPath);
    if (existing.isDir())
        return fail(EISDIR);
    const QByteArray target = QFile::encodeName(finalPath);
    struct stat earlier;
    const bool exists = ::stat(target.constData(), &earlier) == 0;
    // A program's own private file is replaced whatever it was; anything
    // else stays as the user made it.
    const bool keepsEarlier = exists && accessRule == Access::AsBefore;
    // A file the user may not change is not replaced behind its back; the
    // system says why (a read-only disk, a permission).
    if (keepsEarlier && ::access(target.constData(), W_OK) != 0)
        return fail(errno);
    if (keepsEarlier && !S_ISREG(earlier.st_mode))
        return openSpecial();
    // A hidden name beside the final one, so that the rename stays on one
    // disk; a name near the length limit falls back to a short one.
    if (!openAside(QLatin1Char('.') + existing.fileName())
        && !(errno == ENAMETOOLONG && openAside(QStringLiteral(".whole"))))
        return fail(errno);
    // The file it replaces keeps its permissions.
    if (keepsEarlier)
        ::fchmod(descriptor, earlier.st_mode & 07777);
    buffer.reserve(kChunkBytes);
    return QIODevice::open(WriteOnly | (mode & (Text | Unbuffered)));
}

bool WholeFile::openSpecial()
{
    // A device or a pipe is written into as it is: there is no broken file
    // to leave, and a device must never be replaced by a file. A pipe that
    // nobody reads is refused at once rather than waited on.
    descriptor = ::open(QFile::encodeName(finalPath).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        return fail(errno);
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    buffer.reserve(kChunkBytes);
    return QIODevice::open(WriteOnly);
}

bool WholeFile::writeOut(const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t written = ::write(descriptor, data, size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        // A write that takes nothing would loop for ever; no regular file does it.
        if (written <= 0)
            return fail(written == 0 ? EIO : errno);
        data += written;
        size -= written;
    }
    return true;
}

bool WholeFile::flushBuffer()
{
    const bool written = writeOut(buffer.constData(), buffer.size());
    buffer.clear();
    return written;
}

qint64 WholeFile::writeData(const char *data, qint64 size)
{
    if (failed || descriptor < 0)
        return -1;
    if (buffer.size() + size > kChunkBytes && !flushBuffer())
        return -1;
    if (size >= kChunkBytes) {
        if (!writeOut(data, size))
            return -1;
    } else {
        buffer.append(data, int(size));
    }
    return size;
}

qint64 WholeFile::readData(char *, qint64)
{
    return -1;
}

bool WholeFile::commit()
{
    if (!isOpen() || descriptor < 0) {
        discard();
        return failed ? false : fail(EBADF);
    }
    // Every step is checked: a disk that fills up may say so only when the
    // data goes out (fsync) or the file is closed.
    bool whole = !failed && flushBuffer();
    if (whole && ::fsync(descriptor) != 0 && errno != EINVAL && errno != EROFS)
        whole = fail(errno);
    const int closing = ::close(descriptor);
    descriptor = -1;
    if (whole && closing != 0 && errno != EINTR)
        whole = fail(errno);
    if (whole && !asidePath.isEmpty() && ::rename(asidePath.constData(), QFile::encodeName(finalPath).constData()) != 0)
        whole = fail(errno);
    if (whole && !asidePath.isEmpty()) {
        asidePath.clear();
        syncFolder(finalPath);
    }
    discard();
    return whole;
}

void WholeFile::close()
{
    discard();
}

void WholeFile::discard()
{
    if (descriptor >= 0) {
        ::close(descriptor);
        descriptor = -1;
    }
    if (!asidePath.isEmpty()) {
        ::unlink(asidePath.constData());
        asidePath.clear();
    }
    buffer.clear();
    if (isOpen())
        QIODevice::close();
}

bool WholeFile::save(const QString &path, const QByteArray &bytes, TranslatableText *failure)
{
    WholeFile file(path);
    const bool written = file.open() && file.write(bytes) == bytes.size() && file.commit();
    if (!written && failure)
        *failure = file.failure();
    return written;
}
