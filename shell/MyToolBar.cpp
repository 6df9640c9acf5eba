/*
 * Scrolls a row of pages inside a fixed-width viewport frame. Pages go into a content frame whose
 * fixed-size horizontal layout lets it grow wider than the viewport, and a position animation
 * slides that frame. updateLayout turns the page widths into a left and a right list of stop
 * points with computeToolBarScrollStops, then clamps the two indices into them. The arrow slots
 * and the wheel step one index, bring the other list's index into line, and animate to the chosen
 * stop. The stop lists are rebuilt only in updateLayout, so it runs after every added page and
 * every resize.
 */
#include "MyToolBar.h"
#include "ui_MyToolBar.h"

#include <QHBoxLayout>
#include <QPropertyAnimation>
#include <QWheelEvent>

#include "ToolBarScrollStops.h"

MyToolBar::MyToolBar(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::MyToolBar)
    , contentFrame(nullptr)
    , contentLayout(nullptr)
    , leftPageIndex(0)
    , rightPageIndex(0)
    , slideAnimation(nullptr)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("mytoolbar"));

    // The content frame is a child of the viewport frame, so its position is relative to the
    // viewport; its height is fixed to the viewport's height as it is at construction.
    contentFrame = new QFrame(ui->frame);
    contentFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    contentFrame->setFixedHeight(ui->frame->height());
    contentLayout = new QHBoxLayout(contentFrame);
    contentLayout->setSpacing(0);
    contentLayout->setContentsMargins(0, 5, 0, 5);
    // With SetFixedSize the content frame takes the layout's size hint, so it widens with each
    // page and can exceed the viewport; that overflow is what gets scrolled.
    contentLayout->setSizeConstraint(QLayout::SetFixedSize);

    // The animation is given a target but no parent, so the destructor deletes it.
    slideAnimation = new QPropertyAnimation(contentFrame, "pos");
    slideAnimation->setDuration(250);
    slideAnimation->setEasingCurve(QEasingCurve::Linear);
    connect(slideAnimation, &QPropertyAnimation::finished, this, &MyToolBar::animationDone);

    // Starting at the first page, there is nothing to the left; updateLayout corrects both arrows
    // once pages exist.
    ui->btnLeft->hide();
    ui->btnRight->show();
    ui->btnLeft->setObjectName(QStringLiteral("leftArrow"));
    ui->btnRight->setObjectName(QStringLiteral("rightArrow"));
}

MyToolBar::~MyToolBar()
{
    slideAnimation->stop();
    delete slideAnimation;
    delete ui;
}

QToolButton *MyToolBar::leftArrow() const
{
    return ui->btnLeft;
}

QToolButton *MyToolBar::rightArrow() const
{
    return ui->btnRight;
}

void MyToolBar::addWidget(QWidget *page)
{
    // The layout and pageWidgets keep the same order, which updateLayout relies on when it sums
    // the page widths into boundaries.
    contentLayout->addWidget(page);
    pageWidgets.append(page);
    updateLayout();
}

void MyToolBar::updateLayout()
{
    const int viewportWidth = ui->frame->width() - 2;
    leftStopPoints.clear();
    rightStopPoints.clear();
    // With no pages both stop lists stay empty and the arrows keep their visibility; the arrow
    // slots return early on empty lists.
    if (pageWidgets.isEmpty())
        return;

    // Activating the layout first gives the pages their current geometry before their x and width
    // are read.
    contentLayout->activate();
    // Boundaries start at the first page's x and add each width in turn; with no spacing, pages at
    // x 0 with widths 80, 120 and 60 give 0, 80, 200, 260.
    QVector<int> boundaries;
    boundaries.append(pageWidgets.first()->x());
    for (QWidget *page : qAsConst(pageWidgets))
        boundaries.append(boundaries.last() + page->width());

    const ToolBarScrollStops stops = computeToolBarScrollStops(viewportWidth, boundaries, ui->btnRight->width());
    leftStopPoints = stops.left;
    rightStopPoints = stops.right;
    // Shorter lists after a resize must not leave an index past their end.
    leftPageIndex = qBound(0, leftPageIndex, leftStopPoints.size() - 1);
    rightPageIndex = qBound(0, rightPageIndex, rightStopPoints.size() - 1);

    // Everything fits: both arrows go, any slide in progress stops, and the content returns to the
    // origin.
    if (viewportWidth >= boundaries.last()) {
        ui->btnLeft->hide();
        ui->btnRight->hide();
        slideAnimation->stop();
        contentFrame->move(0, 0);
        return;
    }
    // Otherwise the left arrow shows unless at the first left stop, and the right arrow unless at
    // the last right stop.
    ui->btnLeft->setVisible(leftPageIndex != 0);
    ui->btnRight->setVisible(rightPageIndex < rightStopPoints.size() - 1);
}

void MyToolBar::animateTo(const QPoint &target)
{
    // Stopping first lets a click in mid-slide start the new slide from the current position,
    // since no start value is set.
    slideAnimation->stop();
    slideAnimation->setEndValue(target);
    slideAnimation->start(QAbstractAnimation::KeepWhenStopped);
}

void MyToolBar::on_btnRight_clicked()
{
    if (rightStopPoints.isEmpty())
        return;
    // Step one right stop; on reaching the last one, clamp there and hide the right arrow.
    ++rightPageIndex;
    if (rightPageIndex >= rightStopPoints.size() - 1) {
        rightPageIndex = rightStopPoints.size() - 1;
        ui->btnRight->hide();
    }
    if (ui->btnLeft->isHidden())
        ui->btnLeft->show();

    // Bring the left index into line: scanning down from the last left stop, take the highest
    // index whose x is at or past the new right stop. Index 0 is never chosen here, and with no
    // match the index is left as it was.
    if (leftStopPoints.size() >= 2) {
        const int target = rightStopPoints.at(rightPageIndex).x();
        for (int i = leftStopPoints.size() - 1; i >= 1; --i) {
            if (leftStopPoints.at(i).x() >= target) {
                leftPageIndex = i;
                break;
            }
        }
    }
    // The slide goes two pixels past the stop's x and keeps the frame's current y.
    animateTo(QPoint(rightStopPoints.at(rightPageIndex).x() + 2, contentFrame->y()));
}

void MyToolBar::on_btnLeft_clicked()
{
    if (leftStopPoints.isEmpty())
        return;
    // Step back, but never below the first stop; every stop but the first is approached with a
    // three-pixel offset.
    if (leftPageIndex > 0)
        --leftPageIndex;
    int offset = 3;
    if (leftPageIndex == 0) {
        ui->btnLeft->hide();
        offset = 0;
    } else {
        ui->btnLeft->show();
    }

    // Bring the right index into line: take the first right stop whose x is at or before the new
    // left stop.
    if (!rightStopPoints.isEmpty()) {
        const int target = leftStopPoints.at(leftPageIndex).x();
        for (int i = 0; i < rightStopPoints.size(); ++i) {
            if (rightStopPoints.at(i).x() <= target) {
                rightPageIndex = i;
                break;
            }
        }
    }
    // After a step left there is again room to go right.
    ui->btnRight->show();
    animateTo(QPoint(leftStopPoints.at(leftPageIndex).x() + offset, contentFrame->y()));
}

// The animation's finished signal lands here and does nothing.
void MyToolBar::animationDone() { }

void MyToolBar::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // The viewport width may have changed, so the stops are rebuilt.
    updateLayout();
}

void MyToolBar::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
}

void MyToolBar::wheelEvent(QWheelEvent *event)
{
    event->accept();
    // One wheel notch is 120 units; positive deltas go left, negative ones go right, one stop per
    // event. Deltas under 120, such as 40, give zero steps and no move, yet the event is still
    // accepted.
    const int steps = event->angleDelta().y() / 120;
    if (steps > 0 && !ui->btnLeft->isHidden())
        on_btnLeft_clicked();
    else if (steps < 0 && !ui->btnRight->isHidden())
        on_btnRight_clicked();
}
