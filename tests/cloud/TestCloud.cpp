#include "TestCloud.h"

#include "ClientPlatform.h"
#include "DownloadTransfer.h"
#include "HandOffFile.h"

#include <QDir>
#include <QFile>
#include <QtTest>

void TestCloud::initTestCase()
{
    QVERIFY(home.isValid());
    // The hand-off file lives in the Documents folder of this test's own home.
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    QVERIFY(QDir().mkpath(home.path() + QStringLiteral("/Documents")));
    QCOMPARE(HandOffFile::path(), home.path() + QStringLiteral("/Documents/tarvexdirConfig.txt"));

    ClientPlatform::install(&ender, &chooser, &warnings, &keyring);
    // Short pauses keep the retry cases quick; the bound is what matters.
    DownloadTransfer::setRetryPolicy({ 2, 100 });
}

void TestCloud::init()
{
    QFile::remove(HandOffFile::path());
    ender.codes.clear();
    warnings.shown.clear();
    keyring.passwords.clear();
    chooser.answer.clear();
    remoteListShown = false;
}

void TestCloud::cleanup()
{
    delete listWatcher;
    QFile::remove(HandOffFile::path());
}
