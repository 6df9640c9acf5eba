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
int sharedEdgeWidth = 5;

const Qt::WindowFlags framelessFlags = Qt::FramelessWindowHint | Qt::WindowSystemMenuHint
                                       | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;

// Some window systems (Wayland) ignore a program's own move and resize of a
// top-level window; there the compositor is asked to run the drag instead.
bool windowSystemOwnsGeometry()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
} // namespace

class NcFramelessHelperImpl
{
public:
    class WidgetState;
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

private:
    void updateCursor(const QPoint &globalPos);
    void resizeTo(const QPoint &globalPos);
    Qt::Edges pressEdges() const;

    NcFramelessHelperImpl *m_helper;
    bool m_leftButtonDown = false;
    QPointer<QWidget> m_widget; // the widget may go before the helper
    QPoint m_dragOffset;
    NcEdgeHit m_pressedEdges;
    NcEdgeHit m_hoveredEdges;
    bool m_cursorChanged = false;
    Qt::WindowFlags m_savedFlags;
};

NcFramelessHelperImpl::WidgetState::WidgetState(NcFramelessHelperImpl *helper, QWidget *widget)
    : m_helper(helper)
    , m_widget(widget)
{
    m_savedFlags = widget->windowFlags();
    widget->setAttribute(Qt::WA_MouseTracking, true);
    const bool wasVisible = widget->isVisible();
    widget->setWindowFlags(framelessFlags);
    widget->setAttribute(Qt::WA_Hover, true);
    widget->setVisible(wasVisible);
}

NcFramelessHelperImpl::WidgetState::~WidgetState()
{
    if (m_widget.isNull())
        return;
    const bool wasVisible = m_widget->isVisible();
    m_widget->setAttribute(Qt::WA_MouseTracking, false);
    m_widget->setWindowFlags(m_savedFlags);
    m_widget->setAttribute(Qt::WA_Hover, false);
    m_widget->setVisible(wasVisible);
}

void NcFramelessHelperImpl::WidgetState::press(const QPoint &globalPos)
{
    m_leftButtonDown = true;
    const QRect frame = m_widget->frameGeometry();
    m_pressedEdges = NcEdgeHit::at(globalPos, frame, NcFramelessHelper::edgeWidth());
    m_dragOffset = globalPos - frame.topLeft();
    if (m_helper->resizable && m_pressedEdges.onEdges && windowSystemOwnsGeometry()
        && m_widget->windowHandle() != nullptr)
        m_widget->windowHandle()->startSystemResize(pressEdges());
}

void NcFramelessHelperImpl::WidgetState::release()
{
    m_leftButtonDown = false;
    m_pressedEdges.clear();
}

void NcFramelessHelperImpl::WidgetState::move(const QPoint &globalPos)
{
    if (!m_leftButtonDown) {
        if (m_helper->resizable)
            updateCursor(globalPos);
        return;
    }
    if (m_helper->resizable && m_pressedEdges.onEdges) {
        resizeTo(globalPos);
        return;
    }
    if (m_helper->movable) {
        if (windowSystemOwnsGeometry() && m_widget->windowHandle() != nullptr)
            m_widget->windowHandle()->startSystemMove();
        else
            m_widget->move(globalPos - m_dragOffset);
    }
}

void NcFramelessHelperImpl::WidgetState::hover(const QPoint &globalPos)
{
    if (m_helper->resizable)
        updateCursor(globalPos);
}

void NcFramelessHelperImpl::WidgetState::leave()
{
    if (!m_leftButtonDown)
        m_widget->unsetCursor();
}

void NcFramelessHelperImpl::WidgetState::updateCursor(const QPoint &globalPos)
{
    if (m_widget->isFullScreen() || m_widget->isMaximized()) {
        if (m_cursorChanged)
            m_widget->unsetCursor();
        return;
    }
    m_hoveredEdges = NcEdgeHit::at(globalPos, m_widget->frameGeometry(), NcFramelessHelper::edgeWidth());
    const NcEdgeHit &hit = m_hoveredEdges;
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (hit.onTopLeftEdge || hit.onBottomRightEdge)
        shape = Qt::SizeFDiagCursor;
    else if (hit.onTopRightEdge || hit.onBottomLeftEdge)
        shape = Qt::SizeBDiagCursor;
    else if (hit.onLeftEdge || hit.onRightEdge)
        shape = Qt::SizeHorCursor;
    else if (hit.onTopEdge || hit.onBottomEdge)
        shape = Qt::SizeVerCursor;

    if (hit.onEdges) {
        m_widget->setCursor(shape);
        m_cursorChanged = true;
    } else if (m_cursorChanged) {
        m_widget->unsetCursor();
        m_cursorChanged = false;
    }
}

Qt::Edges NcFramelessHelperImpl::WidgetState::pressEdges() const
{
    Qt::Edges edges;
    if (m_pressedEdges.onLeftEdge)
        edges |= Qt::LeftEdge;
    if (m_pressedEdges.onRightEdge)
        edges |= Qt::RightEdge;
    if (m_pressedEdges.onTopEdge)
        edges |= Qt::TopEdge;
    if (m_pressedEdges.onBottomEdge)
        edges |= Qt::BottomEdge;
    return edges;
}

void NcFramelessHelperImpl::WidgetState::resizeTo(const QPoint &globalPos)
{
    if (windowSystemOwnsGeometry())
        return; // the compositor runs the resize started at the press
    const QRect old = m_widget->frameGeometry();
    int left = old.left(), top = old.top(), right = old.right(), bottom = old.bottom();
    const int x = globalPos.x(), y = globalPos.y();
    const NcEdgeHit &e = m_pressedEdges;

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

    if (right < left || bottom < top)
        return;
    if (right - left + 1 < m_widget->minimumWidth()) {
        if (left == old.left())
            right = old.right();
        else
            left = old.left();
    }
    if (bottom - top + 1 < m_widget->minimumHeight()) {
        if (top == old.top())
            bottom = old.bottom();
        else
            top = old.top();
    }
    m_widget->setGeometry(QRect(QPoint(left, top), QPoint(right, bottom)));
}

NcFramelessHelper::NcFramelessHelper(QObject *parent)
    : QObject(parent)
    , d(new NcFramelessHelperImpl)
{
}

NcFramelessHelper::~NcFramelessHelper()
{
    qDeleteAll(d->states);
    delete d;
}

void NcFramelessHelper::attachWidget(QWidget *widget)
{
    if (widget == nullptr || d->states.contains(widget))
        return;
    d->states.insert(widget, new NcFramelessHelperImpl::WidgetState(d, widget));
    widget->installEventFilter(this);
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
    NcFramelessHelperImpl::WidgetState *state = widget ? d->states.value(widget) : nullptr;
    if (state == nullptr)
        return false;

    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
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
    case QEvent::MouseMove:
        state->move(roundHalfUp(static_cast<QMouseEvent *>(event)->screenPos()));
        break;
    case QEvent::HoverMove: {
        auto *hoverEvent = static_cast<QHoverEvent *>(event);
        const QPointF local = hoverEvent->posF();
        state->hover(roundHalfUp(QPointF(widget->mapToGlobal(QPoint(0, 0))) + local));
        break;
    }
    case QEvent::Leave:
        state->leave();
        break;
    default:
        break;
    }
    return false;
}
