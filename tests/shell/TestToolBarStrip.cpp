/*
 * Tests the arithmetic of computeToolBarScrollStops and the scrolling strip MyToolBar, whose
 * arrows and mouse wheel animate its content between stops. The helpers build a strip of three
 * 300-pixel pages with a 500-pixel viewport. They read where a scroll is heading from the
 * animation's end value, so most checks need no waiting, and they send vertical wheel events
 * directly.
 */
#include "TestToolBarStrip.h"
#include <QPropertyAnimation>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest>

#include "MyToolBar.h"
#include "MyToolBarStack.h"
#include "ToolBarScrollStops.h"

QFrame *TestToolBarStrip::page(int width)
{
    auto *frame = new QFrame;
    // A fixed size, so page widths and the offsets 0, 300, 600 and 900 do not depend on the style.
    frame->setFixedSize(width, 60);
    return frame;
}

void TestToolBarStrip::buildThreePageStrip(MyToolBar &bar)
{
    for (int i = 0; i < 3; ++i)
        bar.addWidget(page(300));
    bar.resize(517, 70);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    // Qt sends no resize event when the size is unchanged, so passing through 518 forces a fresh
    // one at 517 after the layout has settled.
    bar.resize(518, 70); // a resize after the layout has settled
    bar.resize(517, 70);
    // The content's parent is the viewport, and it must be exactly 500 wide.
    QCOMPARE(bar.content()->parentWidget()->width(), 500);
}

QPoint TestToolBarStrip::target(const MyToolBar &bar)
{
    // The scroll destination, which is available as soon as an arrow or wheel starts the
    // animation.
    return bar.animation()->endValue().toPoint();
}

void TestToolBarStrip::wheel(MyToolBar &bar, int delta)
{
    // The angle delta is (0, delta), where 120 is one wheel notch. Positive values turn away from
    // the user.
    QWheelEvent event(QPointF(50, 30), QPointF(50, 30), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&bar, &event);
}

void TestToolBarStrip::stopsOfThreePages()
{
    const ToolBarScrollStops stops = computeToolBarScrollStops(498, { 0, 300, 600, 900 }, 15);
    // With W = 498 and pages at 0, 300, 600 and 900, the last left stop is 498 − 900 = −402, which
    // brings the content's end into view. The middle right stop is 498 − 600 = −102.
    QCOMPARE(stops.left, (QVector<QPoint> { { 0, 0 }, { -300, 0 }, { -402, 0 } }));
    QCOMPARE(stops.right, (QVector<QPoint> { { 0, 0 }, { -102, 0 }, { -415, 0 } }));
}

void TestToolBarStrip::stopsWhenEverythingFits()
{
    const ToolBarScrollStops stops = computeToolBarScrollStops(498, { 0, 200, 400 }, 15);
    // All the pages fit: a single left stop at 498 − 400 = 98 and a single right stop at −13.
    QCOMPARE(stops.left, (QVector<QPoint> { { 98, 0 } }));
    QCOMPARE(stops.right, (QVector<QPoint> { { -13, 0 } }));
}

void TestToolBarStrip::newStripIsNamedForTheStyleSheet()
{
    MyToolBar bar;
    QCOMPARE(bar.objectName(), QStringLiteral("mytoolbar"));
    QCOMPARE(bar.leftArrow()->objectName(), QStringLiteral("leftArrow"));
    QCOMPARE(bar.rightArrow()->objectName(), QStringLiteral("rightArrow"));
    QVERIFY(bar.leftArrow()->isHidden());
    QVERIFY(!bar.rightArrow()->isHidden());
    // An empty strip has no stops: its arrow must not scroll.
    bar.rightArrow()->click();
    // The right index stays 0: with no stops, a click moves nothing.
    QCOMPARE(bar.rightIndex(), 0);

    MyToolBarStack stack;
    QCOMPARE(stack.objectName(), QStringLiteral("MyToolBarStack"));
    // An empty stack has no current page and is fixed at 70 pixels high.
    QCOMPARE(stack.currentIndex(), -1);
    QCOMPARE(stack.minimumHeight(), 70);
    QCOMPARE(stack.maximumHeight(), 70);
}

void TestToolBarStrip::scrollingThroughThreePages()
{
    MyToolBar bar;
    buildThreePageStrip(bar);
    QCOMPARE(bar.leftStops(), (QVector<QPoint> { { 0, 0 }, { -300, 0 }, { -402, 0 } }));
    QCOMPARE(bar.rightStops(), (QVector<QPoint> { { 0, 0 }, { -102, 0 }, { -415, 0 } }));
    QVERIFY(bar.leftArrow()->isHidden());
    QVERIFY(!bar.rightArrow()->isHidden());

    bar.rightArrow()->click();
    // The first right click heads for −100, close to the right stop −102. The left arrow appears
    // once the content can scroll back.
    QCOMPARE(target(bar), QPoint(-100, 0));
    QCOMPARE(bar.leftIndex(), 0);
    QVERIFY(!bar.leftArrow()->isHidden());

    bar.rightArrow()->click();
    QCOMPARE(target(bar), QPoint(-413, 0));
    // The second right click reaches the end, so the right arrow hides.
    QVERIFY(bar.rightArrow()->isHidden());
    QCOMPARE(bar.leftIndex(), 2);

    bar.leftArrow()->click();
    QCOMPARE(target(bar), QPoint(-297, 0));
    QVERIFY(!bar.leftArrow()->isHidden());
    QVERIFY(!bar.rightArrow()->isHidden());

    bar.leftArrow()->click();
    QCOMPARE(target(bar), QPoint(0, 0));
    QVERIFY(bar.leftArrow()->isHidden());

    // Waited for with QTRY because the content only gets there when the animation finishes.
    QTRY_COMPARE(bar.content()->pos(), QPoint(0, 0));
}

void TestToolBarStrip::wheelScrollsOneStopPerNotch()
{
    MyToolBar bar;
    buildThreePageStrip(bar);
    // 60 is half a notch, so no scroll starts.
    wheel(bar, 60); // less than one notch
    QCOMPARE(bar.animation()->state(), QAbstractAnimation::Stopped);
    wheel(bar, 120); // away from the user: left arrow is hidden, nothing
    QCOMPARE(bar.animation()->state(), QAbstractAnimation::Stopped);
    // Three notches at once still move exactly one stop, to −100.
    wheel(bar, -360); // three notches toward the user still scroll one stop
    QCOMPARE(target(bar), QPoint(-100, 0));
    wheel(bar, 120);
    QCOMPARE(target(bar), QPoint(0, 0));
}

void TestToolBarStrip::wideningUntilEverythingFitsResetsTheContent()
{
    MyToolBar bar;
    buildThreePageStrip(bar);
    bar.rightArrow()->click();
    // The content has really reached −100 before the widening, so the reset below cannot pass
    // trivially.
    QTRY_COMPARE(bar.content()->pos(), QPoint(-100, 0));
    bar.resize(1200, 70);
    QVERIFY(bar.leftArrow()->isHidden());
    QVERIFY(bar.rightArrow()->isHidden());
    // Checked without waiting: once everything fits, the content jumps back to 0 and both arrows
    // hide.
    QCOMPARE(bar.content()->pos(), QPoint(0, 0));
    wheel(bar, -120);
    // With no stops left, a wheel turn toward the user does not move the content.
    QCOMPARE(bar.content()->pos(), QPoint(0, 0));
}
