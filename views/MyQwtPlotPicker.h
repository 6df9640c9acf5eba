#pragma once

#include <qwt_plot_picker.h>

class QKeyEvent;

// Shows the pointer's coordinates and turns a left click without movement
// and the Left/Right keys into readout-marker moves. Every key press that
// reaches it ends here.
class MyQwtPlotPicker : public QwtPlotPicker
{
    Q_OBJECT

public:
    explicit MyQwtPlotPicker(QWidget *canvas);

    bool eventFilter(QObject *object, QEvent *event) override;

signals:
    void markerLeftRightMove(QKeyEvent *event);
    void markerSetByMouse(QEvent *event);

private:
    // The left button went down and the mouse has not moved since.
    bool pressed = false;
};
