#include "MyToolBar.h"
#include "ui_MyToolBar.h"

#include <QHBoxLayout>
#include <QPropertyAnimation>
#include <QWheelEvent>

#include "ToolBarScrollStops.h"

MyToolBar::MyToolBar(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::MyToolBar)
    , m_content(nullptr)
    , m_contentLayout(nullptr)
    , m_leftIndex(0)
    , m_rightIndex(0)
    , m_animation(nullptr)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("mytoolbar"));

    m_content = new QFrame(ui->frame);
    m_content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_content->setFixedHeight(ui->frame->height());
    m_contentLayout = new QHBoxLayout(m_content);
    m_contentLayout->setSpacing(0);
    m_contentLayout->setContentsMargins(0, 5, 0, 5);
    m_contentLayout->setSizeConstraint(QLayout::SetFixedSize);

    m_animation = new QPropertyAnimation(m_content, "pos");
    m_animation->setDuration(250);
    m_animation->setEasingCurve(QEasingCurve::Linear);
    connect(m_animation, &QPropertyAnimation::finished, this, &MyToolBar::animationDone);

    ui->btnLeft->hide();
    ui->btnRight->show();
    ui->btnLeft->setObjectName(QStringLiteral("leftArrow"));
    ui->btnRight->setObjectName(QStringLiteral("rightArrow"));
}

MyToolBar::~MyToolBar()
{
    m_animation->stop();
    delete m_animation;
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
    m_contentLayout->addWidget(page);
    m_pages.append(page);
    updateLayout();
}

void MyToolBar::updateLayout()
{
    const int viewportWidth = ui->frame->width() - 2;
    m_leftStops.clear();
    m_rightStops.clear();
    if (m_pages.isEmpty())
        return;

    m_contentLayout->activate();
    QVector<int> boundaries;
    boundaries.append(m_pages.first()->x());
    for (QWidget *page : qAsConst(m_pages))
        boundaries.append(boundaries.last() + page->width());

    const ToolBarScrollStops stops =
        computeToolBarScrollStops(viewportWidth, boundaries, ui->btnRight->width());
    m_leftStops = stops.left;
    m_rightStops = stops.right;
    // Shorter lists after a resize must not leave an index past their end.
    m_leftIndex = qBound(0, m_leftIndex, m_leftStops.size() - 1);
    m_rightIndex = qBound(0, m_rightIndex, m_rightStops.size() - 1);

    if (viewportWidth >= boundaries.last()) {
        ui->btnLeft->hide();
        ui->btnRight->hide();
        m_animation->stop();
        m_content->move(0, 0);
        return;
    }
    ui->btnLeft->setVisible(m_leftIndex != 0);
    ui->btnRight->setVisible(m_rightIndex < m_rightStops.size() - 1);
}

void MyToolBar::animateTo(const QPoint &target)
{
    m_animation->stop();
    m_animation->setEndValue(target);
    m_animation->start(QAbstractAnimation::KeepWhenStopped);
}

void MyToolBar::on_btnRight_clicked()
{
    if (m_rightStops.isEmpty())
        return;
    ++m_rightIndex;
    if (m_rightIndex >= m_rightStops.size() - 1) {
        m_rightIndex = m_rightStops.size() - 1;
        ui->btnRight->hide();
    }
    if (ui->btnLeft->isHidden())
        ui->btnLeft->show();

    if (m_leftStops.size() >= 2) {
        const int target = m_rightStops.at(m_rightIndex).x();
        for (int i = m_leftStops.size() - 1; i >= 1; --i) {
            if (m_leftStops.at(i).x() >= target) {
                m_leftIndex = i;
                break;
            }
        }
    }
    animateTo(QPoint(m_rightStops.at(m_rightIndex).x() + 2, m_content->y()));
}

void MyToolBar::on_btnLeft_clicked()
{
    if (m_leftStops.isEmpty())
        return;
    if (m_leftIndex > 0)
        --m_leftIndex;
    int offset = 3;
    if (m_leftIndex == 0) {
        ui->btnLeft->hide();
        offset = 0;
    } else {
        ui->btnLeft->show();
    }

    if (!m_rightStops.isEmpty()) {
        const int target = m_leftStops.at(m_leftIndex).x();
        for (int i = 0; i < m_rightStops.size(); ++i) {
            if (m_rightStops.at(i).x() <= target) {
                m_rightIndex = i;
                break;
            }
        }
    }
    ui->btnRight->show();
    animateTo(QPoint(m_leftStops.at(m_leftIndex).x() + offset, m_content->y()));
}

void MyToolBar::animationDone()
{
}

void MyToolBar::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    updateLayout();
}

void MyToolBar::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
}

void MyToolBar::wheelEvent(QWheelEvent *event)
{
    event->accept();
    const int steps = event->angleDelta().y() / 120;
    if (steps > 0 && !ui->btnLeft->isHidden())
        on_btnLeft_clicked();
    else if (steps < 0 && !ui->btnRight->isHidden())
        on_btnRight_clicked();
}
