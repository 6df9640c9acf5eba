/*
 * Replaces the library panner's snapshot drag with a live one. pressed records the press point
 * and, for each enabled axis, the canvas map and the pixel positions of the scale bounds. Each
 * accepted move then emits moved with the offset from the press, and canvasOnMove rescales every
 * enabled axis from those saved values. active gates the move handling: only a matching press sets
 * it, and a release clears it.
 */
#include "LivePlotPanner.h"

#include <QMouseEvent>
#include <qwt_plot.h>
#include <qwt_scale_div.h>

LivePlotPanner::LivePlotPanner(QWidget *canvas)
    : QwtPlotPanner(canvas)
{
    // The library already connects panned() to moveCanvas(): the pan on a
    // release that had no live step.
    connect(this, &QwtPanner::moved, this, &LivePlotPanner::canvasOnMove);
}

LivePlotPanner::~LivePlotPanner() = default;

bool LivePlotPanner::eventFilter(QObject *object, QEvent *event)
{
    // Only events of the panner's parent widget are handled, and every other object's events pass
    // through unchanged.
    if (!object || object != parentWidget())
        return false;

    switch (event->type()) {
    case QEvent::MouseButtonPress:
        pressed(static_cast<QMouseEvent *>(event));
        return false;
    case QEvent::MouseButtonRelease:
        // Cleared before the base release handler runs, so no move after the release is forwarded.
        active = 0;
        widgetMouseReleaseEvent(static_cast<QMouseEvent *>(event));
        return false;
    case QEvent::MouseMove:
        if (active == 1)
            widgetMouseMoveEvent(static_cast<QMouseEvent *>(event));
        return false;
    case QEvent::KeyPress:
        widgetKeyPressEvent(static_cast<QKeyEvent *>(event));
        return false;
    case QEvent::KeyRelease:
        widgetKeyReleaseEvent(static_cast<QKeyEvent *>(event));
        return false;
    case QEvent::Paint:
        // The snapshot covers the canvas while it is shown.
        return isVisible();
    default:
        return false;
    }
}

void LivePlotPanner::pressed(QMouseEvent *event)
{
    pressPosition = currentPosition = event->pos();

    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
    getMouseButton(button, modifiers);
    // A press with a different button or different modifiers switches the pan off, and the moves
    // that follow are ignored.
    if (event->button() != button || event->modifiers() != modifiers) {
        active = 0;
        return;
    }
    active = 1;

    QwtPlot *owner = plot();
    if (owner) {
        for (int axis = 0; axis < AxisCount; ++axis) {
            if (!isAxisEnabled(axis))
                continue;
            // Saved at the press, so every step is computed from the press state rather than from
            // scales already shifted by earlier steps.
            pressMaps[axis] = owner->canvasMap(axis);
            const QwtScaleDiv &division = owner->axisScaleDiv(axis);
            lowerPixels[axis] = pressMaps[axis].transform(division.lowerBound());
            upperPixels[axis] = pressMaps[axis].transform(division.upperBound());
        }
    }
    widgetMousePressEvent(event);
}

void LivePlotPanner::widgetMouseMoveEvent(QMouseEvent *event)
{
    QPoint position = event->pos();
    // A disabled orientation keeps its coordinate at the press point, so that offset stays 0.
    if (!isOrientationEnabled(Qt::Horizontal))
        position.setX(pressPosition.x());
    if (!isOrientationEnabled(Qt::Vertical))
        position.setY(pressPosition.y());

    // An unchanged position, or one outside the panner's rectangle, emits nothing.
    if (position == currentPosition || !rect().contains(position))
        return;

    currentPosition = position;
    update();
    emit moved(currentPosition.x() - pressPosition.x(), currentPosition.y() - pressPosition.y());
}

void LivePlotPanner::canvasOnMove(int dx, int dy)
{
    // Back on the press point: keep the previous step until the next move.
    if (dx == 0 && dy == 0)
        return;

    hide();
    QwtPlot *owner = plot();
    if (!owner)
        return;

    // Auto-replot is turned off so the setAxisScale call for each axis does not replot on its own.
    // It is then restored, and the plot is replotted once.
    const bool autoReplot = owner->autoReplot();
    owner->setAutoReplot(false);
    for (int axis = 0; axis < AxisCount; ++axis) {
        if (!isAxisEnabled(axis))
            continue;
        const bool horizontal = axis == QwtPlot::xBottom || axis == QwtPlot::xTop;
        const double offset = horizontal ? dx : dy;
        // The bounds move opposite to the drag. With the lower bound at pixel 0, the upper bound
        // at pixel 400 and dx 40, the new scale is read at pixels -40 and 360, so the content
        // follows the pointer 40 pixels to the right.
        const double newMin = pressMaps[axis].invTransform(lowerPixels[axis] - offset);
        const double newMax = pressMaps[axis].invTransform(upperPixels[axis] - offset);
        owner->setAxisScale(axis, newMin, newMax, 0.0);
    }
    owner->setAutoReplot(autoReplot);
    owner->replot();
}
