#pragma once

#include <QPoint>
#include <qwt_plot_panner.h>
#include <qwt_scale_map.h>

// A plot panner whose axes follow the pointer during the drag: every accepted
// mouse move re-scales the switched-on axes from the scale maps and pixel
// bounds saved at the press, and replots once. The library's panner instead
// slides a snapshot and re-scales once on release; here the first live step
// hides that snapshot, so the release of a live drag re-scales nothing more.
class LivePlotPanner : public QwtPlotPanner
{
    Q_OBJECT

public:
    explicit LivePlotPanner(QWidget *canvas);
    ~LivePlotPanner() override;

    bool eventFilter(QObject *object, QEvent *event) override;

    // 1 from a press with the panner's button and modifiers until the next
    // release or non-matching press.
    int panActive() const { return active; }

protected:
    void widgetMouseMoveEvent(QMouseEvent *event) override;

protected slots:
    void canvasOnMove(int dx, int dy);

private:
    void pressed(QMouseEvent *event);

    enum { AxisCount = 4 };
    double lowerPixels[AxisCount] = {};
    double upperPixels[AxisCount] = {};
    QwtScaleMap pressMaps[AxisCount];
    QPoint pressPosition;
    QPoint currentPosition;
    int active = 0;
};
