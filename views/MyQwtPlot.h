#pragma once

#include <QList>
#include <QPen>
#include <qwt_plot.h>
#include <qwt_series_data.h>

class QEvent;
class QKeyEvent;
class QwtPlotCanvas;
class QwtPlotCurve;
class QwtPlotGrid;
class QwtPlotMagnifier;
class QwtPlotMarker;
class QwtPlotZoomer;
class QwtSymbol;
class ColumnReducedCurve;
class LivePlotPanner;
class MyPlotInfo;
class MyQwtPlotPicker;

// The plot of one channel: one curve drawn through the per-pixel-column
// reduction, a dotted grid, a readout marker on a sample of the curve with
// its readout text, live panning with the left button, wheel magnifiers
// (plain: time/frequency axis, Shift: value axis, Control: both), a rectangle
// zoomer on the middle button and a picker that moves the marker.
// It never owns the series its curve shows.
class MyQwtPlot : public QwtPlot
{
    Q_OBJECT

public:
    // Entering StateInteractive arms the tools with a fresh zoomer whose base
    // is the current scales; any other state is only stored.
    enum MyPlotState { StatePassive = 0, StateInteractive = 1 };

    explicit MyQwtPlot(QWidget *parent = nullptr);
    ~MyQwtPlot() override;

    void setTitleText(const QString &text);
    void setXUnit(const QString &unit);
    void setYUnit(const QString &unit);

    void setPlotState(int state);
    int plotState() const { return state; }

    QList<QwtPlotCurve *> curves() const;
    // Detaches the curves and drops their series (never deleting them).
    void clearCurves();
    void showCurves();
    bool curvesCleared() const { return cleared; }
    void setCurvePen(const QColor &colour, int index);
    // Lets curve `index` show a series it does not own; null shows nothing.
    void showSeries(int index, const QwtSeriesData<QPointF> *series);
    const QwtSeriesData<QPointF> *shownSeries(int index) const;

    void setFocusFrame(bool on);
    // Whether the canvas has the keyboard focus (as the last focus events said).
    bool hasFocus() const { return focused; }

    LivePlotPanner *panner() const { return livePanner; }
    QwtPlotZoomer *zoomer() const { return rectZoomer; }
    MyQwtPlotPicker *picker() const { return markerPicker; }
    QwtPlotMagnifier *wheelZoomX() const { return magnifierX; }
    QwtPlotMagnifier *wheelZoomY() const { return magnifierY; }
    QwtPlotMagnifier *wheelZoomXY() const { return magnifierXY; }
    QwtPlotMarker *readoutMarker() const { return marker; }
    MyPlotInfo *info() const { return readout; }
    int markerIndex() const { return markerAt; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Lays the plot out, then gives the value axis's scale engine the room
    // its labels have there.
    void updateLayout() override;

signals:
    void reLayout();
    void doubleClickToMax(MyQwtPlot *plot);
    void plotFocusIn(MyQwtPlot *plot);
    void plotFocusOut(MyQwtPlot *plot);

public slots:
    void onMarkerMove(QKeyEvent *event);
    void onMarkerSetByMouse(QEvent *event);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    void setUpCanvas();
    void createTools();
    void createMarker();
    void createGrid();
    void createCurve();
    void setUpAxes();
    void armTools();
    void resetZoomer();
    void centreMarker();
    void hideMarkerWithoutSamples();
    // Puts the marker on sample markerAt of the marked curve and replots.
    void placeMarkerOnSample();
    int markedSampleCount() const;
    int shortestHeight() const;
    bool measureValueLabelRoom();

    bool cleared = false;
    int state = 0;
    int markerAt = 0;
    QwtPlotCanvas *canvasWidget = nullptr;
    LivePlotPanner *livePanner = nullptr;
    QwtPlotMagnifier *magnifierX = nullptr;
    QwtPlotMagnifier *magnifierY = nullptr;
    QwtPlotMagnifier *magnifierXY = nullptr;
    QwtPlotZoomer *rectZoomer = nullptr;
    MyQwtPlotPicker *markerPicker = nullptr;
    QwtPlotMarker *marker = nullptr;
    QwtSymbol *markerSymbol = nullptr; // owned by the marker
    QwtPlotGrid *grid = nullptr;
    QList<ColumnReducedCurve *> curveList;
    int curveIndex = 0;
    QList<QPen> pens;
    bool focused = false;
    MyPlotInfo *readout = nullptr;
};
