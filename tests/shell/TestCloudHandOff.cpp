// The main window's hand-off to the cloud client, driven through a stand-in
// client script: what each exit does to the window, the left panel and the
// record, and the remote tree's double-click road.
#include "TestCloudHandOff.h"
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

#include "CloudTestFiles.h"
#include "FarDirFileWidget.h"
#include "MyMainWindow.h"
#include "MyQwtPlot.h"
#include "PlotMatrix.h"
#include "RvdBytes.h"
#include "ToolbarFilenew.h"
#include "platform/CloudClientLauncher.h"
#include "ui_ToolbarFilenew.h"

namespace {
// Closes the message boxes that an action opens and keeps their texts.
class MessageBoxCloser : public QObject
{
public:
    // One "title/text" entry per message box closed, in the order the boxes appeared.
    QStringList seen;
    // A box opened with exec blocks the code that opened it, so only a timer firing inside the
    // box's event loop can reach it; every 20 ms the active modal widget is checked and, when it
    // is a QMessageBox, its texts are kept and its Ok button clicked.
    MessageBoxCloser()
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;
            seen << box->windowTitle() + QLatin1Char('/') + box->text();
            box->button(QMessageBox::Ok)->click();
        });
        timer.start();
    }

private:
    QTimer timer;
};

// Samples written per channel; waitForRead compares both the record and the plot against this
// count.
const int recordingSamples = 256;

// A recording whose channel count tells which file was read.
bool writeRecording(const QString &path, int channels)
{
    // Channels are named C0, C1 and so on; sample s of channel c holds (s % 16) * (c + 1), so
    // sample 17 of channel 1 holds 2.
    RvdBytes layout;
    for (int c = 0; c < channels; ++c) {
        layout.channels.append({ QStringLiteral("C%1").arg(c), 1.0, 0, 1.0, 1.0 });
        QVector<qint32> counts(recordingSamples);
        for (int s = 0; s < counts.size(); ++s)
            counts[s] = (s % 16) * (c + 1);
        layout.counts.append(counts);
    }
    return RvdBytes::writeFile(path, layout.build());
}
} // namespace

void TestCloudHandOff::makeClient(const QStringList &sharedLines, const QString &ending)
{
    // The list is written with CRLF line ends. The shared file is then removed so the window only
    // finds a hand-off file once the script has copied the payload there, not one left by an
    // earlier test.
    const QString payload = workDir.filePath(QStringLiteral("payload.txt"));
    QFile::remove(payload);
    QFile data(payload);
    QVERIFY(data.open(QIODevice::WriteOnly));
    for (const QString &line : sharedLines)
        data.write(line.toUtf8() + "\r\n");
    data.close();
    const QString shared = CloudTestFiles::writeSharedFile({});
    QFile::remove(shared);

    launcher.script = workDir.filePath(QStringLiteral("client.sh"));
    QFile script(launcher.script);
    QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The script copies the payload onto the shared path first and runs the ending after it, so
    // the hand-off file exists whatever the ending does.
    script.write(QStringLiteral("#!/bin/sh\ncp '%1' '%2'\n%3\n").arg(payload, shared, ending).toUtf8());
    script.close();
    // The owner-execute bit lets the launcher start the script directly.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QStringList TestCloudHandOff::downloadList(const QStringList &names) const
{
    // The hand-off lines: "user", an empty line, the downloads folder, then the names in the order
    // given.
    return QStringList { QStringLiteral("user"), QString(), downloads } + names;
}

void TestCloudHandOff::runClient(MyMainWindow &window)
{
    // The click hides the window while the client runs; waiting up to 10 s for it to reappear
    // waits for the client's end to be handled.
    window.fileRibbon()->ui->BtnFar->click();
    QVERIFY(window.isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), 10000);
}

FarDirFileWidget *TestCloudHandOff::remoteTree(MyMainWindow &window)
{
    // Null whenever tab 0 holds some other widget, such as the file list before any download.
    return qobject_cast<FarDirFileWidget *>(window.leftTabWidget()->widget(0));
}

int TestCloudHandOff::shownSamples(MyMainWindow &window, int channel)
{
    // 0 when the plot is missing, its curves were cleared or it has no first series.
    MyQwtPlot *plot = window.wave()->plotMatrix()->plot(channel, 0);
    if (plot == nullptr || plot->curvesCleared())
        return 0;
    const QwtSeriesData<QPointF> *series = plot->shownSeries(0);
    return series ? int(series->size()) : 0;
}

// Handles events in 20 ms slices for up to 10 s. Once the record holds 256 samples per channel,
// the expected channel count, and the last channel's plot shows all 256, the reader's state
// decides at once: busy gives false, with no further retry.
bool TestCloudHandOff::waitForRead(MyMainWindow &window, int channels)
{
    TRecordData *record = window.recordData();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (record->samplesPerChannel() == recordingSamples && record->header.channelCount == channels
            && shownSamples(window, channels - 1) == recordingSamples)
            return !window.reader()->isBusy();
    }
    return false;
}

void TestCloudHandOff::initTestCase()
{
    QVERIFY(workDir.isValid());
    // Restored in cleanupTestCase after the sides are reset.
    previousDir = QDir::currentPath();
    QDir::setCurrent(workDir.path()); // the window keeps "sensor.dim" here
    downloads = workDir.filePath(QStringLiteral("downloads"));
    QVERIFY(QDir().mkpath(downloads));
    // Files of 1, 2, 3 and 5 channels, so each read is told apart by its channel count alone.
    QVERIFY(writeRecording(downloads + "/A_1_w.rvd", 1));
    QVERIFY(writeRecording(downloads + "/A_1_y.rvd", 2));
    QVERIFY(writeRecording(downloads + "/A_2_x.rvd", 3));
    QVERIFY(writeRecording(downloads + "/B_1_z.rvd", 5));
    QVERIFY(translator.load(QStringLiteral(":/qm/Dravonel_en.qm"), QString(), QString(), QString()));
    // The stub launcher is put in place for every test here and stays until cleanupTestCase resets
    // the sides.
    sides = std::make_unique<InstalledSides>([this](BrantelPlatform::Sides &s) { s.cloudClientLauncher = &launcher; });
}

void TestCloudHandOff::cleanupTestCase()
{
    sides.reset();
    QDir::setCurrent(previousDir);
}

void TestCloudHandOff::clientIsFoundNextToTheProgram_data()
{
    QTest::addColumn<QStringList>("clients");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("found");
    // Each row: client paths made under a temporary root (a trailing "/" makes a folder, ":plain"
    // a file without owner-execute), the language number, and the expected path relative to the
    // root, or empty for none. Language 1 finds TarvexChinese and 0 TarvexEng, and "app/" wins
    // over one folder up.
    QTest::newRow("beside, Chinese") << QStringList { "app/tarvexdir/TarvexChinese", "app/tarvexdir/TarvexEng" } << 1
                                     << "app/tarvexdir/TarvexChinese";
    QTest::newRow("beside, English") << QStringList { "app/tarvexdir/TarvexChinese", "app/tarvexdir/TarvexEng" } << 0
                                     << "app/tarvexdir/TarvexEng";
    QTest::newRow("one folder up") << QStringList { "tarvexdir/TarvexEng" } << 0 << "tarvexdir/TarvexEng";
    QTest::newRow("beside wins") << QStringList { "tarvexdir/TarvexEng", "app/tarvexdir/TarvexEng" } << 0
                                 << "app/tarvexdir/TarvexEng";
    QTest::newRow("other language only") << QStringList { "app/tarvexdir/TarvexEng" } << 1 << "";
    QTest::newRow("not executable") << QStringList { "app/tarvexdir/TarvexEng:plain" } << 0 << "";
    QTest::newRow("a folder of that name") << QStringList { "app/tarvexdir/TarvexEng/" } << 0 << "";
}

void TestCloudHandOff::clientIsFoundNextToTheProgram()
{
    QFETCH(QStringList, clients);
    QFETCH(int, language);
    QFETCH(QString, found);
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("app")));
    // Taken by value so the ":plain" mark can be stripped before the path is built.
    for (QString client : clients) {
        const bool plain = client.endsWith(QStringLiteral(":plain"));
        client.remove(QStringLiteral(":plain"));
        const QString path = root.filePath(client);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        if (client.endsWith('/')) {
            QVERIFY(QDir().mkpath(path));
            continue;
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (!plain)
            permissions |= QFile::ExeOwner;
        file.setPermissions(permissions);
    }
    const QString result = CloudClientLauncher::findClient(root.filePath(QStringLiteral("app")), quint8(language));
    QCOMPARE(result, found.isEmpty() ? QString() : root.filePath(found));
}

void TestCloudHandOff::downloadShowsTheTreeAndOpensTheFirstFile()
{
    MyMainWindow window(&translator);
    window.show();
    QTabWidget *tabs = window.leftTabWidget();
    // QPointer turns null if the file list is deleted, so the check below tells "moved out" from
    // "destroyed".
    QPointer<QWidget> fileList = tabs->widget(0);
    // The names are listed out of order, yet the tree starts with A and A_1_w.rvd, listed last, is
    // the first file opened; "exit 10" is the one ending the data rows below show to be acted on.
    makeClient(downloadList({ "A_2_x.rvd", "A_1_y.rvd", "B_1_z.rvd", "A_1_w.rvd" }), "exit 10");
    launcher.languages.clear();
    runClient(window);
    // A window whose language was never set asks the launcher for language 1, once.
    QCOMPARE(launcher.languages, QList<quint8> { 1 });

    FarDirFileWidget *tree = remoteTree(window);
    QVERIFY(tree);
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(0), QString::fromUtf8("远程文件"));
    QCOMPARE(tabs->currentIndex(), 0);
    QVERIFY(fileList); // out of the tabs, not deleted
    QVERIFY(tabs->indexOf(fileList) < 0);
    QTreeWidget *treeView = tree->findChild<QTreeWidget *>(QStringLiteral("Mytree"));
    // The tree nests by the parts of the names: A_1_w.rvd sits under A, then under its second
    // part, shown as w.rvd.
    QCOMPARE(treeView->topLevelItemCount(), 2);
    QCOMPARE(treeView->topLevelItem(0)->text(0), QStringLiteral("A"));
    QCOMPARE(treeView->topLevelItem(0)->child(0)->child(0)->text(0), QStringLiteral("w.rvd"));
    QCOMPARE(treeView->topLevelItem(1)->text(0), QStringLiteral("B"));

    TRecordData *record = window.recordData();
    QCOMPARE(record->remoteMode, 1);
    QCOMPARE(record->folder, QDir(downloads));
    QCOMPARE(record->filePath, downloads + "/A_1_w.rvd");
    QVERIFY(waitForRead(window, 1));

    // Next walks the tree.
    window.fileRibbon()->ui->BtnDown->click();
    QCOMPARE(record->filePath, downloads + "/A_1_y.rvd");
    QVERIFY(waitForRead(window, 2));

    // A double-click opens the clicked file by the same read.
    QTreeWidgetItem *z = treeView->topLevelItem(1)->child(0)->child(0);
    // The signal is emitted directly, so no mouse events or item hit-testing are involved.
    emit treeView->itemDoubleClicked(z, 0);
    QCOMPARE(record->filePath, downloads + "/B_1_z.rvd");
    QCOMPARE(record->folder, QDir(downloads));
    QVERIFY(waitForRead(window, 5));

    // A second double-click while that read runs leaves the record's file alone.
    QTreeWidgetItem *x = treeView->topLevelItem(0)->child(1)->child(0);
    QTreeWidgetItem *y = treeView->topLevelItem(0)->child(0)->child(1);
    emit treeView->itemDoubleClicked(x, 0);
    emit treeView->itemDoubleClicked(y, 0);
    QCOMPARE(record->filePath, downloads + "/A_2_x.rvd");
    QVERIFY(waitForRead(window, 3));
    QCOMPARE(record->filePath, downloads + "/A_2_x.rvd");

    // A second download puts the same tree, reloaded, into tab 0.
    makeClient(downloadList({ "B_1_z.rvd" }), "exit 10");
    runClient(window);
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(remoteTree(window), tree);
    QCOMPARE(treeView->topLevelItemCount(), 1);
    QCOMPARE(record->filePath, downloads + "/B_1_z.rvd");
    QVERIFY(waitForRead(window, 5));
}

void TestCloudHandOff::otherEndsChangeNothing_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("message");
    // Exit codes other than 10 and a kill by signal change nothing and show no box; code 10 with
    // no names listed shows exactly one box, recorded as "warn/error".
    QTest::newRow("list closed") << "exit 1"
                                 << "";
    QTest::newRow("login closed") << "exit 0"
                                  << "";
    QTest::newRow("other code") << "exit 11"
                                << "";
    // Killed by signal 10 (SIGUSR1): the code reads 10, but it was no normal exit.
    QTest::newRow("crash") << "kill -USR1 $$"
                           << "";
    QTest::newRow("code 10, nothing listed") << "exit 10"
                                             << "warn/error";
}

void TestCloudHandOff::otherEndsChangeNothing()
{
    QFETCH(QString, ending);
    QFETCH(QString, message);
    MyMainWindow window(&translator);
    window.show();
    QTabWidget *tabs = window.leftTabWidget();
    QWidget *fileList = tabs->widget(0);
    TRecordData *record = window.recordData();
    // A record preset to kept.rvd and the work folder shows any change the client's end makes.
    record->filePath = QStringLiteral("kept.rvd");
    record->folder = QDir(workDir.path());

    // The client leaves a list either way; only code 10 may use it.
    const QStringList lines = message.isEmpty() ? downloadList({ "A_1_w.rvd" }) : downloadList({});
    makeClient(lines, ending);
    MessageBoxCloser closer;
    runClient(window);
    // 50 ms more events catch a late box or change before the checks.
    QTest::qWait(50);
    QCOMPARE(closer.seen, message.isEmpty() ? QStringList() : QStringList { message });
    QCOMPARE(tabs->widget(0), fileList);
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(record->remoteMode, 0);
    QCOMPARE(record->filePath, QStringLiteral("kept.rvd"));
    QCOMPARE(record->folder, QDir(workDir.path()));
}

void TestCloudHandOff::missingClientKeepsTheWindow()
{
    MyMainWindow window(&translator);
    window.show();
    // A script path that does not exist: the launcher is still asked, with the language 0 set
    // below, and the window must stay visible both right after the click and 50 ms later.
    launcher.script = workDir.filePath(QStringLiteral("no-such-client"));
    launcher.languages.clear();
    window.recordData()->language = 0;
    window.fileRibbon()->ui->BtnFar->click();
    QCOMPARE(launcher.languages, QList<quint8> { 0 });
    QVERIFY(window.isVisible());
    QTest::qWait(50);
    QVERIFY(window.isVisible());
    QCOMPARE(window.recordData()->remoteMode, 0);
}
