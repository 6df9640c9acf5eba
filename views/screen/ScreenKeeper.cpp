#include "ScreenKeeper.h"

#include "ScreenFit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

void ScreenKeeper::keep(QWidget *window)
{
    new ScreenKeeper(window);
}

// A child of the window, so it goes with it. The windows opened from it are
// Qt's own (a print dialog's properties, a preview's page setup), created
// where no caller can reach them: the keeper watches the application's events
// while the window lives, which a modal dialog's short life makes cheap.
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

bool ScreenKeeper::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() == QEvent::Show || event->type() == QEvent::Resize) && watched->isWidgetType()) {
        auto *window = static_cast<QWidget *>(watched);
        if (window->isWindow() && window->isVisible() && opensFromKeptWindow(window))
            ScreenFit::fit(window);
    }
    return QObject::eventFilter(watched, event);
}

bool ScreenKeeper::opensFromKeptWindow(const QWidget *window) const
{
    for (const QWidget *ancestor = window; ancestor; ancestor = ancestor->parentWidget()) {
        if (ancestor == keptWindow)
            return true;
    }
    return false;
}
