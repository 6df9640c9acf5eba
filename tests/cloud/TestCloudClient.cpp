// The login window against the local stand-in of the cloud service.
#include "TestCloud.h"

#include "ClientTestSupport.h"
#include "CloudSettings.h"
#include "DataListScraper.h"
#include "DownloadManagerDlg.h"
#include "DownloadTransfer.h"
#include "DownloadWidget.h"
#include "FakeCloudService.h"
#include "FileInfoDlg.h"
#include "HandOffFile.h"
#include "LadingDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

using namespace ClientTestSupport;

std::unique_ptr<LadingDlg> TestCloud::startClient(FakeCloudService &service, const QString &scenario,
    const QString &user, const QString &password, const QString &loginCookie, int listRows)
{
    if (!service.start(scenario, user, password, loginCookie, listRows))
        return nullptr;
    // The file server is set to the loopback host and the service's own port, so download
    // addresses built from listed rows reach the same local service.
    CloudSettings::setServiceOrigin(service.origin());
    CloudSettings::setFileServerHost(QStringLiteral("127.0.0.1"));
    CloudSettings::setFileServerPort(service.port());
    auto client = std::make_unique<LadingDlg>();
    client->show();
    return client;
}

void TestCloud::login(LadingDlg *client, const QString &user, const QString &password)
{
    child<QLineEdit>(client, "lineEdit_name")->setText(user);
    child<QLineEdit>(client, "lineEdit_password")->setText(password);
    child<QPushButton>(client, "BtnLand")->click();
}

void TestCloud::downloadRows(LadingDlg *client, const QString &folder, const QList<int> &rows)
{
    // The action is armed before the login click, because the list is modal. Once the list opens,
    // only the polling timer can act on it.
    onRemoteList([folder, rows](FileInfoDlg *dlg) {
        child<QLineEdit>(dlg, "lineEdit_savePath")->setText(folder);
        tickRows(dlg, rows);
        child<QPushButton>(dlg, "BtnOpen")->click();
    });
    login(client, "engineer", "secret");
}

void TestCloud::onRemoteList(std::function<void(FileInfoDlg *)> action)
{
    // Any earlier watcher is deleted first, so only the latest action stays armed.
    delete listWatcher;
    listWatcher = new QTimer(this);
    listWatcher->setInterval(20);
    connect(listWatcher, &QTimer::timeout, this, [this, action] {
        // Polls every 20 ms over all top-level widgets for a visible file list. The first one
        // found stops the timer, so the action runs at most once per arming.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *dlg = qobject_cast<FileInfoDlg *>(w);
            if (!dlg || !dlg->isVisible())
                continue;
            listWatcher->stop();
            remoteListShown = true;
            action(dlg);
            // A failed check must not leave the test inside the modal list.
            if (dlg->isVisible() && QTest::currentTestFailed())
                dlg->reject();
            return;
        }
    });
    listWatcher->start();
}

QString TestCloud::newFolder(const QString &name) const
{
    const QString path = home.path() + QLatin1Char('/') + name;
    // Removing the folder first makes each run start empty, even if an earlier test in the same
    // home used this name.
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}

void TestCloud::loginAnswer_data()
{
    QTest::addColumn<QString>("typedPassword");
    QTest::addColumn<QString>("loginCookie");
    QTest::addColumn<bool>("loggedIn");
    // With the right password, the service started with a 4-character login cookie is expected to
    // refuse the login, and one with 5 characters to accept it. The wrong-case password is refused
    // with no cookie at all.
    QTest::newRow("wrong password") << "Secret"
                                    << "" << false;
    QTest::newRow("login cookie of 4 characters") << "secret"
                                                  << "abcd" << false;
    QTest::newRow("login cookie of 5 characters") << "secret"
                                                  << "abcde" << true;
}

void TestCloud::loginAnswer()
{
    QFETCH(QString, typedPassword);
    QFETCH(QString, loginCookie);
    QFETCH(bool, loggedIn);
    FakeCloudService service;
    auto client = startClient(service, "normal", "engineer", "secret", loginCookie);
    QVERIFY(client);
    onRemoteList([](FileInfoDlg *dlg) { dlg->reject(); });

    login(client.get(), "engineer", typedPassword);
    QLabel *status = child<QLabel>(client.get(), "stipLab");
    QPushButton *button = child<QPushButton>(client.get(), "BtnLand");
    // Right after the click, before any answer arrives, the window says it is connecting and
    // disables the button. A later answer either opens the list or enables the button again, and
    // that is what the timed wait watches for.
    QCOMPARE(status->text(), QStringLiteral("Connecting to the server"));
    QVERIFY(!button->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(remoteListRan() || button->isEnabled(), kListTimeoutMs);
    QCOMPARE(remoteListRan(), loggedIn);
    if (!loggedIn) {
        // A refused login shows this message and leaves the process running: no exit code is
        // recorded.
        QCOMPARE(status->text(), QStringLiteral("Identity or PassWord Error, please login again "));
        QVERIFY(ender.codes.isEmpty());
    }
}

void TestCloud::staleLoginCookieDoesNotPass()
{
    // The first attempt logs in but the list fails; the second, with a wrong
    // password, must not ride on the first attempt's cookie.
    FakeCloudService service;
    // In the "nolink" scenario the login passes, but the list page has no next link, and the
    // client reports that as a communication error.
    auto client = startClient(service, "nolink", "engineer", "secret");
    QVERIFY(client);
    QLabel *status = child<QLabel>(client.get(), "stipLab");
    login(client.get(), "engineer", "secret");
    QTRY_COMPARE_WITH_TIMEOUT(status->text(), kCommunicationError, kListTimeoutMs);
    login(client.get(), "engineer", "wrong");
    QTRY_COMPARE_WITH_TIMEOUT(
        status->text(), QStringLiteral("Identity or PassWord Error, please login again "), kListTimeoutMs);
}

void TestCloud::passwordWithFormCharactersLogsIn()
{
    // Both the password and the user name hold characters that carry meaning in a form body (&, =,
    // +, %, blank), so the login passes only if they are encoded as sent.
    const QString password = QStringLiteral("p&w=+%2B x");
    FakeCloudService service;
    auto client = startClient(service, "normal", "eng&=1", password);
    QVERIFY(client);
    onRemoteList([](FileInfoDlg *dlg) { dlg->reject(); });

    // Blanks typed around the fields are neither sent nor stored.
    login(client.get(), " eng&=1 ", "  " + password + " ");
    QTRY_VERIFY_WITH_TIMEOUT(remoteListRan() && !ender.codes.isEmpty(), kListTimeoutMs);
    // Rejecting the list ends the client with exit code 1, after the normal scenario listed five
    // records.
    QCOMPARE(ender.codes, QList<int> { 1 });
    QCOMPARE(client->recordList().size(), 5);
    // The hand-off file keeps the trimmed name followed by two empty CRLF lines. The keyring keeps
    // the password with its inner blank but without the blanks typed around it.
    QCOMPARE(readAll(HandOffFile::path()), QByteArray("eng&=1\r\n\r\n\r\n"));
    QCOMPARE(keyring.passwords.value("eng&=1"), password);
}

void TestCloud::rememberedPasswordComesFromTheKeyring()
{
    {
        QFile file(HandOffFile::path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file is written by hand so that the login window built next takes its first line as
        // the user name. The other two lines play no part in the checks.
        file.write("engineer\r\nleft by someone\r\n/data\r\n");
    }
    keyring.passwords.insert("engineer", "from keyring");
    // The password field is filled from the keyring when the window is built, keyed by that name.
    // With the keyring emptied, the field stays empty.
    LadingDlg client;
    QCOMPARE(child<QLineEdit>(&client, "lineEdit_name")->text(), QStringLiteral("engineer"));
    QCOMPARE(child<QLineEdit>(&client, "lineEdit_password")->text(), QStringLiteral("from keyring"));

    keyring.passwords.clear();
    LadingDlg forgotten;
    QVERIFY(child<QLineEdit>(&forgotten, "lineEdit_password")->text().isEmpty());
}

void TestCloud::hostileFileNamesAreRefused()
{
    FakeCloudService service;
    auto client = startClient(service, "hostile", "engineer", "secret");
    QVERIFY(client);
    // The download folder sits one level below a folder of its own, so a name stepping up with
    // "../" would show up as an extra entry in the parent.
    const QString parent = newFolder("hostile");
    const QString folder = parent + "/dl";
    QVERIFY(QDir().mkpath(folder));

    onRemoteList([&](FileInfoDlg *dlg) {
        QCOMPARE(fileColumn(dlg), QStringList({ "fine.rvd" }));
        // The user is told the list is not all there, and why.
        QLabel *leftOut = child<QLabel>(dlg, "leftOutLabel");
        QVERIFY(leftOut && leftOut->isVisible());
        QCOMPARE(leftOut->text(),
            QStringLiteral("4 recordings are left out of the list: their file names cannot be saved safely."));
        downloadEveryRow(dlg, folder);
    });
    login(client.get(), "engineer", "secret");
    QTRY_VERIFY_WITH_TIMEOUT(!ender.codes.isEmpty(), kListTimeoutMs + kDownloadTimeoutMs);
    // The client ends with exit code 10 here, after downloading the one listed file.
    QCOMPARE(ender.codes, QList<int> { 10 });
    QCOMPARE(entries(parent), QStringList({ "dl" }));
    QCOMPARE(entries(folder), QStringList({ "fine.rvd" }));

    // A transfer handed such a name directly writes nothing anywhere.
    QNetworkAccessManager manager;
    // A real address on the service, so each transfer gets a normal answer and any refusal comes
    // from the name alone.
    const QUrl url = DataListScraper::downloadUrl("fine.rvd", "g/h5", "305", "127.0.0.1", service.port());
    for (const char *name : { "../x.rvd", "a/b.rvd", "bad\r\nname.rvd" }) {
        // Each transfer must emit failed exactly once. The checks after the loop show that neither
        // folder gained an entry.
        DownloadTransfer transfer(manager.get(QNetworkRequest(url)), QString::fromUtf8(name), folder);
        QSignalSpy failed(&transfer, &DownloadTransfer::failed);
        QTRY_COMPARE(failed.count(), 1);
    }
    QCOMPARE(entries(parent), QStringList({ "dl" }));
    QCOMPARE(entries(folder), QStringList({ "fine.rvd" }));
}

void TestCloud::brokenServiceGivesCommunicationError_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::newRow("pages never end") << "endless";
    QTest::newRow("next page is the same page") << "repeat";
    QTest::newRow("next page on another host") << "offsite";
    QTest::newRow("list page without a next link") << "nolink";
    QTest::newRow("login page without a token") << "notoken";
}

void TestCloud::brokenServiceGivesCommunicationError()
{
    QFETCH(QString, scenario);
    FakeCloudService service;
    auto client = startClient(service, scenario, "engineer", "secret");
    QVERIFY(client);
    onRemoteList([](FileInfoDlg *dlg) { dlg->reject(); });

    login(client.get(), "engineer", "secret");
    QLabel *status = child<QLabel>(client.get(), "stipLab");
    QTRY_COMPARE_WITH_TIMEOUT(status->text(), kCommunicationError, 120000);
    // After a communication error the login button can be used again, no list was shown and the
    // process was not ended.
    QVERIFY(child<QPushButton>(client.get(), "BtnLand")->isEnabled());
    QVERIFY(!remoteListRan());
    QVERIFY(ender.codes.isEmpty());
}
