#include "MyPushButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "PixelRounding.h"

MyPushButton::MyPushButton(QWidget *parent)
    : QPushButton(parent)
    , m_state(Normal)
{
    setWindowFlags(Qt::FramelessWindowHint);
}

void MyPushButton::setPixmapName(const QString &name)
{
    m_pixmapName = name;
    // The name carries no extension; QPixmap tries the supported suffixes.
    const QPixmap picture(name);
    setFixedSize(picture.size());
}

QString MyPushButton::currentPictureName() const
{
    switch (m_state) {
    case Hover:
        return m_pixmapName + QStringLiteral("_hover");
    case Pressed:
        return m_pixmapName + QStringLiteral("_pressed");
    default:
        return m_pixmapName;
    }
}

void MyPushButton::enterEvent(QEvent *event)
{
    m_state = Hover;
    update();
    QPushButton::enterEvent(event);
}

void MyPushButton::leaveEvent(QEvent *event)
{
    m_state = Normal;
    update();
    QPushButton::leaveEvent(event);
}

void MyPushButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_state = Pressed;
        update();
    }
    QPushButton::mousePressEvent(event);
}

void MyPushButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (rect().contains(roundHalfUp(event->localPos()))) {
        m_state = Hover;
        update();
    }
    QPushButton::mouseReleaseEvent(event);
}

void MyPushButton::paintEvent(QPaintEvent *)
{
    const QPixmap picture(currentPictureName());
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), picture);
}
