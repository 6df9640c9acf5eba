// The remote list and the downloads end to end against the local stand-in
// of the cloud service.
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
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include <sys/resource.h>

using namespace ClientTestSupport;

namespace {
// Lowers the soft limit of open files for one test and restores it after.
class OpenFileLimit
{
public:
    explicit OpenFileLimit(rlim_t lowered)
    {
        valid = getrlimit(RLIMIT_NOFILE, &saved) == 0;
        rlimit limit = saved;
        limit.rlim_cur = qMin(lowered, saved.rlim_cur);
        valid = valid && setrlimit(RLIMIT_NOFILE, &limit) == 0;
    }
    ~OpenFileLimit() { setrlimit(RLIMIT_NOFILE, &saved); }
    bool isValid() const { return valid; }

private:
    rlimit saved {};
    bool valid = false;
};

int openFileCount()
{
    return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size();
}

// `count` rows of the remote list, the row's number before each name and
// the project number from `project` (with %1 for row % 3, or none).
QList<RemoteFileRecord> listedRecords(int count, const QString &name, const QString &project, const QString &maximum)
{
    QList<RemoteFileRecord> records;
    for (int i = 0; i < count; ++i) {
        RemoteFileRecord record;
        record.fileName = QStringLiteral("%1%2").arg(i).arg(name);
        record.project = project.contains(QLatin1String("%1")) ? project.arg(i % 3) : project;
        record.date = QStringLiteral("2023-06-15 08:00");
        record.maximum1 = maximum;
        record.maximum2 = maximum;
        record.size = QStringLiteral("10240KB");
        records.append(record);
    }
    return records;
}
} // namespace

void TestCloud::endToEndListFilterDownload()
{
    FakeCloudService service;
    auto client = startClient(service, "normal", "engineer", "secret");
    QVERIFY(client);
    const QString folder = newFolder("endToEnd");
    chooser.answer = folder;

    int rowsAtStart = -1;
    onRemoteList([&](FileInfoDlg *dlg) {
        QTableWidget *table = child<QTableWidget>(dlg, "tableWidget");
        // Three pages, in page order, as the service wrote them.
        QCOMPARE(fileColumn(dlg), QStringList({ "alpha.rvd", "beta.rvd", "gamma #1.rvd", "delta.rvd", "epsilon.rvd" }));
        const QStringList firstRow
            = { cell(dlg, 0, 2), cell(dlg, 0, 3), cell(dlg, 0, 4), cell(dlg, 0, 5), cell(dlg, 0, 6) };
        QCOMPARE(firstRow, QStringList({ "Quarry North", "2023-05-01", "10.5, 20 ,3,x", "1,2,3,y", "12KB" }));
        QCOMPARE(cell(dlg, 1, 5), QStringLiteral("4, 5,6,z"));
        QCOMPARE(table->horizontalHeaderItem(4)->text(), QStringLiteral("Maximum 1(mm/s)"));
        QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("File"));

        QLabel *leftOut = child<QLabel>(dlg, "leftOutLabel");
        QVERIFY(leftOut && !leftOut->isVisible());
        QComboBox *projects = child<QComboBox>(dlg, "comboBox");
        QCOMPARE(projects->count(), 3);
        QCOMPARE(projects->itemText(0), QStringLiteral("All Project"));
        QCOMPARE(QSet<QString>({ projects->itemText(1), projects->itemText(2) }),
            QSet<QString>({ "Quarry North", "Tunnel 7" }));

        // Units: converted from the received texts, and back without loss.
        QComboBox *unit = child<QComboBox>(dlg, "comboBox_2");
        unit->setCurrentIndex(1);
        QCOMPARE(cell(dlg, 1, 4), QStringLiteral("0.750,0.000,0.000, "));
        QCOMPARE(table->horizontalHeaderItem(5)->text(), QStringLiteral("Maximum 2(cm/s)"));
        unit->setCurrentIndex(0);
        QCOMPARE(cell(dlg, 1, 4), QStringLiteral("7.5"));

        // Filters: one project within dates; then dates alone, where a date
        // with a time of day never passes.
        QDateTimeEdit *from = child<QDateTimeEdit>(dlg, "dateTimeEdit");
        QDateTimeEdit *to = child<QDateTimeEdit>(dlg, "dateTimeEdit_2");
        QPushButton *filterButton = child<QPushButton>(dlg, "BtnFilter");
        projects->setCurrentText(QStringLiteral("Quarry North"));
        from->setDate(QDate(2023, 5, 1));
        to->setDate(QDate(2023, 6, 30));
        filterButton->click();
        QCOMPARE(fileColumn(dlg), QStringList({ "alpha.rvd", "gamma #1.rvd" }));
        projects->setCurrentIndex(0);
        from->setDate(QDate(2023, 6, 1));
        filterButton->click();
        QCOMPARE(fileColumn(dlg), QStringList({ "gamma #1.rvd" }));
        from->setDate(QDate(2000, 1, 1));
        to->setDate(QDate(2000, 1, 1));
        filterButton->click();
        QCOMPARE(table->rowCount(), 5);

        // Tick all through the header box, then untick one by its box.
        dlg->headerCheckBox()->click();
        QVERIFY(dlg->isRowTicked(4));
        clickTickBox(dlg, 3);
        QVERIFY(!dlg->isRowTicked(3));
        QVERIFY(dlg->isRowTicked(2));
        child<QPushButton>(dlg, "BtnSavePath")->click();
        QCOMPARE(child<QLineEdit>(dlg, "lineEdit_savePath")->text(), folder);
        child<QPushButton>(dlg, "BtnOpen")->click();
        rowsAtStart = downloadWindow()->rowCount();
    });
    login(client.get(), "engineer", "secret");

    QTRY_VERIFY_WITH_TIMEOUT(!ender.codes.isEmpty(), kListTimeoutMs + kDownloadTimeoutMs);
    QVERIFY(remoteListRan());
    QCOMPARE(rowsAtStart, 4);
    QCOMPARE(ender.codes, QList<int> { 10 });
    const QStringList fetched = { "alpha.rvd", "beta.rvd", "epsilon.rvd", "gamma #1.rvd" };
    const QStringList fileIds = { "101", "102", "105", "103" };
    QCOMPARE(entries(folder), fetched);
    for (int i = 0; i < fetched.size(); ++i)
        QVERIFY2(
            readAll(folder + '/' + fetched[i]) == service.servedBytes(fetched[i], fileIds[i]), qPrintable(fetched[i]));
    QCOMPARE(readAll(HandOffFile::path()),
        ("engineer\r\n\r\n" + folder
            + "\r\nalpha.rvd\r\nbeta.rvd\r\ngamma #1.rvd\r\n"
              "epsilon.rvd\r\n")
            .toUtf8());
}

void TestCloud::everyTickedFileAlreadyPresentEndsAtOnce()
{
    FakeCloudService service;
    auto client = startClient(service, "normal", "engineer", "secret");
    QVERIFY(client);
    const QString folder = newFolder("present");
    for (const char *name : { "alpha.rvd", "beta.rvd" }) {
        QFile file(folder + '/' + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("local");
    }

    onRemoteList([&](FileInfoDlg *dlg) {
        child<QLineEdit>(dlg, "lineEdit_savePath")->setText(folder);
        tickRows(dlg, { 0, 1 });
        child<QPushButton>(dlg, "BtnOpen")->click();
        QCOMPARE(ender.codes, QList<int> { 10 });
        QVERIFY(!downloadWindow()->isVisible());
        dlg->accept(); // the real program has ended by now
    });
    login(client.get(), "engineer", "secret");

    QTRY_VERIFY_WITH_TIMEOUT(remoteListRan() && !ender.codes.isEmpty(), kListTimeoutMs);
    QCOMPARE(ender.codes, QList<int> { 10 });
    QCOMPARE(readAll(folder + "/alpha.rvd"), QByteArray("local"));
    QCOMPARE(readAll(HandOffFile::path()), ("engineer\r\n\r\n" + folder + "\r\nalpha.rvd\r\nbeta.rvd\r\n").toUtf8());
}

void TestCloud::missingFolderWarnsAndChooserCancelEmptiesIt()
{
    FakeCloudService service;
    auto client = startClient(service, "normal", "engineer", "secret");
    QVERIFY(client);
    const QString folder = newFolder("chosen");

    onRemoteList([&](FileInfoDlg *dlg) {
        QLineEdit *path = child<QLineEdit>(dlg, "lineEdit_savePath");
        QPushButton *open = child<QPushButton>(dlg, "BtnOpen");
        tickRows(dlg, { 0 });
        path->setText(folder + "/not-there");
        open->click();
        QCOMPARE(warnings.shown.size(), 1);
        QCOMPARE(warnings.shown.at(0).first, QStringLiteral("warning "));
        QCOMPARE(warnings.shown.at(0).second, QStringLiteral("Please Select SavePath"));

        chooser.answer.clear(); // the user cancels the folder chooser
        child<QPushButton>(dlg, "BtnSavePath")->click();
        QCOMPARE(chooser.lastTitle, QStringLiteral("Open Directory"));
        QVERIFY(path->text().isEmpty());
        open->click();
        QCOMPARE(warnings.shown.size(), 2);

        // A real folder with nothing ticked does nothing at all.
        path->setText(folder);
        dlg->setRowTicked(0, false);
        open->click();
        QCOMPARE(warnings.shown.size(), 2);
        QVERIFY(dlg->isVisible());
        QVERIFY(ender.codes.isEmpty());
        dlg->reject();
    });
    login(client.get(), "engineer", "secret");

    QTRY_VERIFY_WITH_TIMEOUT(remoteListRan() && !ender.codes.isEmpty(), kListTimeoutMs);
    QCOMPARE(ender.codes, QList<int> { 1 }); // list closed without a download
    QCOMPARE(readAll(HandOffFile::path()), QByteArray("engineer\r\n\r\n\r\n"));
    QVERIFY(entries(folder).isEmpty());
}

void TestCloud::cancelRemovesOnlyThisRunsPartialFiles()
{
    FakeCloudService service;
    auto client = startClient(service, "downloads", "engineer", "secret");
    QVERIFY(client);
    const QString folder = newFolder("cancel");
    QFile keep(folder + "/keep.txt");
    QVERIFY(keep.open(QIODevice::WriteOnly));
    keep.close();

    downloadRows(client.get(), folder, { 0, 2, 3 }); // ok_one, slow_one, slow_two

    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(folder + "/ok_one.rvd"), kListTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(
        QFileInfo(folder + "/slow_one.rvd.part").size() > 0 && QFileInfo(folder + "/slow_two.rvd.part").size() > 0,
        kDownloadTimeoutMs);
    DownloadManagerDlg *window = downloadWindow();
    QCOMPARE(window->rowCount(), 2);
    QVERIFY(ender.codes.isEmpty());
    // The rows show how far their transfers have come.
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(window, "slow_one.rvd")->progressValue() > 0, kDownloadTimeoutMs);
    QVERIFY(rowOf(window, "slow_one.rvd")->progressValue() < 100);

    child<QPushButton>(window, "BtnCancel")->click();
    QCOMPARE(ender.codes, QList<int> { 1 });
    QVERIFY(!window->isVisible());
    QCOMPARE(entries(folder), QStringList({ "keep.txt", "ok_one.rvd" }));
}

void TestCloud::failingTruncatedAndUnsizedDownloads()
{
    FakeCloudService service;
    auto client = startClient(service, "downloads", "engineer", "secret");
    QVERIFY(client);
    const QString folder = newFolder("failing");

    downloadRows(client.get(), folder, { 4, 5, 6, 7 }); // failonce, truncated, missing, nolength

    QTRY_VERIFY_WITH_TIMEOUT(remoteListRan() && downloadWindow()->rowCount() == 2, kListTimeoutMs + kDownloadTimeoutMs);
    DownloadManagerDlg *window = downloadWindow();
    DownloadWidget *truncated = rowOf(window, "truncated_one.rvd");
    DownloadWidget *missing = rowOf(window, "missing_one.rvd");
    QVERIFY(truncated && missing);
    QTRY_VERIFY_WITH_TIMEOUT(truncated->hasFailed() && missing->hasFailed(), kDownloadTimeoutMs);

    // A failed row never lets the client report success.
    QVERIFY(ender.codes.isEmpty());
    QCOMPARE(entries(folder), QStringList({ "failonce_one.rvd", "nolength_one.rvd" }));
    QCOMPARE(readAll(folder + "/failonce_one.rvd"), service.servedBytes("failonce_one.rvd", "205"));
    QCOMPARE(readAll(folder + "/nolength_one.rvd"), service.servedBytes("nolength_one.rvd", "208"));

    child<QPushButton>(window, "BtnCancel")->click();
    QCOMPARE(ender.codes, QList<int> { 1 });
    QCOMPARE(entries(folder), QStringList({ "failonce_one.rvd", "nolength_one.rvd" }));
}

// Esc and the window manager's close request leave the download window and
// its transfers as they are; only Cancel ends them.
void TestCloud::escAndCloseRequestDoNotEndTheDownloads()
{
    FakeCloudService service;
    auto client = startClient(service, "downloads", "engineer", "secret");
    QVERIFY(client);
    const QString folder = newFolder("escape");

    downloadRows(client.get(), folder, { 2 }); // slow_one
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(folder + "/slow_one.rvd.part").size() > 0, kListTimeoutMs);
    DownloadManagerDlg *window = downloadWindow();
    QVERIFY(window->isVisible());
    QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);

    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(window->isVisible());
    QVERIFY(!window->close());
    QVERIFY(window->isVisible());
    QCoreApplication::processEvents();
    QCOMPARE(window->rowCount(), 1);
    QVERIFY(ender.codes.isEmpty());
    QCOMPARE(lastWindowClosed.count(), 0);
    // The transfer goes on.
    const qint64 sizeBefore = QFileInfo(folder + "/slow_one.rvd.part").size();
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(folder + "/slow_one.rvd.part").size() > sizeBefore, kDownloadTimeoutMs);

    child<QPushButton>(window, "BtnCancel")->click();
    QCOMPARE(ender.codes, QList<int> { 1 });
    QVERIFY(entries(folder).isEmpty());
}

// At the list's default size every column ends inside the table, the last
// one whole, however long the names and maxima; short texts are not cut.
void TestCloud::remoteListColumnsFitTheDefaultSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("maximum");
    QTest::addColumn<bool>("nameWhole");
    QTest::newRow("short texts") << "alpha.rvd"
                                 << "10.5, 20 ,3,x" << true;
    QTest::newRow("long names and maxima") << "2021-01-01_site-00_point-0_blast-000000 north face.rvd"
                                           << "10.125, 10.500, 10.000, 20Hz" << false;
}

void TestCloud::remoteListColumnsFitTheDefaultSize()
{
    QFETCH(QString, name);
    QFETCH(QString, maximum);
    QFETCH(bool, nameWhole);
    QList<RemoteFileRecord> records = listedRecords(40, name, QStringLiteral("Quarry %1 North Face"), maximum);
    DownloadManagerDlg downloads;
    QNetworkAccessManager manager;
    FileInfoDlg dlg(&records, &downloads, &manager, QString());
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QTableWidget *table = child<QTableWidget>(&dlg, "tableWidget");
    QHeaderView *header = table->horizontalHeader();
    // Until the columns become the user's to resize, they follow their texts.
    QTRY_COMPARE(header->sectionResizeMode(1), QHeaderView::Interactive);
    QCoreApplication::processEvents();

    const int last = header->count() - 1;
    QVERIFY2(header->sectionViewportPosition(last) + header->sectionSize(last) <= table->viewport()->width(),
        qPrintable(QStringLiteral("%1 + %2 > %3")
                       .arg(header->sectionViewportPosition(last))
                       .arg(header->sectionSize(last))
                       .arg(table->viewport()->width())));
    QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
    const QString longestName = records.last().fileName;
    QCOMPARE(header->sectionSize(1) >= table->fontMetrics().horizontalAdvance(longestName), nameWhole);
    QCOMPARE(table->item(39, 1)->toolTip(), longestName);
}

// On a 600-pixel screen (the test platform's is that tall) the remote list
// keeps within the screen and its last row can be scrolled into view.
void TestCloud::remoteListFitsANetbookScreen()
{
    QList<RemoteFileRecord> records
        = listedRecords(60, QStringLiteral(".rvd"), QStringLiteral("Quarry"), QStringLiteral("1.0"));
    DownloadManagerDlg downloads;
    QNetworkAccessManager manager;
    FileInfoDlg dlg(&records, &downloads, &manager, QString());
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QCoreApplication::processEvents();
    const QRect screen = dlg.screen()->availableGeometry();
    QCOMPARE(screen.height(), 600);
    QVERIFY2(screen.contains(dlg.frameGeometry()),
        qPrintable(QStringLiteral("%1 x %2 at %3, %4")
                       .arg(dlg.frameGeometry().width())
                       .arg(dlg.frameGeometry().height())
                       .arg(dlg.frameGeometry().left())
                       .arg(dlg.frameGeometry().top())));
    QTableWidget *table = child<QTableWidget>(&dlg, "tableWidget");
    table->scrollToBottom();
    QCoreApplication::processEvents();
    const QRect lastRow = table->visualRect(table->model()->index(records.size() - 1, 1));
    QVERIFY(table->viewport()->rect().contains(lastRow));
    for (QPushButton *button : dlg.findChildren<QPushButton *>()) {
        if (button->isVisibleTo(&dlg))
            QVERIFY2(dlg.rect().contains(QRect(button->mapTo(&dlg, QPoint(0, 0)), button->size())),
                qPrintable(button->text()));
    }
}

// Names are times of day: recordings of one name in two projects, or in one
// project on two days, all arrive, each under a name of its own that says
// which it is and that the hand-off lists once; a name nobody shares stays.
// A right-to-left override in a name would turn the rest of its line round
// ("RLO\u202eX_5_20240801.rvd" reading as "RLOdvr.10804202_5_X"): the list,
// the download row and the failure sentence show it escaped, as Brantel
// does, while the file is saved and handed over under its own name. A name
// in a right-to-left script is shown as it is.
void TestCloud::directionControlsInNamesAreShownEscaped()
{
    const QString overridden = QStringLiteral("RLO") + QChar(0x202e) + QStringLiteral("X_5_20240801.rvd");
    const QString shownOverridden = QStringLiteral("RLO\\u202eX_5_20240801.rvd");
    const QString hebrew = QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd_5.rvd");
    FakeCloudService service;
    auto client = startClient(service, "directions", "engineer", "secret");
    QVERIFY(client);
    const QString folder = newFolder("directions");

    QStringList listed;
    QString listTip;
    QString rowTip;
    onRemoteList([&](FileInfoDlg *dlg) {
        listed = fileColumn(dlg);
        listTip = child<QTableWidget>(dlg, "tableWidget")->item(0, 1)->toolTip();
        downloadEveryRow(dlg, folder);
        const DownloadWidget *row = rowOf(downloadWindow(), overridden);
        const QLabel *name = row ? row->findChild<QLabel *>() : nullptr;
        rowTip = name ? name->toolTip() : QStringLiteral("<no row>");
    });
    login(client.get(), "engineer", "secret");
    QTRY_VERIFY_WITH_TIMEOUT(!ender.codes.isEmpty(), kListTimeoutMs + kDownloadTimeoutMs);
    QCOMPARE(listed, (QStringList { shownOverridden, hebrew }));
    QCOMPARE(listTip, shownOverridden);
    QCOMPARE(rowTip, shownOverridden);

    QCOMPARE(ender.codes, QList<int> { 10 });
    QCOMPARE(entries(folder), (QStringList { overridden, hebrew }));
    QCOMPARE(readAll(folder + '/' + overridden), service.servedBytes(overridden, "501"));
    QCOMPARE(readAll(HandOffFile::path()),
        ("engineer\r\n\r\n" + folder + "\r\n" + overridden + "\r\n" + hebrew + "\r\n").toUtf8());

    DownloadManagerDlg window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A short name, which the sentence shows whole.
    window.offerDownloadedFiles({ QStringLiteral("RLO") + QChar(0x202e) + QStringLiteral("X.rvd") },
        { DownloadFailure::notWritten(QStringLiteral("No space left on device")) });
    QCOMPARE(window.failureText()->text(),
        QStringLiteral(
            "Download failed: RLO\\u202eX.rvd (No space left on device). Go on with the files downloaded, or "
            "cancel."));
}

// Two recordings whose names differ only by a character of no width are
// told apart wherever a name is shown; a project's text is shown the same
// way, while the project filter still picks the service's text.
void TestCloud::invisibleCharactersInNamesAreShownEscaped()
{
    const QStringList names = { QString::fromUtf8("zw\u200b_1_20240807.rvd"), QStringLiteral("zw_1_20240807.rvd"),
        QString::fromUtf8("zw\u2060\ufeff\u00ad_2_20240807.rvd"),
        QString::fromUtf8("\u0915\u094d\u200d\u0937_3_20240807.rvd") };
    const QStringList shownNames = { QStringLiteral("zw\\u200b_1_20240807.rvd"), QStringLiteral("zw_1_20240807.rvd"),
        QStringLiteral("zw\\u2060\\ufeff\\xad_2_20240807.rvd"), names.at(3) };
    const QString overriddenProject = QStringLiteral("\\u202eProjRLO");
    const QString backslashProject = QStringLiteral("Site\\\\B");
    FakeCloudService service;
    auto client = startClient(service, "invisibles", "engineer", "secret");
    QVERIFY(client);
    const QString folder = newFolder("invisibles");

    QStringList listed;
    QStringList projectColumn;
    QSet<QString> projectChoices;
    QList<QStringList> filtered;
    QStringList rowTips;
    onRemoteList([&](FileInfoDlg *dlg) {
        listed = fileColumn(dlg);
        for (int row = 0; row < names.size(); ++row)
            projectColumn.append(cell(dlg, row, 2));
        QComboBox *projects = child<QComboBox>(dlg, "comboBox");
        for (int i = 1; i < projects->count(); ++i)
            projectChoices.insert(projects->itemText(i));
        // Each project chosen by the text the box shows.
        for (const QString &project : { overriddenProject, backslashProject, QStringLiteral("All Project") }) {
            projects->setCurrentText(project);
            child<QPushButton>(dlg, "BtnFilter")->click();
            filtered.append(fileColumn(dlg));
        }
        downloadEveryRow(dlg, folder);
        for (const QString &name : names) {
            const DownloadWidget *row = rowOf(downloadWindow(), name);
            const QLabel *label = row ? row->findChild<QLabel *>() : nullptr;
            rowTips.append(label ? label->toolTip() : QStringLiteral("<no row>"));
        }
    });
    login(client.get(), "engineer", "secret");
    QTRY_VERIFY_WITH_TIMEOUT(!ender.codes.isEmpty(), kListTimeoutMs + kDownloadTimeoutMs);
    QCOMPARE(listed, shownNames);
    QCOMPARE(projectColumn, (QStringList { overriddenProject, backslashProject, overriddenProject, backslashProject }));
    QCOMPARE(projectChoices, (QSet<QString> { overriddenProject, backslashProject }));
    QCOMPARE(filtered,
        (QList<QStringList> {
            { shownNames.at(0), shownNames.at(2) }, { shownNames.at(1), shownNames.at(3) }, shownNames }));
    QCOMPARE(rowTips, shownNames);

    // The files keep the service's names.
    QCOMPARE(ender.codes, QList<int> { 10 });
    QStringList sortedNames = names;
    sortedNames.sort();
    QCOMPARE(entries(folder), sortedNames);
    QCOMPARE(readAll(folder + '/' + names.at(0)), service.servedBytes(names.at(0), "701"));

    // The closing sentence names both look-alikes apart (short names, which
    // it shows whole).
    DownloadManagerDlg window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const DownloadFailure full = DownloadFailure::notWritten(QStringLiteral("No space left on device"));
    window.offerDownloadedFiles({ QString::fromUtf8("zw\u200b_1.rvd"), QStringLiteral("zw_1.rvd") }, { full, full });
    const QString sentence = window.failureText()->text();
    QVERIFY2(sentence.contains(QStringLiteral("zw\\u200b_1.rvd")) && sentence.contains(QStringLiteral(" zw_1.rvd")),
        qPrintable(sentence));
    QVERIFY2(!sentence.contains(QChar(0x200b)), qPrintable(sentence));
}

void TestCloud::recordingsOfOneNameAreAllFetched()
{
    FakeCloudService service;
    auto client = startClient(service, "twins", "engineer", "secret");
    QVERIFY(client);
    const QString folder = newFolder("twins");

    onRemoteList([&](FileInfoDlg *dlg) { downloadEveryRow(dlg, folder); });
    login(client.get(), "engineer", "secret");
    QTRY_VERIFY_WITH_TIMEOUT(!ender.codes.isEmpty(), kListTimeoutMs + kDownloadTimeoutMs);
    QCOMPARE(ender.codes, QList<int> { 10 });

    const QList<QPair<QString, QString>> saved = { { "093015 (Quarry North).rvd", "401" }, { "101500.rvd", "402" },
        { "093015 (Tunnel 7 2023-05-02).rvd", "403" }, { "093015 (Tunnel 7 2023-05-09).rvd", "404" } };
    QCOMPARE(entries(folder).size(), saved.size());
    QByteArray handedOver = "engineer\r\n\r\n" + folder.toUtf8() + "\r\n";
    for (const auto &file : saved) {
        const QString listed = file.second == "402" ? "101500.rvd" : "093015.rvd";
        QVERIFY2(
            readAll(folder + '/' + file.first) == service.servedBytes(listed, file.second), qPrintable(file.first));
        handedOver += file.first.toUtf8() + "\r\n";
    }
    QCOMPARE(readAll(HandOffFile::path()), handedOver);
}

// Thousands of ticked rows start a few at a time, each opening its file
// when it starts: under an open-file limit far below their number, every
// one arrives.
void TestCloud::thousandsOfDownloadsUnderALowOpenFileLimit()
{
    constexpr int kRows = 1500;
    FakeCloudService service;
    auto client = startClient(service, "large", "engineer", "secret", QString(), kRows);
    QVERIFY(client);
    const QString folder = newFolder("thousands");
    // Room for what the program holds open already and a few dozen more.
    OpenFileLimit limit(rlim_t(openFileCount() + 64));
    QVERIFY(limit.isValid());

    int rowsAtStart = -1;
    QString waitingAtStart;
    onRemoteList([&](FileInfoDlg *dlg) {
        downloadEveryRow(dlg, folder);
        rowsAtStart = downloadWindow()->rowCount();
        QLabel *waiting = child<QLabel>(downloadWindow(), "waitingLabel");
        waitingAtStart = waiting ? waiting->text() : QStringLiteral("<none>");
    });
    login(client.get(), "engineer", "secret");
    QTRY_VERIFY_WITH_TIMEOUT(
        !ender.codes.isEmpty() || (downloadWindow() && downloadWindow()->failureText()->isVisible()),
        kListTimeoutMs + 4 * kDownloadTimeoutMs);

    QCOMPARE(ender.codes, QList<int> { 10 });
    const QStringList files = entries(folder);
    QCOMPARE(files.size(), kRows);
    QVERIFY(files.filter(QStringLiteral(".part")).isEmpty());
    QCOMPARE(HandOffFile::readLines().size(), 3 + kRows);
    QCOMPARE(rowsAtStart, DownloadManagerDlg::kParallelTransfers);
    QCOMPARE(waitingAtStart, QStringLiteral("%1 more files waiting").arg(kRows - rowsAtStart));
}
