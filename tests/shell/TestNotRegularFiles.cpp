// A named pipe of a recording's name held the reading thread in open() for
// good, and every later open waited behind it. Such a file, a socket, a
// device and a folder are refused at once with a reason on every road, and
// the window stays on the recording it shows.
#include "TestNotRegularFiles.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "../common/NamedPipe.h"
#include "DirFileListWidget.h"
#include "DirFileTableModel.h"
#include "MyMainWindow.h"
#include "MyMenuManage.h"
#include "MyPlotInfo.h"
#include "MyQwtPlot.h"
#include "MyStatusBar.h"
#include "PlotMatrix.h"
#include "ToolbarFilenew.h"
#include "ui_MyMainWindow.h"
#include "ui_ToolbarFilenew.h"

using namespace RoadRecordings;

namespace {

bool makeSocket(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address {};
    if (size_t(name.size()) >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    // The socket file stays after the descriptor is closed.
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

} // namespace

QString TestNotRegularFiles::status()
{
    return window->form()->statusBar->text();
}

DirFileTableModel *TestNotRegularFiles::list()
{
    return window->fileListPanel()->model();
}

QString TestNotRegularFiles::special(const QString &name) const
{
    const QString specials = work.filePath(QStringLiteral("special"));
    return name.isEmpty() ? specials : specials + QLatin1Char('/') + name;
}

void TestNotRegularFiles::expectShown(const QString &name)
{
    QCOMPARE(record().filePath, path(name));
    QCOMPARE(list()->dirPath(), folder);
    QCOMPARE(list()->fileNameAt(list()->currentRow()), name);
    QVERIFY(window->wave()->plotMatrix()->plot(0, 0)->shownSeries(0) != nullptr);
}

bool TestNotRegularFiles::readEndedUnaided(const QString &pipe)
{
    if (waitForRead(*window))
        return true;
    NamedPipe::letReaderGo(pipe);
    waitForRead(*window);
    return false;
}

int TestNotRegularFiles::tickedUnit()
{
    const QList<QAction *> units = window->choiceMenus().at(MyMainWindow::MenuYUnit)->actionList();
    int ticked = -1;
    for (int i = 0; i < units.size(); ++i)
        if (units.at(i)->isChecked())
            ticked = ticked < 0 ? i : -2;
    return ticked;
}

QStringList TestNotRegularFiles::markedLeaves()
{
    QStringList marked;
    auto *tree = window->leftTabWidget()->widget(0)->findChild<QTreeWidget *>();
    if (tree == nullptr)
        return { QStringLiteral("(no remote tree in the tab)") };
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->background(0).color() == QColor(128, 195, 66))
            marked << (*it)->text(0);
    return marked;
}

void TestNotRegularFiles::initTestCase()
{
    QVERIFY(work.isValid());
    QDir::setCurrent(work.path());
    QVERIFY(translator.load(QStringLiteral(":/qm/Dravonel_en.qm")));
    folder = work.filePath(QStringLiteral("recordings"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QDir().mkpath(special(QString())));
    QVERIFY(QDir().mkpath(work.filePath(QStringLiteral("Documents"))));
    for (const char *name : { "a.rvd", "b.rvd", "c.rvd" })
        QVERIFY(writeRvd(path(QString::fromLatin1(name)), { QStringLiteral("dev"), 4, 400, 1000.0, 0.0 }));
    QVERIFY(writeRvd(special(QStringLiteral("good.rvd")), { QStringLiteral("dev"), 4, 400, 1000.0, 0.0 }));
    QVERIFY(NamedPipe::make(special(QStringLiteral("pipe.rvd"))));
    QVERIFY(makeSocket(special(QStringLiteral("socket.rvd"))));
    QVERIFY(QFile::link(QStringLiteral("/dev/null"), special(QStringLiteral("device.rvd"))));
    QVERIFY(QDir().mkpath(special(QStringLiteral("folder.rvd"))));
    documents.reset(new FixedDocumentsFolder(work.filePath(QStringLiteral("Documents"))));
}

void TestNotRegularFiles::init()
{
    newWindow();
}

void TestNotRegularFiles::cleanup()
{
    folder = work.filePath(QStringLiteral("recordings"));
    // The next test starts in Chinese, as the program does.
    if (record().language == 0)
        chooseLanguage(0);
    window.reset();
}

void TestNotRegularFiles::chosenFileThatIsNoFileIsRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("named pipe") << "pipe.rvd" << QString::fromUtf8("这是命名管道，不是普通文件");
    QTest::newRow("socket") << "socket.rvd" << QString::fromUtf8("这是套接字，不是普通文件");
    QTest::newRow("link to a device") << "device.rvd" << QString::fromUtf8("这是设备，不是普通文件");
    QTest::newRow("folder") << "folder.rvd" << QString::fromUtf8("这是文件夹，不是普通文件");
}

void TestNotRegularFiles::chosenFileThatIsNoFileIsRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    chooser.openAnswers << FileChooser::Choice { folder, path("a.rvd") };
    filePage()->BtnNative->click();
    QVERIFY(waitForRead(*window));
    expectShown(QStringLiteral("a.rvd"));

    chooser.openAnswers << FileChooser::Choice { special(QString()), special(name) };
    filePage()->BtnNative->click();
    QVERIFY2(readEndedUnaided(special(name)), "the read waited in open()");
    QCOMPARE(status(), QString::fromUtf8("无法读取 %1：%2").arg(name, reason));
    // The list and the plots stay on the recording shown.
    expectShown(QStringLiteral("a.rvd"));

    // The reason follows a language switch.
    QCOMPARE(chooseLanguage(1), 0);
    QVERIFY2(status().startsWith(QStringLiteral("Cannot read %1: it is a").arg(name)), qPrintable(status()));
    QVERIFY2(status().endsWith(QStringLiteral(", not a regular file")), qPrintable(status()));
    QCOMPARE(chooseLanguage(0), 1);

    // Control: the next open of a recording is not held up.
    chooser.openAnswers << FileChooser::Choice { special(QString()), special(QStringLiteral("good.rvd")) };
    filePage()->BtnNative->click();
    QVERIFY(waitForRead(*window));
    QCOMPARE(record().filePath, special(QStringLiteral("good.rvd")));
    QCOMPARE(list()->dirPath(), special(QString()));
    QCOMPARE(list()->fileNameAt(list()->currentRow()), QStringLiteral("good.rvd"));
}

// The list names regular files only; previous and next step past a file
// that has become a pipe since the listing, saying so.
void TestNotRegularFiles::listHoldsRegularFilesAndStepsPastAPipe()
{
    const QString steps = work.filePath(QStringLiteral("steps"));
    QVERIFY(QDir().mkpath(steps + QStringLiteral("/folder.rvd")));
    for (const char *name : { "a.rvd", "b.rvd", "c.rvd" })
        QVERIFY(
            writeRvd(steps + QLatin1Char('/') + QLatin1String(name), { QStringLiteral("dev"), 4, 400, 1000.0, 0.0 }));
    QVERIFY(NamedPipe::make(steps + QStringLiteral("/pipe.rvd")));
    QVERIFY(QFile::link(special(QStringLiteral("pipe.rvd")), steps + QStringLiteral("/linked.rvd")));
    folder = steps;
    chooser.openAnswers << FileChooser::Choice { steps, path("a.rvd") };
    filePage()->BtnNative->click();
    QVERIFY(waitForRead(*window));
    QCOMPARE(list()->rowCount(), 3);
    QCOMPARE(list()->fileNameAt(1), QStringLiteral("b.rvd"));
    QCOMPARE(list()->fileNameAt(2), QStringLiteral("c.rvd"));

    QVERIFY(QFile::remove(path("b.rvd")));
    QVERIFY(NamedPipe::make(path("b.rvd")));
    filePage()->BtnDown->click();
    QVERIFY2(readEndedUnaided(path("b.rvd")), "the read waited in open()");
    QCOMPARE(status(), QString::fromUtf8("无法读取 b.rvd：这是命名管道，不是普通文件"));
    expectShown(QStringLiteral("a.rvd"));
    press(filePage()->BtnDown);
    expectShown(QStringLiteral("c.rvd"));
    QVERIFY(status().isEmpty());
    folder = work.filePath(QStringLiteral("recordings"));
}

void TestNotRegularFiles::handOffNamingAPipeIsRefused()
{
    chooser.openAnswers << FileChooser::Choice { folder, path("a.rvd") };
    filePage()->BtnNative->click();
    QVERIFY(waitForRead(*window));
    QFile shared(work.filePath(QStringLiteral("Documents/tarvexdirConfig.txt")));
    QVERIFY(shared.open(QIODevice::WriteOnly | QIODevice::Truncate));
    shared.write(("user\r\n\r\n" + special(QString()) + "\r\npipe.rvd\r\ngood.rvd\r\n").toUtf8());
    shared.close();

    QVERIFY(QMetaObject::invokeMethod(
        window.get(), "slotProcessfinished", Q_ARG(int, 10), Q_ARG(QProcess::ExitStatus, QProcess::NormalExit)));
    QVERIFY2(readEndedUnaided(special(QStringLiteral("pipe.rvd"))), "the read waited in open()");
    QCOMPARE(status(), QString::fromUtf8("无法读取 pipe.rvd：这是命名管道，不是普通文件"));
    QCOMPARE(record().filePath, path("a.rvd"));
    QVERIFY(window->wave()->plotMatrix()->plot(0, 0)->shownSeries(0) != nullptr);
    // The plots show a file the tree does not hold: no leaf is marked.
    QCOMPARE(markedLeaves(), QStringList());

    // Control: the tree's next file opens.
    press(filePage()->BtnDown);
    QCOMPARE(record().filePath, special(QStringLiteral("good.rvd")));
    QVERIFY(status().isEmpty());
    QCOMPARE(markedLeaves(), QStringList { QStringLiteral("good.rvd") });

    // Stepping in the tree onto the pipe leaves the shown file marked, and
    // the next step goes on past the pipe.
    filePage()->BtnDown->click();
    QVERIFY2(readEndedUnaided(special(QStringLiteral("pipe.rvd"))), "the read waited in open()");
    QCOMPARE(status(), QString::fromUtf8("无法读取 pipe.rvd：这是命名管道，不是普通文件"));
    QCOMPARE(record().filePath, special(QStringLiteral("good.rvd")));
    QCOMPARE(markedLeaves(), QStringList { QStringLiteral("good.rvd") });
    press(filePage()->BtnDown);
    QCOMPARE(record().filePath, special(QStringLiteral("good.rvd")));
    QVERIFY(status().isEmpty());
}

namespace {
enum class Road { UnitMenu, DoubleClick, Next, Previous };
}

void TestNotRegularFiles::refusedReadLeavesMenuAndListOnTheShown_data()
{
    QTest::addColumn<int>("road");
    // The file of a.rvd, b.rvd, m.rvd, z.rvd that becomes a pipe while m.rvd is shown.
    QTest::addColumn<QString>("turned");
    // The row marked after the refusal (empty: none).
    QTest::addColumn<QString>("marked");
    // The step that follows (true: next), and the file it shows.
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QString>("stepsTo");
    QTest::newRow("unit menu, the shown file") << int(Road::UnitMenu) << "m.rvd" << "" << true << "z.rvd";
    QTest::newRow("double-click on the shown file") << int(Road::DoubleClick) << "m.rvd" << "" << false << "b.rvd";
    QTest::newRow("next") << int(Road::Next) << "z.rvd" << "m.rvd" << true << "a.rvd";
    QTest::newRow("previous") << int(Road::Previous) << "b.rvd" << "m.rvd" << false << "a.rvd";
}

// A read refused on any road leaves the unit menu ticking the unit the
// plots are drawn in and the list marking the file they show (none when it
// is no longer listed), and the next step goes on from where the refused
// file stood.
void TestNotRegularFiles::refusedReadLeavesMenuAndListOnTheShown()
{
    QFETCH(int, road);
    QFETCH(QString, turned);
    QFETCH(QString, marked);
    QFETCH(bool, forward);
    QFETCH(QString, stepsTo);
    folder = work.filePath(QStringLiteral("turned/%1").arg(QLatin1String(QTest::currentDataTag())));
    QVERIFY(QDir().mkpath(folder));
    for (const char *name : { "a.rvd", "b.rvd", "m.rvd", "z.rvd" })
        QVERIFY(writeRvd(path(QString::fromLatin1(name)), { QStringLiteral("dev"), 4, 400, 1000.0, 0.0 }));
    chooser.openAnswers << FileChooser::Choice { folder, path("m.rvd") };
    filePage()->BtnNative->click();
    QVERIFY(waitForRead(*window));
    QCOMPARE(tickedUnit(), 0);

    QVERIFY(QFile::remove(path(turned)));
    QVERIFY(NamedPipe::make(path(turned)));
    switch (Road(road)) {
    case Road::UnitMenu:
        window->choiceMenus().at(MyMainWindow::MenuYUnit)->actionList().at(1)->trigger();
        break;
    case Road::DoubleClick:
        QCOMPARE(list()->fileNameAt(2), turned);
        window->fileListPanel()->doubleClickItem(list()->index(2, 0));
        break;
    case Road::Next:
        filePage()->BtnDown->click();
        break;
    case Road::Previous:
        filePage()->BtnUp->click();
        break;
    }
    QVERIFY2(readEndedUnaided(path(turned)), "the read waited in open()");
    QCOMPARE(status(), QString::fromUtf8("无法读取 %1：这是命名管道，不是普通文件").arg(turned));

    // What is on screen is m.rvd in cm/s, and everything says so.
    QCOMPARE(record().filePath, path("m.rvd"));
    QVERIFY(window->wave()->plotMatrix()->plot(0, 0)->shownSeries(0) != nullptr);
    QCOMPARE(window->wave()->plotMatrix()->plot(0, 0)->info()->yUnit(), QStringLiteral("cm/s"));
    QCOMPARE(tickedUnit(), 0);
    QCOMPARE(record().velocityUnit, 0);
    QCOMPARE(list()->dirPath(), folder);
    QVERIFY(!list()->fileNameAt(0).isEmpty());
    QCOMPARE(list()->fileNameAt(list()->currentRow()), marked);

    press(forward ? filePage()->BtnDown : filePage()->BtnUp);
    expectShown(stepsTo);
    QVERIFY(status().isEmpty());
    QCOMPARE(window->wave()->plotMatrix()->plot(0, 0)->info()->yUnit(), QStringLiteral("cm/s"));
    QCOMPARE(tickedUnit(), 0);

    // Control: the unit menu reads the shown file again in mm/s.
    window->choiceMenus().at(MyMainWindow::MenuYUnit)->actionList().at(1)->trigger();
    QVERIFY(waitForRead(*window));
    QCOMPARE(window->wave()->plotMatrix()->plot(0, 0)->info()->yUnit(), QStringLiteral("mm/s"));
    QCOMPARE(tickedUnit(), 1);
}
