#include "ScreenFit.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMargins>
#include <QScreen>
#include <QWidget>

namespace {

// Title bar and border of a window manager that has not framed the window
// yet; the figures QDialog itself assumes when placing a dialog.
const QMargins kUnknownFrame(10, 40, 10, 10);

QMargins frameOf(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    const QMargins known(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
        frame.bottom() - inner.bottom());
    if (!known.isNull() || window->windowFlags().testFlag(Qt::FramelessWindowHint))
        return known;
    return kUnknownFrame;
}

// A form of fixed height taller than the room lets its layout have the say:
// the window may shrink to the height its layout needs at least. (Widths
// are the analysis dialogs' own business: they fit their texts.)
void giveUpFixedHeight(QWidget *window, int roomHeight)
{
    if (!window->layout() || window->minimumHeight() <= roomHeight)
        return;
    window->setMinimumHeight(qMax(window->layout()->totalMinimumSize().height(), roomHeight));
}

QRect availableRoom(const QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

namespace ScreenFit {

QSize room(const QWidget *window)
{
    const QRect available = availableRoom(window);
    const QMargins frame = frameOf(window);
    return QSize(available.width() - frame.left() - frame.right(), available.height() - frame.top() - frame.bottom());
}

void fit(QWidget *window)
{
    const QRect available = availableRoom(window);
    if (!available.isValid())
        return;
    giveUpFixedHeight(window, room(window).height());
    const QSize size = window->size().boundedTo(room(window)).expandedTo(window->minimumSize());
    if (size != window->size())
        window->resize(size);
    const QRect frame = window->frameGeometry();
    const int left = qMax(available.left(), qMin(frame.left(), available.right() + 1 - frame.width()));
    const int top = qMax(available.top(), qMin(frame.top(), available.bottom() + 1 - frame.height()));
    if (left != frame.left() || top != frame.top())
        window->move(window->pos() + QPoint(left - frame.left(), top - frame.top()));
}

} // namespace ScreenFit
