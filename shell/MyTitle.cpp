/*
 * Runs the main window's custom title bar. Page tabs keep one checked button and an indicator
 * under the active tab, and emit btnClick with the tool-bar stack index. The system buttons, the
 * logo menu button and a double-click emit btnMenuClick with codes 0 to 3. Dragging with the left
 * button emits titleMoveEvent with the pointer's offset from its press point. The indicator
 * follows the active tab's geometry, so it is moved again whenever the bar is resized.
 */
#include "MyTitle.h"
#include "ui_MyTitle.h"

#include <QMouseEvent>

#include "PixelRounding.h"

namespace {
// The title bar's tabs select the visible pages 4 to 8 of the tool-bar stack.
const int firstTabPage = 4;
} // namespace

MyTitle::MyTitle(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::MyTitle)
    , activeTab(nullptr)
    , dragging(false)
    , pressX(0)
    , pressY(0)
{
    ui->setupUi(this);

    ui->btnMin->setPixmapName(QStringLiteral(":/sysButton/sysButton/min"));
    ui->btnMax->setPixmapName(QStringLiteral(":/sysButton/sysButton/max"));
    ui->btnClose->setPixmapName(QStringLiteral(":/sysButton/sysButton/close"));

    // Renamed only now, after the form has connected the on_ slots by name.
    ui->btnMainMenu->setObjectName(QStringLiteral("mainmenubtn"));
    const QList<HoverToolButton *> pageTabs
        = { ui->btnFile, ui->btnOnline, ui->btnAnalyse, ui->btnAssess, ui->btnHelp };
    for (HoverToolButton *tab : pageTabs) {
        tab->setObjectName(QStringLiteral("tabselbtn"));
        // Hovering a page tab shows a hover marker under it, apart from the active indicator.
        connect(tab, &HoverToolButton::hoverEnter, this, &MyTitle::btnHoverEnter);
        connect(tab, &HoverToolButton::hoverLeave, this, &MyTitle::btnHoverLeave);
    }
    setObjectName(QStringLiteral("titlewidget"));

    // btnLanguage is in the list only so that selectTab unchecks it. No clickTab index reaches it.
    tabButtonList << ui->btnFile << ui->btnOnline << ui->btnAnalyse << ui->btnAssess << ui->btnHelp << ui->btnLanguage;
    // The indicator starts under the first tab.
    activeTab = ui->btnFile;
}

MyTitle::~MyTitle()
{
    delete ui;
}

void MyTitle::selectTab(int index)
{
    for (int i = 0; i < tabButtonList.size(); ++i) {
        if (auto *button = qobject_cast<QAbstractButton *>(tabButtonList.at(i)))
            button->setChecked(i == index);
    }
}

QRect MyTitle::buttonStripRect(QWidget *button) const
{
    // The form's layouts have no margins, so a button's x in the title bar is
    // the same x in the indicator strip.
    const QRect geometry = button->geometry();
    // Only the horizontal span is passed on; top and height are zero.
    return QRect(geometry.left(), 0, geometry.width(), 0);
}

void MyTitle::moveIndicator()
{
    if (activeTab == nullptr)
        return;
    QRect rect = buttonStripRect(activeTab);
    ui->indicatorFrame->moveIndicator(rect);
}

void MyTitle::btnHoverEnter(QWidget *button)
{
    QRect rect = buttonStripRect(button);
    ui->indicatorFrame->setHoverIndicator(rect);
}

void MyTitle::btnHoverLeave(QWidget *)
{
    ui->indicatorFrame->setHoverVisible(false);
}

void MyTitle::clickTab(int index)
{
    selectTab(index);
    // index is 0 to 4, from the five page-tab slots.
    activeTab = tabButtonList.at(index);
    moveIndicator();
    // For example, the Analyse tab (index 2) selects stack page 6.
    emit btnClick(firstTabPage + index);
}

void MyTitle::on_btnMainMenu_clicked()
{
    emit btnMenuClick(ui->btnMainMenu, 0);
}

void MyTitle::on_btnFile_clicked()
{
    clickTab(0);
}

void MyTitle::on_btnOnline_clicked()
{
    clickTab(1);
}

void MyTitle::on_btnAnalyse_clicked()
{
    clickTab(2);
}

void MyTitle::on_btnAssess_clicked()
{
    clickTab(3);
}

void MyTitle::on_btnHelp_clicked()
{
    clickTab(4);
}

void MyTitle::on_btnMin_clicked()
{
    emit btnMenuClick(ui->btnMin, 1);
}

void MyTitle::on_btnMax_clicked()
{
    emit btnMenuClick(ui->btnMax, 2);
}

void MyTitle::on_btnClose_clicked()
{
    emit btnMenuClick(ui->btnClose, 3);
}

void MyTitle::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        dragging = true;
        // Kept in local coordinates. After the window moves by an offset, the pointer is back at
        // the press point locally, so the next offset again starts from zero.
        const QPoint press = roundHalfUp(event->localPos());
        pressX = press.x();
        pressY = press.y();
    }
    QFrame::mousePressEvent(event);
}

void MyTitle::mouseMoveEvent(QMouseEvent *event)
{
    if (dragging) {
        const QPoint now = roundHalfUp(event->localPos());
        emit titleMoveEvent(QPoint(now.x() - pressX, now.y() - pressY));
    }
    QFrame::mouseMoveEvent(event);
}

void MyTitle::mouseReleaseEvent(QMouseEvent *event)
{
    dragging = false;
    QFrame::mouseReleaseEvent(event);
}

void MyTitle::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit btnMenuClick(nullptr, 2);
    QFrame::mouseDoubleClickEvent(event);
}

void MyTitle::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // Layout changes shift the tab buttons, so the indicator is placed again from their new
    // geometry.
    moveIndicator();
}
