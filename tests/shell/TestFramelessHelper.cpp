/*
 * Drives the frameless window helper and its edge hit-test with synthetic mouse events sent
 * straight to widgets that are never shown, then checks flags, cursor shapes and geometry. The
 * static helpers build each event from a screen position: mouse() derives the widget-local point
 * from the widget's geometry, and moveTo() and drag() combine it into hovers and
 * press-move-release gestures. The edge width is class-wide state, so init() sets it back to 6
 * before each test. All data rows use points relative to the 800 by 600 frame at (100, 100).
 */
#include "TestFramelessHelper.h"
#include <QMouseEvent>
#include <QPointer>
#include <QtTest>

#include "NcEdgeHit.h"
#include "NcFramelessHelper.h"

// The event is sent synchronously, so the helper has reacted before this returns. The local point
// is global minus the widget's top-left: for the frame and global (898, 400) it is (798, 300).
// This holds only for a top-level widget whose geometry is in screen coordinates, and every window
// in these tests is one.
void TestFramelessHelper::mouse(
    QWidget *widget, QEvent::Type type, const QPoint &global, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(
        type, QPointF(global - widget->geometry().topLeft()), QPointF(global), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

void TestFramelessHelper::moveTo(QWidget *w, const QPoint &global)
{
    mouse(w, QEvent::MouseMove, global, Qt::NoButton, Qt::NoButton);
}

// There is a single move between press and release. It carries LeftButton among the held buttons
// but NoButton as its own button, as Qt move events do, so the helper sees one drag step that ends
// at the target.
void TestFramelessHelper::drag(QWidget *w, const QPoint &from, const QPoint &to)
{
    mouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    mouse(w, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    mouse(w, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// Runs before every test function, so a width set by one test cannot leak into later ones,
// whatever order they run in.
void TestFramelessHelper::init()
{
    NcFramelessHelper::setEdgeWidth(6);
}

void TestFramelessHelper::edgeHits_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("top");
    QTest::addColumn<bool>("bottom");
    // The frame spans x 100 to 899, since QRect::right() is left + width - 1. With width 6 the
    // expected left band is x 100 to 106, seven columns: 106 hits and 107 does not. 99, left of
    // the frame, does not hit either.
    QTest::newRow("left band inner limit") << QPoint(106, 400) << true << false << false << false;
    QTest::newRow("just inside the left band") << QPoint(107, 400) << false << false << false << false;
    QTest::newRow("outer left column") << QPoint(100, 400) << true << false << false << false;
    QTest::newRow("left of the frame") << QPoint(99, 400) << false << false << false << false;
    // The expected right band is x 894 to 900. It starts at 900 - 6 and reaches one column past
    // right(), so 900 hits while 893 and 901 do not. The bottom band likewise runs from y 694 to
    // 700.
    QTest::newRow("right band start") << QPoint(894, 400) << false << true << false << false;
    QTest::newRow("right of the right band") << QPoint(893, 400) << false << false << false << false;
    QTest::newRow("first column outside") << QPoint(900, 400) << false << true << false << false;
    QTest::newRow("beyond the right band") << QPoint(901, 400) << false << false << false << false;
    QTest::newRow("bottom band start") << QPoint(400, 694) << false << false << false << true;
    QTest::newRow("bottom band end") << QPoint(400, 700) << false << false << false << true;
    QTest::newRow("top-left corner") << QPoint(103, 103) << true << false << true << false;
    QTest::newRow("middle") << QPoint(400, 400) << false << false << false << false;
}

void TestFramelessHelper::edgeHits()
{
    QFETCH(QPoint, point);
    QFETCH(bool, left);
    QFETCH(bool, right);
    QFETCH(bool, top);
    QFETCH(bool, bottom);
    // The width is passed directly rather than read from the helper. Each combined flag must
    // follow from the four single ones; for example, onTopLeftEdge is set only when both left and
    // top are.
    const NcEdgeHit hit = NcEdgeHit::at(point, frame, 6);
    QCOMPARE(hit.onLeftEdge, left);
    QCOMPARE(hit.onRightEdge, right);
    QCOMPARE(hit.onTopEdge, top);
    QCOMPARE(hit.onBottomEdge, bottom);
    QCOMPARE(hit.onEdges, left || right || top || bottom);
    QCOMPARE(hit.onTopLeftEdge, left && top);
    QCOMPARE(hit.onBottomRightEdge, right && bottom);
}

void TestFramelessHelper::negativeEdgeWidthIsIgnored()
{
    NcFramelessHelper::setEdgeWidth(-1);
    // init() set 6, and a negative width must leave that value in place rather than be stored.
    QCOMPARE(NcFramelessHelper::edgeWidth(), 6);
}

void TestFramelessHelper::cursors_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("shape"); // -1: no cursor of the helper's
    // Corners take diagonal cursors: top-left takes the falling diagonal, while top-right and
    // bottom-left take the rising one. (103, 103) lies inside both the left band (100 to 106) and
    // the top band.
    QTest::newRow("top-left") << QPoint(103, 103) << int(Qt::SizeFDiagCursor);
    QTest::newRow("top-right") << QPoint(896, 103) << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom-left") << QPoint(103, 697) << int(Qt::SizeBDiagCursor);
    QTest::newRow("top") << QPoint(400, 103) << int(Qt::SizeVerCursor);
    QTest::newRow("right") << QPoint(897, 400) << int(Qt::SizeHorCursor);
    QTest::newRow("inside") << QPoint(400, 400) << -1;
}

void TestFramelessHelper::cursors()
{
    QFETCH(QPoint, point);
    QFETCH(int, shape);
    QWidget window;
    NcFramelessHelper helper;
    helper.attachWidget(&window);
    window.setGeometry(frame);
    moveTo(&window, point);
    // A row of -1 expects the arrow, which is the widget's default cursor shape.
    QCOMPARE(int(window.cursor().shape()), shape < 0 ? int(Qt::ArrowCursor) : shape);
    // Back inside, the helper takes its cursor away again.
    moveTo(&window, QPoint(400, 400));
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
}

void TestFramelessHelper::attachingSetsFramelessFlagsOnce()
{
    QWidget window;
    NcFramelessHelper helper;
    helper.attachWidget(&window);
    // Attaching the same widget a second time must still leave the frameless hint, hover attribute
    // and mouse tracking all on.
    helper.attachWidget(&window);
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(window.testAttribute(Qt::WA_Hover));
    QVERIFY(window.hasMouseTracking());
}

void TestFramelessHelper::resizingByEdges_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("expected");
    // The press at 898 is inside the right band (894 to 900). The expected right() becomes the
    // release x of 950, so the width grows from 800 to 851 while left, top and bottom stay put.
    QTest::newRow("right edge outwards") << QPoint(898, 400) << QPoint(950, 400)
                                         << QRect(QPoint(100, 100), QPoint(950, 699));
    // Dragging the right edge to 500 would give a width of 401, below the 600 minimum set in
    // resizingByEdges. The row expects the geometry unchanged at 800, not clamped to 600; the same
    // is expected when the edge is dragged past the left one.
    QTest::newRow("right edge below minimum width")
        << QPoint(898, 400) << QPoint(500, 400) << QRect(100, 100, 800, 600);
    QTest::newRow("right edge past the left edge") << QPoint(898, 400) << QPoint(50, 400) << QRect(100, 100, 800, 600);
    // Moving the left edge from 100 to 150 keeps right() at 899, so the width becomes 750, still
    // above the minimum.
    QTest::newRow("left edge inwards") << QPoint(102, 400) << QPoint(150, 400)
                                       << QRect(QPoint(150, 100), QPoint(899, 699));
    QTest::newRow("bottom-right corner") << QPoint(899, 699) << QPoint(1000, 800)
                                         << QRect(QPoint(100, 100), QPoint(1000, 800));
    QTest::newRow("press and move inside") << QPoint(400, 400) << QPoint(450, 420) << QRect(100, 100, 800, 600);
}

void TestFramelessHelper::resizingByEdges()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QRect, expected);
    QWidget window;
    window.setMinimumSize(600, 400);
    NcFramelessHelper helper;
    helper.attachWidget(&window);
    // With moving off, the press-and-move-inside row must leave the geometry as it was, so only
    // edge drags can change it.
    helper.setMovable(false);
    window.setGeometry(frame);
    drag(&window, from, to);
    QCOMPARE(window.geometry(), expected);
}

void TestFramelessHelper::pressAndReleaseOnAnEdgeChangesNothing()
{
    QWidget window;
    NcFramelessHelper helper;
    helper.attachWidget(&window);
    window.setGeometry(frame);
    mouse(&window, QEvent::MouseButtonPress, QPoint(898, 400), Qt::LeftButton, Qt::LeftButton);
    mouse(&window, QEvent::MouseButtonRelease, QPoint(898, 400), Qt::LeftButton, Qt::NoButton);
    // The release must end the resize. This later move carries no button, and the geometry must
    // still equal the frame even though x 850 would have narrowed it.
    moveTo(&window, QPoint(850, 400));
    QCOMPARE(window.geometry(), frame);
}

void TestFramelessHelper::notResizableShowsNoCursorAndDoesNotResize()
{
    QWidget window;
    NcFramelessHelper helper;
    helper.attachWidget(&window);
    helper.setResizable(false);
    helper.setMovable(false);
    window.setGeometry(frame);
    // With resizing off, a corner gets no cursor, and neither the edge drag nor the inside drag
    // may change the geometry, since moving is off too.
    moveTo(&window, QPoint(103, 103));
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
    drag(&window, QPoint(898, 400), QPoint(950, 400));
    drag(&window, QPoint(400, 400), QPoint(450, 450));
    QCOMPARE(window.geometry(), frame);
}

namespace {

// Notes the events a widget is sent once it has said that it goes.
class EventsWhileGoing : public QObject
{
public:
    // Filters every event of the widget but records types only once destroyed() has been emitted.
    // Returning false passes each event on unchanged, so the spy only observes.
    explicit EventsWhileGoing(QWidget *widget)
    {
        widget->installEventFilter(this);
        connect(widget, &QObject::destroyed, this, [this] { going = true; });
    }

    QList<QEvent::Type> events;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (going)
            events.append(event->type());
        return false;
    }

private:
    bool going = false;
};

} // namespace

// A window may own its helper: the helper goes with the window's other
// children, after the window has said that it goes, and lets the window go as
// it is. Giving its flags back then would rework a window half destroyed.
void TestFramelessHelper::windowThatOwnsItsHelperTakesItAlong()
{
    auto *window = new QWidget;
    auto *helper = new NcFramelessHelper(window);
    helper->attachWidget(window);
    window->setGeometry(frame);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QPointer<NcFramelessHelper> helperAlive(helper);
    EventsWhileGoing spy(window);
    // The QPointer turning null shows the window deleted its child helper. A MouseTrackingChange
    // recorded after destroyed() would mean tracking was changed on the dying window.
    delete window;
    QVERIFY(helperAlive.isNull());
    QVERIFY2(!spy.events.contains(QEvent::MouseTrackingChange), "the helper reworked a window being destroyed");

    // A helper that goes before its window still gives the window its own flags back.
    QWidget kept;
    auto *ownHelper = new NcFramelessHelper;
    ownHelper->attachWidget(&kept);
    QVERIFY(kept.windowFlags() & Qt::FramelessWindowHint);
    // Deleting an unowned helper while its widget lives must give back both the frameless hint and
    // the mouse tracking the widget had before the attach.
    delete ownHelper;
    QVERIFY(!(kept.windowFlags() & Qt::FramelessWindowHint));
    QVERIFY(!kept.hasMouseTracking());
}
