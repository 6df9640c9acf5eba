/*
 * Draws a window button only from pictures chosen by its state. setPixmapName stores the base name
 * and fixes the button to that picture's size. Enter, leave, press and release move the state
 * among Normal, Hover and Pressed and ask for a repaint. paintEvent then loads the picture named
 * by currentPictureName and draws it over the whole button.
 */
#include "MyPushButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "PixelRounding.h"

MyPushButton::MyPushButton(QWidget *parent)
    : QPushButton(parent)
    , buttonState(Normal)
{
    setWindowFlags(Qt::FramelessWindowHint);
}

void MyPushButton::setPixmapName(const QString &name)
{
    pixmapFile = name;
    // The name carries no extension; QPixmap tries the supported suffixes.
    const QPixmap picture(name);
    // A name that loads no picture gives a null pixmap, and so a 0 by 0 button.
    setFixedSize(picture.size());
}

QString MyPushButton::currentPictureName() const
{
    switch (buttonState) {
    case Hover:
        return pixmapFile + QStringLiteral("_hover");
    case Pressed:
        return pixmapFile + QStringLiteral("_pressed");
    default:
        return pixmapFile;
    }
}

void MyPushButton::enterEvent(QEvent *event)
{
    buttonState = Hover;
    update();
    QPushButton::enterEvent(event);
}

void MyPushButton::leaveEvent(QEvent *event)
{
    buttonState = Normal;
    update();
    QPushButton::leaveEvent(event);
}

void MyPushButton::mousePressEvent(QMouseEvent *event)
{
    // Only the left button shows the pressed picture.
    if (event->button() == Qt::LeftButton) {
        buttonState = Pressed;
        update();
    }
    QPushButton::mousePressEvent(event);
}

void MyPushButton::mouseReleaseEvent(QMouseEvent *event)
{
    // A release inside the button returns to Hover because the pointer is still over it. The
    // rounded position is tested against the button's own rect.
    if (rect().contains(roundHalfUp(event->localPos()))) {
        buttonState = Hover;
        update();
    }
    QPushButton::mouseReleaseEvent(event);
}

void MyPushButton::paintEvent(QPaintEvent *)
{
    const QPixmap picture(currentPictureName());
    // A state whose picture is missing draws nothing at all.
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), picture);
}
