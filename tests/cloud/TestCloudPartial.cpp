// What the client says and does when not everything goes to plan: no
// Documents folder yet, a hand-off file that cannot be written, a failing
// row among good ones, every row failing, a retried row, a recording cut
// short behind a missing or lying length, bodies that are no recording, and
// a save folder that is read-only or full.
#include "TestCloud.h"

#include "ClientTestSupport.h"
#include "CloudSettings.h"
#include "DataListScraper.h"
#include "DownloadManagerDlg.h"
#include "DownloadTransfer.h"
#include "DownloadWidget.h"
#include "FailureSentence.h"
#include "FakeCloudService.h"
#include "FileInfoDlg.h"
#include "HandOffFile.h"
#include "LadingDlg.h"

#include "../common/SmallTmpfs.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QtTest>

#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>
#include <unistd.h>

using namespace ClientTestSupport;

Q_DECLARE_METATYPE(DownloadFailure)

namespace {
QString documentsFolder()
{
    return QFileInfo(HandOffFile::path()).absolutePath();
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A byte count as the user reads it, thousands set apart by commas.
QString grouped(qint64 bytes)
{
    QString digits = QString::number(bytes);
    for (int at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return digits;
}

// A port on this machine that is taken but where nothing listens, so that a
// connection to it is refused for as long as the object lives.
class RefusingPort
{
public:
    RefusingPort() { socket.bind(QHostAddress(QHostAddress::LocalHost), 0); }
    int port() const { return socket.localPort(); }

private:
    QTcpSocket socket;
};

QLabel *failureOf(DownloadWidget *row)
{
    return row ? row->findChild<QLabel *>(QStringLiteral("failureLabel")) : nullptr;
}

// A tmpfs on a test folder for the guard's life, to make the folder
// read-only or small; only root may mount. Unmounted however the test ends.
class MountedFolder
{
public:
    MountedFolder(const QString &path, const QString &options)
        : path(path)
    {
        mounted = ::geteuid() == 0
            && QProcess::execute(QStringLiteral("mount"), { "-t", "tmpfs", "-o", options, "tmpfs", path }) == 0;
    }
    ~MountedFolder()
    {
        // Lazily when a file on it is still open.
        if (mounted && QProcess::execute(QStringLiteral("umount"), { path }) != 0)
            QProcess::execute(QStringLiteral("umount"), { "-l", path });
    }
    bool isMounted() const { return mounted; }

private:
    QString path;
    bool mounted = false;
};

// What Qt says (its warnings among them) while an object of this class
// lives; it is passed on as well.
class QtMessages
{
public:
    QtMessages()
    {
        said().clear();
        passedOn() = qInstallMessageHandler(collect);
    }
    ~QtMessages() { qInstallMessageHandler(passedOn()); }
    QtMessages(const QtMessages &) = delete;
    QtMessages &operator=(const QtMessages &) = delete;

    QStringList containing(const QString &text) const { return said().filter(text); }

private:
    static QStringList &said()
    {
        static QStringList messages;
        return messages;
    }
    static QtMessageHandler &passedOn()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void collect(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        said().append(text);
        if (passedOn())
            passedOn()(type, context, text);
    }
};

// The retry policy of the transfers for one test, the earlier one after it.
class RetryPolicyForTest
{
public:
    explicit RetryPolicyForTest(const DownloadTransfer::RetryPolicy &policy)
        : before(DownloadTransfer::retryPolicy())
    {
        DownloadTransfer::setRetryPolicy(policy);
    }
    ~RetryPolicyForTest() { DownloadTransfer::setRetryPolicy(before); }
    RetryPolicyForTest(const RetryPolicyForTest &) = delete;
    RetryPolicyForTest &operator=(const RetryPolicyForTest &) = delete;

private:
    DownloadTransfer::RetryPolicy before;
};

// Why the closing sentence is not read whole where it stands (a line wider
// than its label, more lines than the label is tall or than the sentence
// may take, the label down among the buttons); empty when it is.
QString sentenceNotShownWhole(DownloadManagerDlg *window)
{
    const QLabel *label = window->failureText();
    const QFontMetrics metrics = label->fontMetrics();
    const QRect room = label->contentsRect();
    const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), INT_MAX), Qt::TextWordWrap, label->text());
    if (needed.width() > room.width())
        return QStringLiteral("a line of %1 px in a label of %2 px").arg(needed.width()).arg(room.width());
    if (needed.height() > room.height())
        return QStringLiteral("%1 px of lines in a label of %2 px").arg(needed.height()).arg(room.height());
    if (needed.height() >= (FailureSentence::kLines + 1) * metrics.lineSpacing())
        return QStringLiteral("%1 px of lines, more than %2 lines").arg(needed.height()).arg(FailureSentence::kLines);
    if (label->geometry().bottom() >= child<QPushButton>(window, "BtnCancel")->geometry().top())
        return QStringLiteral("the label reaches down to the buttons");
    return QString();
}

// How a closing sentence reads in one language: how it ends, where its
// reasons stand, and how it counts the names and the reasons it leaves out.
struct SentenceLanguage
{
    QString endingSomeArrived;
    QString endingNoneArrived;
    QString reasonsOpen;
    QString reasonsSeparator;
    QRegularExpression otherNames;
    QRegularExpression otherReasons;
};

SentenceLanguage sentenceLanguage(bool chinese)
{
    if (chinese)
        return { QStringLiteral("可以继续使用已下载的文件，或取消。"), QStringLiteral("没有下载到任何文件。"),
            QStringLiteral("（"), QStringLiteral("；"), QRegularExpression(QStringLiteral("，另有 (\\d+) 个文件")),
            QRegularExpression(QStringLiteral("另有 (\\d+) 种原因")) };
    return { QStringLiteral("Go on with the files downloaded, or cancel."), QStringLiteral("No file was downloaded."),
        QStringLiteral(" ("), QStringLiteral("; "),
        QRegularExpression(QStringLiteral(" and (\\d+) more(?! reasons?\\))")),
        QRegularExpression(QStringLiteral("and (\\d+) more reasons?\\)")) };
}

int countIn(const QString &text, const QRegularExpression &pattern)
{
    const QRegularExpressionMatch match = pattern.match(text);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// The reasons a sentence names, not those it counts.
int reasonsNamed(const QString &text, const SentenceLanguage &language)
{
    const int open = text.lastIndexOf(language.reasonsOpen);
    if (open < 0)
        return 0;
    const int items = text.mid(open).count(language.reasonsSeparator) + 1;
    return items - (countIn(text, language.otherReasons) > 0 ? 1 : 0);
}

// Mode bits that forbid writing, for a user other than root (who ignores them).
class WriteProtectedFolder
{
public:
    explicit WriteProtectedFolder(const QString &path)
        : path(path)
        , before(QFile::permissions(path))
    {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
    }
    ~WriteProtectedFolder() { QFile::setPermissions(path, before); }

private:
    QString path;
    QFile::Permissions before;
};
} // namespace

void TestCloud::handOffWrittenWithoutDocumentsFolder()
{
    QVERIFY(QDir(documentsFolder()).removeRecursively());
    FakeCloudService service;
    auto client = startClient(service, "normal", "engineer", "secret");
    QVERIFY(client);
    const QString folder = newFolder("noDocuments");
    QFile present(folder + "/alpha.rvd");
    QVERIFY(present.open(QIODevice::WriteOnly));
    present.close();
    QVERIFY(QDir(documentsFolder()).removeRecursively()); // gone again before the download

    onRemoteList([&](FileInfoDlg *dlg) {
        child<QLineEdit>(dlg, "lineEdit_savePath")->setText(folder);
        tickRows(dlg, { 0 });
        child<QPushButton>(dlg, "BtnOpen")->click();
        dlg->accept();
    });
    login(client.get(), "engineer", "secret");
    QTRY_VERIFY_WITH_TIMEOUT(remoteListRan() && !ender.codes.isEmpty(), kListTimeoutMs);
    QCOMPARE(ender.codes, QList<int> { 10 });
    QVERIFY(warnings.shown.isEmpty());
    QCOMPARE(readAll(HandOffFile::path()), ("engineer\r\n\r\n" + folder + "\r\nalpha.rvd\r\n").toUtf8());
}

// Where the Documents folder cannot be made, the client says so and does
// not tell Brantel that files are waiting.
void TestCloud::unwritableHandOffIsSaidNotReported()
{
    QVERIFY(QDir(documentsFolder()).removeRecursively());
    QFile blocker(documentsFolder());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    FakeCloudService service;
    auto client = startClient(service, "normal", "engineer", "secret");
    QVERIFY(client);
    const QString folder = newFolder("unwritable");
    QFile present(folder + "/alpha.rvd");
    QVERIFY(present.open(QIODevice::WriteOnly));
    present.close();

    onRemoteList([&](FileInfoDlg *dlg) {
        child<QLineEdit>(dlg, "lineEdit_savePath")->setText(folder);
        tickRows(dlg, { 0 });
        child<QPushButton>(dlg, "BtnOpen")->click();
        QVERIFY(ender.codes.isEmpty());
        QCOMPARE(warnings.shown.size(), 1);
        QCOMPARE(warnings.shown.at(0).second,
            QStringLiteral("Cannot write %1: %2; Brantel would not find the downloads.")
                .arg(HandOffFile::path(), systemReason(ENOTDIR)));
        dlg->reject();
    });
    login(client.get(), "engineer", "secret");
    QTRY_VERIFY_WITH_TIMEOUT(remoteListRan() && !ender.codes.isEmpty(), kListTimeoutMs);
    QCOMPARE(ender.codes, QList<int> { 1 });

    QVERIFY(QFile::remove(documentsFolder()));
    QVERIFY(QDir().mkpath(documentsFolder()));
}

// Documents on a disk of 8 KiB, a hand-off file of three lines, 300 rows
// ticked: the new file does not fit. The earlier file stays as it was with
// nothing beside it, the warning says the system's reason, and no download
// starts; a few rows, whose file fits, then start as usual.
void TestCloud::fullDocumentsFolderKeepsTheHandOffFile()
{
    if (::geteuid() != 0)
        QSKIP("a small tmpfs needs root");
    MountedFolder small(documentsFolder(), QStringLiteral("size=8k"));
    if (!small.isMounted())
        QSKIP("a tmpfs cannot be mounted here");
    const QByteArray earlier("engineer\r\n\r\n/data/earlier\r\n");
    QFile handOff(HandOffFile::path());
    QVERIFY(handOff.open(QIODevice::WriteOnly));
    QCOMPARE(handOff.write(earlier), qint64(earlier.size()));
    handOff.close();

    FakeCloudService service;
    auto client = startClient(service, "large", "engineer", "secret", QString(), 300);
    QVERIFY(client);
    const QString folder = newFolder("manyTicked");

    onRemoteList([&](FileInfoDlg *dlg) {
        // The login's rewrite fitted.
        QCOMPARE(readAll(HandOffFile::path()), earlier);
        downloadEveryRow(dlg, folder);
        QCOMPARE(warnings.shown.size(), 1);
        QCOMPARE(warnings.shown.at(0).second,
            QStringLiteral("Cannot write %1: %2; Brantel would not find the downloads.")
                .arg(HandOffFile::path(), systemReason(ENOSPC)));
        QCOMPARE(readAll(HandOffFile::path()), earlier);
        QCOMPARE(entries(documentsFolder()), QStringList { "tarvexdirConfig.txt" });
        QVERIFY(!downloadWindow()->isVisible());
        QVERIFY(ender.codes.isEmpty());

        // Control: three rows fit.
        dlg->headerCheckBox()->click();
        QVERIFY(!dlg->isRowTicked(0));
        tickRows(dlg, { 0, 1, 2 });
        child<QPushButton>(dlg, "BtnOpen")->click();
    });
    login(client.get(), "engineer", "secret");
    QTRY_VERIFY_WITH_TIMEOUT(remoteListRan() && !ender.codes.isEmpty(), kListTimeoutMs + kDownloadTimeoutMs);
    QCOMPARE(ender.codes, QList<int> { 10 });
    QCOMPARE(warnings.shown.size(), 1);
    const QStringList handedOver = HandOffFile::readLines();
    QCOMPARE(handedOver.size(), 6);
    QCOMPARE(handedOver.mid(0, 3), QStringList({ "engineer", "", folder }));
    QStringList arrived = handedOver.mid(3);
    arrived.sort();
    QCOMPARE(entries(folder), arrived);
    QCOMPARE(entries(documentsFolder()), QStringList { "tarvexdirConfig.txt" });
}

void TestCloud::failingRowAmongGoodOnesLetsTheUserGoOn()
{
    FakeCloudService service;
    auto client = startClient(service, "downloads", "engineer", "secret");
    QVERIFY(client);
    const QString folder = newFolder("partial");

    downloadRows(client.get(), folder, { 0, 1, 6 }); // ok_one, ok_two, missing_one

    QTRY_VERIFY_WITH_TIMEOUT(remoteListRan() && downloadWindow() && downloadWindow()->goOnButton()->isVisible(),
        kListTimeoutMs + kDownloadTimeoutMs);
    DownloadManagerDlg *window = downloadWindow();
    QVERIFY(ender.codes.isEmpty());
    QCOMPARE(window->rowCount(), 1);
    DownloadWidget *missing = rowOf(window, "missing_one.rvd");
    QVERIFY(missing && missing->hasFailed());
    // An error page is no progress.
    QCOMPARE(missing->progressValue(), 0);
    // The failure is said outside the scrolled rows.
    QLabel *failure = window->failureText();
    QVERIFY(failure->isVisible());
    QVERIFY(failure->text().contains(QStringLiteral("missing_one.rvd")));
    QVERIFY(!child<QScrollArea>(window, "scrollArea")->isAncestorOf(failure));

    window->goOnButton()->click();
    QCOMPARE(ender.codes, QList<int> { 10 });
    QCOMPARE(entries(folder), QStringList({ "ok_one.rvd", "ok_two.rvd" }));
    QCOMPARE(readAll(HandOffFile::path()), ("engineer\r\n\r\n" + folder + "\r\nok_one.rvd\r\nok_two.rvd\r\n").toUtf8());
}

// Every failed row says why, on a line of its own that shows it whole: the
// server's error status, a body shorter than its announced length, a web
// page in place of the recording. The closing sentence says the reasons too.
void TestCloud::failedRowsSayTheirReasons()
{
    FakeCloudService service;
    auto client = startClient(service, "downloads", "engineer", "secret");
    QVERIFY(client);
    const QString folder = newFolder("reasons");
    const qint64 truncatedSize = service.servedBytes("truncated_one.rvd", "206").size();

    // ok_one, truncated_one, missing_one, html_one, broken_one
    downloadRows(client.get(), folder, { 0, 5, 6, 15, 18 });
    QTRY_VERIFY_WITH_TIMEOUT(remoteListRan() && downloadWindow() && downloadWindow()->failureText()->isVisible(),
        kListTimeoutMs + kDownloadTimeoutMs);
    DownloadManagerDlg *window = downloadWindow();
    const QList<QPair<QString, QString>> said = {
        { "truncated_one.rvd",
            QStringLiteral("the file ended after %1 of %2 bytes")
                .arg(grouped(truncatedSize / 2), grouped(truncatedSize)) },
        { "missing_one.rvd", "HTTP 404 Not Found" },
        { "html_one.rvd", "the server sent a web page, not the recording" },
        { "broken_one.rvd", "HTTP 500 Internal Server Error" },
    };
    QCOMPARE(window->rowCount(), said.size());
    for (const auto &row : said) {
        DownloadWidget *failed = rowOf(window, row.first);
        QVERIFY2(failed && failed->hasFailed(), qPrintable(row.first));
        const QLabel *failure = failureOf(failed);
        QVERIFY(failure);
        QCOMPARE(failure->text(), QStringLiteral("Download failed: ") + row.second);
        // Readable: shown, and as tall as its wrapped lines need.
        QVERIFY2(failure->isVisible() && failure->width() > 0, qPrintable(row.first));
        QVERIFY2(failure->height() >= failure->heightForWidth(failure->width()), qPrintable(row.first));
        QVERIFY(!failed->findChild<QProgressBar *>()->isVisible());
    }
    // The sentence names each kind of reason once, without one file's byte
    // counts, in the rows' order, as many as fit, and counts the others; its
    // tooltip names every failed file with the reason its row says.
    const QStringList kinds = { "the file ended early", "HTTP 404 Not Found",
        "the server sent a web page, not the recording", "HTTP 500 Internal Server Error" };
    const QLabel *sentenceLabel = window->failureText();
    const QString sentence = sentenceLabel->text();
    const QString notWhole = sentenceNotShownWhole(window);
    QVERIFY2(notWhole.isEmpty(), qPrintable(notWhole + QStringLiteral(": ") + sentence));
    QVERIFY2(sentence.startsWith(QStringLiteral("Download failed: truncated_one.rvd")), qPrintable(sentence));
    const QString ending = QStringLiteral("). Go on with the files downloaded, or cancel.");
    QVERIFY2(sentence.endsWith(ending), qPrintable(sentence));
    const int open = sentence.indexOf(QStringLiteral(" ("));
    QVERIFY2(open > 0, qPrintable(sentence));
    QStringList reasonsSaid = sentence.mid(open + 2, sentence.size() - ending.size() - open - 2).split("; ");
    const SentenceLanguage english = sentenceLanguage(false);
    const int counted = countIn(sentence, english.otherReasons);
    if (counted > 0)
        reasonsSaid.removeLast();
    QVERIFY2(!reasonsSaid.isEmpty(), qPrintable(sentence));
    QCOMPARE(reasonsSaid, kinds.mid(0, reasonsSaid.size()));
    QCOMPARE(reasonsSaid.size() + counted, kinds.size());
    QStringList everyFile;
    for (const auto &row : said)
        everyFile.append(row.first + QStringLiteral(": ") + row.second);
    QCOMPARE(sentenceLabel->toolTip(), everyFile.join(QLatin1Char('\n')));

    window->goOnButton()->click();
    QCOMPARE(ender.codes, QList<int> { 10 });
    QCOMPARE(readAll(HandOffFile::path()), ("engineer\r\n\r\n" + folder + "\r\nok_one.rvd\r\n").toUtf8());
}

// Once every row has ended and some failed, going on is offered only when a
// file is in the folder (downloaded now or there before the start), and
// hands Brantel only those; with nothing there the sentence says so and
// Cancel is what is left, which ends as a cancel.
void TestCloud::goingOnIsOfferedOnlyWhenAFileArrived_data()
{
    QTest::addColumn<QList<int>>("ticked");
    QTest::addColumn<bool>("okOneAlreadyThere");
    QTest::addColumn<bool>("fileServerDown");
    QTest::addColumn<QString>("sentenceEnd");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("handedOver");
    QTest::newRow("every download failed") // missing_one, broken_one
        << QList<int> { 6, 18 } << false << false
        << " (HTTP 404 Not Found; HTTP 500 Internal Server Error). No file was downloaded." << 1
        << "missing_one.rvd\r\nbroken_one.rvd\r\n";
    QTest::newRow("file server refuses") // ok_one, ok_two
        << QList<int> { 0, 1 } << false << true << " (connection refused). No file was downloaded." << 1
        << "ok_one.rvd\r\nok_two.rvd\r\n";
    QTest::newRow("failed, one already there") // ok_one, missing_one
        << QList<int> { 0, 6 } << true << false << " (HTTP 404 Not Found). Go on with the files downloaded, or cancel."
        << 10 << "ok_one.rvd\r\n";
}

void TestCloud::goingOnIsOfferedOnlyWhenAFileArrived()
{
    QFETCH(QList<int>, ticked);
    QFETCH(bool, okOneAlreadyThere);
    QFETCH(bool, fileServerDown);
    QFETCH(QString, sentenceEnd);
    QFETCH(int, exitCode);
    QFETCH(QString, handedOver);
    FakeCloudService service;
    auto client = startClient(service, "downloads", "engineer", "secret");
    QVERIFY(client);
    const RefusingPort refusing;
    if (fileServerDown) {
        QVERIFY(refusing.port() > 0);
        CloudSettings::setFileServerPort(refusing.port());
    }
    const QString folder = newFolder("allFailed");
    if (okOneAlreadyThere) {
        QFile present(folder + "/ok_one.rvd");
        QVERIFY(present.open(QIODevice::WriteOnly));
        present.write("local");
    }

    downloadRows(client.get(), folder, ticked);

    QTRY_VERIFY_WITH_TIMEOUT(remoteListRan() && downloadWindow() && downloadWindow()->failureText()->isVisible(),
        kListTimeoutMs + kDownloadTimeoutMs);
    DownloadManagerDlg *window = downloadWindow();
    QVERIFY(ender.codes.isEmpty());
    const QString sentence = window->failureText()->text();
    QVERIFY2(sentence.endsWith(sentenceEnd), qPrintable(sentence));
    const bool offered = exitCode == 10;
    QCOMPARE(window->goOnButton()->isVisible(), offered);
    if (offered)
        window->goOnButton()->click();
    else
        child<QPushButton>(window, "BtnCancel")->click();
    QCOMPARE(ender.codes, QList<int> { exitCode });
    QCOMPARE(entries(folder), okOneAlreadyThere ? QStringList { "ok_one.rvd" } : QStringList());
    QCOMPARE(readAll(HandOffFile::path()), ("engineer\r\n\r\n" + folder + "\r\n" + handedOver).toUtf8());
}

// Hundreds of failed files: the sentence names as many as fit in a few
// lines and counts the rest, so that it stays above the buttons and leaves
// the rows their room.
void TestCloud::hundredsOfFailedNamesStayInsideTheWindow()
{
    DownloadManagerDlg window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QScrollArea *rows = child<QScrollArea>(&window, "scrollArea");
    const int rowsHeight = rows->height();
    QStringList failed;
    for (int i = 0; i < 300; ++i)
        failed.append(QStringLiteral("blast_%1.rvd").arg(i, 3, 10, QLatin1Char('0')));
    window.offerDownloadedFiles(failed);
    QCoreApplication::processEvents();

    QLabel *failure = window.failureText();
    const QPushButton *cancel = child<QPushButton>(&window, "BtnCancel");
    QVERIFY(failure->geometry().bottom() < cancel->geometry().top());
    QVERIFY(failure->height() >= failure->heightForWidth(failure->width()));
    QVERIFY2(rows->height() >= rowsHeight * 2 / 3, qPrintable(QString::number(rows->height())));
    const int named = failure->text().count(QStringLiteral(".rvd"));
    QVERIFY(named >= 1 && named < failed.size());
    QVERIFY2(failure->text().contains(QStringLiteral(" and %1 more.").arg(failed.size() - named)),
        qPrintable(failure->text()));
    QCOMPARE(failure->toolTip(), failed.join(QLatin1Char('\n')));
}

// A file name has no blank to wrap at: a long one must be cut to the window,
// with the whole name in the tooltip, and a short one stays whole.
void TestCloud::longFailedNameStaysInsideTheWindow()
{
    const QString longName = QString(236, QLatin1Char('n')) + QStringLiteral(".rvd");
    const QString shortName = QStringLiteral("short.rvd");
    DownloadManagerDlg window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int windowWidth = window.width();
    window.offerDownloadedFiles({ longName, shortName });
    QCoreApplication::processEvents();

    QLabel *failure = window.failureText();
    const QFontMetrics metrics = failure->fontMetrics();
    QVERIFY(metrics.horizontalAdvance(longName) > failure->width()); // the name alone would not fit
    const QStringList words = failure->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &word : words)
        QVERIFY2(metrics.horizontalAdvance(word) <= failure->contentsRect().width(), qPrintable(word));
    QVERIFY(failure->geometry().right() < window.width());
    QCOMPARE(window.width(), windowWidth);
    QVERIFY(failure->text().contains(shortName));
    QVERIFY(!failure->text().contains(longName));
    QCOMPARE(failure->toolTip(), longName + QLatin1Char('\n') + shortName);
}

// However many files failed, each with its own byte counts or its own
// server's words, the closing sentence keeps within its lines in a window of
// 400 x 500 in either language, its ending in view: it names each kind of
// reason once, as many kinds and names as fit, and counts the others. When
// it leaves anything out, its tooltip names every file whole with its
// reason; when all fits, it says all, and has no tooltip.
void TestCloud::failureSentenceStaysWithinItsLines_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<DownloadFailure>>("failures");
    QTest::addColumn<bool>("someArrived");
    QTest::addColumn<int>("kinds");
    QTest::addColumn<int>("leastNamed"); // of the kinds, said rather than counted
    QTest::addColumn<QString>("wholeSentence"); // when everything fits
    QTest::addColumn<QString>("wholeToolTip");

    const QString overloaded = QStringLiteral("Overloaded").repeated(200);
    QStringList cutNames;
    QList<DownloadFailure> cutFailures;
    for (int i = 0; i < 300; ++i) {
        cutNames.append(QStringLiteral("cut_%1.rvd").arg(i, 3, 10, QLatin1Char('0')));
        cutFailures.append(DownloadFailure::wrongLength(1000 + i, 4264));
    }
    QStringList manyKindsNames = cutNames;
    QList<DownloadFailure> manyKinds;
    for (int i = 0; i < 300; ++i)
        manyKinds.append(DownloadFailure::httpStatus(500, QStringLiteral("Reason number %1").arg(i)));
    cutNames << "missing_cut.rvd"
             << "longphrase_one.rvd";
    cutFailures << DownloadFailure::httpStatus(404, "Not Found") << DownloadFailure::httpStatus(500, overloaded);
    const QString longName = QString(236, QLatin1Char('n')) + QStringLiteral(".rvd");
    const QString unbroken(2000, QLatin1Char('W'));
    const QList<DownloadFailure> alike = { DownloadFailure::wrongLength(1000, 4000),
        DownloadFailure::wrongLength(1001, 4000), DownloadFailure::wrongLength(1002, 4000) };

    for (const bool chinese : { false, true }) {
        const char *language = chinese ? "Chinese" : "English";
        QTest::addRow("%s: 300 cut at lengths of their own, one 404, a phrase of 2,000 characters", language)
            << chinese << cutNames << cutFailures << false << 3 << 1 << QString() << QString();
        QTest::addRow("%s: 300 kinds of reason", language)
            << chinese << manyKindsNames << manyKinds << true << 300 << 1 << QString() << QString();
        QTest::addRow("%s: a phrase of 2,000 characters with blanks", language)
            << chinese << QStringList { "a.rvd" }
            << QList<DownloadFailure> { DownloadFailure::httpStatus(
                   503, QStringLiteral("Service Unavailable ").repeated(100)) }
            << true << 1 << 1 << QString() << QString();
        QTest::addRow("%s: a long name, a phrase of 2,000 characters", language)
            << chinese << QStringList { longName }
            << QList<DownloadFailure> { DownloadFailure::httpStatus(500, overloaded) } << false << 1 << 1 << QString()
            << QString();
        // The system's words without a blank: the marks around a reason
        // cling to it, so the reason must leave them room on its line.
        QTest::addRow("%s: a reason of 2,000 characters without a blank", language)
            << chinese << QStringList { "a.rvd" } << QList<DownloadFailure> { DownloadFailure::notWritten(unbroken) }
            << false << 1 << 1 << QString() << QString();
        QTest::addRow("%s: two reasons of 2,000 characters without a blank", language)
            << chinese << QStringList { "a.rvd", "b.rvd" }
            << QList<DownloadFailure> { DownloadFailure::notWritten(unbroken),
                   DownloadFailure::notWritten(QStringLiteral("X") + unbroken) }
            << true << 2 << 2 << QString() << QString();
        QTest::addRow("%s: a long name, a reason of 2,000 characters without a blank", language)
            << chinese << QStringList { longName } << QList<DownloadFailure> { DownloadFailure::notWritten(unbroken) }
            << false << 1 << 1 << QString() << QString();
        // A name as wide as a name may be and stay whole, which in Chinese
        // shares its line with the "（" and the reason behind it.
        QTest::addRow("%s: a name just short of being cut, a reason of 2,000 characters without a blank", language)
            << chinese << QStringList { QString(14, QLatin1Char('W')) + QStringLiteral(".rvd") }
            << QList<DownloadFailure> { DownloadFailure::notWritten(unbroken) } << false << 1 << 1 << QString()
            << QString();
        // Controls: what fits is said whole.
        QTest::addRow("%s: two files, each reason whole", language)
            << chinese << QStringList { "a.rvd", "b.rvd" }
            << QList<DownloadFailure> { DownloadFailure::httpStatus(404, "Not Found"),
                   DownloadFailure::notWritten("No space left on device") }
            << false << 2 << 2
            << (chinese ? QStringLiteral("下载失败：a.rvd, b.rvd（HTTP 404 Not Found；No space left on "
                                         "device）。没有下载到任何文件。")
                        : QStringLiteral("Download failed: a.rvd, b.rvd (HTTP 404 Not Found; No space left on "
                                         "device). No file was downloaded."))
            << QString();
        QTest::addRow("%s: three files cut alike", language)
            << chinese << QStringList { "a.rvd", "b.rvd", "c.rvd" } << alike << true << 1 << 1
            << (chinese ? QStringLiteral(
                    "下载失败：a.rvd, b.rvd, c.rvd（文件没有收全）。可以继续使用已下载的文件，或取消。")
                        : QStringLiteral("Download failed: a.rvd, b.rvd, c.rvd (the file ended early). Go on with the "
                                         "files downloaded, or cancel."))
            << (chinese ? QStringLiteral("a.rvd：文件只收到 1,000 字节，应有 4,000 字节\n"
                                         "b.rvd：文件只收到 1,001 字节，应有 4,000 字节\n"
                                         "c.rvd：文件只收到 1,002 字节，应有 4,000 字节")
                        : QStringLiteral("a.rvd: the file ended after 1,000 of 4,000 bytes\n"
                                         "b.rvd: the file ended after 1,001 of 4,000 bytes\n"
                                         "c.rvd: the file ended after 1,002 of 4,000 bytes"));
    }
}

void TestCloud::failureSentenceStaysWithinItsLines()
{
    QFETCH(bool, chinese);
    QFETCH(QStringList, names);
    QFETCH(QList<DownloadFailure>, failures);
    QFETCH(bool, someArrived);
    QFETCH(int, kinds);
    QFETCH(int, leastNamed);
    QFETCH(QString, wholeSentence);
    QFETCH(QString, wholeToolTip);
    DownloadManagerDlg window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.size(), QSize(400, 500));
    QLabel *label = window.failureText();
    window.offerDownloadedFiles(names, failures, someArrived);
    QCoreApplication::processEvents();
    // The tests' window is the English build's; the Chinese build's says
    // the sentence that the same label's font and width give in Chinese.
    const FailureSentence sentence(
        chinese, label->fontMetrics(), label->contentsRect().width(), names, failures, someArrived);
    if (chinese) {
        label->setText(sentence.text());
        label->setToolTip(sentence.toolTip());
        QCoreApplication::processEvents();
    } else {
        QCOMPARE(label->text(), sentence.text());
    }

    const QString text = label->text();
    const QString notWhole = sentenceNotShownWhole(&window);
    QVERIFY2(notWhole.isEmpty(), qPrintable(notWhole + QStringLiteral(": ") + text));
    const SentenceLanguage language = sentenceLanguage(chinese);
    QVERIFY2(text.endsWith(someArrived ? language.endingSomeArrived : language.endingNoneArrived), qPrintable(text));
    const int namesNamed = text.count(QStringLiteral(".rvd"));
    QVERIFY2(namesNamed >= 1, qPrintable(text));
    QCOMPARE(namesNamed + countIn(text, language.otherNames), names.size());
    QVERIFY2(reasonsNamed(text, language) >= leastNamed, qPrintable(text));
    QCOMPARE(reasonsNamed(text, language) + countIn(text, language.otherReasons), kinds);
    if (!wholeSentence.isEmpty()) {
        QCOMPARE(text, wholeSentence);
        QCOMPARE(label->toolTip(), wholeToolTip);
        return;
    }
    const QStringList tipLines = label->toolTip().split(QLatin1Char('\n'));
    QCOMPARE(tipLines.size(), names.size());
    for (int i = 0; i < names.size(); ++i)
        QVERIFY2(tipLines.at(i).startsWith(names.at(i)), qPrintable(tipLines.at(i)));
}

// Through the real road: 300 recordings that each end short of their
// header's count after a byte count of their own, one the server lacks and
// one whose error comes with a phrase of 2,000 characters. Each row says
// its own numbers and the whole phrase is in its tooltip, no row widens the
// window, and the closing sentence says "the recording is incomplete" once
// and ends in view, in the Chinese build's words too.
void TestCloud::filesCutAtTheirOwnLengthsShareOneReason()
{
    constexpr int kCut = 300;
    // One attempt each: the reasons are the same at every attempt.
    const RetryPolicyForTest oneAttempt({ 0, 0 });
    FakeCloudService service;
    auto client = startClient(service, "cuts", "engineer", "secret", QString(), kCut);
    QVERIFY(client);
    const QString folder = newFolder("cuts");
    const qint64 wholeBytes = service.servedBytes("cut_000.rvd", "1000").size();
    QVERIFY(wholeBytes > 1000 + kCut);

    onRemoteList([&](FileInfoDlg *dlg) { downloadEveryRow(dlg, folder); });
    login(client.get(), "engineer", "secret");
    QTRY_VERIFY_WITH_TIMEOUT(remoteListRan() && downloadWindow() && downloadWindow()->failureText()->isVisible(),
        kListTimeoutMs + kDownloadTimeoutMs);
    DownloadManagerDlg *window = downloadWindow();
    QCOMPARE(window->size(), QSize(400, 500));
    QCOMPARE(window->rowCount(), kCut + 2);
    QVERIFY(entries(folder).isEmpty());

    for (int i = 0; i < kCut; ++i) {
        const QString name = QStringLiteral("cut_%1.rvd").arg(i, 3, 10, QLatin1Char('0'));
        const QLabel *failure = failureOf(rowOf(window, name));
        QVERIFY2(failure, qPrintable(name));
        QCOMPARE(failure->text(),
            QStringLiteral("Download failed: the recording is incomplete (only %1 bytes)").arg(grouped(1000 + i)));
    }
    QCOMPARE(
        failureOf(rowOf(window, "missing_cut.rvd"))->text(), QStringLiteral("Download failed: HTTP 404 Not Found"));
    const QString phrase = QStringLiteral("Overloaded").repeated(200);
    const QLabel *longFailure = failureOf(rowOf(window, "longphrase_one.rvd"));
    QVERIFY(longFailure);
    QVERIFY2(longFailure->text().startsWith(QStringLiteral("Download failed: HTTP 500 Overloaded")),
        qPrintable(longFailure->text()));
    QVERIFY2(!longFailure->text().contains(phrase), qPrintable(longFailure->text()));
    // The tooltip holds the phrase whole, on lines of a few words' width.
    QCOMPARE(longFailure->toolTip().remove(QLatin1Char('\n')), QStringLiteral("Download failed: HTTP 500 ") + phrase);
    for (const QString &word : longFailure->toolTip().split(QRegularExpression(QStringLiteral("\\s"))))
        QVERIFY2(word.size() <= 80, qPrintable(word));
    const QFontMetrics rowMetrics = longFailure->fontMetrics();
    const int rowWidth = longFailure->contentsRect().width();
    QVERIFY(rowMetrics.boundingRect(QRect(0, 0, rowWidth, INT_MAX), Qt::TextWordWrap, longFailure->text()).width()
        <= rowWidth);
    const QScrollArea *rows = child<QScrollArea>(window, "scrollArea");
    QVERIFY(!rows->horizontalScrollBar()->isVisible());
    QVERIFY(rows->widget()->width() <= rows->viewport()->width());

    QLabel *sentence = window->failureText();
    const QString english = sentence->text();
    const QString notWhole = sentenceNotShownWhole(window);
    QVERIFY2(notWhole.isEmpty(), qPrintable(notWhole + QStringLiteral(": ") + english));
    QVERIFY2(english.endsWith(QStringLiteral(" No file was downloaded.")), qPrintable(english));
    QVERIFY2(english.startsWith(QStringLiteral("Download failed: cut_000.rvd")), qPrintable(english));
    QCOMPARE(english.count(QStringLiteral("the recording is incomplete")), 1);
    QVERIFY2(!english.contains(QStringLiteral("(only")), qPrintable(english));
    const QStringList tipLines = sentence->toolTip().split(QLatin1Char('\n'));
    QCOMPARE(tipLines.size(), kCut + 2);
    QCOMPARE(tipLines.at(7), QStringLiteral("cut_007.rvd: the recording is incomplete (only 1,007 bytes)"));
    QCOMPARE(tipLines.at(kCut), QStringLiteral("missing_cut.rvd: HTTP 404 Not Found"));

    // The same failures as the Chinese build says them, in the same label.
    QStringList names;
    QList<DownloadFailure> failures;
    for (int i = 0; i < window->rowCount(); ++i) {
        names.append(window->row(i)->fileName());
        failures.append(window->row(i)->failure());
    }
    const FailureSentence chinese(
        true, sentence->fontMetrics(), sentence->contentsRect().width(), names, failures, false);
    sentence->setText(chinese.text());
    QCoreApplication::processEvents();
    const QString chineseNotWhole = sentenceNotShownWhole(window);
    QVERIFY2(chineseNotWhole.isEmpty(), qPrintable(chineseNotWhole + QStringLiteral(": ") + chinese.text()));
    QVERIFY2(chinese.text().endsWith(QStringLiteral("。没有下载到任何文件。")), qPrintable(chinese.text()));
    QCOMPARE(chinese.text().count(QStringLiteral("记录不完整")), 1);
    QVERIFY2(!chinese.text().contains(QStringLiteral("只有")), qPrintable(chinese.text()));

    child<QPushButton>(window, "BtnCancel")->click();
    QCOMPARE(ender.codes, QList<int> { 1 });
}

// A transfer gives up with a reason on every road: also for an answer that
// has neither an HTTP status nor an error (a data: address; Qt gives a
// file: address the status 200) and
// for a name that cannot be saved safely, which the remote list leaves out
// but which must not be written if it comes all the same. Nothing is left
// in the folder, or beside it; a plain name from the service, the control,
// arrives.
void TestCloud::transfersThatCannotBeTrustedSayWhy_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address"); // "service" or "data"
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");
    const int notHttp = int(DownloadFailure::Kind::NotHttp);
    const int refused = int(DownloadFailure::Kind::RefusedName);
    const QString noHttpEnglish = QStringLiteral("the answer was not an HTTP answer");
    const QString noHttpChinese = QStringLiteral("收到的应答不是 HTTP 应答");
    const QString refusedEnglish = QStringLiteral("the file name cannot be saved safely");
    const QString refusedChinese = QStringLiteral("文件名无法安全地保存");
    QTest::newRow("data: address") << "ok_one.rvd"
                                   << "data" << notHttp << noHttpEnglish << noHttpChinese;
    QTest::newRow("name with a folder part") << "../ok_one.rvd"
                                             << "service" << refused << refusedEnglish << refusedChinese;
    QTest::newRow("name with a line break") << "ok\r\none.rvd"
                                            << "service" << refused << refusedEnglish << refusedChinese;
    QTest::newRow("name with a blank at its start") << " ok_one.rvd"
                                                    << "service" << refused << refusedEnglish << refusedChinese;
    QTest::newRow("control: a plain name from the service")
        << "ok_one.rvd"
        << "service" << int(DownloadFailure::Kind::None) << QString() << QString();
}

void TestCloud::transfersThatCannotBeTrustedSayWhy()
{
    QFETCH(QString, name);
    QFETCH(QString, address);
    QFETCH(int, kind);
    QFETCH(QString, english);
    QFETCH(QString, chinese);
    FakeCloudService service;
    QVERIFY(service.start(QStringLiteral("downloads"), QStringLiteral("engineer"), QStringLiteral("secret")));
    const QByteArray recording = service.servedBytes("ok_one.rvd", "201");
    const QString outside = newFolder("outside");
    const QString folder = outside + QStringLiteral("/inside");
    QVERIFY(QDir().mkpath(folder));
    QUrl url = DataListScraper::downloadUrl("ok_one.rvd", "g/1", "201", "127.0.0.1", service.port());
    if (address == QLatin1String("data"))
        url = QUrl(QStringLiteral("data:application/octet-stream;base64,") + QString::fromLatin1(recording.toBase64()));

    QNetworkAccessManager manager;
    DownloadTransfer transfer(manager.get(QNetworkRequest(url)), name, folder);
    QSignalSpy completed(&transfer, &DownloadTransfer::completed);
    QSignalSpy failed(&transfer, &DownloadTransfer::failed);
    QTRY_VERIFY_WITH_TIMEOUT(!completed.isEmpty() || !failed.isEmpty(), kDownloadTimeoutMs);
    const DownloadFailure failure = transfer.failure();
    QCOMPARE(int(failure.kind()), kind);
    QCOMPARE(failure.reason(false), english);
    QCOMPARE(failure.reason(true), chinese);
    QCOMPARE(transfer.hasFailed(), kind != int(DownloadFailure::Kind::None));
    QCOMPARE(entries(folder), failure.isFailure() ? QStringList() : QStringList { "ok_one.rvd" });
    if (failure.isFailure())
        QCOMPARE(readAll(folder + "/ok_one.rvd"), QByteArray("<missing>"));
    else
        QCOMPARE(readAll(folder + "/ok_one.rvd"), recording);
    QCOMPARE(entries(outside), QStringList { "inside" });
}

// The first answer is an HTTP 500 page; the bar must not show it as done,
// and the retried transfer's bar climbs from there to 100.
void TestCloud::retriedRowProgressStartsAgain()
{
    FakeCloudService service;
    auto client = startClient(service, "downloads", "engineer", "secret");
    QVERIFY(client);
    const QString folder = newFolder("retried");
    std::unique_ptr<QSignalSpy> values;

    onRemoteList([&](FileInfoDlg *dlg) {
        child<QLineEdit>(dlg, "lineEdit_savePath")->setText(folder);
        tickRows(dlg, { 4 }); // failonce_one
        child<QPushButton>(dlg, "BtnOpen")->click();
        DownloadWidget *row = rowOf(downloadWindow(), "failonce_one.rvd");
        QVERIFY(row);
        values = std::make_unique<QSignalSpy>(row->findChild<QProgressBar *>(), &QProgressBar::valueChanged);
    });
    login(client.get(), "engineer", "secret");

    QTRY_VERIFY_WITH_TIMEOUT(remoteListRan() && !ender.codes.isEmpty(), kListTimeoutMs + kDownloadTimeoutMs);
    QCOMPARE(ender.codes, QList<int> { 10 });
    QVERIFY(values);
    QList<int> seen;
    for (const QList<QVariant> &call : qAsConst(*values))
        seen << call.at(0).toInt();
    QVERIFY(!seen.isEmpty());
    QCOMPARE(seen.last(), 100);
    for (int i = 1; i < seen.size(); ++i)
        QVERIFY2(seen.at(i) >= seen.at(i - 1), qPrintable(QString::number(i)));
    QCOMPARE(readAll(folder + "/failonce_one.rvd"), service.servedBytes("failonce_one.rvd", "205"));
}

// A recording's own header says how long it is: one shorter than that
// fails whether the service sends no length or one that is too short, and
// is never handed to Brantel; whole ones complete with or without a length.
void TestCloud::recordingShorterThanItsHeaderFails()
{
    FakeCloudService service;
    auto client = startClient(service, "downloads", "engineer", "secret");
    QVERIFY(client);
    const QString folder = newFolder("headerLength");

    downloadRows(client.get(), folder, { 8, 9, 10, 11 }); // rvdshort_one, rvdwhole_one, rvdlying_one, rvdsized_one

    QTRY_VERIFY_WITH_TIMEOUT(remoteListRan() && downloadWindow() && downloadWindow()->goOnButton()->isVisible(),
        kListTimeoutMs + kDownloadTimeoutMs);
    DownloadManagerDlg *window = downloadWindow();
    QCOMPARE(window->rowCount(), 2);
    QVERIFY(rowOf(window, "rvdshort_one.rvd")->hasFailed());
    QVERIFY(rowOf(window, "rvdlying_one.rvd")->hasFailed());
    QVERIFY(ender.codes.isEmpty());
    QCOMPARE(entries(folder), QStringList({ "rvdsized_one.rvd", "rvdwhole_one.rvd" }));
    QCOMPARE(readAll(folder + "/rvdwhole_one.rvd"), service.servedBytes("rvdwhole_one.rvd", "210"));
    QCOMPARE(readAll(folder + "/rvdsized_one.rvd"), service.servedBytes("rvdsized_one.rvd", "212"));

    window->goOnButton()->click();
    QCOMPARE(ender.codes, QList<int> { 10 });
    QCOMPARE(readAll(HandOffFile::path()),
        ("engineer\r\n\r\n" + folder + "\r\nrvdwhole_one.rvd\r\nrvdsized_one.rvd\r\n").toUtf8());
}

// Recordings of every sample width our writer writes arrive whole, with or
// without a length; a body that is no recording (an empty one, an error
// page served as a success, a small file cut short) is a failed attempt: it
// is retried, never saved under its name and never handed to Brantel, and
// an error page followed by the recording ends with the recording.
void TestCloud::downloadsAreWholeRecordingsOrFail()
{
    FakeCloudService service;
    auto client = startClient(service, "downloads", "engineer", "secret");
    QVERIFY(client);
    const QString folder = newFolder("recordingsOnly");

    // ok_one (32-bit words), w24_one, w16_one, empty_one, html_one, cutsmall_one, htmlonce_one
    downloadRows(client.get(), folder, { 0, 12, 13, 14, 15, 16, 17 });

    QTRY_VERIFY_WITH_TIMEOUT(remoteListRan() && downloadWindow() && downloadWindow()->goOnButton()->isVisible(),
        kListTimeoutMs + kDownloadTimeoutMs);
    DownloadManagerDlg *window = downloadWindow();
    QVERIFY(ender.codes.isEmpty());
    QCOMPARE(window->rowCount(), 3);
    for (const char *name : { "empty_one.rvd", "html_one.rvd", "cutsmall_one.rvd" }) {
        DownloadWidget *row = rowOf(window, name);
        QVERIFY2(row && row->hasFailed(), name);
    }
    QCOMPARE(entries(folder), QStringList({ "htmlonce_one.rvd", "ok_one.rvd", "w16_one.rvd", "w24_one.rvd" }));
    const QList<QPair<QString, QString>> arrived = { { "ok_one.rvd", "201" }, { "w24_one.rvd", "213" },
        { "w16_one.rvd", "214" }, { "htmlonce_one.rvd", "218" } };
    for (const auto &file : arrived)
        QVERIFY2(
            readAll(folder + '/' + file.first) == service.servedBytes(file.first, file.second), qPrintable(file.first));

    window->goOnButton()->click();
    QCOMPARE(ender.codes, QList<int> { 10 });
    QCOMPARE(readAll(HandOffFile::path()),
        ("engineer\r\n\r\n" + folder + "\r\nok_one.rvd\r\nw24_one.rvd\r\nw16_one.rvd\r\nhtmlonce_one.rvd\r\n")
            .toUtf8());
}

// A save folder that takes no file is said with the system's reason when
// DownLoad is pressed, and no transfer starts: the service is asked for no
// file until a folder that takes files is chosen.
void TestCloud::unwritableSaveFolderIsSaidBeforeAnyTransfer()
{
    const QString folder = newFolder("readonly");
    const bool asRoot = ::geteuid() == 0;
    MountedFolder readOnlyMount(folder, QStringLiteral("ro,size=64k"));
    if (asRoot && !readOnlyMount.isMounted())
        QSKIP("a tmpfs cannot be mounted here");
    std::unique_ptr<WriteProtectedFolder> protectedFolder;
    if (!asRoot)
        protectedFolder = std::make_unique<WriteProtectedFolder>(folder);
    const QString said = QStringLiteral("Cannot write files into the save folder %1: %2")
                             .arg(folder, systemReason(asRoot ? EROFS : EACCES));
    const QString writable = newFolder("writable");
    FakeCloudService service;
    auto client = startClient(service, "downloads", "engineer", "secret");
    QVERIFY(client);

    onRemoteList([&](FileInfoDlg *dlg) {
        child<QLineEdit>(dlg, "lineEdit_savePath")->setText(folder);
        tickRows(dlg, { 0, 1 });
        child<QPushButton>(dlg, "BtnOpen")->click();
        QCOMPARE(warnings.shown.size(), 1);
        QCOMPARE(warnings.shown.at(0).first, QStringLiteral("warning "));
        QCOMPARE(warnings.shown.at(0).second, said);
        QVERIFY(!downloadWindow()->isVisible());
        QVERIFY(ender.codes.isEmpty());
        QVERIFY(dlg->isVisible());
        // Control: a folder that takes files gets the same rows.
        child<QLineEdit>(dlg, "lineEdit_savePath")->setText(writable);
        child<QPushButton>(dlg, "BtnOpen")->click();
    });
    login(client.get(), "engineer", "secret");

    QTRY_VERIFY_WITH_TIMEOUT(remoteListRan() && !ender.codes.isEmpty(), kListTimeoutMs + kDownloadTimeoutMs);
    QCOMPARE(ender.codes, QList<int> { 10 });
    QCOMPARE(entries(writable), QStringList({ "ok_one.rvd", "ok_two.rvd" }));
    QVERIFY(entries(folder).isEmpty());
    const auto askedFor = [&service] {
        QStringList names = service.fileRequests();
        names.sort();
        return names;
    };
    QTRY_COMPARE_WITH_TIMEOUT(askedFor(), QStringList({ "ok_one.rvd", "ok_two.rvd" }), kDownloadTimeoutMs);
}

// A folder that fills up during a transfer: the row and the closing
// sentence name the system's reason, the row fails without trying the full
// folder again, and nothing is left in the folder, under the final name or
// any other.
void TestCloud::fullSaveFolderNamesTheReason()
{
    if (::geteuid() != 0)
        QSKIP("a small tmpfs needs root");
    const QString folder = newFolder("full");
    // One page: the folder check's byte fits, a recording does not.
    MountedFolder small(folder, QStringLiteral("size=4k"));
    if (!small.isMounted())
        QSKIP("a tmpfs cannot be mounted here");
    FakeCloudService service;
    auto client = startClient(service, "downloads", "engineer", "secret");
    QVERIFY(client);
    QVERIFY(service.servedBytes("ok_one.rvd", "201").size() > 4096);

    downloadRows(client.get(), folder, { 0 });
    QTRY_VERIFY_WITH_TIMEOUT(remoteListRan() && downloadWindow() && downloadWindow()->failureText()->isVisible(),
        kListTimeoutMs + kDownloadTimeoutMs);
    const QString reason = systemReason(ENOSPC);
    QVERIFY(warnings.shown.isEmpty());
    DownloadWidget *row = rowOf(downloadWindow(), "ok_one.rvd");
    QVERIFY(row && row->hasFailed());
    QCOMPARE(row->findChild<QProgressBar *>()->format(), QStringLiteral("Download failed: %1").arg(reason));
    const QString sentence = downloadWindow()->failureText()->text();
    QCOMPARE(sentence, QStringLiteral("Download failed: ok_one.rvd (%1). No file was downloaded.").arg(reason));
    QVERIFY(entries(folder).isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(service.fileRequests(), QStringList { "ok_one.rvd" }, kDownloadTimeoutMs);

    child<QPushButton>(downloadWindow(), "BtnCancel")->click();
    QCOMPARE(ender.codes, QList<int> { 1 });
}

// The disk fills while many rows transfer at full speed: a write then takes
// only part of its bytes and gives no reason of its own. Every failed row and
// the closing sentence must still say the system's reason, and no row reads
// a reply that its failure has closed.
void TestCloud::diskFillingDuringDownloadsNamesTheReason()
{
    SMALL_TMPFS_OR_RERUN("TestCloud");
    constexpr qint64 kDiskBytes = 100 * 1024;
    SmallTmpfs disk(kDiskBytes);
    QVERIFY2(disk.isMounted(), qPrintable(disk.error()));
    const QString folder = disk.path();
    FakeCloudService service;
    auto client = startClient(service, "fill", "engineer", "secret");
    QVERIFY(client);
    const QByteArray served = service.servedBytes("long24_01.rvd", "601");
    QVERIFY(served.size() > kDiskBytes / 2); // one fits at the most

    const QtMessages messages;
    onRemoteList([&](FileInfoDlg *dlg) { downloadEveryRow(dlg, folder); });
    login(client.get(), "engineer", "secret");
    QTRY_VERIFY_WITH_TIMEOUT(remoteListRan() && downloadWindow() && downloadWindow()->failureText()->isVisible(),
        kListTimeoutMs + kDownloadTimeoutMs);

    const QString reason = systemReason(ENOSPC);
    const QString rowSays = QStringLiteral("Download failed: %1").arg(reason);
    DownloadManagerDlg *window = downloadWindow();
    QVERIFY(window->rowCount() >= 19);
    for (int i = 0; i < window->rowCount(); ++i) {
        DownloadWidget *row = window->row(i);
        QVERIFY(row && row->hasFailed());
        const QProgressBar *bar = row->findChild<QProgressBar *>();
        QCOMPARE(bar->format(), rowSays);
        QCOMPARE(bar->toolTip(), rowSays);
    }
    // Whether one recording fitted depends on how the rows shared the disk.
    const bool oneArrived = !entries(folder).isEmpty();
    const QString offer = oneArrived ? QStringLiteral("Go on with the files downloaded, or cancel.")
                                     : QStringLiteral("No file was downloaded.");
    const QString sentence = window->failureText()->text();
    QVERIFY2(sentence.endsWith(QStringLiteral(" (%1). ").arg(reason) + offer), qPrintable(sentence));
    QCOMPARE(window->goOnButton()->isVisible(), oneArrived);
    QVERIFY2(!sentence.contains(QStringLiteral("Unknown error")), qPrintable(sentence));
    QVERIFY2(messages.containing(QStringLiteral("device not open")).isEmpty(),
        qPrintable(messages.containing(QStringLiteral("device not open")).join(QLatin1Char('\n'))));

    // What arrived is whole; nothing is left half written.
    for (const QString &name : entries(folder))
        QCOMPARE(
            readAll(folder + '/' + name), service.servedBytes(name, QString::number(600 + name.mid(7, 2).toInt())));
}
