/*
 * Wraps open() through the linker so that, while an OtherWriter exists, each exclusive create
 * under its folder is beaten by a real create of the same path holding content(); the caller's own
 * open then finds the file there and fails. The constructor sets the folder and clears the list
 * before it raises racing, and the destructor lowers it. __wrap_open reads racing without the lock
 * and takes the mutex only when it is set. files() returns, under the lock, the paths written in
 * full.
 */
#include "OtherWriter.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <atomic>
#include <cstdarg>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// __real_open is the unwrapped open that the linker provides; calls to open in the linked code
// reach __wrap_open instead.
extern "C" int __real_open(const char *path, int flags, ...);
extern "C" int __wrap_open(const char *path, int flags, ...);

namespace {
// Read first, without the lock: opens may come before the statics below
// are made (static initialisers) and from any thread.
std::atomic<bool> racing { false };
// A QBasicMutex needs no constructor to run, so opens made during static initialisation can
// already lock it.
QBasicMutex guard;
QByteArray racedFolder; // with its trailing slash; empty while nobody races
QList<QByteArray> theirFiles;

bool racesFor(const char *path, int flags)
{
    const int exclusive = O_CREAT | O_EXCL;
    // Both O_CREAT and O_EXCL must be set: an O_CREAT | O_TRUNC open of the same path is not
    // raced. The trailing slash stops "/tmp/a" from matching "/tmp/ab/x".
    return (flags & exclusive) == exclusive && !racedFolder.isEmpty() && QByteArray(path).startsWith(racedFolder);
}

void writeTheirs(const char *path)
{
    // Goes to __real_open so this create does not re-enter the wrapper, which would lock the same
    // mutex a second time.
    const int theirs = __real_open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (theirs < 0)
        return;
    const QByteArray bytes = OtherWriter::content();
    // A path is recorded only when the whole content is written; a failed create or a short write
    // leaves no entry.
    if (::write(theirs, bytes.constData(), size_t(bytes.size())) == bytes.size())
        theirFiles << QByteArray(path);
    ::close(theirs);
}
} // namespace

extern "C" int __wrap_open(const char *path, int flags, ...)
{
    mode_t mode = 0;
    // The mode argument is read only when the flags say it was passed; O_TMPFILE is compared whole
    // because it is made of more than one bit.
    if ((flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    if (racing.load()) {
        QMutexLocker locked(&guard);
        if (racesFor(path, flags))
            writeTheirs(path);
    }
    // The caller's open always runs, so a raced O_EXCL create fails with EEXIST on the file made
    // just before.
    return __real_open(path, flags, mode);
}

OtherWriter::OtherWriter(const QString &folder)
{
    QMutexLocker locked(&guard);
    // The trailing slash matches the prefix check in racesFor.
    racedFolder = QFile::encodeName(folder) + '/';
    theirFiles.clear();
    // Raised last, so a wrapper that sees it true and takes the lock finds the folder already set.
    racing = true;
}

OtherWriter::~OtherWriter()
{
    QMutexLocker locked(&guard);
    racing = false;
    // Emptied too, so racesFor refuses every path even if an open read racing before it was
    // lowered.
    racedFolder.clear();
}

QList<QByteArray> OtherWriter::files() const
{
    QMutexLocker locked(&guard);
    return theirFiles;
}
