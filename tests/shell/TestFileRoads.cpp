// The file roads end to end: a folder of recordings opened through the
// window's file dialog seam, stepped through, shown, re-read in mm/s,
// exported, played and switched to English.
#include "TestFileRoads.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <memory>

#include "DeviceInfoModel.h"
#include "DeviceInfoWidget.h"
#include "DirFileListWidget.h"
#include "DirFileTableModel.h"
#include "EigenValueModel.h"
#include "EigenValueWidget.h"
#include "LanguageDlg.h"
#include "MyMainWindow.h"
#include "MyMenuManage.h"
#include "MyPlotInfo.h"
#include "MyQwtPlot.h"
#include "PlotMatrix.h"
#include "RoadsSupport.h"
#include "ToolbarFilenew.h"
#include "ToolbarOnlineNew.h"
#include "ui_LanguageDlg.h"
#include "ui_MyMainWindow.h"
#include "ui_MyTitle.h"
#include "ui_ToolbarFilenew.h"

#include <qwt_scale_div.h>

using namespace RoadRecordings;

// Row i, column 0 of the wave view's plot matrix; twelveChannels shows row 8 is null even for a
// twelve-channel file, so callers stay below 8.
MyQwtPlot *TestFileRoads::plot(int i)
{
    return window->wave()->plotMatrix()->plot(i, 0);
}

QAbstractItemModel *TestFileRoads::device()
{
    return window->deviceInfoPanel()->model();
}

// Display text of one device-info cell; an index past the model's rows is invalid and reads as an
// empty string.
QString TestFileRoads::deviceCell(int row, int column)
{
    return device()->index(row, column).data().toString();
}

// Same as deviceCell, for the model that eigen() returns.
QString TestFileRoads::eigenCell(int row, int column)
{
    return eigen()->index(row, column).data().toString();
}

// Queues one answer (the file's folder and path) on chooser, presses the local-file button that
// consumes it, and waits for the read; a failed check returns from this helper only, but Qt Test
// still marks the calling test failed.
void TestFileRoads::openThroughDialog(const QString &file)
{
    chooser.openAnswers << FileChooser::Choice { QFileInfo(file).absolutePath(), file };
    filePage()->BtnNative->click();
    QVERIFY(waitForRead(*window));
}

// Checks that the window shows a recording of this many channels from this device: the record's
// channel count, the device name, each plot's title, units and sample count, and the row counts of
// both panels.
void TestFileRoads::checkShownRecording(int channels, const QString &deviceName)
{
    QCOMPARE(int(record().header.channelCount), channels);
    QCOMPARE(deviceCell(0, 1), deviceName);
    // Only the first eight channels get a plot, so a twelve-channel file checks plots 0 to 7.
    const int shown = qMin(channels, 8);
    for (int i = 0; i < shown; ++i) {
        QCOMPARE(plot(i)->info()->titleText(), channelName(i));
        QCOMPARE(plot(i)->info()->xUnit(), QStringLiteral("ms"));
        // Every fourth channel (indices 3, 7, 11) is sound and stays in Pa; the rest follow the
        // velocity unit the recording was read in.
        QCOMPARE(plot(i)->info()->yUnit(), i % 4 == 3 ? QStringLiteral("Pa") : record().loadedVelocityUnitName());
        QVERIFY(plot(i)->shownSeries(0) != nullptr);
        QCOMPARE(int(plot(i)->shownSeries(0)->size()), record().samplesPerChannel());
    }
    // One row per channel plus one sound sub-header row: with 4 channels, three vibration rows,
    // the sub-header at row 3 and N1 at row 4 make 5.
    QCOMPARE(eigen()->rowCount(), channels + 1);
    // Four device rows come before one row per channel: with 4 channels, X1 sits at row 4 and N1
    // at row 7, 8 rows in all.
    QCOMPARE(device()->rowCount(), channels + 4);
}

// Runs once before the tests, which Qt Test runs in declaration order on this one shared window,
// so each test starts from the state the previous one left.
void TestFileRoads::initTestCase()
{
    QVERIFY(work.isValid());
    QDir::setCurrent(work.path()); // "sensor.dim" goes here
    // The English translation must load from resources; languageSwitch and languageDialogTexts
    // rely on it.
    QVERIFY(translator.load(QStringLiteral(":/qm/Dravonel_en.qm")));
    folder = work.filePath(QStringLiteral("recordings"));
    QVERIFY(QDir().mkpath(folder));
    // Two readable recordings of 4 and 8 channels, then a .b2s file and a damaged .rvd;
    // openFirstRecording shows that a.rvd's settings give a time axis starting at 100 with a 1 ms
    // step.
    QVERIFY(writeRvd(path("a.rvd"), { QStringLiteral("dev-a"), 4, 1000, 1000.0, 100000.0 }));
    QVERIFY(writeRvd(path("b.rvd"), { QStringLiteral("dev-b"), 8, 2000, 2000.0, 0.0 }));
    QVERIFY(writeB2s(path("c.b2s")));
    QVERIFY(writeDamagedRvd(path("d.rvd")));

    // Set before newWindow() so that documents->path(), used below for the WAV and the language
    // config file, lies inside the temporary work folder.
    documents.reset(new FixedDocumentsFolder(work.filePath(QStringLiteral("Documents"))));
    newWindow();
}

void TestFileRoads::cleanupTestCase()
{
    // Destroys the window here, while the work folder and translator still exist.
    window.reset();
}

// Checks the empty start: both panels have no rows, yet the device panel already has column
// headers, and next and playback start nothing.
void TestFileRoads::beforeAnyRead()
{
    QCOMPARE(eigen()->rowCount(), 0);
    QCOMPARE(device()->rowCount(), 0);
    QVERIFY(!device()->headerData(0, Qt::Horizontal).toString().isEmpty());
    // Previous, next and playback do nothing without a recording.
    QMetaObject::invokeMethod(window.get(), "tabFileNextNew");
    // Next with no recording must not start a read.
    QVERIFY(!window->reader()->isBusy());
    QVERIFY(filePage()->BtnDown->isEnabled());
    filePage()->BtnVoice->click();
    // Playback with nothing loaded hands no file to player.
    QVERIFY(player.played.isEmpty());
}

// Opens a.rvd and checks the recording list, the file panel and the shown data; the tests after
// this one rely on this load.
void TestFileRoads::openFirstRecording()
{
    openThroughDialog(path("a.rvd"));
    QCOMPARE(record().folder.absolutePath(), folder);
    // The recording list holds only the three .rvd names, while the file panel checked below lists
    // all four files.
    QCOMPARE(record().fileList, QStringList({ "a.rvd", "b.rvd", "d.rvd" }));
    QCOMPARE(record().fileIndex, 0);
    QCOMPARE(record().filePath, path("a.rvd"));
    QCOMPARE(window->fileListPanel()->model()->rowCount(), 4);
    QCOMPARE(window->fileListPanel()->model()->currentRow(), 0);
    // The file list is the first tab of the left tab widget.
    QCOMPARE(window->leftTabWidget()->widget(0), static_cast<QWidget *>(window->fileListPanel()));

    checkShownRecording(4, QStringLiteral("dev-a"));
    for (int i = 4; i < 8; ++i)
        QVERIFY(plot(i)->shownSeries(0) == nullptr);

    // 1000 samples at 1000 Hz after a pre-trigger of 100 ms.
    QCOMPARE(record().timeAxis[0], 100.0);
    // Index 999 is 999 steps of 1 ms past 100, so 1099.
    QCOMPARE(record().timeAxis[999], 1099.0);
    const QwtScaleDiv &x = plot(0)->axisScaleDiv(QwtPlot::xBottom);
    QCOMPARE(x.lowerBound(), 100.0);
    QCOMPARE(x.upperBound(), 1000.0);
    const QwtScaleDiv &y = plot(1)->axisScaleDiv(QwtPlot::yLeft);
    // The y axis is symmetric around zero and its upper bound lies within 1% of channel 1's
    // vibration peak.
    QVERIFY(qAbs(y.upperBound() - vibrationPeak(1)) < 0.01 * vibrationPeak(1));
    QCOMPARE(y.lowerBound(), -y.upperBound());
}

// Reads the panel as openFirstRecording left it, with a.rvd loaded in cm/s.
void TestFileRoads::characteristicValuePanel()
{
    QCOMPARE(eigen()->headerData(0, Qt::Horizontal).toString(), QString::fromUtf8("最大值(cm/s)"));
    // Vibration maxima must show exactly four decimals; their frequencies are checked to within 1
    // Hz.
    const QRegularExpression fourDecimals(QStringLiteral("^\\d+\\.\\d{4}$"));
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(eigen()->headerData(row, Qt::Vertical).toString(), channelName(row));
        QVERIFY(fourDecimals.match(eigenCell(row, 0)).hasMatch());
        QVERIFY(qAbs(eigenCell(row, 0).toDouble() - vibrationPeak(row)) < 0.01);
        QVERIFY(qAbs(eigenCell(row, 1).toDouble() - vibrationHz(row)) <= 1.0);
    }
    // Row 3 is the sound sub-header, whose cells name the sound columns instead of holding
    // numbers.
    QCOMPARE(eigenCell(3, 0), QString::fromUtf8("峰值声压(Pa)"));
    QCOMPARE(eigenCell(3, 2), QString::fromUtf8("最大声级(dBA)"));
    QCOMPARE(eigen()->headerData(4, Qt::Vertical).toString(), QStringLiteral("N1"));
    // The sound row shows its peak with three decimals and its level with one.
    QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d{3}$")).match(eigenCell(4, 0)).hasMatch());
    // Sampled ten times a period, the tone's largest sample is sin(72 degrees) of its amplitude.
    QVERIFY(qAbs(eigenCell(4, 0).toDouble() - soundPeak(3) * std::sin(0.4 * M_PI)) < 0.01 * soundPeak(3));
    // A 100 Hz tone of 43 Pa peak: 123.6 dB, A-weighted (-19.1 dB) 104.5 dB(A).
    QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d$")).match(eigenCell(4, 2)).hasMatch());
    QVERIFY(qAbs(eigenCell(4, 2).toDouble() - 104.5) < 1.0);
}

void TestFileRoads::instrumentPanel()
{
    QCOMPARE(deviceCell(0, 0), QString::fromUtf8("设备"));
    QCOMPARE(deviceCell(1, 1), QStringLiteral("2.10"));
    QCOMPARE(deviceCell(2, 1), QStringLiteral("1.30"));
    // The sample rate is shown as an integer followed by Hz.
    QCOMPARE(deviceCell(3, 1), QStringLiteral("1000Hz"));
    QCOMPARE(deviceCell(4, 0), QStringLiteral("X1"));
    QCOMPARE(deviceCell(7, 0), QStringLiteral("N1"));
    QCOMPARE(deviceCell(7, 2), QStringLiteral("0.050000Pa"));
}

// Starts on a.rvd; stepping onto a file that fails to read keeps the loaded recording shown, marks
// its row again in the file list, and leaves both buttons enabled.
void TestFileRoads::previousAndNextWrapAround()
{
    press(filePage()->BtnUp); // from the first to the last: d.rvd, damaged
    // Both buttons stay usable and the list marks the shown recording again.
    QVERIFY(filePage()->BtnUp->isEnabled());
    QVERIFY(filePage()->BtnDown->isEnabled());
    QCOMPARE(window->fileListPanel()->model()->currentRow(), 0);
    // The views, the panels and the record keep the recording that is loaded.
    QCOMPARE(record().filePath, path("a.rvd"));
    checkShownRecording(4, QStringLiteral("dev-a"));

    press(filePage()->BtnDown); // from the last to the first
    QVERIFY(filePage()->BtnUp->isEnabled());
    QCOMPARE(record().filePath, path("a.rvd"));
    checkShownRecording(4, QStringLiteral("dev-a"));

    // From a.rvd to b.rvd: with eight channels there are six vibration rows and the sub-header at
    // row 6, so N1 is row 7.
    press(filePage()->BtnDown);
    QCOMPARE(record().filePath, path("b.rvd"));
    checkShownRecording(8, QStringLiteral("dev-b"));
    QCOMPARE(eigen()->headerData(7, Qt::Vertical).toString(), QStringLiteral("N1"));

    press(filePage()->BtnDown); // c.b2s
    QVERIFY(filePage()->BtnDown->isEnabled());
    // A step onto a file that is not read keeps b.rvd loaded and leaves next enabled.
    QCOMPARE(record().filePath, path("b.rvd"));
    QCOMPARE(deviceCell(0, 1), QStringLiteral("dev-b"));

    // Stepping back again still shows b.rvd.
    press(filePage()->BtnUp);
    QVERIFY(filePage()->BtnDown->isEnabled());
    checkShownRecording(8, QStringLiteral("dev-b"));
}

// Double-clicking a file-list row reads that file, as stepping to it does.
void TestFileRoads::doubleClickInFileList()
{
    DirFileListWidget *list = window->fileListPanel();
    list->doubleClickItem(list->model()->index(0, 0));
    QVERIFY(waitForRead(*window));
    QCOMPARE(record().filePath, path("a.rvd"));
    QCOMPARE(list->model()->currentRow(), 0);
    checkShownRecording(4, QStringLiteral("dev-a"));
    list->doubleClickItem(list->model()->index(1, 0));
    QVERIFY(waitForRead(*window));
    QCOMPARE(record().filePath, path("b.rvd"));
    checkShownRecording(8, QStringLiteral("dev-b"));
}

// Switches the velocity unit to mm/s: the file is read again, vibration samples become ten times
// their cm/s values and sound samples stay as they were.
void TestFileRoads::millimetresPerSecondReadsAgain()
{
    const int n = record().samplesPerChannel();
    // Copies taken before the re-read, to compare against afterwards.
    const QVector<double> velocity(record().samples[0], record().samples[0] + n);
    const QVector<double> sound(record().samples[3], record().samples[3] + n);
    // Action 1 of the y-unit menu gives mm/s (unit 1); action 0 gives cm/s (unit 0).
    QAction *mm = window->choiceMenus().at(MyMainWindow::MenuYUnit)->actionList().at(1);
    mm->trigger();
    // Triggering starts the read at once.
    QVERIFY(window->reader()->isBusy());
    QVERIFY(waitForRead(*window));
    QCOMPARE(record().loadedVelocityUnit, 1);
    for (int k = 0; k < n; ++k) {
        // A relative tolerance: 0.25 cm/s must read 2.5 mm/s to within 1e-9 * 1.25 = 1.25e-9.
        QVERIFY(qAbs(record().samples[0][k] - 10.0 * velocity[k]) <= 1e-9 * (1.0 + qAbs(velocity[k])));
        QCOMPARE(record().samples[3][k], sound[k]);
    }
    QCOMPARE(plot(0)->info()->yUnit(), QStringLiteral("mm/s"));
    QCOMPARE(plot(3)->info()->yUnit(), QStringLiteral("Pa"));
    QCOMPARE(eigen()->headerData(0, Qt::Horizontal).toString(), QString::fromUtf8("最大值(mm/s)"));
    QVERIFY(qAbs(eigenCell(0, 0).toDouble() - 10.0 * vibrationPeak(0)) < 0.1);
}

void TestFileRoads::languageSwitch()
{
    // Switches to English and back, checking the texts of tabs, title, buttons, panels and export,
    // and that the empty config file made first in the documents folder is gone after the switch.
    const QString shared = documents->path() + QStringLiteral("/tarvexdirConfig.txt");
    QDir().mkpath(documents->path());
    QFile file(shared);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    // Combo row 1 picks English, which record().language holds as 0; row 0 later gives 1.
    chooseLanguage(1);
    QCOMPARE(int(record().language), 0);
    QTabWidget *tabs = window->leftTabWidget();
    QCOMPARE(tabs->tabText(0), QStringLiteral("File List"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Eigen Value"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("Device Info"));
    Ui::MyTitle *title = window->form()->title->ui;
    QCOMPARE(title->btnFile->text(), QStringLiteral("File"));
    QCOMPARE(title->btnLanguage->text(), QStringLiteral("Language"));
    QCOMPARE(filePage()->BtnNative->text(), QStringLiteral("LocalFile"));
    QCOMPARE(filePage()->BtnUp->text(), QStringLiteral("LastFile"));
    QCOMPARE(filePage()->BtnExport->text(), QStringLiteral("Export"));
    QVERIFY(!QFile::exists(shared));
    // The menu keeps the unit in force, as the loaded curves do.
    QCOMPARE(record().velocityUnit, 1);
    QVERIFY(window->choiceMenus().at(MyMainWindow::MenuYUnit)->actionList().at(1)->isChecked());
    QCOMPARE(eigen()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("MaxValue(mm/s)"));
    QCOMPARE(deviceCell(0, 0), QStringLiteral("Device"));

    // Exports b.rvd, the recording loaded since commandsDuringRead's predecessors left it, in
    // English.
    const QString exported = work.filePath(QStringLiteral("english.txt"));
    chooser.saveAnswers << exported;
    filePage()->BtnExport->click();
    QFile text(exported);
    QVERIFY(text.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = text.readAll().split('\n');
    // Lines end in CR LF, so splitting on LF leaves a trailing CR on each.
    QVERIFY(lines.at(0).startsWith("File Name:b.rvd\r"));
    // Columns are padded to 18 characters: "Time(s)" plus eleven spaces, "Channel 1(mm/s)" plus
    // three.
    QVERIFY(lines.at(4).startsWith("Time(s)           Channel 1(mm/s)   "));
    QVERIFY(lines.at(4).contains("Channel 4(Pa)     "));
    // Five header lines, one line per sample, and the empty piece after the final line break.
    QCOMPARE(lines.size(), 5 + record().samplesPerChannel() + 1);

    // A dialog closed without its button changes nothing.
    QTimer::singleShot(0, [] {
        // Runs once the dialog's modal loop starts and closes it without its OK button.
        if (auto *dialog = qobject_cast<LanguageDlg *>(QApplication::activeModalWidget()))
            dialog->close();
    });
    QMetaObject::invokeMethod(window.get(), "tabLanguage");
    QCOMPARE(int(record().language), 0);
    QCOMPARE(tabs->tabText(0), QStringLiteral("File List"));

    // Back to Chinese, which the later tests expect.
    chooseLanguage(0);
    QCOMPARE(int(record().language), 1);
    QCOMPARE(tabs->tabText(0), QString::fromUtf8("文件列表"));
    QCOMPARE(tabs->tabText(1), QString::fromUtf8("特征值"));
    QCOMPARE(tabs->tabText(2), QString::fromUtf8("设备信息"));
    QCOMPARE(title->btnFile->text(), QString::fromUtf8("文件"));
    QCOMPARE(filePage()->BtnNative->text(), QString::fromUtf8("本地文件"));
}

// Opens a 100-sample, 1000 Hz, four-channel file alone in its own folder and presses playback,
// which writes a WAV of 16-bit samples into the documents folder and hands it to player.
void TestFileRoads::playbackWritesSoundWav()
{
    const QString other = work.filePath(QStringLiteral("short"));
    QVERIFY(QDir().mkpath(other));
    QVERIFY(writeRvd(other + QStringLiteral("/e.rvd"), { QStringLiteral("dev-e"), 4, 100, 1000.0, 0.0 }));
    openThroughDialog(other + QStringLiteral("/e.rvd"));
    QCOMPARE(record().filePath, other + QStringLiteral("/e.rvd"));
    // Only e.rvd is in that folder, so the list has one row.
    QCOMPARE(window->fileListPanel()->model()->rowCount(), 1);

    filePage()->BtnVoice->click();
    const QString wav = documents->path() + QStringLiteral("/sound.wav");
    QCOMPARE(player.played, QStringList { wav });
    QCOMPARE(player.releases, 1);
    QFile file(wav);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // A 44-byte header and 100 samples of 2 bytes: 44 + 200 = 244.
    QCOMPARE(bytes.size(), 244);
    auto u32
        = [&](int at) { return qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(bytes.constData() + at)); };
    auto s16
        = [&](int at) { return qFromLittleEndian<qint16>(reinterpret_cast<const uchar *>(bytes.constData() + at)); };
    QCOMPARE(bytes.left(4), QByteArray("RIFF"));
    // The RIFF size counts everything after its first 8 bytes: 244 - 8 = 236.
    QCOMPARE(u32(4), 236u);
    QCOMPARE(u32(24), 1000u);
    // Bytes per second: 1000 samples per second times 2 bytes.
    QCOMPARE(u32(28), 2000u);
    QCOMPARE(u32(40), 200u);
    const double largest = std::sin(0.4 * M_PI);
    for (int k = 0; k < 100; ++k) {
        // The tone is scaled so its largest sample, sin(72 degrees) of the amplitude, reaches
        // 32767; k = 1 expects 32767 * sin(36°) / sin(72°), about 20251, with 3 counts allowed for
        // rounding.
        const double expected = 32767.0 * std::sin(0.2 * M_PI * k) / largest;
        QVERIFY2(qAbs(s16(44 + 2 * k) - expected) <= 3.0, qPrintable(QString::number(k)));
    }

    // A press while playing neither restarts nor rewrites.
    player.playing = true;
    // While player reports playing, a press must neither play again nor rewrite the file.
    filePage()->BtnVoice->click();
    QCOMPARE(player.played.size(), 1);
    // Cleared so later presses play normally.
    player.playing = false;
}

// Fires fifty next commands with short waits between some; an export pressed during a busy read
// must not ask for a file, and the read that ends last must leave record, panels and plots on the
// same file.
void TestFileRoads::rapidNextAndExportDuringRead()
{
    openThroughDialog(path("a.rvd"));
    const QString blocked = work.filePath(QStringLiteral("blocked.txt"));
    bool exportTried = false;
    for (int i = 0; i < 50; ++i) {
        QMetaObject::invokeMethod(window.get(), "tabFileNextNew");
        // Tried only once, at the first call that leaves a read running.
        if (!exportTried && window->reader()->isBusy()) {
            exportTried = true;
            const int asked = chooser.saveAsked;
            chooser.saveAnswers << blocked;
            filePage()->BtnExport->click();
            // The chooser was not asked, so no save dialog opened.
            QCOMPARE(chooser.saveAsked, asked);
            // The unused answer is removed so a later export does not consume it.
            chooser.saveAnswers.clear();
        }
        // Waits 2 ms on every third call so some reads finish between commands.
        if (i % 3 == 0)
            QTest::qWait(2);
    }
    QVERIFY(exportTried);
    QVERIFY(!QFile::exists(blocked));
    QVERIFY(waitForRead(*window));
    QTest::qWait(20);
    QVERIFY(!window->reader()->isBusy());
    const QString name = QFileInfo(record().filePath).baseName();
    QCOMPARE(deviceCell(0, 1), QStringLiteral("dev-") + name);
    QCOMPARE(record().header.deviceName(), QStringLiteral("dev-") + name);
    // The damaged d.rvd never becomes the record, so only a.rvd (4 channels) or b.rvd (8) can be
    // loaded.
    checkShownRecording(name == QLatin1String("a") ? 4 : 8, QStringLiteral("dev-") + name);
}

// Commands given while b.rvd is being read: spectrum and report open no dialog, a unit change
// waits for the read and then reads again, and an open waits likewise.
void TestFileRoads::commandsDuringRead()
{
    openThroughDialog(path("a.rvd"));
    QMetaObject::invokeMethod(window.get(), "tabFileNextNew");
    QVERIFY(window->reader()->isBusy());
    bool dialogOpened = false;
    // Closes and records any modal dialog that the two commands below open; none should.
    QTimer::singleShot(0, [&dialogOpened] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            dialogOpened = true;
            dialog->close();
        }
    });
    QMetaObject::invokeMethod(window.get(), "tabFspectrum");
    QMetaObject::invokeMethod(window.get(), "tabReport");
    QCoreApplication::processEvents();
    QVERIFY(!dialogOpened);

    window->choiceMenus().at(MyMainWindow::MenuYUnit)->actionList().at(1)->trigger();
    QVERIFY(waitForRead(*window)); // b.rvd in cm/s
    QVERIFY(waitForRead(*window)); // b.rvd again in mm/s
    QCOMPARE(record().filePath, path("b.rvd"));
    QCOMPARE(record().loadedVelocityUnit, 1);
    QCOMPARE(plot(0)->info()->yUnit(), QStringLiteral("mm/s"));

    // Back to cm/s, which starts a new read.
    window->choiceMenus().at(MyMainWindow::MenuYUnit)->actionList().at(0)->trigger();
    QVERIFY(window->reader()->isBusy());
    // Opening a.rvd while that read runs does not change the record yet.
    chooser.openAnswers << FileChooser::Choice { folder, path("a.rvd") };
    filePage()->BtnNative->click();
    QCOMPARE(record().filePath, path("b.rvd")); // still the file being read
    // Two reads must finish before a.rvd is shown in cm/s.
    QVERIFY(waitForRead(*window));
    QVERIFY(waitForRead(*window));
    QCOMPARE(record().filePath, path("a.rvd"));
    QCOMPARE(record().loadedVelocityUnit, 0);
    checkShownRecording(4, QStringLiteral("dev-a"));
}

// LanguageDlg switches its own texts when its combo is activated; with the translator installed on
// the application a new dialog opens in English, and OK reports Chinese as picked.
void TestFileRoads::languageDialogTexts()
{
    LanguageDlg chinese(&translator);
    QCOMPARE(chinese.windowTitle(), QString::fromUtf8("语言选择"));
    QCOMPARE(chinese.form()->comboBox->itemText(1), QStringLiteral("English"));
    // activated is emitted by hand, as a user's choice would emit it; setting the index alone does
    // not.
    emit chinese.form()->comboBox->activated(1);
    QCOMPARE(chinese.windowTitle(), QStringLiteral("Language"));
    QCOMPARE(chinese.form()->pushButton->text(), QStringLiteral("OK"));
    QCOMPARE(chinese.form()->comboBox->currentIndex(), 1);
    emit chinese.form()->comboBox->activated(0);
    QCOMPARE(chinese.form()->label->text(), QString::fromUtf8("语言选择"));
    QCOMPARE(chinese.form()->pushButton->text(), QString::fromUtf8("确定"));

    // Stays installed on the application from here on.
    QCoreApplication::installTranslator(&translator);
    LanguageDlg english(&translator);
    QCOMPARE(english.windowTitle(), QStringLiteral("Language"));
    QCOMPARE(english.form()->pushButton->text(), QStringLiteral("OK"));
    QCOMPARE(english.form()->comboBox->currentIndex(), 0);
    // Row 0, Chinese, is still preselected.
    QCOMPARE(english.form()->comboBox->currentText(), QString::fromUtf8("中文"));
    english.form()->pushButton->click();
    // OK on row 0 sets chineseSelected and accepts.
    QVERIFY(english.chineseSelected);
    QCOMPARE(english.result(), int(QDialog::Accepted));
    QCoreApplication::processEvents();
    // The window's tabs stay in Chinese once pending events have run.
    QCOMPARE(window->leftTabWidget()->tabText(1), QString::fromUtf8("特征值"));
}

// A twelve-channel file: eight channels are plotted, and the export holds all twelve.
void TestFileRoads::twelveChannels()
{
    const QString other = work.filePath(QStringLiteral("twelve"));
    QVERIFY(QDir().mkpath(other));
    const QString file = other + QStringLiteral("/t.rvd");
    QVERIFY(writeRvd(file, { QStringLiteral("dev-t"), 12, 500, 1000.0, 0.0 }));
    openThroughDialog(file);
    checkShownRecording(12, QStringLiteral("dev-t"));
    QCOMPARE(window->wave()->plotMatrix()->plot(8, 0), static_cast<MyQwtPlot *>(nullptr));
    // Nine vibration rows, the sound sub-header, then N1 to N3.
    QVERIFY(eigen()->headerData(9, Qt::Vertical).toString().isEmpty());
    QCOMPARE(eigen()->headerData(12, Qt::Vertical).toString(), QStringLiteral("N3"));

    const QString exported = work.filePath(QStringLiteral("twelve.txt"));
    chooser.saveAnswers << exported;
    filePage()->BtnExport->click();
    QFile text(exported);
    QVERIFY(text.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = text.readAll().split('\n');
    // Five header lines, 500 sample lines and the empty piece after the last line break.
    QCOMPARE(lines.size(), 5 + 500 + 1);
    QVERIFY(lines.at(4).contains(QString::fromUtf8("通道12(Pa)").toUtf8()));
    // With spaces collapsed, a data line splits into the time and 12 values.
    QCOMPARE(QString::fromUtf8(lines.at(5)).simplified().split(QLatin1Char(' ')).size(), 13); // time and 12 values
}

void TestFileRoads::exportKeepsTheNameOnOneLine()
{
    const QString other = work.filePath(QStringLiteral("odd names"));
    QVERIFY(QDir().mkpath(other));
    // Holds a real line break after "a", then a backslash followed by n before ".rvd".
    const QString file = other + QStringLiteral("/a\nb\\n.rvd");
    QVERIFY(writeRvd(file, { QStringLiteral("dev-n"), 4, 10, 1000.0, 0.0 }));
    openThroughDialog(file);
    QCOMPARE(record().filePath, file);

    const QString exported = work.filePath(QStringLiteral("odd.txt"));
    chooser.saveAnswers << exported;
    filePage()->BtnExport->click();
    QFile text(exported);
    QVERIFY(text.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = text.readAll().split('\n');
    // The name's own backslash is doubled, so the escape reads back one way.
    QCOMPARE(lines.at(0), QString::fromUtf8("文件名：a\\nb\\\\n.rvd\r").toUtf8());
    QVERIFY(lines.at(1).startsWith(QString::fromUtf8("采集时间：").toUtf8()));
    // Still five header lines, so the name's line break added none: 5 + 10 samples + 1.
    QCOMPARE(lines.size(), 5 + 10 + 1);
}

void TestFileRoads::exportTypedWithoutSuffixGetsTxt()
{
    openThroughDialog(path("a.rvd"));
    const QString typed = work.filePath(QStringLiteral("exp1"));
    const QString written = typed + QStringLiteral(".txt");
    chooser.saveAnswers << typed;
    filePage()->BtnExport->click();
    // The save dialog is asked with the *.txt filter only.
    QCOMPARE(chooser.askedFilters, QStringLiteral("*.txt"));
    QVERIFY(!QFile::exists(typed));
    QFile text(written);
    QVERIFY(text.open(QIODevice::ReadOnly));
    QVERIFY(text.readLine().startsWith(QString::fromUtf8("文件名：a.rvd").toUtf8()));
    text.close();
    // The status bar reports the path with .txt added.
    QCOMPARE(window->form()->statusBar->text(), QString::fromUtf8("已导出到 ") + written);
    // No replace question while exp1.txt did not yet exist.
    QVERIFY(chooser.replaceAsked.isEmpty());

    // Now exp1.txt exists, and the dialog confirmed only "exp1".
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("keep me");
    text.close();
    // Declining the replace question leaves the old content in place.
    chooser.replaceAnswer = false;
    chooser.saveAnswers << typed;
    filePage()->BtnExport->click();
    // The question names the .txt file that would be overwritten, not the typed name.
    QCOMPARE(chooser.replaceAsked, QStringList { written });
    QVERIFY(text.open(QIODevice::ReadOnly));
    QCOMPARE(text.readAll(), QByteArray("keep me"));
    text.close();

    chooser.replaceAnswer = true;
    chooser.saveAnswers << typed;
    filePage()->BtnExport->click();
    QVERIFY(text.open(QIODevice::ReadOnly));
    QVERIFY(text.readLine().startsWith(QString::fromUtf8("文件名：a.rvd").toUtf8()));
    // Cleared so later tests start with no recorded questions.
    chooser.replaceAsked.clear();
}

// Saves pictures of a given sample only when both variables are set; otherwise the test is
// skipped.
void TestFileRoads::screenshot()
{
    const QString sample = qEnvironmentVariable("BRANTEL_ROADS_SAMPLE");
    const QString picture = qEnvironmentVariable("BRANTEL_ROADS_SCREENSHOT");
    if (sample.isEmpty() || picture.isEmpty())
        QSKIP("set BRANTEL_ROADS_SAMPLE and BRANTEL_ROADS_SCREENSHOT to take the picture");
    window->resize(1400, 900);
    openThroughDialog(sample);
    window->leftTabWidget()->setCurrentIndex(1);
    QTest::qWait(300);
    QVERIFY(window->grab().save(picture));
    window->leftTabWidget()->setCurrentIndex(2);
    QTest::qWait(100);
    // The second picture puts _device before .png, so shot.png becomes shot_device.png.
    QVERIFY(window->grab().save(QString(picture).replace(QStringLiteral(".png"), QStringLiteral("_device.png"))));
}
