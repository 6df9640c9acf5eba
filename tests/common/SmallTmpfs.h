#pragma once
// A folder on a small file system of its own, for tests of what a full or a
// read-only disk does to a write: a tmpfs of a chosen size, mounted for the
// life of the object and unmounted when it goes, also when the test fails
// half-way.
//
// Mounting needs root, as CI runs its tests. Elsewhere a test runs itself
// again inside a user and mount namespace of its own (`unshare -rm`), where
// it may mount: see runInOwnMountNamespace. A test never skips for want of
// the right.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

class SmallTmpfs
{
public:
    explicit SmallTmpfs(qint64 bytes)
    {
        const QByteArray options = "size=" + QByteArray::number(bytes);
        mounted = parent.isValid()
            && ::mount("tmpfs", where().constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) == 0;
        if (!mounted)
            why = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~SmallTmpfs()
    {
        // Detached, so that a file a failed test left open cannot keep it.
        if (mounted)
            ::umount2(where().constData(), MNT_DETACH);
    }
    SmallTmpfs(const SmallTmpfs &) = delete;
    SmallTmpfs &operator=(const SmallTmpfs &) = delete;

    bool isMounted() const { return mounted; }
    QString error() const { return why; }
    QString path() const { return parent.path(); }
    QString filePath(const QString &name) const { return QDir(parent.path()).filePath(name); }

    // From now on nothing can be written there, as on a read-only disk.
    bool makeReadOnly()
    {
        if (::mount(nullptr, where().constData(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0)
            return true;
        why = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }

    // Fills the file system with a file of the given name until the disk
    // refuses, then gives back `room` bytes of it: what is then written
    // fits up to `room` bytes and stops there.
    bool leaveRoom(const QString &name, qint64 room) const
    {
        const int fd = ::open(QFile::encodeName(filePath(name)).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0)
            return false;
        const QByteArray block(4096, 'f');
        qint64 size = 0;
        for (ssize_t n; (n = ::write(fd, block.constData(), size_t(block.size()))) > 0;)
            size += n;
        const bool full = errno == ENOSPC && size >= room;
        const bool given = full && ::ftruncate(fd, size - room) == 0;
        ::close(fd);
        return given;
    }

    // Whether this process may mount (root, or inside its own namespace).
    static bool canMount()
    {
        SmallTmpfs probe(4096);
        return probe.isMounted();
    }

    // Runs the current test function (and row) of this program again in a
    // user and mount namespace of its own; its exit code, -1 when it could
    // not start. Its output goes to this one's.
    static int runInOwnMountNamespace(const char *testClass)
    {
        if (qEnvironmentVariableIsSet(kInsideVariable))
            return -1; // already inside, and still cannot mount
        QString function = QString::fromLatin1(QTest::currentTestFunction());
        if (QTest::currentDataTag())
            function += QLatin1Char(':') + QString::fromLocal8Bit(QTest::currentDataTag());
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kInsideVariable), QStringLiteral("1"));
        environment.insert(QStringLiteral("BRANTEL_TEST_CLASSES"), QString::fromLatin1(testClass));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QStringLiteral("unshare"),
            { QStringLiteral("-rm"), QStringLiteral("--"), QCoreApplication::applicationFilePath(), function });
        if (!child.waitForStarted() || !child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit)
            return -1;
        return child.exitCode();
    }

private:
    QByteArray where() const { return QFile::encodeName(parent.path()); }

    static constexpr const char *kInsideVariable = "BRANTEL_TEST_MOUNT_NAMESPACE";

    QTemporaryDir parent;
    bool mounted = false;
    QString why;
};

// At the top of a test function that mounts: without the right to mount,
// the function (this row) runs again in a namespace of its own and passes
// or fails with it.
#define SMALL_TMPFS_OR_RERUN(testClass)                                                                                \
    do {                                                                                                               \
        if (!SmallTmpfs::canMount()) {                                                                                 \
            QCOMPARE(SmallTmpfs::runInOwnMountNamespace(testClass), 0);                                                \
            return;                                                                                                    \
        }                                                                                                              \
    } while (false)
