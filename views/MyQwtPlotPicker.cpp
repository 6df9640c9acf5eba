/*
 * Filters the canvas's events ahead of the Qwt picker. A left press sets a flag that any mouse
 * move clears, so only a left release with the flag still set emits the mouse marker signal. Left
 * and Right key presses emit the key signal.
 */
#include "MyQwtPlotPicker.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <qwt_plot.h>

MyQwtPlotPicker::MyQwtPlotPicker(QWidget *canvas)
    : QwtPlotPicker(QwtPlot::xBottom, QwtPlot::yLeft, QwtPicker::CrossRubberBand, QwtPicker::AlwaysOn, canvas)
{
}

bool MyQwtPlotPicker::eventFilter(QObject *object, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // A press of any other button clears the flag, so it cannot pair with a later left
        // release.
        pressed = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && pressed) {
            pressed = false;
            emit markerSetByMouse(event);
        }
        break;
    case QEvent::MouseMove:
        pressed = false; // a drag pans, it does not place the marker
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Right)
            emit markerLeftRightMove(static_cast<QKeyEvent *>(event));
        // Returning true here keeps every key press from the base picker's own key handling.
        return true;
    }
    default:
        break;
    }
    return QwtPicker::eventFilter(object, event);
}
