// The hand-off file Brantel reads after the client has ended.
#include "TestCloud.h"

#include "../common/NamedPipe.h"
#include "ClientTestSupport.h"
#include "DownloadManagerDlg.h"
#include "FakeCloudService.h"
#include "FileInfoDlg.h"
#include "HandOffFile.h"
#include "LadingDlg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

using namespace ClientTestSupport;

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

// Lowers the size of file this process may write for one scope: a write
// beyond it is taken in part and then refused, as a full disk does, and no
// mount is needed for it. The signal such a write raises is ignored meanwhile.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        valid = getrlimit(RLIMIT_FSIZE, &saved) == 0;
        rlimit limit = saved;
        limit.rlim_cur = bytes;
        valid = valid && setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    bool isValid() const { return valid; }

private:
    rlimit saved {};
    void (*previousHandler)(int) = SIG_DFL;
    bool valid = false;
};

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

    // The folder is a name of its own: its blanks are kept, the user
    // name's are not.
    QCOMPARE(HandOffFile::rewriteOnLogin(QStringLiteral("engineer")), QStringLiteral("  /data/blasts  "));
    QCOMPARE(contents(), QByteArray("engineer\r\n\r\n  /data/blasts  \r\n"));
    QVERIFY(ownerOnly());

    // The folder text is written as typed and read back so.
    HandOffFile::rewriteOnDownloadStart(
        QStringLiteral("/tmp/dl "), { QStringLiteral("a.rvd"), QStringLiteral("b c.rvd") });
    QCOMPARE(contents(), QByteArray("engineer\r\n\r\n/tmp/dl \r\na.rvd\r\nb c.rvd\r\n"));
    QVERIFY(ownerOnly());
    QCOMPARE(HandOffFile::rewriteOnLogin(QStringLiteral("other")), QStringLiteral("/tmp/dl "));
    QCOMPARE(contents(), QByteArray("other\r\n\r\n/tmp/dl \r\n"));

    // Bare line feeds read the same; a carriage return before the line end
    // that is not the line end's is the folder's own.
    writeRaw("u\n\n/folder\n");
    QCOMPARE(HandOffFile::rewriteOnLogin(QStringLiteral("u")), QStringLiteral("/folder"));
    writeRaw("u\r\n\r\n/folder\r\r\n");
    QCOMPARE(HandOffFile::rewriteOnLogin(QStringLiteral("u")), QStringLiteral("/folder\r"));
    QCOMPARE(contents(), QByteArray("u\r\n\r\n/folder\r\r\n"));
}

// "x " and "x" are two folders: what the client finds of a download in "x "
// is what lies in "x ", never the same-named files of "x" beside it.
void TestCloud::handOffFolderIsReadAsWritten_data()
{
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<QStringList>("present");
    QTest::newRow("ending in a blank") << QStringLiteral("x ") << QStringList { "A_1_a.rvd" };
    QTest::newRow("ending in a tab") << QStringLiteral("x\t") << QStringList { "A_1_a.rvd" };
    QTest::newRow("control: the folder beside it") << QStringLiteral("x") << QStringList { "A_1_a.rvd", "A_1_b.rvd" };
}

void TestCloud::handOffFolderIsReadAsWritten()
{
    QFETCH(QString, folderName);
    QFETCH(QStringList, present);
    QTemporaryDir parent;
    QVERIFY(parent.isValid());
    for (const QString &name : { QStringLiteral("x/A_1_a.rvd"), QStringLiteral("x/A_1_b.rvd"),
             QStringLiteral("x /A_1_a.rvd"), QStringLiteral("x\t/A_1_a.rvd") }) {
        QVERIFY(QDir().mkpath(QFileInfo(parent.filePath(name)).absolutePath()));
        QFile file(parent.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString folder = parent.filePath(folderName);
    const QStringList listed { "A_1_a.rvd", "A_1_b.rvd" };
    QVERIFY(HandOffFile::rewriteOnDownloadStart(folder, listed));

    QCOMPARE(HandOffFile::listedFilesPresent(), present);
    QStringList kept;
    QVERIFY(HandOffFile::keepOnlyExistingFiles(&kept, nullptr));
    QCOMPARE(kept, present);
    QCOMPARE(contents(),
        QStringList({ "", "", folder }).join("\r\n").toUtf8() + "\r\n" + present.join("\r\n").toUtf8() + "\r\n");
    QCOMPARE(HandOffFile::rewriteOnLogin(QString()), folder);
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

// A name may begin with U+FEFF: the download's own check of what arrived
// keeps it, and does not take the look-alike name without it.
void TestCloud::handOffKeepsAByteOrderMarkInAName()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString marked = QString(QChar(0xfeff)) + QStringLiteral("zw_1.rvd");
    QFile arrived(folder.filePath(marked));
    QVERIFY(arrived.open(QIODevice::WriteOnly));
    arrived.close();
    writeRaw("engineer\r\n\r\n" + QFile::encodeName(folder.path()) + "\r\n\xEF\xBB\xBFzw_1.rvd\r\nzw_1.rvd\r\n");
    QCOMPARE(HandOffFile::listedFilesPresent(), QStringList { marked });
    QStringList kept;
    QVERIFY(HandOffFile::keepOnlyExistingFiles(&kept, nullptr));
    QCOMPARE(kept, QStringList { marked });
    QCOMPARE(contents(), "engineer\r\n\r\n" + QFile::encodeName(folder.path()) + "\r\n\xEF\xBB\xBFzw_1.rvd\r\n");

    // Whatever a line begins with reads back as it was written, the first
    // line too.
    const QString markedUser = QString(QChar(0xfeff)) + QStringLiteral("engineer");
    HandOffFile::rewriteOnLogin(markedUser);
    QCOMPARE(HandOffFile::readUserName(), markedUser);
}

// A rewrite that the disk takes only in part: the earlier file stays as it
// was, nothing is left beside it and the system's reason is told; where
// the rewrite fits, it is written whole and private (the earlier file's
// looser mode is not taken over).
void TestCloud::handOffRewriteThatDoesNotFitKeepsTheEarlierFile()
{
    const QByteArray earlier("engineer\r\n\r\n/data/blasts\r\n");
    writeRaw(earlier); // with the umask's looser mode
    QStringList names;
    QByteArray expected = "engineer\r\n\r\n/data/new\r\n";
    for (int i = 0; i < 300; ++i) {
        names.append(QStringLiteral("M%1_1_20230701.rvd").arg(i, 6, 10, QLatin1Char('0')));
        expected += names.last().toUtf8() + "\r\n";
    }
    constexpr rlim_t kLimit = 4096;
    QVERIFY(expected.size() > qint64(kLimit));

    QString failure;
    bool written = true;
    {
        FileSizeLimit limit(kLimit);
        QVERIFY(limit.isValid());
        written = HandOffFile::rewriteOnDownloadStart(QStringLiteral("/data/new"), names, &failure);
    }
    QVERIFY(!written);
    QCOMPARE(failure, QString::fromLocal8Bit(std::strerror(EFBIG)));
    QCOMPARE(contents(), earlier);
    const QDir documents(QFileInfo(HandOffFile::path()).absolutePath());
    QCOMPARE(documents.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { QStringLiteral("tarvexdirConfig.txt") });

    // Control: without the limit the same rewrite is written.
    QVERIFY(HandOffFile::rewriteOnDownloadStart(QStringLiteral("/data/new"), names, &failure));
    QCOMPARE(contents(), expected);
    QVERIFY(ownerOnly());
}

// Downloads into "x " with a row failing, "x" beside it: the client looks
// for what arrived in "x ", offers to go on, and hands Brantel "x " and the
// file that arrived there, whatever "x" holds.
void TestCloud::goingOnFromAFolderEndingInABlank_data()
{
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<QStringList>("besideHolds");
    QTest::newRow("x beside it empty") << QStringLiteral("x ") << QStringList {};
    QTest::newRow("x beside it holds the failed file's name")
        << QStringLiteral("x ") << QStringList { "missing_one.rvd" };
    QTest::newRow("control: no blank") << QStringLiteral("y") << QStringList { "missing_one.rvd" };
}

void TestCloud::goingOnFromAFolderEndingInABlank()
{
    QFETCH(QString, folderName);
    QFETCH(QStringList, besideHolds);
    const QString beside = newFolder(QStringLiteral("x"));
    for (const QString &name : besideHolds) {
        QFile file(beside + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString folder = newFolder(folderName);
    FakeCloudService service;
    auto client = startClient(service, "downloads", "engineer", "secret");
    QVERIFY(client);

    downloadRows(client.get(), folder, { 0, 6 }); // ok_one, missing_one
    QTRY_VERIFY_WITH_TIMEOUT(remoteListRan() && downloadWindow() && downloadWindow()->failureText()->isVisible(),
        kListTimeoutMs + kDownloadTimeoutMs);
    DownloadManagerDlg *window = downloadWindow();
    QVERIFY2(window->goOnButton()->isVisible(), qPrintable(window->failureText()->text()));
    window->goOnButton()->click();
    QCOMPARE(ender.codes, QList<int> { 10 });
    QCOMPARE(readAll(HandOffFile::path()), ("engineer\r\n\r\n" + folder + "\r\nok_one.rvd\r\n").toUtf8());
    QCOMPARE(entries(folder), QStringList { "ok_one.rvd" });
    QCOMPARE(entries(beside), besideHolds);
}

// A folder's name may hold a line break, which one line of the hand-off
// file cannot carry: the download is not started and the user is told why,
// while a folder without one is taken.
void TestCloud::saveFolderWithALineBreakIsRefused()
{
    const QString folder = newFolder(QStringLiteral("a\nb"));
    const QString plain = newFolder(QStringLiteral("plain"));
    FakeCloudService service;
    auto client = startClient(service, "downloads", "engineer", "secret");
    QVERIFY(client);
    const QString said
        = QStringLiteral("The name of the save folder %1 holds a line break, so Brantel could not be told "
                         "where the downloads are. Please choose another folder.")
              .arg(home.path() + QStringLiteral("/a\\nb"));

    onRemoteList([&](FileInfoDlg *dlg) {
        QLineEdit *savePath = child<QLineEdit>(dlg, "lineEdit_savePath");
        savePath->setText(folder);
        QCOMPARE(savePath->text(), folder);
        tickRows(dlg, { 0 });
        child<QPushButton>(dlg, "BtnOpen")->click();
        QCOMPARE(warnings.shown.size(), 1);
        QCOMPARE(warnings.shown.at(0).second, said);
        QVERIFY(!downloadWindow() || !downloadWindow()->isVisible());
        QVERIFY(ender.codes.isEmpty());
        QVERIFY(dlg->isVisible());
        savePath->setText(plain);
        child<QPushButton>(dlg, "BtnOpen")->click();
    });
    login(client.get(), "engineer", "secret");

    QTRY_VERIFY_WITH_TIMEOUT(remoteListRan() && !ender.codes.isEmpty(), kListTimeoutMs + kDownloadTimeoutMs);
    QCOMPARE(ender.codes, QList<int> { 10 });
    QVERIFY(entries(folder).isEmpty());
    QCOMPARE(entries(plain), QStringList { "ok_one.rvd" });
    QCOMPARE(readAll(HandOffFile::path()), ("engineer\r\n\r\n" + plain + "\r\nok_one.rvd\r\n").toUtf8());
    QVERIFY(!HandOffFile::rewriteOnDownloadStart(folder, { QStringLiteral("ok_one.rvd") }));
}
