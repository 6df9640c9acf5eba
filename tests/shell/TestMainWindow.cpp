/*
 * Builds the real main window against a translator loaded from the resources and checks its
 * construction, shown states, title and side-panel behaviour, retranslation and start-up file
 * handling. The tests run in a temporary working directory with HOME pointing at it; initTestCase
 * sets this up once and cleanupTestCase undoes it, so the sensor table and hand-off file the
 * window touches belong to the test. init() removes the sensor table before each test. The helpers
 * double-click the title, read the inner layout margins, collect non-debug log messages and list
 * top-level windows that appeared after a snapshot.
 */
#include "TestMainWindow.h"
#include <QAction>
#include <QActionGroup>
#include <QDataStream>
#include <QMenu>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include "MakerWebAddress.h"
#include "ModalWatchdog.h"
#include "MyMainWindow.h"
#include "MyMenuManage.h"
#include "MyToolBar.h"
#include "NcFramelessHelper.h"
#include "PlotMatrix.h"
#include "TitleIndicator.h"
#include "ToolBarDeviceCtrl.h"
#include "ToolBarFileRepair.h"
#include "ToolbarAnalyseNew.h"
#include "ToolbarAssessNew.h"
#include "ToolbarFilenew.h"
#include "ToolbarHelpNew.h"
#include "ViewConfig.h"
#include "dialogs/gSensorEditWidget.h"
#include "ui_MyMainWindow.h"
#include "ui_MyTitle.h"
#include "ui_ToolBarDeviceCtrl.h"
#include "ui_ToolbarAnalyseNew.h"
#include "ui_ToolbarAssessNew.h"
#include "ui_ToolbarFilenew.h"
#include "ui_ToolbarHelpNew.h"

namespace {
// Filled by collectWarnings while it is installed as the message handler. Debug and info messages
// are dropped; warnings and anything more severe are kept.
QStringList warnings;
void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings << message;
}

// The classes of the windows that are up now and were not among earlier ones.
QStringList windowsBesides(const QWidgetList &earlier)
{
    QStringList classes;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (!earlier.contains(window))
            classes << QString::fromLatin1(window->metaObject()->className());
    classes.sort();
    return classes;
}
} // namespace

// Double-clicks at the horizontal middle of the title, 10 pixels down. The global position is
// mapped from the title so that it matches the local one.
void TestMainWindow::doubleClickTitle(MyMainWindow &window)
{
    MyTitle *title = window.form()->title;
    const QPoint local(title->width() / 2, 10);
    QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(local), QPointF(title->mapToGlobal(local)), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(title, &event);
}

// These margins frame the shadow: the tests expect 0 when maximised and 10 when the window is
// normal.
QMargins TestMainWindow::innerMargins(MyMainWindow &window)
{
    return window.form()->verticalLayout->contentsMargins();
}

// The translator is loaded once here but not installed. Each window gets a pointer to it, and only
// the retranslation test installs it.
void TestMainWindow::initTestCase()
{
    QVERIFY(workDir.isValid());
    // The window reads "sensor.dim" from the working directory and deletes
    // the cloud hand-off file from the Documents folder: keep both in here.
    previousDir = QDir::currentPath();
    QDir::setCurrent(workDir.path());
    previousHome = qgetenv("HOME");
    qputenv("HOME", workDir.path().toLocal8Bit());
    // The directory, search delimiters and suffix are all empty, so the resource path is taken
    // whole.
    QVERIFY(translator.load(QStringLiteral(":/qm/Dravonel_en.qm"), QString(), QString(), QString()));
}

void TestMainWindow::cleanupTestCase()
{
    QDir::setCurrent(previousDir);
    qputenv("HOME", previousHome);
}

// Each test starts with no sensor table, so a window writes its defaults unless the test puts a
// file there first.
void TestMainWindow::init()
{
    QFile::remove(QStringLiteral("sensor.dim"));
}

void TestMainWindow::constructionBuildsStripsMenusAndPanels()
{
    // Nine strips with index 4 current; the title tabs select strips 4 onward.
    MyMainWindow window(&translator);
    QCOMPARE(window.strips().size(), 9);
    QCOMPARE(window.form()->toolBar->count(), 9);
    QCOMPARE(window.form()->toolBar->currentIndex(), 4);
    QCOMPARE(window.form()->toolBar->objectName(), QStringLiteral("mytoolbar"));
    QCOMPARE(window.form()->frame->objectName(), QStringLiteral("mainwindow"));
    QCOMPARE(window.form()->leftWidget->objectName(), QStringLiteral("darkframe"));
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);

    // 17 choice menus. Menu 16 holds three units, is the menu of the Y-unit button, and has its
    // first entry checked.
    QCOMPARE(window.choiceMenus().size(), 17);
    QVERIFY(window.choiceMenus().at(5)->actionList().isEmpty());
    MyMenuManage *units = window.choiceMenus().at(16);
    QCOMPARE(units->actionList().size(), 3);
    QCOMPARE(units->actionList().at(0)->text(), QStringLiteral("cm/s  "));
    QCOMPARE(units->actionList().at(2)->objectName(), QStringLiteral("2"));
    QCOMPARE(units->checkedIndex(), 0);
    QCOMPARE(window.analyseRibbon()->ui->BtnYUnit->menu(), units->menu());
    QCOMPARE(window.choiceMenus().at(11)->checkedAction()->text(), QStringLiteral("ms  "));
    QCOMPARE(window.choiceMenus().at(12)->checkedAction()->text(), QStringLiteral("V  "));
    QCOMPARE(window.choiceMenus().at(7)->actionList().last()->text(), QStringLiteral(" 1%"));

    QTabWidget *tabs = window.leftTabWidget();
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(0), QString::fromUtf8("文件列表"));
    QCOMPARE(tabs->tabText(1), QString::fromUtf8("特征值"));
    QCOMPARE(tabs->tabText(2), QString::fromUtf8("设备信息"));
    QCOMPARE(tabs->tabPosition(), QTabWidget::South);

    // 64 wave and 64 spectrum configurations, named CH1 to CH64.
    QCOMPARE(window.waveConfigs().size(), 64);
    QCOMPARE(window.spectrumConfigs().size(), 64);
    QCOMPARE(window.waveConfigs().first()->name, QStringLiteral("CH1"));
    QCOMPARE(window.waveConfigs().last()->name, QStringLiteral("CH64"));
    QCOMPARE(window.waveConfigs().first()->colour, QColor(Qt::blue));
    QCOMPARE(window.spectrumConfigs().first()->colour, QColor(Qt::red));
    QCOMPARE(window.recordData()->language, quint8(1));
    QCOMPARE(window.wave()->plotMatrix()->parentWidget(), window.form()->centerWidget);
}

void TestMainWindow::hiddenButtonsAndPages()
{
    MyMainWindow window(&translator);
    QVERIFY(window.assessRibbon()->ui->BtnSafeAseess->isHidden());
    QVERIFY(window.helpRibbon()->ui->BtnLanguage->isHidden());
    QVERIFY(!window.helpRibbon()->ui->BtnAbout->isHidden());
    QVERIFY(window.fileRepairPage()->isHidden());
    QCOMPARE(window.analyseRibbon()->ui->BtnFSpectrum->text(), QString::fromUtf8("频率普"));
    QCOMPARE(window.analyseRibbon()->ui->BtnPSpectrum->text(), QString::fromUtf8("功率普"));
}

void TestMainWindow::titleTabsSelectTheirStrips()
{
    MyMainWindow window(&translator);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Ui::MyTitle *title = window.form()->title->ui;
    const QList<QAbstractButton *> tabs
        = { title->btnFile, title->btnOnline, title->btnAnalyse, title->btnAssess, title->btnHelp };
    const ModalWatchdog watchdog;
    for (int i = tabs.size() - 1; i >= 0; --i) {
        tabs.at(i)->click();
        QCOMPARE(window.form()->toolBar->currentIndex(), 4 + i);
        QCOMPARE(window.form()->toolBar->currentWidget(), window.strips().at(4 + i));
        TitleIndicator *strip = title->indicatorFrame;
        // Polled because the indicator bar reaches the clicked tab only after further events; its
        // x and its width must then match the tab's.
        QTRY_COMPARE(strip->indicatorBar()->geometry().x(), tabs.at(i)->x());
        QCOMPARE(strip->indicatorBar()->width(), tabs.at(i)->width());
    }
    // Switching tabs must open no dialog, and the watchdog lists any that did.
    QVERIFY2(watchdog.opened().isEmpty(), qPrintable(watchdog.opened().join(QStringLiteral(", "))));
}

void TestMainWindow::doubleClickOnTheTitleTogglesMaximised()
{
    MyMainWindow window(&translator);
    window.show();
    // Shown, then maximised. In this state there are no margins, no shadow and no edge resizing,
    // and the button offers restore.
    window.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(innerMargins(window), QMargins(0, 0, 0, 0));
    QVERIFY(!window.form()->frame->isShadowVisible());
    QVERIFY(!window.frameless()->isResizable());
    QCOMPARE(window.form()->title->ui->btnMax->pixmapName(), QStringLiteral(":/sysButton/sysButton/restore"));

    // One double click restores the window: 10-pixel margins and shadow return, resizing is on and
    // the button offers maximise. The state change itself may lag, hence the polling.
    doubleClickTitle(window);
    QCOMPARE(innerMargins(window), QMargins(10, 10, 10, 10));
    QVERIFY(window.form()->frame->isShadowVisible());
    QCOMPARE(window.form()->frame->shadowWidth(), 10);
    QVERIFY(window.frameless()->isResizable());
    QCOMPARE(window.form()->title->ui->btnMax->pixmapName(), QStringLiteral(":/sysButton/sysButton/max"));
    QTRY_VERIFY(!window.isMaximized());

    // Dragging the title of the normal window moves it by the offset.
    const QPoint before = window.pos();
    // On a normal window the move signal shifts it by the offset. The second emission below, on
    // the maximised window, must leave the position unchanged.
    emit window.form()->title->titleMoveEvent(QPoint(30, 5));
    QCOMPARE(window.pos(), before + QPoint(30, 5));

    window.form()->title->ui->btnMax->click();
    QCOMPARE(innerMargins(window), QMargins(0, 0, 0, 0));
    QCOMPARE(window.form()->title->ui->btnMax->pixmapName(), QStringLiteral(":/sysButton/sysButton/restore"));
    QTRY_VERIFY(window.isMaximized());
    const QPoint maximised = window.pos();
    emit window.form()->title->titleMoveEvent(QPoint(30, 5));
    QCOMPARE(window.pos(), maximised);
}

void TestMainWindow::leftPanelKeepsItsWidthAndToggles()
{
    MyMainWindow window(&translator);
    window.resize(1200, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The left panel starts at 300 pixels. Hiding it gives those 300 to the centre, and showing it
    // takes them back.
    QCOMPARE(window.form()->leftWidget->width(), 300);
    const int centreWidth = window.form()->centerWidget->width();

    window.form()->btnLeftHide->click();
    QVERIFY(window.form()->leftWidget->isHidden());
    QTRY_COMPARE(window.form()->centerWidget->width(), centreWidth + 300);

    window.form()->btnLeftHide->click();
    QVERIFY(!window.form()->leftWidget->isHidden());
    QTRY_COMPARE(window.form()->centerWidget->width(), centreWidth);
    // Widening the window afterwards leaves the panel at 300 pixels.
    window.resize(1500, 800);
    QTRY_COMPARE(window.form()->leftWidget->width(), 300);
}

void TestMainWindow::makerAddressIsAnHttpsSetting()
{
    QCOMPARE(makerWebAddress().scheme(), QStringLiteral("https"));
    // The value set below coming back from makerWebAddress shows that it reads these organisation
    // and application names.
    QSettings settings(QStringLiteral("Korvel"), QStringLiteral("Brantel"));
    // The settings land in the test program's own config folder, never the user's.
    const QString configHome = QFile::decodeName(qgetenv("XDG_CONFIG_HOME"));
    QVERIFY(!configHome.isEmpty());
    QVERIFY(settings.fileName().startsWith(configHome));
    settings.setValue(QStringLiteral("maker/webAddress"), QStringLiteral("https://maker.example/brantel"));
    settings.sync();
    QCOMPARE(makerWebAddress(), QUrl(QStringLiteral("https://maker.example/brantel")));
    // Anything but a web address falls back to the built-in one.
    settings.setValue(QStringLiteral("maker/webAddress"), QStringLiteral("file:///etc/passwd"));
    settings.sync();
    QCOMPARE(makerWebAddress().scheme(), QStringLiteral("https"));
    // Removing the group leaves later tests and later runs with the built-in address.
    settings.remove(QStringLiteral("maker"));
}

void TestMainWindow::closeButtonEndsTheEventLoopCleanly()
{
    auto *window = new MyMainWindow(&translator);
    window->show();
    window->showMaximized();
    // The close button is clicked 50 ms into the event loop that exec() starts; an exit code of 0
    // shows that closing ends the loop normally.
    QTimer::singleShot(50, window, [window] { window->form()->title->ui->btnClose->click(); });
    const int exitCode = QCoreApplication::exec();
    QCOMPARE(exitCode, 0);

    warnings.clear();
    // The handler is swapped in only around the deletion, so only messages raised while the window
    // is destroyed are checked for QThread complaints. The previous handler is restored straight
    // after.
    const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    delete window;
    qInstallMessageHandler(previous);
    for (const QString &warning : qAsConst(warnings))
        QVERIFY2(!warning.contains(QStringLiteral("QThread")), qPrintable(warning));
}

// The dialogs, the sensor editor, the splitter and the remote-file tree that
// the window made without a parent, and its frameless helper, go with it.
void TestMainWindow::windowTakesAlongWhatItMade()
{
    // Snapshot taken before construction, so top-level windows left by other tests are not
    // counted.
    const QWidgetList earlier = QApplication::topLevelWidgets();
    auto *window = new MyMainWindow(&translator);
    const QPointer<NcFramelessHelper> helper(window->frameless());
    QVERIFY(!helper.isNull());
    // A FileSaveAsDialog exists as a top-level window from construction onward, before anything is
    // shown.
    QVERIFY(windowsBesides(earlier).contains(QStringLiteral("FileSaveAsDialog")));
    delete window;
    QVERIFY(helper.isNull());
    QCOMPARE(windowsBesides(earlier), QStringList());
}

// Kinds 3 and -1 leave the start button enabled and reading Start. Kind 1 with false turns it to
// Stop and disables btnZeroCal; with true it reads Start again.
void TestMainWindow::deviceToolBarIgnoresUnknownKinds()
{
    MyMainWindow window(&translator);
    QToolButton *startStop = window.deviceCtrlPage()->ui->btnStartStop;
    window.updateDeviceToolBar(3, false);
    window.updateDeviceToolBar(-1, false);
    QVERIFY(startStop->isEnabled());
    QCOMPARE(startStop->text(), QStringLiteral("Start"));
    window.updateDeviceToolBar(1, false);
    QCOMPARE(startStop->text(), QStringLiteral("Stop"));
    QVERIFY(!window.deviceCtrlPage()->ui->btnZeroCal->isEnabled());
    window.updateDeviceToolBar(1, true);
    QCOMPARE(startStop->text(), QStringLiteral("Start"));
}

void TestMainWindow::missingSensorFileIsWrittenWithDefaults()
{
    MyMainWindow window(&translator);
    // The window writes sensor.dim to the working directory at start-up. The file opens with a
    // 64-bit kind number, and 72 bytes is the size with only the default sensor.
    QVERIFY(QFile::exists(QStringLiteral("sensor.dim")));
    QFile file(QStringLiteral("sensor.dim"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDataStream in(&file);
    qint64 kind = 0;
    in >> kind;
    QCOMPARE(kind, gSensorEditWidget::kKindNumber);
    QCOMPARE(file.size(), qint64(72)); // the one default sensor, nothing more
    QVERIFY(!window.sensorTable()->isEmpty());
}

void TestMainWindow::foreignSensorFileIsMovedAsideWithOneNotice()
{
    QByteArray foreign;
    {
        QDataStream out(&foreign, QIODevice::WriteOnly);
        // A table of another kind: 0x1234 in place of the window's kind number, followed by an int
        // and a string.
        out << qint64(0x1234) << qint32(1) << QStringLiteral("someone else's table");
    }
    QFile file(QStringLiteral("sensor.dim"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(foreign);
    file.close();
    const QString aside = workDir.filePath(QStringLiteral("sensor.dim.unknown-kind"));
    // A moved-aside file left by an earlier run is removed first, so the check below reads this
    // run's copy.
    QFile::remove(aside);

    {
        MyMainWindow window(&translator);
        window.show();
        // One pass of event processing after show lets anything posted during start-up run before
        // the notice is read.
        QCoreApplication::processEvents();
        // The user's file is kept, byte for byte, under a name that says what it is.
        QFile kept(aside);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), foreign);
        // A fresh table of ours in its place: the one default sensor.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.size(), qint64(72));
        QDataStream in(&file);
        qint64 kind = 0;
        in >> kind;
        file.close();
        QCOMPARE(kind, gSensorEditWidget::kKindNumber);
        QCOMPARE(window.sensorTable()->size(), 1);
        // Said where the user looks, naming where the old file went, and still
        // there once the window is up.
        const QString notice = window.form()->statusBar->text();
        QVERIFY2(notice.contains(aside), qPrintable(notice));
    }

    // Told once: the next start finds its own table and has nothing to say.
    MyMainWindow again(&translator);
    again.show();
    QCoreApplication::processEvents();
    QVERIFY2(!again.form()->statusBar->text().contains(QStringLiteral("unknown-kind")),
        qPrintable(again.form()->statusBar->text()));
    QCOMPARE(again.sensorTable()->size(), 1);
}

void TestMainWindow::handOffFileIsDeletedAtStart()
{
    // Documents must lie under the working directory, which follows from HOME being redirected in
    // initTestCase. Otherwise the test would create and delete a file among the user's documents.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QVERIFY(documents.startsWith(workDir.path()));
    QDir().mkpath(documents);
    QFile file(documents + QStringLiteral("/tarvexdirConfig.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Three CRLF-separated lines. The test needs only that the file exists before the window is
    // built.
    file.write("user\r\npassword\r\n/tmp\r\n");
    file.close();
    MyMainWindow window(&translator);
    QVERIFY(!file.exists());
}

void TestMainWindow::englishCatalogueRetranslatesTheWindow()
{
    MyMainWindow window(&translator);
    // Installing after the window is built checks the retranslation of a live window, not text
    // chosen at construction.
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::sendPostedEvents(); // the language change reaches the window as a posted event
    Ui::MyTitle *title = window.form()->title->ui;
    QCOMPARE(title->btnFile->text(), QStringLiteral("File"));
    QCOMPARE(title->btnLanguage->text(), QStringLiteral("Language"));
    QCOMPARE(window.leftTabWidget()->tabText(0), QStringLiteral("File List"));
    QCOMPARE(window.leftTabWidget()->tabText(1), QStringLiteral("Eigen Value"));
    QCOMPARE(window.leftTabWidget()->tabText(2), QStringLiteral("Device Info"));
    Ui::ToolbarAnalyseNew *analyse = window.analyseRibbon()->ui;
    const QStringList shown = { analyse->BtnSound->text(), analyse->BtnFSpectrum->text(), analyse->BtnPSpectrum->text(),
        analyse->BtnIntegral->text(), analyse->BtnDifferential->text(), analyse->BtnVector->text(),
        analyse->BtnYUnit->text() };
    QCOMPARE(
        shown, (QStringList { "SoundLevel", "FSpectrum", "PSpectrum", "Integral", "Differential", "Vector", "Unit" }));
    QCOMPARE(window.fileRibbon()->ui->BtnVoice->text(), QStringLiteral("Audio"));
    QCOMPARE(title->titleText->text(), QStringLiteral("Ostravue 1.1"));
    // Retranslation must not bring back the hidden BtnSafeAseess.
    QVERIFY(window.assessRibbon()->ui->BtnSafeAseess->isHidden());

    // Removing the catalogue brings back the built-in Chinese text, and the units menu still has
    // its first entry checked.
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(analyse->BtnFSpectrum->text(), QString::fromUtf8("频率普"));
    QCOMPARE(title->btnFile->text(), QString::fromUtf8("文件"));
    QCOMPARE(window.choiceMenus().at(16)->checkedIndex(), 0);
}

void TestMainWindow::analysisCommandsNeedARecording()
{
    MyMainWindow window(&translator);
    // With no file path every command but the shock forecast returns at
    // once; a dialog that opens anyway is recorded and closed.
    const ModalWatchdog watchdog;
    window.analyseRibbon()->ui->BtnFSpectrum->click();
    window.analyseRibbon()->ui->BtnSound->click();
    window.assessRibbon()->ui->BtnReport->click();
    QVERIFY2(watchdog.opened().isEmpty(), qPrintable(watchdog.opened().join(QStringLiteral(", "))));
    // No modal widget may remain active after the clicks.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}
