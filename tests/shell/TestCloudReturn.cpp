// The cloud return as the user meets it: a download that arrives while a
// read runs is opened after that read, and the remote tree opens the files
// by the names they were downloaded under, leading zeros, upper-case
// endings and names without group and number included, in the folder they
// were downloaded into, blanks at the end of its name included.
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

#include "CloudTestFiles.h"
#include "FarDirFileWidget.h"
#include "MyMainWindow.h"
#include "RvdBytes.h"
#include "TestCloudReturn.h"
#include "ToolbarFilenew.h"
#include "ui_ToolbarFilenew.h"

namespace {
// A recording whose channel count tells which file was read.
bool writeRecording(const QString &path, int channels)
{
    RvdBytes layout;
    for (int c = 0; c < channels; ++c) {
        layout.channels.append({ QStringLiteral("C%1").arg(c), 1.0, 0, 1.0, 1.0 });
        layout.counts.append(QVector<qint32>(128, c + 1));
    }
    return RvdBytes::writeFile(path, layout.build());
}

bool readEnded(MyMainWindow &window)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (!window.reader()->isBusy())
            return true;
    }
    return false;
}
} // namespace

QStringList TestCloudReturn::sharedLines(const QStringList &names) const
{
    return QStringList { QStringLiteral("user"), QString(), downloads } + names;
}

void TestCloudReturn::returnWithCode10(MyMainWindow &window)
{
    QMetaObject::invokeMethod(
        &window, "slotProcessfinished", Q_ARG(int, 10), Q_ARG(QProcess::ExitStatus, QProcess::NormalExit));
}

void TestCloudReturn::initTestCase()
{
    QVERIFY(workDir.isValid());
    previousDir = QDir::currentPath();
    QDir::setCurrent(workDir.path());
    downloads = workDir.filePath(QStringLiteral("downloads"));
    QVERIFY(QDir().mkpath(downloads));
    QVERIFY(writeRecording(downloads + "/A_007_x.rvd", 3));
    QVERIFY(writeRecording(downloads + "/A_1_y.RVD", 2));
    QVERIFY(writeRecording(downloads + "/plain.rvd", 5));
    QVERIFY(writeRecording(workDir.filePath(QStringLiteral("local.rvd")), 1));
}

void TestCloudReturn::cleanupTestCase()
{
    QDir::setCurrent(previousDir);
}

void TestCloudReturn::downloadedNamesAreOpenedAsTheyAre()
{
    MyMainWindow window(&translator);
    CloudTestFiles::writeSharedFile(sharedLines({ "A_007_x.rvd", "A_1_y.RVD", "plain.rvd" }));
    returnWithCode10(window);
    QVERIFY(readEnded(window));
    TRecordData *record = window.recordData();
    // Number 1 comes before number 7 in the tree.
    QCOMPARE(record->filePath, downloads + "/A_1_y.RVD");
    QCOMPARE(int(record->header.channelCount), 2);

    Ui::ToolbarFilenew *page = window.fileRibbon()->ui;
    page->BtnDown->click();
    QVERIFY(readEnded(window));
    QCOMPARE(record->filePath, downloads + "/A_007_x.rvd");
    QCOMPARE(int(record->header.channelCount), 3);
    page->BtnDown->click();
    QVERIFY(readEnded(window));
    QCOMPARE(record->filePath, downloads + "/plain.rvd");
    QCOMPARE(int(record->header.channelCount), 5);

    // A double-click on a leaf opens that leaf's file.
    auto *tree = window.findChild<FarDirFileWidget *>()->findChild<QTreeWidget *>();
    QTreeWidgetItem *sevenLeaf = tree->topLevelItem(0)->child(1)->child(0);
    QCOMPARE(sevenLeaf->text(0), QStringLiteral("x.rvd"));
    emit tree->itemDoubleClicked(sevenLeaf, 0);
    QVERIFY(readEnded(window));
    QCOMPARE(record->filePath, downloads + "/A_007_x.rvd");
    QCOMPARE(int(record->header.channelCount), 3);
}

void TestCloudReturn::returnDuringReadOpensAfterIt()
{
    MyMainWindow window(&translator);
    window.recordData()->filePath = workDir.filePath(QStringLiteral("local.rvd"));
    QMetaObject::invokeMethod(&window, "tabYUnitSelect", Q_ARG(QAction *, nullptr));
    QVERIFY(window.reader()->isBusy());
    CloudTestFiles::writeSharedFile(sharedLines({ "A_007_x.rvd" }));
    returnWithCode10(window);
    QVERIFY(readEnded(window));
    QVERIFY(readEnded(window));
    QCOMPARE(window.recordData()->filePath, downloads + "/A_007_x.rvd");
    QCOMPARE(int(window.recordData()->header.channelCount), 3);
    QCOMPARE(window.recordData()->remoteMode, 1);
}

// "x " and "x" side by side, each holding a recording of the same name: the
// download went into "x ", so that is the recording opened and stepped to.
void TestCloudReturn::folderEndingInABlankIsOpenedThere()
{
    const QString blankEnded = workDir.filePath(QStringLiteral("x "));
    const QString beside = workDir.filePath(QStringLiteral("x"));
    QVERIFY(QDir().mkpath(blankEnded) && QDir().mkpath(beside));
    QVERIFY(writeRecording(blankEnded + "/A_1_a.rvd", 2));
    QVERIFY(writeRecording(blankEnded + "/A_2_b.rvd", 4));
    QVERIFY(writeRecording(beside + "/A_1_a.rvd", 3));
    QVERIFY(writeRecording(beside + "/A_2_b.rvd", 5));

    MyMainWindow window(&translator);
    CloudTestFiles::writeSharedFile({ QStringLiteral("user"), QString(), blankEnded, "A_1_a.rvd", "A_2_b.rvd" });
    returnWithCode10(window);
    QVERIFY(readEnded(window));
    TRecordData *record = window.recordData();
    QCOMPARE(record->filePath, blankEnded + "/A_1_a.rvd");
    QCOMPARE(int(record->header.channelCount), 2);
    window.fileRibbon()->ui->BtnDown->click();
    QVERIFY(readEnded(window));
    QCOMPARE(record->filePath, blankEnded + "/A_2_b.rvd");
    QCOMPARE(int(record->header.channelCount), 4);
}
