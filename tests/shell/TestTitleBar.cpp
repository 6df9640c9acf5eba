/*
 * Drives the title bar (MyTitle) with synthetic mouse, hover and click events, then checks the
 * signals it emits and the bars and pictures it shows. The mouse and hover helpers deliver events
 * with QCoreApplication::sendEvent, so each handler has finished when the call returns and signal
 * spies can be read at once. showTitle gives the bar a fixed 963x27 size and waits until it is
 * exposed, because the indicator, hover-bar and layout checks compare real widget geometry. Tab
 * clicks are checked through btnClick, window buttons and double clicks through btnMenuClick, and
 * drags through titleMoveEvent.
 */
#include "TestTitleBar.h"
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QtTest>

#include "MyTitle.h"
#include "TitleIndicator.h"
#include "ui_MyTitle.h"

// Builds one mouse event at a point local to the widget. button is the button that changed and
// buttons is the set held after the event. For example, a press passes the same button twice, a
// release passes NoButton as buttons, and a move passes NoButton as button with the held set as
// buttons.
void TestTitleBar::mouse(
    QWidget *widget, QEvent::Type type, const QPoint &local, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // The global position comes from mapToGlobal, so a handler that reads global coordinates sees
    // the same point as one that reads local ones.
    QMouseEvent event(type, QPointF(local), QPointF(widget->mapToGlobal(local)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

void TestTitleBar::hover(QWidget *button, QEvent::Type type)
{
    // A bare event of the given type (Enter or Leave) that carries no cursor position.
    QEvent event(type);
    QCoreApplication::sendEvent(button, &event);
}

void TestTitleBar::showTitle(MyTitle &title)
{
    // The same width is used for every shown bar, so positions measured before a resize (as in
    // wideningMovesOnlyTheTitleAndWindowButtons) start from one layout.
    title.resize(963, 27);
    title.show();
    QVERIFY(QTest::qWaitForWindowExposed(&title));
}

void TestTitleBar::constructionNamesAndPictures()
{
    MyTitle title;
    QCOMPARE(title.objectName(), QStringLiteral("titlewidget"));
    QCOMPARE(title.ui->btnMainMenu->objectName(), QStringLiteral("mainmenubtn"));
    QCOMPARE(title.ui->btnHelp->objectName(), QStringLiteral("tabselbtn"));
    QCOMPARE(title.ui->btnLanguage->objectName(), QStringLiteral("btnLanguage"));
    // Six tab buttons exist, and the file tab is both the current tab and the checked one before
    // any click.
    QCOMPARE(title.tabButtons().size(), 6);
    QCOMPARE(title.currentTab(), static_cast<QWidget *>(title.ui->btnFile));
    QVERIFY(title.ui->btnFile->isChecked());
    QCOMPARE(title.ui->titleText->text(), QStringLiteral("Ostravue 1.1"));
    QCOMPARE(title.ui->btnFile->text(), QString::fromUtf8("文件"));
    QCOMPARE(title.ui->btnMax->pixmapName(), QStringLiteral(":/sysButton/sysButton/max"));
    // The window buttons are 16x16. windowButtonsShowTheirStatePictures depends on this, because a
    // release at x = 40 falls outside the close button.
    QCOMPARE(title.ui->btnClose->size(), QSize(16, 16));
    QCOMPARE(title.ui->indicatorFrame->height(), 2);
}

void TestTitleBar::clickingATabSelectsItsPage_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("page");
    // Each row maps a tab to the page it announces, and in every row page = tab + 4. For example,
    // tab 2 (Analyse) gives page 6.
    QTest::newRow("File") << 0 << 4;
    QTest::newRow("Online") << 1 << 5;
    QTest::newRow("Analyse") << 2 << 6;
    QTest::newRow("Assess") << 3 << 7;
    QTest::newRow("Help") << 4 << 8;
}

void TestTitleBar::clickingATabSelectsItsPage()
{
    QFETCH(int, tab);
    QFETCH(int, page);
    MyTitle title;
    showTitle(title);
    // Checked beforehand, so the loop below catches a tab button that stays checked from before:
    // after the click, only the clicked tab may be checked.
    title.ui->btnLanguage->setChecked(true);
    QSignalSpy pages(&title, &MyTitle::btnClick);

    auto *button = qobject_cast<QAbstractButton *>(title.tabButtons().at(tab));
    button->click();

    QCOMPARE(pages.count(), 1);
    // The first argument of the single btnClick emission is the page number from the data row.
    QCOMPARE(pages.at(0).at(0).toInt(), page);
    for (int i = 0; i < title.tabButtons().size(); ++i)
        QCOMPARE(qobject_cast<QAbstractButton *>(title.tabButtons().at(i))->isChecked(), i == tab);
    QCOMPARE(title.currentTab(), static_cast<QWidget *>(button));

    TitleIndicator *strip = title.ui->indicatorFrame;
    QCOMPARE(strip->animation()->duration(), 150);
    // The animation's end value is checked at once, while the bar's own geometry is waited for
    // with QTRY because the 150 ms animation moves it over time. The target is a strip 2 pixels
    // high, directly under the clicked button and as wide as it.
    QCOMPARE(strip->animation()->endValue().toRect(), QRect(button->x(), 0, button->width(), 2));
    QTRY_COMPARE(strip->indicatorBar()->geometry(), QRect(button->x(), 0, button->width(), 2));
    QVERIFY(strip->hoverBar()->isHidden());
}

void TestTitleBar::hoverBarFollowsTheMouse()
{
    MyTitle title;
    showTitle(title);
    TitleIndicator *strip = title.ui->indicatorFrame;
    // Hovering a tab shows the hover bar under that tab, 2 pixels high, and leaving the tab hides
    // it again.
    hover(title.ui->btnHelp, QEvent::Enter);
    QVERIFY(!strip->hoverBar()->isHidden());
    QCOMPARE(strip->hoverBar()->geometry(), QRect(title.ui->btnHelp->x(), 0, title.ui->btnHelp->width(), 2));
    hover(title.ui->btnHelp, QEvent::Leave);
    QVERIFY(strip->hoverBar()->isHidden());

    // The language button takes no hover bar, even though it sits in the title bar.
    hover(title.ui->btnLanguage, QEvent::Enter);
    QVERIFY(strip->hoverBar()->isHidden());

    hover(title.ui->btnAssess, QEvent::Enter);
    // A click while the pointer is still over the tab hides the hover bar, so only the indicator
    // marks the selected tab.
    title.ui->btnAssess->click();
    QVERIFY(strip->hoverBar()->isHidden());
}

void TestTitleBar::doubleClickToggles_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("emitted");
    // A left double click emits one btnMenuClick and a right double click emits none.
    QTest::newRow("left") << int(Qt::LeftButton) << 1;
    QTest::newRow("right") << int(Qt::RightButton) << 0;
}

void TestTitleBar::doubleClickToggles()
{
    QFETCH(int, button);
    QFETCH(int, emitted);
    MyTitle title;
    QSignalSpy clicks(&title, &MyTitle::btnMenuClick);
    // The int column is turned back into a button and passed both as the changed button and as the
    // held set, matching a press.
    const auto b = Qt::MouseButton(button);
    mouse(&title, QEvent::MouseButtonDblClick, QPoint(500, 10), b, b);
    QCOMPARE(clicks.count(), emitted);
    if (emitted == 1) {
        // A double click names no button (null widget) and sends code 2, the same code that btnMax
        // sends in windowButtonsShowTheirStatePictures.
        QVERIFY(clicks.at(0).at(0).value<QWidget *>() == nullptr);
        QCOMPARE(clicks.at(0).at(1).toInt(), 2);
    }
}

void TestTitleBar::dragReportsOffsetsFromThePressPoint()
{
    MyTitle title;
    QSignalSpy moves(&title, &MyTitle::titleMoveEvent);
    // A move with no press emits nothing, and neither does a drag with the right button.
    mouse(&title, QEvent::MouseMove, QPoint(120, 10), Qt::NoButton, Qt::NoButton);
    QCOMPARE(moves.count(), 0);

    mouse(&title, QEvent::MouseButtonPress, QPoint(100, 10), Qt::RightButton, Qt::RightButton);
    mouse(&title, QEvent::MouseMove, QPoint(120, 10), Qt::NoButton, Qt::RightButton);
    mouse(&title, QEvent::MouseButtonRelease, QPoint(120, 10), Qt::RightButton, Qt::NoButton);
    QCOMPARE(moves.count(), 0);

    // Without the window following, each offset is the whole distance.
    mouse(&title, QEvent::MouseButtonPress, QPoint(100, 10), Qt::LeftButton, Qt::LeftButton);
    mouse(&title, QEvent::MouseMove, QPoint(110, 12), Qt::NoButton, Qt::LeftButton);
    mouse(&title, QEvent::MouseMove, QPoint(130, 15), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(moves.count(), 2);
    // The title never moves here, so each offset is measured from the press point. The second move
    // gives (130,15) − (100,10) = (30,5).
    QCOMPARE(moves.at(1).at(0).toPoint(), QPoint(30, 5));
    mouse(&title, QEvent::MouseButtonRelease, QPoint(130, 15), Qt::LeftButton, Qt::NoButton);
    // After the release, a plain move emits nothing: the drag has ended.
    mouse(&title, QEvent::MouseMove, QPoint(140, 15), Qt::NoButton, Qt::NoButton);
    QCOMPARE(moves.count(), 2);
}

void TestTitleBar::dragWithAFollowingWindowAddsUp()
{
    MyTitle title;
    QPoint windowPos(0, 0);
    QPoint total;
    // The lambda moves the simulated window by each emitted offset, and the next cursor point is
    // given relative to that window. Trace: after the press at (100,10), a move to (110,12) gives
    // (10,2); (125,13) − (10,2) = (115,11) gives (15,1); (130,15) − (25,3) = (105,12) gives (5,2).
    // The total is (30,5), the cursor's whole travel.
    connect(&title, &MyTitle::titleMoveEvent, [&](QPoint offset) {
        windowPos += offset; // the window moves under the cursor
        total += offset;
    });
    const QList<QPoint> cursor = { { 100, 10 }, { 110, 12 }, { 125, 13 }, { 130, 15 } };
    mouse(&title, QEvent::MouseButtonPress, cursor.first(), Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i < cursor.size(); ++i)
        mouse(&title, QEvent::MouseMove, cursor.at(i) - windowPos, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(total, QPoint(30, 5));
}

void TestTitleBar::wideningMovesOnlyTheTitleAndWindowButtons()
{
    MyTitle title;
    showTitle(title);
    const int fileX = title.ui->btnFile->x();
    const int languageX = title.ui->btnLanguage->x();
    // The gaps are measured from the right side: the close button to the bar's right edge, and the
    // title text to the minimise button.
    const int closeGap = title.width() - title.ui->btnClose->geometry().right();
    const int titleGap = title.ui->btnMin->x() - title.ui->titleText->geometry().right();
    // Widening from 963 to 1400 must leave the tab and language buttons where they were. The
    // right-hand group and the title text keep their gaps, so they move right with the edge.
    title.resize(1400, 27);
    QCOMPARE(title.ui->btnFile->x(), fileX);
    QCOMPARE(title.ui->btnLanguage->x(), languageX);
    QCOMPARE(title.width() - title.ui->btnClose->geometry().right(), closeGap);
    QCOMPARE(title.ui->btnMin->x() - title.ui->titleText->geometry().right(), titleGap);
    QCOMPARE(title.ui->btnFile->height(), 25);
    QCOMPARE(title.ui->indicatorFrame->height(), 2);
    // The indicator strip stays 2 pixels high and spans the bar's whole contents width.
    QCOMPARE(title.ui->indicatorFrame->width(), title.contentsRect().width());
}

void TestTitleBar::windowButtonsShowTheirStatePictures()
{
    MyTitle title;
    showTitle(title);
    QSignalSpy clicks(&title, &MyTitle::btnMenuClick);
    MyPushButton *close = title.ui->btnClose;

    // (8,8) is the centre of the 16x16 close button.
    mouse(close, QEvent::MouseButtonPress, QPoint(8, 8), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(close->currentPictureName(), QStringLiteral(":/sysButton/sysButton/close_pressed"));
    mouse(close, QEvent::MouseButtonRelease, QPoint(8, 8), Qt::LeftButton, Qt::NoButton);
    // After a release inside the button, the hover picture is shown, and the click is reported
    // with the button itself and code 3.
    QCOMPARE(close->currentPictureName(), QStringLiteral(":/sysButton/sysButton/close_hover"));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.at(0).at(0).value<QWidget *>(), static_cast<QWidget *>(close));
    QCOMPARE(clicks.at(0).at(1).toInt(), 3);

    mouse(close, QEvent::MouseButtonPress, QPoint(8, 8), Qt::LeftButton, Qt::LeftButton);
    // The release lies outside the button, so it is not a click and the count stays at 1.
    mouse(close, QEvent::MouseButtonRelease, QPoint(40, 8), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(clicks.count(), 1);

    title.ui->btnMin->click();
    title.ui->btnMax->click();
    title.ui->btnMainMenu->click();
    // min, max and main menu add three emissions, with codes 1, 2 and 0 in that order.
    QCOMPARE(clicks.count(), 4);
    QCOMPARE(clicks.at(1).at(1).toInt(), 1);
    QCOMPARE(clicks.at(2).at(1).toInt(), 2);
    QCOMPARE(clicks.at(3).at(1).toInt(), 0);
}
