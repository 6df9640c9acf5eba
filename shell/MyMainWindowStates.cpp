// Window states and the title bar's window commands of the main window.
#include "MyMainWindow.h"
#include "ui_MyMainWindow.h"
#include "ui_MyTitle.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "MakerWebAddress.h"
#include "NcFramelessHelper.h"

namespace {
enum TitleButton { LogoButton = 0, MinimiseButton = 1, MaximiseButton = 2, CloseButton = 3 };
} // namespace

// Switches the frameless window to its maximised look before Qt maximises it: no margin, no
// shadow, no resize grips, and the max button shows the restore picture.
void MyMainWindow::showMaximized()
{
    ui->verticalLayout->setContentsMargins(0, 0, 0, 0);
    ui->frame->setShadowVisible(false);
    framelessHelper->setResizable(false);
    ui->title->ui->btnMax->setPixmapName(QStringLiteral(":/sysButton/sysButton/restore"));
    maximiseRequested = true;
    QWidget::showMaximized();
    // Maximising is the window manager's job; without one (a bare X server)
    // the window would keep its size, so it then fills the screen itself.
    QTimer::singleShot(300, this, [this] { fillScreenWithoutWindowManager(); });
}

void MyMainWindow::fillScreenWithoutWindowManager()
{
    // Does nothing if the window was restored within the 300 ms (maximiseRequested is false again)
    // or has no screen.
    if (!maximiseRequested || screen() == nullptr)
        return;
    const QRect available = screen()->availableGeometry();
    // An equal frame geometry means a window manager has already maximised the window.
    if (frameGeometry() == available)
        return;
    // Kept only on the first fill, so a later call cannot overwrite the size to return to with the
    // filled size.
    if (!geometryBeforeFill.isValid())
        geometryBeforeFill = geometry();
    setGeometry(available);
}

bool MyMainWindow::isShownMaximized() const
{
    // True after either path: the window manager's maximise or the fill done by
    // fillScreenWithoutWindowManager.
    return isMaximized() || geometryBeforeFill.isValid();
}

void MyMainWindow::showNormal()
{
    ui->verticalLayout->setContentsMargins(kNormalMargin, kNormalMargin, kNormalMargin, kNormalMargin);
    ui->frame->setShadowVisible(true);
    ui->frame->setShadowWidth(kNormalMargin);
    framelessHelper->setResizable(true);
    ui->title->ui->btnMax->setPixmapName(QStringLiteral(":/sysButton/sysButton/max"));
    maximiseRequested = false;
    QWidget::showNormal();
    // Only a fill has a saved size to put back; clearing it makes isShownMaximized false again.
    if (geometryBeforeFill.isValid()) {
        setGeometry(geometryBeforeFill);
        geometryBeforeFill = QRect();
    }
}

// The codes are the ones MyTitle emits: 0 logo, 1 minimise, 2 maximise (also sent on a title-bar
// double-click), 3 close. The widget argument is not used.
void MyMainWindow::btnMenuClickDeal(QWidget *, int code)
{
    switch (code) {
    case LogoButton:
        QDesktopServices::openUrl(makerWebAddress());
        break;
    case MinimiseButton:
        QWidget::showMinimized();
        break;
    case MaximiseButton:
        if (isShownMaximized())
            showNormal();
        else
            showMaximized();
        break;
    case CloseButton:
        // Ends the whole application, not only this window.
        QCoreApplication::quit();
        break;
    default:
        break;
    }
}

void MyMainWindow::windowMoveDeal(QPoint offset)
{
    // A maximised or filled window stays where it is while the title bar is dragged.
    if (isShownMaximized())
        return;
    // Wayland ignores a program's own move of its window; there the
    // compositor is asked to run the drag.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && windowHandle() != nullptr) {
        windowHandle()->startSystemMove();
        return;
    }
    // offset is the pointer's distance from its press point on the title bar, so adding it brings
    // that point back under the pointer.
    move(pos() + offset);
}

void MyMainWindow::leftWidgetShowHide()
{
    const bool show = ui->leftWidget->isHidden();
    // Toggles the left panel; the arrow icon then follows the new visibility.
    ui->leftWidget->setVisible(show);
    ui->btnLeftHide->setIcon(QIcon(show ? QStringLiteral(":/sysButton/sysButton/leftclose.png")
                                        : QStringLiteral(":/sysButton/sysButton/leftopen.png")));
}
