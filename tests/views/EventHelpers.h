/*
 * Builds mouse and wheel events at a widget-local point and delivers them at once through
 * QApplication::sendEvent. press, moveTo and release wrap sendMouse; a drag is these three called
 * in that order.
 */
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

// Mouse and wheel events sent through the application, so that the event
// filters of panner, picker, zoomer and magnifiers see them as in a session.
inline void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &pos, Qt::MouseButton button,
    Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The global position is taken from the widget's own mapping, so handlers reading either
    // position see the same point.
    QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), button, buttons, modifiers);
    // sendEvent delivers synchronously, so the event can live on the stack and its effect is in
    // place when this returns.
    QApplication::sendEvent(widget, &event);
}

inline void press(QWidget *w, const QPoint &pos, Qt::MouseButton button = Qt::LeftButton,
    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The pressed button is also the only held button, as Qt reports for a press.
    sendMouse(w, QEvent::MouseButtonPress, pos, button, button, modifiers);
}

inline void moveTo(QWidget *w, const QPoint &pos, Qt::MouseButtons held = Qt::LeftButton)
{
    // A move has no causing button; held tells which buttons are still down, left by default as in
    // a drag.
    sendMouse(w, QEvent::MouseMove, pos, Qt::NoButton, held);
}

inline void release(QWidget *w, const QPoint &pos, Qt::MouseButton button = Qt::LeftButton,
    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // After a release no button is held.
    sendMouse(w, QEvent::MouseButtonRelease, pos, button, Qt::NoButton, modifiers);
}

inline void wheel(QWidget *w, const QPoint &pos, int angle, Qt::KeyboardModifiers modifiers)
{
    // The angle goes in as a vertical angle delta, for example 120 for one notch; there is no
    // pixel delta and the event is not inverted.
    QWheelEvent event(QPointF(pos), QPointF(w->mapToGlobal(pos)), QPoint(), QPoint(0, angle), Qt::NoButton, modifiers,
        Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
}
