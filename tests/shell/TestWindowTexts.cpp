// What the window shows in texts, in both languages: a long file name never
// widens the window, the unit tick and the language dialog follow what is in
// force, Qt's own texts and the read failures speak the program's language,
// the file list gives sizes in whole bytes, names in full as tooltips and
// keeps its marked row in view, and the characteristic-value panel and the
// language dialog show their English texts whole.
#include "TestWindowTexts.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <functional>

#include "CaptionBreakDelegate.h"
#include "DeviceInfoWidget.h"
#include "DirFileListWidget.h"
#include "DirFileTableModel.h"
#include "EigenValueWidget.h"
#include "LanguageDlg.h"
#include "MyMainWindow.h"
#include "MyMenuManage.h"
#include "MyStatusBar.h"
#include "QtOwnTexts.h"
#include "StatusMessage.h"
#include "TRecordData.h"
#include "ToolbarFilenew.h"
#include "UnitBreakDelegate.h"
#include "ui_DeviceInfoWidget.h"
#include "ui_LanguageDlg.h"
#include "ui_MyMainWindow.h"
#include "ui_ToolbarFilenew.h"

using namespace RoadRecordings;

namespace {
// Sixty rows do not fit the file list's view, which fileListNamesAndMarkedRow relies on.
const int kListedRecordings = 60;

QString listedName(int i)
{
    // Two digits with a leading zero, for example r03.rvd for 3. The file list test expects row 3
    // to carry listedName(3).
    return QStringLiteral("r%1.rvd").arg(i, 2, 10, QLatin1Char('0'));
}

// 240 characters, as a user's recording was named.
QString longName()
{
    // 236 letters plus ".rvd" make 240 characters.
    return QString(236, QLatin1Char('L')) + QStringLiteral(".rvd");
}
int widestLine(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    // Lines break at a newline or at U+2028, so a text from a line-breaking delegate is measured
    // by its widest line.
    for (const QString &line : text.split(QRegularExpression(QStringLiteral("[\\n\\x{2028}]"))))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The texts of a table wider or taller than their cells, each with the lines
// it is drawn in (drawn gives them for a text of a column).
QStringList textsCutInCells(const QTableView *table, const std::function<QString(const QString &, int)> &drawn)
{
    // Room for the cell's margins as the style draws them.
    const int padding = 6;
    // Each column is checked twice. The header, taken as it is and measured in the header's font,
    // counts as cut when its widest line plus padding exceeds the column width. A cell counts as
    // cut when its drawn form is too wide, or when its line count times the font height exceeds
    // the row height. For example, two lines in a 14-pixel font need a row 28 high.
    const QAbstractItemModel *model = table->model();
    QStringList cut;
    for (int column = 0; column < model->columnCount(); ++column) {
        const int width = table->columnWidth(column);
        const QString header = model->headerData(column, Qt::Horizontal).toString();
        if (widestLine(table->horizontalHeader()->fontMetrics(), header) + padding > width)
            cut << header;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString text = model->index(row, column).data().toString();
            const QString lines = drawn(text, column);
            const int lineCount = lines.split(QRegularExpression(QStringLiteral("[\\n\\x{2028}]"))).size();
            if (widestLine(table->fontMetrics(), lines) + padding > width
                || lineCount * table->fontMetrics().height() > table->rowHeight(row))
                cut << text;
        }
    }
    return cut;
}

// Draws every text on a single line. The control checks use it to show that the columns could not
// hold the texts without line breaks.
QString asGiven(const QString &text, int)
{
    return text;
}
} // namespace

QString TestWindowTexts::statusText()
{
    // The status line's whole text, as opposed to statusShown, which is what is actually drawn and
    // may be shortened.
    return window->form()->statusBar->text();
}

QString TestWindowTexts::statusShown()
{
    return window->form()->statusBar->shownText();
}

DirFileTableModel *TestWindowTexts::list()
{
    return window->fileListPanel()->model();
}

QTableView *TestWindowTexts::listTable()
{
    return window->fileListPanel()->table();
}

void TestWindowTexts::open(const QString &file)
{
    // Queues an answer for the file chooser in the test fixture, then clicks the native-open
    // button and waits for the read to end, whether it succeeds or fails.
    chooser.openAnswers << FileChooser::Choice { QFileInfo(file).absolutePath(), file };
    filePage()->BtnNative->click();
    QVERIFY(waitForRead(*window));
}

bool TestWindowTexts::rowInView(int row)
{
    QTableView *table = listTable();
    const QRect cell = table->visualRect(list()->index(row, 0));
    // An empty rect means the row is not laid out. Otherwise the whole cell must lie inside the
    // viewport.
    return !cell.isEmpty() && table->viewport()->rect().contains(cell);
}

void TestWindowTexts::initTestCase()
{
    QVERIFY(work.isValid());
    QDir::setCurrent(work.path());
    // Loaded here but not installed. statusMessageFillsInOnce installs and removes it itself to
    // switch languages without the dialog.
    QVERIFY(translator.load(QStringLiteral(":/qm/Dravonel_en.qm")));
    folder = work.filePath(QStringLiteral("recordings"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeRvd(path(listedName(0)), { QStringLiteral("dev-a"), 4, 500, 1000.0, 0.0 }));
    for (int i = 1; i < kListedRecordings; ++i)
        QVERIFY(QFile::copy(path(listedName(0)), path(listedName(i))));
    documents.reset(new FixedDocumentsFolder(work.filePath(QStringLiteral("Documents"))));

    QFile junk(work.filePath(QStringLiteral("other/junk.rvd")));
    QVERIFY(QDir().mkpath(work.filePath(QStringLiteral("other"))));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    // 4096 bytes of 'x', which the reader rejects as not being an .rvd recording.
    junk.write(QByteArray(4096, 'x'));
    junk.close();
}

void TestWindowTexts::init()
{
    newWindow();
}

void TestWindowTexts::cleanup()
{
    // Every test ends as the test program starts: the window in Chinese, Qt's
    // own texts in its built-in English.
    if (record().language == 0)
        chooseLanguage(0);
    // Qt's own texts stop following the language. A test that enabled them therefore cannot leak
    // them into the next one.
    QtOwnTexts::follow(false);
    player.failure = TranslatableText();
    // init builds a new window for every test, so none inherits another's state.
    window.reset();
}

void TestWindowTexts::longNameNeverWidensTheWindow()
{
    const QString longFolder = work.filePath(QStringLiteral("long"));
    QVERIFY(QDir().mkpath(longFolder));
    const QString longFile = longFolder + QLatin1Char('/') + longName();
    QVERIFY(QFile::copy(path(listedName(0)), longFile));
    const QString otherFile = longFolder + QStringLiteral("/short.rvd");
    QVERIFY(QFile::copy(path(listedName(0)), otherFile));

    QCoreApplication::processEvents();
    const int width = window->width();
    // The baselines are taken before any long name is shown: neither the width nor the minimum
    // size hint may grow afterward.
    const int minimumWidth = window->minimumSizeHint().width();
    QLabel *line = window->form()->statusBar->findChild<QLabel *>(QStringLiteral("label"));
    QVERIFY(line);

    // While the long name is read, and after its read failed.
    chooser.openAnswers << FileChooser::Choice { longFolder, longFile };
    filePage()->BtnNative->click();
    // Checked right after the click, while the long name is still being read.
    QVERIFY(statusText().contains(longName()));
    QCoreApplication::processEvents();
    QCOMPARE(window->width(), width);
    QVERIFY(window->minimumSizeHint().width() <= minimumWidth);
    QVERIFY2(line->fontMetrics().horizontalAdvance(statusShown()) <= line->width(), qPrintable(statusShown()));
    QVERIFY(line->width() <= window->width());
    // The shown text is shorter than the whole. This makes sure the fit check above really dealt
    // with a text too long for the line.
    QVERIFY(statusShown() != statusText()); // shown cut, so the check above can fail
    QCOMPARE(line->toolTip(), statusText());
    QVERIFY(waitForRead(*window));

    // 100 bytes end inside the header, so the next read of this file fails.
    QFile::resize(longFile, 100); // cut inside its header: the read fails
    // The short file is read first, so the failed read replaces a loaded recording.
    open(otherFile);
    chooser.openAnswers << FileChooser::Choice { longFolder, longFile };
    filePage()->BtnNative->click();
    QVERIFY(waitForRead(*window));
    QVERIFY2(statusText().contains(longName()), qPrintable(statusText()));
    QCoreApplication::processEvents();
    QCOMPARE(window->width(), width);
    QVERIFY(line->fontMetrics().horizontalAdvance(statusShown()) <= line->width());

    // A short text is shown whole, without tooltip.
    window->showStatus(QStringLiteral("ok"));
    QCOMPARE(statusShown(), QStringLiteral("ok"));
    // A text that fits gets no tooltip. Only a shortened one carries the whole text as its
    // tooltip.
    QVERIFY(line->toolTip().isEmpty());
}

void TestWindowTexts::unitTickSurvivesLanguageSwitch()
{
    open(path(listedName(0)));
    const QList<QAction *> units = window->choiceMenus().at(MyMainWindow::MenuYUnit)->actionList();
    QVERIFY(units.at(0)->isChecked());
    // Picking entry 1 of the y-unit menu reads the recording again in that unit.
    units.at(1)->trigger(); // mm/s: the recording is read again
    QVERIFY(waitForRead(*window));
    QCOMPARE(record().loadedVelocityUnit, 1);

    // The dialog opens on entry 0 and entry 1 is chosen. The unit menu is then rebuilt, with three
    // actions and its tick kept on entry 1.
    QCOMPARE(chooseLanguage(1), 0);
    const QList<QAction *> rebuilt = window->choiceMenus().at(MyMainWindow::MenuYUnit)->actionList();
    QCOMPARE(rebuilt.size(), 3);
    QVERIFY(!rebuilt.at(0)->isChecked());
    QVERIFY(rebuilt.at(1)->isChecked());
    QCOMPARE(record().velocityUnit, 1);
    // The characteristic-value header is now in English and names the unit mm/s.
    QCOMPARE(eigen()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("MaxValue(mm/s)"));

    // The next file is read in the unit the menu ticks.
    press(filePage()->BtnDown);
    // The next file is read in the ticked unit, without the menu being touched again.
    QCOMPARE(record().loadedVelocityUnit, 1);
    QCOMPARE(eigen()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("MaxValue(mm/s)"));
    chooseLanguage(0);
    QVERIFY(window->choiceMenus().at(MyMainWindow::MenuYUnit)->actionList().at(1)->isChecked());
}

void TestWindowTexts::languageDialogOpensOnLanguageInForce()
{
    // By these checks, chooseLanguage returns the entry the dialog opened on. With −1 the dialog
    // is closed without a choice.
    QCOMPARE(chooseLanguage(-1), 0);
    QCOMPARE(chooseLanguage(1), 0);
    QCOMPARE(int(record().language), 0);
    // The dialog opens on entry 1, the language in force, even though record().language still
    // reads 0.
    QCOMPARE(chooseLanguage(-1), 1); // closed: nothing changes
    QCOMPARE(int(record().language), 0);
    // OK on the entry it opened on keeps English, also when chosen again.
    QCOMPARE(chooseLanguage(1), 1);
    QCOMPARE(window->leftTabWidget()->tabText(0), QStringLiteral("File List"));
    QCOMPARE(chooseLanguage(0), 1);
    QCOMPARE(window->leftTabWidget()->tabText(0), QString::fromUtf8("文件列表"));
    QCOMPARE(chooseLanguage(-1), 0);
}

void TestWindowTexts::qtOwnTextsFollowTheLanguage()
{
    if (!QtOwnTexts::chineseAvailable())
        QSKIP("Qt's Chinese catalogue (qttranslations5-l10n) is not installed");
    // A text from Qt's own catalogue, which is translated only while QtOwnTexts follows the
    // language.
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    chooseLanguage(0);
    QCOMPARE(cancel(), QString::fromUtf8("取消"));
    chooseLanguage(1);
    QCOMPARE(cancel(), QStringLiteral("Cancel"));
    chooseLanguage(0);
    QCOMPARE(cancel(), QString::fromUtf8("取消"));
    // Once following is turned off, Qt's text returns to English even while entry 0 is in force.
    QtOwnTexts::follow(false);
    QCOMPARE(cancel(), QStringLiteral("Cancel"));
}

void TestWindowTexts::readFailureReasonsInBothLanguages()
{
    const QString junk = work.filePath(QStringLiteral("other/junk.rvd"));
    open(junk);
    QCOMPARE(statusText(), QString::fromUtf8("无法读取 junk.rvd：不是 .rvd 记录文件"));
    // Write-only permissions make the open fail. This is checked first, because root can still
    // open the file.
    QFile::setPermissions(junk, QFileDevice::WriteOwner);
    const bool unreadable = !QFile(junk).open(QIODevice::ReadOnly); // not so for root
    open(junk);
    if (unreadable) {
        // No Latin letter but the file's own name and path.
        const QString reason = statusText().section(QString::fromUtf8("："), 1);
        QVERIFY2(reason.startsWith(QString::fromUtf8("无法打开 ")), qPrintable(statusText()));
    }
    // Read permission comes back before the English read, which must fail for the format again and
    // not for access.
    QFile::setPermissions(junk, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    chooseLanguage(1);
    open(junk);
    QCOMPARE(statusText(), QStringLiteral("Cannot read junk.rvd: not an .rvd recording"));
    // No CJK ideograph (U+4E00 to U+9FFF) may appear in the English text.
    QVERIFY(!statusText().contains(QRegularExpression(QStringLiteral("[\\x{4e00}-\\x{9fff}]"))));
}

void TestWindowTexts::tooLargeRecordingNamesTheLimit()
{
    // Sparse: the samples past the header cost no disk and are never read.
    const QString big = work.filePath(QStringLiteral("big/big.rvd"));
    QVERIFY(QDir().mkpath(QFileInfo(big).path()));
    QVERIFY(writeRvd(big, { QStringLiteral("dev-big"), 4, 10, 1000.0, 0.0 }));
    // Four channels of ten samples at 4 bytes each make 160 bytes, so what remains of the file
    // size is the header.
    const qint64 headerBytes = QFileInfo(big).size() - 4 * 10 * 4;
    // The sample data becomes 2^31 = 2147483648 bytes, one more than the limit of 2147483647 named
    // in the message.
    QVERIFY(QFile::resize(big, headerBytes + (qint64(1) << 31)));

    open(big);
    QCOMPARE(statusText(),
        QString::fromUtf8("无法读取 big.rvd：记录文件过大：其采样数据有 2147483648 字节，"
                          "而 Brantel 最多读取 2147483647 字节（2 GiB）的采样数据"));
    // Nothing is loaded after the refusal.
    QVERIFY(record().filePath.isEmpty());
    chooseLanguage(1);
    open(big);
    QCOMPARE(statusText(),
        QStringLiteral("Cannot read big.rvd: the recording is too large: its samples take 2147483648 bytes, "
                       "and Brantel reads at most 2147483647 bytes (2 GiB) of samples"));
    QVERIFY(QFile::remove(big));
}

void TestWindowTexts::exportFailureSaysWhy_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("target"); // in the work folder
    QTest::addColumn<QString>("reason");
    const QString blocker = work.filePath(QStringLiteral("blocker"));
    // A missing folder's reason is the system's own text for ENOENT, in the same language in both
    // rows.
    const QString missing = QString::fromLocal8Bit(std::strerror(ENOENT));
    const QString full = QString::fromLocal8Bit(std::strerror(ENOSPC));
    QTest::newRow("no such folder") << false << "no-such-folder/exp.txt" << missing;
    QTest::newRow("no such folder, English") << true << "no-such-folder/exp.txt" << missing;
    // A file standing where a folder is expected gets a reason written by the program, in the
    // language in force.
    QTest::newRow("a file for a folder") << false << "blocker/exp.txt"
                                         << QString::fromUtf8("%1 是文件，不是文件夹").arg(blocker);
    QTest::newRow("a file for a folder, English")
        << true << "blocker/exp.txt" << QStringLiteral("%1 is a file, not a folder").arg(blocker);
    // Opened, then every write fails: the reason of the write is kept.
    QTest::newRow("full disk") << false << "full.txt" << full;
}

void TestWindowTexts::exportFailureSaysWhy()
{
    QFETCH(bool, english);
    QFETCH(QString, target);
    QFETCH(QString, reason);
    QFile blocker(work.filePath(QStringLiteral("blocker")));
    // Opening with WriteOnly creates the file if it is missing, so the "blocker" rows find a file
    // in the folder's place.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString exported = work.filePath(target);
    if (target == QLatin1String("full.txt")) {
        if (!QFile::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full here");
        // QFile::link refuses an existing target, so a link left by an earlier run is removed
        // first.
        QFile::remove(exported);
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), exported));
    }

    open(path(listedName(0)));
    if (english)
        chooseLanguage(1);
    chooser.saveAnswers << exported;
    filePage()->BtnExport->click();
    const QString said = english ? QStringLiteral("Export failed: cannot write %1: %2")
                                 : QString::fromUtf8("导出失败：无法写入 %1：%2");
    // The target path and the reason fill the two placeholders in that order.
    QCOMPARE(statusText(), said.arg(exported, reason));

    // Control: the same export into the work folder is written.
    const QString good = work.filePath(QStringLiteral("exp.txt"));
    chooser.saveAnswers << good;
    filePage()->BtnExport->click();
    // The removal succeeds only if the control export really wrote the file.
    QVERIFY(QFile::remove(good));
}

void TestWindowTexts::fileSizesAreWholeBytes_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << qint64(0) << QStringLiteral("0 bytes");
    QTest::newRow("one") << qint64(1) << QStringLiteral("1 bytes");
    QTest::newRow("a thousand") << qint64(1000) << QStringLiteral("1000 bytes");
    QTest::newRow("1023") << qint64(1023) << QStringLiteral("1023 bytes");
    // 1024 is still given in bytes, while 2048 switches to a kilo unit with three decimals.
    QTest::newRow("1024 still in bytes") << qint64(1024) << QStringLiteral("1024 bytes");
    QTest::newRow("control: 2048 in k") << qint64(2048) << QStringLiteral("2.000 k");
}

void TestWindowTexts::fileSizesAreWholeBytes()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(DirFileTableModel::sizeText(bytes), text);
}

void TestWindowTexts::fileListNamesAndMarkedRow()
{
    open(path(listedName(0)));
    QCOMPARE(list()->rowCount(), kListedRecordings);
    // Column 0 gives the name as its tooltip, and column 1 gives none.
    QCOMPARE(list()->index(3, 0).data(Qt::ToolTipRole).toString(), listedName(3));
    QVERIFY(!list()->index(3, 1).data(Qt::ToolTipRole).isValid());
    QVERIFY(rowInView(0));
    // The last of the sixty rows starts out of view, so the visibility checks below can fail.
    QVERIFY(!rowInView(kListedRecordings - 1)); // sixty rows do not fit: the check can fail

    // From the first file, going up wraps around to the last one and scrolls it into view.
    press(filePage()->BtnUp); // wraps to the last file
    QCOMPARE(list()->currentRow(), kListedRecordings - 1);
    QVERIFY(rowInView(kListedRecordings - 1));
    press(filePage()->BtnDown); // and back to the first
    QCOMPARE(list()->currentRow(), 0);
    QVERIFY(rowInView(0));
}

void TestWindowTexts::eigenColumnsHoldTheirTexts()
{
    ProgramStyle style;
    const QString eightChannels = work.filePath(QStringLiteral("eight.rvd"));
    // Written by whichever of the two panel tests runs first, then reused by the other.
    QVERIFY(QFile::exists(eightChannels) || writeRvd(eightChannels, { QStringLiteral("dev-8"), 8, 500, 1000.0, 0.0 }));
    open(eightChannels);
    chooseLanguage(1);
    EigenValueWidget *panel = window->eigenValuePanel();
    window->leftTabWidget()->setCurrentWidget(panel);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCoreApplication::processEvents();
    QTableView *table = panel->table();
    // The panel must stay within 300 pixels, so the columns cannot simply widen.
    QVERIFY2(panel->width() <= 300, qPrintable(QString::number(panel->width())));

    auto *unitBreaks = qobject_cast<UnitBreakDelegate *>(table->itemDelegate());
    // The delegate must be breaking lines here, or the drawn and given texts would be the same.
    QVERIFY(unitBreaks && unitBreaks->isBreaking());
    const QStringList cut = textsCutInCells(
        table, [unitBreaks](const QString &text, int column) { return unitBreaks->drawnText(text, column); });
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
    // A hidden horizontal scroll bar means the columns fit the panel as laid out.
    QVERIFY(!table->horizontalScrollBar()->isVisible());
    // Control: on one line the same texts would not fit these columns.
    QVERIFY(!textsCutInCells(table, asGiven).isEmpty());
}

void TestWindowTexts::deviceInfoColumnsHoldTheirTexts()
{
    ProgramStyle style;
    const QString eightChannels = work.filePath(QStringLiteral("eight.rvd"));
    QVERIFY(QFile::exists(eightChannels) || writeRvd(eightChannels, { QStringLiteral("dev-8"), 8, 500, 1000.0, 0.0 }));
    open(eightChannels);
    DeviceInfoWidget *panel = window->deviceInfoPanel();
    window->leftTabWidget()->setCurrentWidget(panel);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTableView *table = panel->form()->tableView;
    auto *captionBreaks = qobject_cast<CaptionBreakDelegate *>(table->itemDelegate());
    QVERIFY(captionBreaks);
    const auto asDrawn
        = [captionBreaks](const QString &text, int column) { return captionBreaks->drawnText(text, column); };
    for (const int language : { 0, 1 }) {
        chooseLanguage(language);
        QCoreApplication::processEvents();
        QVERIFY2(panel->width() <= 300, qPrintable(QString::number(panel->width())));
        // Row 1's caption follows the language, which shows that the table's texts were
        // retranslated before the fit check.
        QCOMPARE(table->model()->index(1, 0).data().toString(),
            language == 1 ? QStringLiteral("Firmware Version") : QString::fromUtf8("固件版本"));
        const QStringList cut = textsCutInCells(table, asDrawn);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
        QVERIFY(!table->horizontalScrollBar()->isVisible());
    }
    // Control: with its captions on one line the English table would not fit.
    QVERIFY(captionBreaks->isBreaking());
    QVERIFY(!textsCutInCells(table, asGiven).isEmpty());
}

void TestWindowTexts::statusLineFollowsLanguageSwitch()
{
    // Exporting before anything is open only sets the status line.
    filePage()->BtnExport->click(); // nothing is open yet
    QCOMPARE(statusText(), QString::fromUtf8("请先打开一个记录文件"));
    chooseLanguage(1);
    QCOMPARE(statusText(), QStringLiteral("Open a recording first"));
    // The short English text is shown whole.
    QCOMPARE(statusShown(), statusText());

    open(work.filePath(QStringLiteral("other/gone.rvd")));
    // The reason for a missing file is retranslated with the rest of the message when the language
    // changes.
    QCOMPARE(statusText(), QStringLiteral("Cannot read gone.rvd: the file does not exist"));
    chooseLanguage(0);
    QCOMPARE(statusText(), QString::fromUtf8("无法读取 gone.rvd：文件不存在"));

    window->showStatus(QStringLiteral("2 devices find."));
    chooseLanguage(1);
    // A plain string given to showStatus is not translated and stays the same across the switch.
    QCOMPARE(statusText(), QStringLiteral("2 devices find."));
}

// The reader's and the sound output's reasons are said in the language in
// force, not in the one the failure happened in.
void TestWindowTexts::reasonsFromElsewhereFollowLanguageSwitch_data()
{
    // The failure column chooses the branch in the test: "garbage", "huge", a path ending in
    // ".txt", or anything else for the sound output.
    QTest::addColumn<QString>("failure");
    QTest::addColumn<int>("firstLanguage");
    QTest::addColumn<QString>("chinese");
    QTest::addColumn<QString>("english");
    const QString garbageZh = QString::fromUtf8("无法读取 garbage.rvd：不是 .rvd 记录文件");
    const QString garbageEn = QStringLiteral("Cannot read garbage.rvd: not an .rvd recording");
    const QString hugeZh = QString::fromUtf8("无法读取 huge_4ch.rvd：记录文件过大：其采样数据有 2147483648 字节，"
                                             "而 Brantel 最多读取 2147483647 字节（2 GiB）的采样数据");
    const QString hugeEn
        = QStringLiteral("Cannot read huge_4ch.rvd: the recording is too large: its samples take "
                         "2147483648 bytes, and Brantel reads at most 2147483647 bytes (2 GiB) of samples");
    const QString silentZh = QString::fromUtf8("无法播放：没有可用的声音输出（声音服务没有运行，或没有声卡）");
    const QString silentEn = QStringLiteral(
        "Cannot play: no sound output is available (no sound server is running, or there is no sound card)");
    QTest::newRow("not a recording, read in Chinese") << "garbage" << 0 << garbageZh << garbageEn;
    QTest::newRow("not a recording, read in English") << "garbage" << 1 << garbageZh << garbageEn;
    QTest::newRow("too large, read in Chinese") << "huge" << 0 << hugeZh << hugeEn;
    QTest::newRow("too large, read in English") << "huge" << 1 << hugeZh << hugeEn;
    QTest::newRow("no sound output, in Chinese") << "silent" << 0 << silentZh << silentEn;
    QTest::newRow("no sound output, in English") << "silent" << 1 << silentZh << silentEn;
    // A reason of our own for a failed write follows too; the system's own
    // words (errno's text) stay as the system gives them.
    const QString blocker = work.filePath(QStringLiteral("blocker"));
    // The target lies inside the blocker file, so the message names both the target and the
    // blocker.
    const QString blocked = blocker + QStringLiteral("/exp.txt");
    QTest::newRow("a file for a folder, in Chinese")
        << "blocker/exp.txt" << 0
        << QString::fromUtf8("导出失败：无法写入 %1：%2 是文件，不是文件夹").arg(blocked, blocker)
        << QStringLiteral("Export failed: cannot write %1: %2 is a file, not a folder").arg(blocked, blocker);
    const QString missing = work.filePath(QStringLiteral("no-such-folder/exp.txt"));
    const QString systemWords = QString::fromLocal8Bit(std::strerror(ENOENT));
    // The system's reason stays as the system gives it in both languages, while the surrounding
    // words are translated.
    QTest::newRow("the system's reason, in English")
        << "no-such-folder/exp.txt" << 1 << QString::fromUtf8("导出失败：无法写入 %1：%2").arg(missing, systemWords)
        << QStringLiteral("Export failed: cannot write %1: %2").arg(missing, systemWords);
}

void TestWindowTexts::reasonsFromElsewhereFollowLanguageSwitch()
{
    QFETCH(QString, failure);
    QFETCH(int, firstLanguage);
    QFETCH(QString, chinese);
    QFETCH(QString, english);
    const QString elsewhere = work.filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(elsewhere));
    // Entry 1 is chosen before the failure happens, so the later switch goes back to entry 0.
    if (firstLanguage == 1)
        chooseLanguage(1);
    if (failure == QLatin1String("garbage")) {
        const QString garbage = elsewhere + QStringLiteral("/garbage.rvd");
        QVERIFY(QFile::copy(work.filePath(QStringLiteral("other/junk.rvd")), garbage));
        open(garbage);
        // Removed right after the read, so its status line must survive without the file.
        QVERIFY(QFile::remove(garbage));
    } else if (failure == QLatin1String("huge")) {
        // Sparse: the samples past the header cost no disk and are never read.
        const QString huge = elsewhere + QStringLiteral("/huge_4ch.rvd");
        QVERIFY(writeRvd(huge, { QStringLiteral("dev-big"), 4, 10, 1000.0, 0.0 }));
        // As in tooLargeRecordingNamesTheLimit: 160 bytes of samples come off the size, and 2^31
        // bytes are added back.
        const qint64 headerBytes = QFileInfo(huge).size() - 4 * 10 * 4;
        QVERIFY(QFile::resize(huge, headerBytes + (qint64(1) << 31)));
        open(huge);
        QVERIFY(QFile::remove(huge));
    } else if (failure.endsWith(QLatin1String(".txt"))) {
        QFile blocker(work.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        open(path(listedName(0)));
        chooser.saveAnswers << work.filePath(failure);
        filePage()->BtnExport->click();
    } else {
        open(path(listedName(0)));
        // As the media player says it on a computer without a sound output.
        player.failure = TranslatableText("MediaSoundPlayer", "没有可用的声音输出（声音服务没有运行，或没有声卡）");
        filePage()->BtnVoice->click();
        // Nothing was played.
        QVERIFY(player.played.isEmpty());
    }
    const QStringList said { chinese, english };
    // Row 0 of said is the Chinese text and row 1 the English one, so the index is the language.
    QCOMPARE(statusText(), said.at(firstLanguage));
    chooseLanguage(1 - firstLanguage);
    QCOMPARE(statusText(), said.at(1 - firstLanguage));
    // The line itself is redrawn, whole or elided in the middle.
    QCOMPARE(statusShown().right(12), statusText().right(12));
    chooseLanguage(firstLanguage);
    // Switching back restores the first text exactly.
    QCOMPARE(statusText(), said.at(firstLanguage));
}

void TestWindowTexts::statusMessageFillsInOnce()
{
    const StatusMessage failed(
        "MyMainWindow", "无法读取 %1：%2", { QStringLiteral("a%2b.rvd"), StatusMessage("MyMainWindow", "文件不存在") });
    QCOMPARE(failed.text(), QString::fromUtf8("无法读取 a%2b.rvd：文件不存在"));
    QCoreApplication::installTranslator(&translator);
    // Installing the catalogue is enough: the same object retranslates both its own text and the
    // nested reason.
    QCOMPARE(failed.text(), QStringLiteral("Cannot read a%2b.rvd: the file does not exist"));
    // A message built from a ready string is never translated, and its "%1" stays as written.
    QCOMPARE(StatusMessage(QString::fromUtf8("仪器 %1")).text(), QString::fromUtf8("仪器 %1"));
    QCoreApplication::removeTranslator(&translator);
    // A default message is empty and yields an empty text.
    QVERIFY(StatusMessage().isEmpty() && StatusMessage().text().isEmpty());
}

void TestWindowTexts::languageLabelShowsItsText()
{
    ProgramStyle style;
    chooseLanguage(1);
    LanguageDlg dialog(&translator, window.get());
    // The dialog is opened with false as the argument to openOn, and its English labels are
    // checked.
    dialog.openOn(false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QList<QLabel *> labels = dialog.findChildren<QLabel *>();
    QVERIFY(!labels.isEmpty());
    for (const QLabel *label : labels) {
        if (label->isVisible() && !label->text().isEmpty())
            QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->text()));
    }
}
