// The maximised window on the small screens of laptops and projectors: no
// recording makes it taller than the screen, whatever came before it, and
// every plot, the left panel's tabs and the status line stay on the screen,
// each plot tall enough for its channel's readout.
#include "TestWindowFitsScreen.h"

#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include "DeviceInfoModel.h"
#include "DeviceInfoWidget.h"
#include "DirFileListWidget.h"
#include "DirFileTableModel.h"
#include "MyMainWindow.h"
#include "MyPlotInfo.h"
#include "MyQwtPlot.h"
#include "MyStatusBar.h"
#include "PlotMatrix.h"
#include "ToolbarFilenew.h"
#include "ui_MyMainWindow.h"
#include "ui_ToolbarFilenew.h"

#include <qwt_plot_canvas.h>

using namespace RoadRecordings;

namespace {
QString recordingName(int channels)
{
    return QStringLiteral("ch%1.rvd").arg(channels);
}

// Whether the widget lies wholly inside the screen (the window sits at its
// top left corner).
bool onScreen(QWidget *widget, QWidget *window, const QSize &screen)
{
    const QRect inWindow(widget->mapTo(window, QPoint(0, 0)), widget->size());
    return widget->isVisible() && QRect(QPoint(0, 0), screen).contains(inWindow);
}

QString describe(QWidget *widget, QWidget *window)
{
    const QRect inWindow(widget->mapTo(window, QPoint(0, 0)), widget->size());
    return QStringLiteral("%1 at %2,%3 %4x%5 (window %6x%7)")
        .arg(widget->metaObject()->className())
        .arg(inWindow.x())
        .arg(inWindow.y())
        .arg(inWindow.width())
        .arg(inWindow.height())
        .arg(window->width())
        .arg(window->height());
}
} // namespace

void TestWindowFitsScreen::initTestCase()
{
    QVERIFY(work.isValid());
    QDir::setCurrent(work.path()); // "sensor.dim" goes here
    QVERIFY(translator.load(QStringLiteral(":/qm/Dravonel_en.qm")));
    folder = work.filePath(QStringLiteral("recordings"));
    QVERIFY(QDir().mkpath(folder));
    for (int channels : { 1, 2, 4, 8 }) {
        const QString device = QStringLiteral("dev-%1").arg(channels);
        QVERIFY(writeRvd(path(recordingName(channels)), { device, channels, 2000, 2000.0, 0.0 }));
    }
    documents.reset(new FixedDocumentsFolder(work.filePath(QStringLiteral("Documents"))));
}

void TestWindowFitsScreen::cleanupTestCase()
{
    window.reset();
}

// The catalogue is installed for the whole program: later tests start in Chinese.
void TestWindowFitsScreen::cleanup()
{
    if (window)
        chooseLanguage(0);
}

// Maximises the window with its own command, then puts it on a screen of the
// given size as a window manager would. The offscreen platform keeps a
// maximised window on its one screen of its own, so the platform's state goes
// back to normal, in which it takes any geometry. A moment after maximising,
// the window's fallback for a missing window manager makes it fill the
// platform's screen when it does not: given another size before any event is
// handled, the window is sure to be filled, which is waited for; after that it
// keeps the screen it is given.
void TestWindowFitsScreen::maximiseOn(const QSize &screen)
{
    const QRect screenRect(QPoint(0, 0), screen);
    window->showMaximized();
    window->setWindowState(Qt::WindowNoState);
    window->setGeometry(screenRect);
    QTRY_COMPARE(window->geometry(), window->screen()->availableGeometry());
    window->setGeometry(screenRect);
    QTRY_COMPARE(window->frameGeometry(), screenRect);
    QCOMPARE(window->form()->verticalLayout->contentsMargins(), QMargins());
}

void TestWindowFitsScreen::open(const QString &name)
{
    chooser.openAnswers << FileChooser::Choice { folder, path(name) };
    filePage()->BtnNative->click();
    QVERIFY(waitForRead(*window));
}

void TestWindowFitsScreen::checkEverythingOnScreen(const QSize &screen, int channels)
{
    QCoreApplication::processEvents(); // the layout's posted requests
    QVERIFY2(QRect(QPoint(0, 0), screen).contains(window->frameGeometry()),
        qPrintable(QStringLiteral("window %1x%2").arg(window->width()).arg(window->height())));

    QWidget *frame = window.get();
    Ui::MyMainWindow *form = window->form();
    QVERIFY2(onScreen(form->statusBar, frame, screen), qPrintable(describe(form->statusBar, frame)));
    QTabBar *tabs = window->leftTabWidget()->tabBar();
    QVERIFY2(onScreen(tabs, frame, screen), qPrintable(describe(tabs, frame)));

    PlotMatrix *grid = window->wave()->plotMatrix();
    for (int i = 0; i < channels; ++i) {
        MyQwtPlot *plot = grid->plot(i, 0);
        QVERIFY2(onScreen(plot, frame, screen), qPrintable(describe(plot, frame)));
        // Tall enough to read: the channel's readout (its name with units,
        // then the marker's value) fits on the canvas.
        QWidget *canvas = plot->canvas();
        canvas->grab();
        const QStringList lines = plot->info()->textLines();
        QCOMPARE(lines.size(), 2);
        const QRectF last = plot->info()->lineRect(lines.size() - 1);
        QVERIFY2(last.bottom() <= canvas->contentsRect().height(),
            qPrintable(QStringLiteral("plot %1: readout to %2 on a canvas of %3")
                           .arg(i)
                           .arg(last.bottom())
                           .arg(canvas->contentsRect().height())));
    }
}

void TestWindowFitsScreen::recordingsNeverPushTheWindowPastTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QVector<int>>("chineseOrder");
    QTest::addColumn<QVector<int>>("englishOrder");
    // A fresh window's plots were never laid out: eight of them come onto the
    // page at once; after four, the four others come.
    QTest::newRow("1366x768, eight first") << QSize(1366, 768) << QVector<int> { 8, 4, 8 } << QVector<int> { 1, 2, 8 };
    QTest::newRow("1280x720, four first") << QSize(1280, 720) << QVector<int> { 4, 8 } << QVector<int> { 2, 1, 4, 8 };
    // A netbook's screen: eight plots share what the title, the tool bar and
    // the status line leave.
    QTest::newRow("1024x600, eight first") << QSize(1024, 600) << QVector<int> { 8, 4, 8 } << QVector<int> { 1, 8 };
}

// Channel counts in turn, in both languages, then a restore and a maximise
// and eight channels again: each read leaves the window on the screen.
void TestWindowFitsScreen::recordingsNeverPushTheWindowPastTheScreen()
{
    QFETCH(QSize, screen);
    QFETCH(QVector<int>, chineseOrder);
    QFETCH(QVector<int>, englishOrder);
    ProgramStyle style;
    newWindow();
    maximiseOn(screen);
    if (QTest::currentTestFailed())
        return;

    const QVector<int> orders[] = { chineseOrder, englishOrder };
    for (int language : { 0, 1 }) {
        chooseLanguage(language);
        for (int channels : orders[language]) {
            open(recordingName(channels));
            checkEverythingOnScreen(screen, channels);
            if (QTest::currentTestFailed())
                return;
        }
    }
    window->showNormal();
    maximiseOn(screen);
    if (QTest::currentTestFailed())
        return;
    open(recordingName(8));
    checkEverythingOnScreen(screen, 8);
}

// Names are the user's: a recording's file name and what its instrument wrote
// into the header may hold line breaks and tabs. Where a line is meant they
// are shown with the export's escapes: a failed read's status line stays one
// line (the window no taller than the screen, also after a later good open),
// and so do the file list's row and the device-name line.
void TestWindowFitsScreen::namesWithControlCharactersStayOnOneLine()
{
    const QSize screen(1024, 600);
    ProgramStyle style;
    newWindow();
    maximiseOn(screen);
    open(recordingName(8));
    if (QTest::currentTestFailed())
        return;
    MyStatusBar *statusBar = window->form()->statusBar;
    QCoreApplication::processEvents();
    const int statusHeight = statusBar->height();

    const QString brokenName = QStringLiteral("crx\n\n\nz.rvd");
    QVERIFY(writeDamagedRvd(path(brokenName)));
    open(brokenName);
    QCoreApplication::processEvents();
    QVERIFY2(statusBar->text().contains(brokenName), qPrintable(statusBar->text()));
    const QString shown = statusBar->shownText();
    QVERIFY2(shown.contains(QStringLiteral("crx\\n\\n\\nz.rvd")), qPrintable(shown));
    QVERIFY(!shown.contains(QLatin1Char('\n')));
    QCOMPARE(statusBar->height(), statusHeight);
    checkEverythingOnScreen(screen, 8);
    if (QTest::currentTestFailed())
        return;

    const QString tabbedName = QStringLiteral("t\tab\nname.rvd");
    QVERIFY(writeRvd(path(tabbedName), { QStringLiteral("dev\tice\nA"), 8, 2000, 2000.0, 0.0 }));
    open(tabbedName);
    checkEverythingOnScreen(screen, 8);
    QCOMPARE(statusBar->height(), statusHeight);

    QAbstractItemModel *list = window->fileListPanel()->model();
    int row = 0;
    while (row < list->rowCount() && list->index(row, 0).data(Qt::EditRole).toString() != tabbedName)
        ++row;
    QVERIFY(row < list->rowCount());
    QCOMPARE(list->index(row, 0).data(Qt::DisplayRole).toString(), QStringLiteral("t\\tab\\nname.rvd"));
    QAbstractItemModel *device = window->deviceInfoPanel()->model();
    QCOMPARE(device->index(0, 1).data(Qt::DisplayRole).toString(), QStringLiteral("dev\\tice\\nA"));
}
