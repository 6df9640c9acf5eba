/*
 * Emits a signal naming the button when the mouse enters or leaves, then lets QToolButton handle
 * the event as usual.
 */
#include "HoverToolButton.h"

HoverToolButton::HoverToolButton(QWidget *parent)
    : QToolButton(parent)
{
}

void HoverToolButton::enterEvent(QEvent *event)
{
    emit hoverEnter(this);
    QToolButton::enterEvent(event);
}

void HoverToolButton::leaveEvent(QEvent *event)
{
    emit hoverLeave(this);
    QToolButton::leaveEvent(event);
}
