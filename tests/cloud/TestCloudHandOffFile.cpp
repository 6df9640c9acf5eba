// The hand-off file Brantel reads after the client has ended.
#include "TestCloud.h"

#include "../common/NamedPipe.h"
#include "HandOffFile.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>

namespace {
QByteArray contents()
{
    QFile file(HandOffFile::path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeRaw(const QByteArray &bytes)
{
    QFile file(HandOffFile::path());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

bool ownerOnly()
{
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    return !(QFile::permissions(HandOffFile::path()) & others);
}
} // namespace

void TestCloud::handOffFirstStartCreatesPrivateEmptyFile()
{
    QVERIFY(!QFile::exists(HandOffFile::path()));
    QCOMPARE(HandOffFile::readUserName(), QString());
    QCOMPARE(contents(), QByteArray());
    QVERIFY(ownerOnly());
}

void TestCloud::handOffLoginAndDownloadRewrites()
{
    // A file left with a clear password and loose permissions: the password
    // is dropped and the new file is private.
    writeRaw("old user\r\nsecret\r\n  /data/blasts  \r\nf1.rvd\r\n");
    QFile::setPermissions(HandOffFile::path(), QFileDevice::Permissions(0x6644));
    QCOMPARE(HandOffFile::readUserName(), QStringLiteral("old user"));

    QCOMPARE(HandOffFile::rewriteOnLogin(QStringLiteral("engineer")), QStringLiteral("/data/blasts"));
    QCOMPARE(contents(), QByteArray("engineer\r\n\r\n/data/blasts\r\n"));
    QVERIFY(ownerOnly());

    // The folder text is written as typed; the next login attempt trims it.
    HandOffFile::rewriteOnDownloadStart(
        QStringLiteral(" /tmp/dl "), { QStringLiteral("a.rvd"), QStringLiteral("b c.rvd") });
    QCOMPARE(contents(), QByteArray("engineer\r\n\r\n /tmp/dl \r\na.rvd\r\nb c.rvd\r\n"));
    QVERIFY(ownerOnly());
    QCOMPARE(HandOffFile::rewriteOnLogin(QStringLiteral("other")), QStringLiteral("/tmp/dl"));
    QCOMPARE(contents(), QByteArray("other\r\n\r\n/tmp/dl\r\n"));

    // Bare line feeds read the same.
    writeRaw("u\n\n/folder\n");
    QCOMPARE(HandOffFile::rewriteOnLogin(QStringLiteral("u")), QStringLiteral("/folder"));
}

void TestCloud::handOffPipeNeitherWaitsNorStays()
{
    // A named pipe under the hand-off file's name reads as an empty file at
    // once, and the login's rewrite puts a private regular file in its place.
    QVERIFY(NamedPipe::make(HandOffFile::path()));
    QString userName = QStringLiteral("<unread>");
    QVERIFY(NamedPipe::finishesUnaided(
        HandOffFile::path(), [] { return HandOffFile::readUserName(); }, &userName, 5000));
    QCOMPARE(userName, QString());
    QCOMPARE(HandOffFile::rewriteOnLogin(QStringLiteral("engineer")), QString());
    QVERIFY(QFileInfo(HandOffFile::path()).isFile());
    QCOMPARE(contents(), QByteArray("engineer\r\n\r\n\r\n"));
    QVERIFY(ownerOnly());
}
