// What the user is told when a read, a playback or an export fails, and
// what the window keeps: the list follows the shown recording, stepping goes
// on past files that cannot be read, and nothing is written for a failed
// first read. Also the characteristic-value panel for 12 and 20 channels.
#include "TestReadFailures.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <cmath>
#include <memory>

#include "DirFileListWidget.h"
#include "DirFileTableModel.h"
#include "EigenValueModel.h"
#include "EigenValueWidget.h"
#include "MyMainWindow.h"
#include "MyQwtPlot.h"
#include "MyStatusBar.h"
#include "PlotMatrix.h"
#include "RoadsSupport.h"
#include "ToolbarFilenew.h"
#include "ui_MyMainWindow.h"
#include "ui_ToolbarFilenew.h"

using namespace RoadRecordings;

// The text the window's status bar shows now; the tests compare it whole or search it for the
// failing file's name.
QString TestReadFailures::status()
{
    return window->form()->statusBar->text();
}

// The model behind the window's file-list panel, whose rows are the recordings of the folder the
// list currently shows.
DirFileTableModel *TestReadFailures::list()
{
    return window->fileListPanel()->model();
}

// The file name in the list's current row, which is the row the list marks as shown.
QString TestReadFailures::marked()
{
    return list()->fileNameAt(list()->currentRow());
}

// Queues one answer for the scripted open dialog: the folder it starts in (the file's own folder
// unless one is given) and the chosen file. It then clicks the native open button and waits for
// the read. A damaged or missing file still lets the wait succeed, so callers check the status
// line afterwards.
void TestReadFailures::open(const QString &file, const QString &dialogFolder)
{
    chooser.openAnswers << FileChooser::Choice { dialogFolder.isEmpty() ? QFileInfo(file).absolutePath() : dialogFolder,
        file };
    filePage()->BtnNative->click();
    QVERIFY(waitForRead(*window));
}

// An empty name gives the folder itself, used for mkpath and for comparing with the list's folder;
// otherwise "good.rvd" gives <work>/elsewhere/good.rvd.
QString TestReadFailures::elsewhere(const QString &name) const
{
    const QString other = work.filePath(QStringLiteral("elsewhere"));
    return name.isEmpty() ? other : other + QLatin1Char('/') + name;
}

// A recording counts as shown only when three things agree: the loaded record's path, the list's
// marked row, and a series on the first wave plot.
void TestReadFailures::expectShown(const QString &name)
{
    QCOMPARE(record().filePath, path(name));
    QCOMPARE(marked(), name);
    QVERIFY(window->wave()->plotMatrix()->plot(0, 0)->shownSeries(0) != nullptr);
}

// Runs once for the whole case, so the files written here are shared by every test; a test that
// adds a file to the mixed folder (d2.rvd, cut.rvd) removes it again.
void TestReadFailures::initTestCase()
{
    QVERIFY(work.isValid());
    // Relative paths then resolve inside the temporary folder.
    QDir::setCurrent(work.path());
    folder = work.filePath(QStringLiteral("mixed"));
    QVERIFY(QDir().mkpath(folder));
    // The second folder holds one damaged and one good recording, for the tests that open a file
    // outside the mixed folder.
    QVERIFY(QDir().mkpath(elsewhere()));
    QVERIFY(writeDamagedRvd(elsewhere(QStringLiteral("garbage.rvd"))));
    QVERIFY(writeRvd(elsewhere(QStringLiteral("good.rvd")), { QStringLiteral("dev-g"), 4, 400, 1000.0, 0.0 }));
    // In name order: good, bad, bad, good, good.
    QVERIFY(writeRvd(path("a.rvd"), { QStringLiteral("dev-a"), 4, 400, 1000.0, 0.0 }));
    QVERIFY(writeDamagedRvd(path("b.rvd")));
    QVERIFY(writeDamagedRvd(path("c.rvd")));
    QVERIFY(writeRvd(path("d.rvd"), { QStringLiteral("dev-d"), 4, 400, 1000.0, 0.0 }));
    QVERIFY(writeRvd(path("e.rvd"), { QStringLiteral("dev-e"), 8, 400, 1000.0, 0.0 }));
    // Documents folder kept under the work folder; the playback test installs, inside one block, a
    // folder that cannot be created.
    documents.reset(new FixedDocumentsFolder(work.filePath(QStringLiteral("Documents"))));
}

// A new window for each test, so no status message or marked row carries over from the test
// before.
void TestReadFailures::init()
{
    newWindow();
}

void TestReadFailures::cleanup()
{
    window.reset();
}

void TestReadFailures::damagedFirstFile()
{
    open(path("b.rvd"));
    QVERIFY2(status().contains(QStringLiteral("b.rvd")), qPrintable(status()));
    // The failed read leaves no recording loaded.
    QVERIFY(record().filePath.isEmpty());
    // Nothing is shown, so no row is marked as if it were.
    QCOMPARE(list()->currentRow(), -1);
    for (int row = 0; row < list()->rowCount(); ++row)
        QVERIFY(!list()->index(row, 0).data(Qt::BackgroundRole).isValid());
    // Export with nothing loaded: the chooser's answer is queued, but no file may appear, and the
    // unused answer is cleared so it cannot feed a later dialog.
    const QString exported = work.filePath(QStringLiteral("nothing.txt"));
    chooser.saveAnswers << exported;
    filePage()->BtnExport->click();
    QVERIFY(!QFile::exists(exported));
    chooser.saveAnswers.clear();

    press(filePage()->BtnDown); // c.rvd, damaged too
    QVERIFY(status().contains(QStringLiteral("c.rvd")));
    // Stepping on past both damaged files reaches d.rvd, and the good read clears the status line.
    press(filePage()->BtnDown);
    expectShown(QStringLiteral("d.rvd"));
    QVERIFY(status().isEmpty());
}

// A failed step reports the file but keeps the last good recording on show and marked. The list's
// position still moves past the damaged file, so the third press reaches d.rvd rather than
// retrying b.rvd. Going back up, c and b fail in turn and the third press lands on a.rvd.
void TestReadFailures::damagedAfterGoodOne()
{
    open(path("a.rvd"));
    press(filePage()->BtnDown);
    QVERIFY2(status().contains(QStringLiteral("b.rvd")), qPrintable(status()));
    expectShown(QStringLiteral("a.rvd"));
    QVERIFY(filePage()->BtnUp->isEnabled());
    press(filePage()->BtnDown);
    QVERIFY(status().contains(QStringLiteral("c.rvd")));
    expectShown(QStringLiteral("a.rvd"));
    press(filePage()->BtnDown);
    expectShown(QStringLiteral("d.rvd"));

    press(filePage()->BtnUp); // c
    press(filePage()->BtnUp); // b
    press(filePage()->BtnUp);
    expectShown(QStringLiteral("a.rvd"));
}

// d2.rvd sorts between d and e, so opening d.rvd lists six files. Once d2.rvd is deleted, stepping
// onto it reports it and drops its row (six to five) while d.rvd stays shown. The next step then
// reaches e.rvd.
void TestReadFailures::vanishedFile()
{
    const QString gone = path("d2.rvd");
    QVERIFY(writeRvd(gone, { QStringLiteral("dev-x"), 4, 100, 1000.0, 0.0 }));
    open(path("d.rvd"));
    QCOMPARE(list()->rowCount(), 6);
    QVERIFY(QFile::remove(gone));
    press(filePage()->BtnDown);
    QVERIFY2(status().contains(QStringLiteral("d2.rvd")), qPrintable(status()));
    QCOMPARE(list()->rowCount(), 5);
    expectShown(QStringLiteral("d.rvd"));
    press(filePage()->BtnDown);
    expectShown(QStringLiteral("e.rvd"));
}

// A name that does not exist is reported, and the recording opened before stays loaded.
void TestReadFailures::typedNameThatDoesNotExist()
{
    open(path("a.rvd"));
    open(path("none.rvd"));
    QVERIFY2(status().contains(QStringLiteral("none.rvd")), qPrintable(status()));
    QCOMPARE(record().filePath, path("a.rvd"));
}

// The dialog starts in another folder, yet the list takes the chosen file's own folder, so
// stepping walks the mixed folder.
void TestReadFailures::typedPathOpensItsFolder()
{
    const QString elsewhere = work.filePath(QStringLiteral("start"));
    QVERIFY(QDir().mkpath(elsewhere));
    open(path("d.rvd"), elsewhere);
    QCOMPARE(list()->dirPath(), folder);
    QCOMPARE(record().folder.absolutePath(), folder);
    expectShown(QStringLiteral("d.rvd"));
    press(filePage()->BtnDown);
    expectShown(QStringLiteral("e.rvd"));
}

// The plots keep the recording of the first folder: the list goes back to
// that folder and marks it, and previous and next walk from it.
void TestReadFailures::failedOpenElsewhereKeepsShownMarked()
{
    open(path("a.rvd"));
    open(elsewhere(QStringLiteral("garbage.rvd")));
    QVERIFY2(status().contains(QStringLiteral("garbage.rvd")), qPrintable(status()));
    QCOMPARE(list()->dirPath(), folder);
    QCOMPARE(record().folder.absolutePath(), folder);
    expectShown(QStringLiteral("a.rvd"));
    press(filePage()->BtnUp); // from a.rvd back round to the folder's last file
    expectShown(QStringLiteral("e.rvd"));

    // Control: a good recording of the other folder is listed and marked there.
    open(elsewhere(QStringLiteral("good.rvd")));
    QCOMPARE(list()->dirPath(), elsewhere());
    QCOMPARE(record().filePath, elsewhere(QStringLiteral("good.rvd")));
    QCOMPARE(marked(), QStringLiteral("good.rvd"));
}

// The second open is not waited for, so the read of e.rvd is still running when the checks start,
// and the status line names that file meanwhile.
void TestReadFailures::readingIsShownAndCommandsAnswered()
{
    open(path("a.rvd"));
    chooser.openAnswers << FileChooser::Choice { folder, path("e.rvd") };
    filePage()->BtnNative->click();
    QVERIFY(window->reader()->isBusy());
    QVERIFY2(status().contains(QStringLiteral("e.rvd")), qPrintable(status()));
    filePage()->BtnVoice->click(); // answered, not dropped
    // The status line moving off e.rvd shows the click was answered during the read; nothing is
    // played.
    QVERIFY2(!status().contains(QStringLiteral("e.rvd")), qPrintable(status()));
    QVERIFY(player.played.isEmpty());
    QVERIFY(waitForRead(*window));
    expectShown(QStringLiteral("e.rvd"));
}

void TestReadFailures::playbackFailuresAreSaid()
{
    open(path("a.rvd"));
    // A plain file named NotAFolder makes any Documents path below it impossible to create, so the
    // sound file cannot be written there.
    QFile blocker(work.filePath(QStringLiteral("NotAFolder")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    FixedDocumentsFolder unwritable(blocker.fileName() + QStringLiteral("/Documents"));
    {
        // The unwritable documents folder is in place only for this block.
        const InstalledSides unwritableSide([&](BrantelPlatform::Sides &s) { s.documentsFolder = &unwritable; });
        filePage()->BtnVoice->click();
        QVERIFY2(status().contains(QStringLiteral("sound.wav")), qPrintable(status()));
        QVERIFY(player.played.isEmpty());
    }

    // A failure set on the player is reported in the status line and nothing is played. Clearing
    // it lets the next click play once, and the status then names sound.wav.
    player.failure = QStringLiteral("no media back end");
    filePage()->BtnVoice->click();
    QVERIFY2(status().contains(player.failure.text()), qPrintable(status()));
    player.failure = TranslatableText();
    filePage()->BtnVoice->click();
    QCOMPARE(player.played.size(), 1);
    QVERIFY2(status().contains(QStringLiteral("sound.wav")), qPrintable(status()));
    // A failure the player meets after the start replaces "playing".
    QVERIFY(player.errorHandler);
    player.errorHandler(QStringLiteral("audio sink refused"));
    QCOMPARE(status(), QString::fromUtf8("无法播放：audio sink refused"));
    // The player belongs to the test object and outlives each window, so later tests that expect
    // nothing played need this list empty.
    player.played.clear();
}

// One row per window slot that needs a recording; each slot is called by its name through the
// meta-object system, so a misspelt name fails invokeMethod.
void TestReadFailures::commandsWithoutRecordingSaySo_data()
{
    QTest::addColumn<QString>("slot");
    for (const char *slot : { "tabTimeWeightedSound", "tabFspectrum", "tabPspectrum", "tabIntegral", "tabDerivative",
             "tabVector", "tabShockJudement", "tabReport", "tabExport", "tabCH4Voice" })
        QTest::newRow(slot) << QString::fromLatin1(slot);
}

void TestReadFailures::commandsWithoutRecordingSaySo()
{
    QFETCH(QString, slot);
    const QString hint = QString::fromUtf8("请先打开一个记录文件");
    // Count of save dialogs before the call; a refused command must open none.
    const int asked = chooser.saveAsked;
    // The window is new from init, so no recording is loaded yet.
    QVERIFY(QMetaObject::invokeMethod(window.get(), slot.toLatin1().constData()));
    QCOMPARE(status(), hint);
    QCOMPARE(chooser.saveAsked, asked);
    QVERIFY(player.played.isEmpty());

    // Control: with a recording the same command is not refused.
    open(path("e.rvd"));
    QVERIFY(status().isEmpty());
    // Only the voice command is called a second time, and exactly one play is expected.
    if (slot == QLatin1String("tabCH4Voice")) {
        QVERIFY(QMetaObject::invokeMethod(window.get(), slot.toLatin1().constData()));
        QCOMPARE(player.played.size(), 1);
        QVERIFY(status() != hint);
    }
}

void TestReadFailures::cutShortFileIsShownAndSaid()
{
    // 4 channels of 400 samples: 6,400 sample bytes after the header.
    const QString whole = work.filePath(QStringLiteral("whole.rvd"));
    QVERIFY(writeRvd(whole, { QStringLiteral("dev-w"), 4, 400, 1000.0, 0.0 }));
    QFile source(whole);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    // The header length is what is left once 4 × 400 × 4 = 6,400 sample bytes are taken off the
    // file's size, so this counts 4 bytes per sample.
    const int headerBytes = bytes.size() - 4 * 400 * 4;
    QVERIFY(headerBytes > 0);
    // 123 whole frames and 5 bytes of the next one.
    const QString cut = path("cut.rvd");
    QFile target(cut);
    QVERIFY(target.open(QIODevice::WriteOnly));
    // A frame is one 4-byte sample for each of the 4 channels, 16 bytes, so the cut keeps 1,968
    // bytes of whole frames plus 5 stray bytes. The reader shows the 123 whole frames.
    QCOMPARE(target.write(bytes.left(headerBytes + 123 * 16 + 5)), qint64(headerBytes + 123 * 16 + 5));
    target.close();

    open(cut);
    QCOMPARE(record().filePath, cut);
    QCOMPARE(record().samplesPerChannel(), 123);
    QVERIFY(window->wave()->plotMatrix()->plot(0, 0)->shownSeries(0) != nullptr);
    QCOMPARE(status(), QString::fromUtf8("文件不完整：每通道只有 123 个采样，少于文件头声明的 400 个"));
    // Removed so the mixed folder is back to its five files for the other tests.
    QVERIFY(QFile::remove(cut));

    // Control: the whole file opens without a word.
    open(whole);
    QCOMPARE(record().samplesPerChannel(), 400);
    QVERIFY(status().isEmpty());
}

// A target in a folder that does not exist is reported by its path and not created. The second
// answer, in the work folder, is written.
void TestReadFailures::exportThatCannotWriteIsSaid()
{
    open(path("a.rvd"));
    const QString target = work.filePath(QStringLiteral("no-such-folder/out.txt"));
    chooser.saveAnswers << target;
    filePage()->BtnExport->click();
    QVERIFY2(status().contains(target), qPrintable(status()));
    QVERIFY(!QFile::exists(target));
    const QString good = work.filePath(QStringLiteral("out.txt"));
    chooser.saveAnswers << good;
    filePage()->BtnExport->click();
    QVERIFY(QFile::exists(good));
}

void TestReadFailures::soundRowsOfTwelveAndTwentyChannels_data()
{
    QTest::addColumn<int>("channels");
    QTest::newRow("12") << 12;
    QTest::newRow("20") << 20;
}

void TestReadFailures::soundRowsOfTwelveAndTwentyChannels()
{
    QFETCH(int, channels);
    const QString other = work.filePath(QStringLiteral("many%1").arg(channels));
    QVERIFY(QDir().mkpath(other));
    const QString file = other + QStringLiteral("/m.rvd");
    QVERIFY(writeRvd(file, { QStringLiteral("dev-m"), channels, 1000, 1000.0, 0.0 }));
    chooser.openAnswers << FileChooser::Choice { other, file };
    filePage()->BtnNative->click();
    QVERIFY(waitForRead(*window));

    // One channel in four is a sound channel: 12 channels give 3 sound and 9 vibration, 20 give 5
    // and 15.
    const int sounds = channels / 4;
    const int vibrations = channels - sounds;
    // One row per channel plus one heading row. The row at index vibrations holds the
    // sound-pressure heading, and the sound rows N1, N2, … follow it.
    QCOMPARE(eigen()->rowCount(), channels + 1);
    QCOMPARE(eigen()->index(vibrations, 0).data().toString(), QString::fromUtf8("峰值声压(Pa)"));
    for (int s = 0; s < sounds; ++s) {
        const int row = vibrations + 1 + s;
        // Sound channels sit at 3, 7, 11, …, the last of each group of four.
        const int channel = 4 * s + 3;
        QCOMPARE(eigen()->headerData(row, Qt::Vertical).toString(), QStringLiteral("N%1").arg(s + 1));
        // A 100 Hz sine sampled at 1000 Hz peaks at sin(72 degrees) of its amplitude.
        const double expected = soundPeak(channel) * std::sin(0.4 * M_PI);
        const double peak = eigen()->index(row, 0).data().toString().toDouble();
        // The peak may differ from the expected value by less than 1% of it.
        QVERIFY2(qAbs(peak - expected) < 0.01 * expected, qPrintable(QString::number(peak)));
    }
    // No vibration row carries a sound row's N label.
    for (int r = 0; r < vibrations; ++r)
        QVERIFY(!eigen()->headerData(r, Qt::Vertical).toString().startsWith(QLatin1Char('N')));
}
