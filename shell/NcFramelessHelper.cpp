/*
 * Makes attached widgets frameless and drives their moving and resizing from mouse events. The
 * helper's event filter finds each widget's WidgetState and forwards presses, releases, moves,
 * hovers and leaves, with screen positions rounded half up. A state records the edges hit at the
 * press and the offset to the frame's corner; later moves resize from those edges or move the
 * window, while on Wayland platforms the drag is handed to the compositor. Flags are saved on
 * attach and restored when a state is deleted while its widget still exists. movable and resizable
 * hold for all of one helper's widgets, the edge width for all helpers.
 */
#include "NcFramelessHelper.h"

#include <QGuiApplication>
#include <QHash>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "NcEdgeHit.h"
#include "PixelRounding.h"

namespace {
// Default band width in pixels; with inclusive bounds each band is one pixel wider.
int sharedEdgeWidth = 5;

// The system-menu and minimize and maximize hints are kept alongside the frameless hint.
const Qt::WindowFlags framelessFlags
    = Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;

// Some window systems (Wayland) ignore a program's own move and resize of a
// top-level window; there the compositor is asked to run the drag instead.
bool windowSystemOwnsGeometry()
{
    // A prefix match, so platform names such as "wayland-egl" count too.
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
} // namespace

class NcFramelessHelperImpl
{
public:
    class WidgetState;
    // One state per attached widget, owned here and deleted by the helper's destructor or by
    // forgetWidget.
    QHash<QWidget *, WidgetState *> states;
    bool movable = true;
    bool resizable = true;
};

// The helper's per-widget record: press state, edges and the widget's
// original flags, restored when the helper lets the widget go.
class NcFramelessHelperImpl::WidgetState
{
public:
    WidgetState(NcFramelessHelperImpl *helper, QWidget *widget);
    ~WidgetState();

    void press(const QPoint &globalPos);
    void release();
    void move(const QPoint &globalPos);
    void hover(const QPoint &globalPos);
    void leave();
    // The widget is going away: there is nothing left to restore on it.
    void letGo() { watchedWidget.clear(); }

private:
    void updateCursor(const QPoint &globalPos);
    void resizeTo(const QPoint &globalPos);
    Qt::Edges pressEdges() const;

    NcFramelessHelperImpl *helperImpl;
    bool leftButtonDown = false;
    QPointer<QWidget> watchedWidget; // the widget may go before the helper
    QPoint dragOffset;
    NcEdgeHit pressedEdges;
    NcEdgeHit hoveredEdges;
    bool cursorChanged = false;
    Qt::WindowFlags savedFlags;
};

NcFramelessHelperImpl::WidgetState::WidgetState(NcFramelessHelperImpl *helper, QWidget *widget)
    : helperImpl(helper)
    , watchedWidget(widget)
{
    // Flags are saved before they change, for the destructor to restore.
    savedFlags = widget->windowFlags();
    widget->setAttribute(Qt::WA_MouseTracking, true);
    // Setting window flags hides a widget, so its visibility is read before and restored after.
    const bool wasVisible = widget->isVisible();
    widget->setWindowFlags(framelessFlags);
    widget->setAttribute(Qt::WA_Hover, true);
    widget->setVisible(wasVisible);
}

NcFramelessHelperImpl::WidgetState::~WidgetState()
{
    if (watchedWidget.isNull())
        return;
    // Same order as on attach: read visibility, restore the flags, then show again if it was
    // shown.
    const bool wasVisible = watchedWidget->isVisible();
    watchedWidget->setAttribute(Qt::WA_MouseTracking, false);
    watchedWidget->setWindowFlags(savedFlags);
    watchedWidget->setAttribute(Qt::WA_Hover, false);
    watchedWidget->setVisible(wasVisible);
}

void NcFramelessHelperImpl::WidgetState::press(const QPoint &globalPos)
{
    leftButtonDown = true;
    // The offset from the frame's top-left lets later moves keep the grabbed point under the
    // cursor.
    const QRect frame = watchedWidget->frameGeometry();
    pressedEdges = NcEdgeHit::at(globalPos, frame, NcFramelessHelper::edgeWidth());
    dragOffset = globalPos - frame.topLeft();
    // On Wayland the resize is started here, at the press; elsewhere resizeTo follows each move
    // instead.
    if (helperImpl->resizable && pressedEdges.onEdges && windowSystemOwnsGeometry()
        && watchedWidget->windowHandle() != nullptr)
        watchedWidget->windowHandle()->startSystemResize(pressEdges());
}

void NcFramelessHelperImpl::WidgetState::release()
{
    leftButtonDown = false;
    pressedEdges.clear();
}

void NcFramelessHelperImpl::WidgetState::move(const QPoint &globalPos)
{
    // With no button down, moves only update the resize cursor.
    if (!leftButtonDown) {
        if (helperImpl->resizable)
            updateCursor(globalPos);
        return;
    }
    // A press on a band resizes; a press anywhere else moves, if moving is allowed.
    if (helperImpl->resizable && pressedEdges.onEdges) {
        resizeTo(globalPos);
        return;
    }
    if (helperImpl->movable) {
        if (windowSystemOwnsGeometry() && watchedWidget->windowHandle() != nullptr)
            watchedWidget->windowHandle()->startSystemMove();
        else
            watchedWidget->move(globalPos - dragOffset);
    }
}

void NcFramelessHelperImpl::WidgetState::hover(const QPoint &globalPos)
{
    if (helperImpl->resizable)
        updateCursor(globalPos);
}

void NcFramelessHelperImpl::WidgetState::leave()
{
    // While the button is held the cursor is kept, so a drag that leaves the widget keeps its
    // resize cursor.
    if (!leftButtonDown)
        watchedWidget->unsetCursor();
}

void NcFramelessHelperImpl::WidgetState::updateCursor(const QPoint &globalPos)
{
    // Maximized and full-screen windows get no resize cursor.
    if (watchedWidget->isFullScreen() || watchedWidget->isMaximized()) {
        if (cursorChanged)
            watchedWidget->unsetCursor();
        return;
    }
    hoveredEdges = NcEdgeHit::at(globalPos, watchedWidget->frameGeometry(), NcFramelessHelper::edgeWidth());
    const NcEdgeHit &hit = hoveredEdges;
    Qt::CursorShape shape = Qt::ArrowCursor;
    // Corners are checked before edges because a corner point also sets its two edge flags.
    if (hit.onTopLeftEdge || hit.onBottomRightEdge)
        shape = Qt::SizeFDiagCursor;
    else if (hit.onTopRightEdge || hit.onBottomLeftEdge)
        shape = Qt::SizeBDiagCursor;
    else if (hit.onLeftEdge || hit.onRightEdge)
        shape = Qt::SizeHorCursor;
    else if (hit.onTopEdge || hit.onBottomEdge)
        shape = Qt::SizeVerCursor;

    if (hit.onEdges) {
        watchedWidget->setCursor(shape);
        cursorChanged = true;
    } else if (cursorChanged) {
        watchedWidget->unsetCursor();
        cursorChanged = false;
    }
}

Qt::Edges NcFramelessHelperImpl::WidgetState::pressEdges() const
{
    // A corner gives two flags, so a top-left press becomes TopEdge together with LeftEdge.
    Qt::Edges edges;
    if (pressedEdges.onLeftEdge)
        edges |= Qt::LeftEdge;
    if (pressedEdges.onRightEdge)
        edges |= Qt::RightEdge;
    if (pressedEdges.onTopEdge)
        edges |= Qt::TopEdge;
    if (pressedEdges.onBottomEdge)
        edges |= Qt::BottomEdge;
    return edges;
}

void NcFramelessHelperImpl::WidgetState::resizeTo(const QPoint &globalPos)
{
    if (windowSystemOwnsGeometry())
        return; // the compositor runs the resize started at the press
    const QRect old = watchedWidget->frameGeometry();
    // right and bottom are the last pixels inside the frame, so the rebuilt rectangle keeps the
    // same inclusive convention.
    int left = old.left(), top = old.top(), right = old.right(), bottom = old.bottom();
    const int x = globalPos.x(), y = globalPos.y();
    const NcEdgeHit &e = pressedEdges;

    // Only the sides the press landed on follow the cursor; the others stay where they were.
    if (e.onTopLeftEdge) {
        left = x;
        top = y;
    } else if (e.onBottomLeftEdge) {
        left = x;
        bottom = y;
    } else if (e.onTopRightEdge) {
        right = x;
        top = y;
    } else if (e.onBottomRightEdge) {
        right = x;
        bottom = y;
    } else if (e.onLeftEdge) {
        left = x;
    } else if (e.onRightEdge) {
        right = x;
    } else if (e.onTopEdge) {
        top = y;
    } else if (e.onBottomEdge) {
        bottom = y;
    }

    // A drag that carries one side past the opposite one is ignored for this move.
    if (right < left || bottom < top)
        return;
    // Too narrow: the moved side goes back and the fixed one stays. With a minimum width of 300
    // and old sides at 100 and 499, dragging left to 250 gives a width of 250, so left returns to
    // 100 while height may still change.
    if (right - left + 1 < watchedWidget->minimumWidth()) {
        if (left == old.left())
            right = old.right();
        else
            left = old.left();
    }
    if (bottom - top + 1 < watchedWidget->minimumHeight()) {
        if (top == old.top())
            bottom = old.bottom();
        else
            top = old.top();
    }
    watchedWidget->setGeometry(QRect(QPoint(left, top), QPoint(right, bottom)));
}

NcFramelessHelper::NcFramelessHelper(QObject *parent)
    : QObject(parent)
    , d(new NcFramelessHelperImpl)
{
}

NcFramelessHelper::~NcFramelessHelper()
{
    // Deleting each state restores the flags of widgets that still exist.
    qDeleteAll(d->states);
    delete d;
}

void NcFramelessHelper::attachWidget(QWidget *widget)
{
    // Null and already attached widgets are ignored, so a second attach cannot overwrite the saved
    // flags.
    if (widget == nullptr || d->states.contains(widget))
        return;
    d->states.insert(widget, new NcFramelessHelperImpl::WidgetState(d, widget));
    widget->installEventFilter(this);
    // A widget that owns its helper deletes it with its other children, after
    // it has said it goes; flags set on it by then would act on a widget
    // half destroyed.
    connect(widget, &QObject::destroyed, this, &NcFramelessHelper::forgetWidget);
}

void NcFramelessHelper::forgetWidget(QObject *gone)
{
    // destroyed comes from QObject's destructor, so keys are compared as QObject pointers. letGo
    // makes the state's destructor leave the widget untouched.
    for (auto it = d->states.begin(); it != d->states.end(); ++it) {
        if (static_cast<QObject *>(it.key()) != gone)
            continue;
        it.value()->letGo();
        delete it.value();
        d->states.erase(it);
        return;
    }
}

void NcFramelessHelper::setMovable(bool movable)
{
    d->movable = movable;
}

void NcFramelessHelper::setResizable(bool resizable)
{
    d->resizable = resizable;
}

bool NcFramelessHelper::isMovable() const
{
    return d->movable;
}

bool NcFramelessHelper::isResizable() const
{
    return d->resizable;
}

void NcFramelessHelper::setEdgeWidth(int width)
{
    // Zero is accepted and gives one-pixel bands.
    if (width >= 0)
        sharedEdgeWidth = width;
}

int NcFramelessHelper::edgeWidth()
{
    return sharedEdgeWidth;
}

bool NcFramelessHelper::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    // Objects with no state, including non-widgets, pass through untouched.
    NcFramelessHelperImpl::WidgetState *state = widget ? d->states.value(widget) : nullptr;
    if (state == nullptr)
        return false;

    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // Only the left button presses and releases; other buttons change nothing.
        if (mouse->button() == Qt::LeftButton)
            state->press(roundHalfUp(mouse->screenPos()));
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton)
            state->release();
        break;
    }
    // Mouse tracking, turned on at attach, brings move events here even with no button down.
    case QEvent::MouseMove:
        state->move(roundHalfUp(static_cast<QMouseEvent *>(event)->screenPos()));
        break;
    case QEvent::HoverMove: {
        auto *hoverEvent = static_cast<QHoverEvent *>(event);
        const QPointF local = hoverEvent->posF();
        // Hover positions are local, so the widget's global origin is added before rounding.
        state->hover(roundHalfUp(QPointF(widget->mapToGlobal(QPoint(0, 0))) + local));
        break;
    }
    case QEvent::Leave:
        state->leave();
        break;
    default:
        break;
    }
    // Always returns false, so the widget still receives every event.
    return false;
}
