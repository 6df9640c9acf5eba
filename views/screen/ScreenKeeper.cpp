#include "ScreenKeeper.h"

#include "ScreenFit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

void ScreenKeeper::keep(QWidget *window)
{
    new ScreenKeeper(window);
}

// A child of the window, so it goes with it. The dialogs opened from it are
// Qt's own (a print dialog's printer properties, a preview's print dialog and
// page setup), made where no caller can reach them: the keeper watches the
// application's events while the window lives, which a modal dialog's short
// life makes cheap.
ScreenKeeper::ScreenKeeper(QWidget *window)
    : QObject(window)
    , keptWindow(window)
{
    QCoreApplication::instance()->installEventFilter(this);
}

ScreenKeeper::~ScreenKeeper()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

// Only a change of size moves a window: when it is shown a dialog has not
// been placed yet (QDialog places itself after this filter has seen the
// show), and a move then would pin it to where it was made.
bool ScreenKeeper::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->isVisible() && isKept(widget))
            ScreenFit::fit(widget);
    }
    return QObject::eventFilter(watched, event);
}

// The kept window and the dialogs and windows opened from it; not the lists
// and menus that pop up from them, which Qt sizes and places beside their
// control itself: they have no frame, and the room left for a framed dialog
// would cut a long list short.
bool ScreenKeeper::isKept(const QWidget *widget) const
{
    const Qt::WindowType type = widget->windowType();
    if (type != Qt::Window && type != Qt::Dialog)
        return false;
    for (const QWidget *ancestor = widget; ancestor; ancestor = ancestor->parentWidget()) {
        if (ancestor == keptWindow)
            return true;
    }
    return false;
}
