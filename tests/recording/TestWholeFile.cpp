#include "TestWholeFile.h"

#include "OtherWriter.h"
#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString systemWords(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

void TestWholeFile::linkIsWrittenThroughAndModeKept()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("target.txt"));
    const QString link = dir.filePath(QStringLiteral("link.txt"));
    QVERIFY(WholeFile::save(target, "earlier"));
    QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    QVERIFY(QFile::link(target, link));

    QVERIFY(WholeFile::save(link, "new"));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(contentOf(target), QByteArray("new"));
    struct stat replaced;
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &replaced), 0);
    QCOMPARE(replaced.st_mode & 07777, mode_t(0640));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden),
        QStringList({ QStringLiteral("link.txt"), QStringLiteral("target.txt") }));
}

void TestWholeFile::pipeIsWrittenIntoNeverReplaced()
{
    // A name that stands for a pipe or a device is written into as it is; a
    // file renamed over it would take its place (over /dev/full, for root).
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe.txt"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const int reader = ::open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(reader >= 0);
    const auto closeReader = qScopeGuard([reader] { ::close(reader); });
    QVERIFY(WholeFile::save(pipe, "through the pipe"));
    char received[64] = {};
    QCOMPARE(::read(reader, received, sizeof received), ssize_t(16));
    QCOMPARE(QByteArray(received), QByteArray("through the pipe"));
    struct stat stays;
    QCOMPARE(::stat(QFile::encodeName(pipe).constData(), &stays), 0);
    QVERIFY(S_ISFIFO(stays.st_mode));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { QStringLiteral("pipe.txt") });
}

void TestWholeFile::pipeNobodyReadsIsRefusedAtOnce()
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe.txt"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    TranslatableText reason;
    // Without a reader an open for writing would wait for ever.
    QVERIFY(!WholeFile::save(pipe, "x", &reason));
    QCOMPARE(reason.text(), systemWords(ENXIO));
    QFileInfo stays(pipe);
    QVERIFY(!stays.isFile() && stays.exists());
}

void TestWholeFile::otherWritersFilesAreLeftAlone()
{
    // Another program takes every name this one tries for its file aside:
    // the save gives up with the system's reason and removes none of the
    // other program's files, nor the earlier file of the name.
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("report.odt"));
    QVERIFY(WholeFile::save(target, "earlier"));
    TranslatableText reason;
    QList<QByteArray> theirs;
    {
        OtherWriter other(dir.path());
        QVERIFY(!WholeFile::save(target, "new", &reason));
        theirs = other.files();
    }
    QCOMPARE(reason.text(), systemWords(EEXIST));
    QVERIFY(!theirs.isEmpty());
    for (const QByteArray &file : theirs)
        QVERIFY2(contentOf(QFile::decodeName(file)) == OtherWriter::content(), file.constData());
    QCOMPARE(contentOf(target), QByteArray("earlier"));
    const QDir::Filters everything = QDir::Files | QDir::Hidden | QDir::System;
    QCOMPARE(QDir(dir.path()).entryList(everything).size(), theirs.size() + 1);

    // The control: without the race the same save goes through.
    QVERIFY(WholeFile::save(target, "new"));
    QCOMPARE(contentOf(target), QByteArray("new"));
    QCOMPARE(QDir(dir.path()).entryList(everything).size(), theirs.size() + 1);
}
