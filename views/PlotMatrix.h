#pragma once

#include "MyQwtPlot.h"
#include "PlotCell.h"
#include "PlotPaging.h"

#include <QFrame>
#include <QVector>

class QGridLayout;

// The grid of a view's channel plots: one page of consecutive plots on
// screen at a time, stacked without gaps, or one plot maximised by a double
// click. It frames the plot that has the keyboard focus, switches the bottom
// axes, hands interaction state and panning switches to every plot and lines
// up the canvases of the plots on screen. It owns its plots.
class PlotMatrix : public QFrame
{
    Q_OBJECT

public:
    enum XAxisOnOff { XAxisHidden = 0, XAxisShown = 1, XAxisOnFocus = 2 };

    PlotMatrix(int rows, int columns, QWidget *parent = nullptr);
    ~PlotMatrix() override;

    MyQwtPlot *plot(int row, int column) const;
    int plotCount() const { return plots.size(); }
    void setPlotCount(int count);

    virtual void clearCurves();
    virtual void showCurves();
    bool curvesCleared() const { return cleared; }

    void setXAxisScale(int num, double min, double max, double step = 0);
    void setYAxisScale(int num, double min, double max, double step = 0);
    void xAxisScale(int num, double *min, double *max) const;

    int plotState() const { return state; }
    int pageSize() const { return plotsPerPage; }
    int xAxisMode() const { return axisMode; }
    const PlotCell &cell(int index) const { return *cells.at(index); }
    void layoutPage();

public slots:
    void enableXAxis(XAxisOnOff set);
    void enableXAxisT(int set);
    void pageNext();
    void pageLast();
    void plotNext();
    void plotLast();
    void setPageSize(int size);
    void setPlotStateT(MyQwtPlot::MyPlotState state);
    void setPlotState(int state);
    void resetPlotState();
    void setPannerXAxis(bool en);
    void setPannerYAxis(bool en);
    void setMagnifierXAxis(bool en);
    void setMagnifierYAxis(bool en);
    void reLayout();
    void doubleClickToMax(MyQwtPlot *plot);
    void plotFocusIn(MyQwtPlot *plot);
    void plotFocusOut(MyQwtPlot *plot);
    int hasMaxmized();

private:
    MyQwtPlot *createPlot(int row, int column);
    void setPanner(int axis, bool en);
    void plotFocusChanged(MyQwtPlot *plot, bool in);
    void alignValueAxes();

    // Layout steps (PlotMatrixLayout.cpp).
    void placePlotsOnScreen(int maximised);
    QVector<MyQwtPlot *> plotsOnScreen() const;
    void applyAxisFlags();
    static void showAxis(MyQwtPlot *plot, int axis, bool on);
    void alignAxes(const QVector<MyQwtPlot *> &onScreen);
    static bool alignExtents(const QVector<MyQwtPlot *> &line, int axis);
    static void alignBorderDistances(const QVector<MyQwtPlot *> &line, int axis, int from);

    QGridLayout *grid;
    QVector<PlotCell *> cells;
    QVector<MyQwtPlot *> plots;
    PlotPaging paging;
    int axisMode = XAxisHidden;
    int plotsPerPage = 4;
    int gridRows;
    int gridColumns;
    bool cleared = false;
    int state = MyQwtPlot::StateInteractive;
};
