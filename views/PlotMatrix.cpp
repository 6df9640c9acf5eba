/*
 * Builds a grid of plots with one PlotCell per plot and keeps the cells, the paging helper and the
 * plots in step. Each change to plot count, page size, page position, maximised plot or axis mode
 * updates the flags and then calls layoutPage to apply them. State and tool calls go to every
 * plot; scale calls go to the plot in column 0 of a given row. Each plot's signals are wired back
 * here when it is created.
 */
#include "PlotMatrix.h"

#include "LivePlotPanner.h"

#include <QGridLayout>
#include <qwt_scale_div.h>
#include <qwt_scale_widget.h>

namespace {
const int FirstPageSize = 4;
}

PlotMatrix::PlotMatrix(int rows, int columns, QWidget *parent)
    : QFrame(parent)
    , grid(new QGridLayout(this))
    , paging(cells)
    , gridRows(rows)
    , gridColumns(qMax(columns, 1))
{
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            createPlot(r, c);
    }
    for (int i = 0; i < qMin(plots.size(), FirstPageSize); ++i)
        cells[i]->onPage = 1;
    layoutPage();
}

PlotMatrix::~PlotMatrix()
{
    // Deleting the plots before the base destructor runs removes them from this widget's children,
    // so they are not deleted a second time.
    qDeleteAll(plots);
    qDeleteAll(cells);
}

MyQwtPlot *PlotMatrix::createPlot(int row, int column)
{
    MyQwtPlot *plot = new MyQwtPlot(this);
    grid->addWidget(plot, row, column);
    cells.append(new PlotCell());
    connect(plot, &MyQwtPlot::reLayout, this, &PlotMatrix::reLayout);
    connect(plot, &MyQwtPlot::doubleClickToMax, this, &PlotMatrix::doubleClickToMax);
    connect(plot, &MyQwtPlot::plotFocusIn, this, &PlotMatrix::plotFocusIn);
    connect(plot, &MyQwtPlot::plotFocusOut, this, &PlotMatrix::plotFocusOut);
    plots.append(plot);
    plot->axisWidget(QwtPlot::yLeft)->setMinBorderDist(10, 10);
    // New ranges, new reads and a height that allows other steps all change
    // the tick labels' widths long after the page was laid out.
    for (int axis : { int(QwtPlot::yLeft), int(QwtPlot::yRight) })
        connect(plot->axisWidget(axis), &QwtScaleWidget::scaleDivChanged, this, &PlotMatrix::alignValueAxes);
    return plot;
}

MyQwtPlot *PlotMatrix::plot(int row, int column) const
{
    if (row < 0 || column < 0)
        return nullptr;
    // Row-major over the layout's current column count: with 3 columns, row 2 column 1 is plot 7.
    const int index = row * qMax(grid->columnCount(), 1) + column;
    return index < plots.size() ? plots.at(index) : nullptr;
}

void PlotMatrix::setPlotCount(int count)
{
    if (count < 1 || count == plots.size())
        return;
    // The cell and the plot are removed together from the end, so cells[i] keeps describing
    // plots[i].
    while (plots.size() > count) {
        delete cells.takeLast();
        MyQwtPlot *plot = plots.takeLast();
        grid->removeWidget(plot);
        delete plot;
    }
    while (plots.size() < count) {
        const int n = plots.size();
        // New plots continue in row-major order: with 3 columns, plot 5 goes to row 1, column 2.
        createPlot(n / gridColumns, n % gridColumns);
    }
    // The page keeps its size and is filled again from its first plot.
    paging.refillPage(plotsPerPage);
    layoutPage();
}

void PlotMatrix::clearCurves()
{
    // While this is set, plotFocusChanged ignores focus changes; it is set before the plots clear
    // and reset only after they show again.
    cleared = true;
    for (MyQwtPlot *plot : plots)
        plot->clearCurves();
}

void PlotMatrix::showCurves()
{
    for (MyQwtPlot *plot : plots)
        plot->showCurves();
    cleared = false;
}

void PlotMatrix::setXAxisScale(int num, double min, double max, double step)
{
    // Row num, column 0; a row without a plot changes nothing.
    if (MyQwtPlot *p = plot(num, 0)) {
        p->setAxisScale(QwtPlot::xBottom, min, max, step);
        p->updateAxes();
    }
}

void PlotMatrix::setYAxisScale(int num, double min, double max, double step)
{
    if (MyQwtPlot *p = plot(num, 0)) {
        p->setAxisScale(QwtPlot::yLeft, min, max, step);
        p->updateAxes();
    }
}

void PlotMatrix::xAxisScale(int num, double *min, double *max) const
{
    const MyQwtPlot *p = plot(num, 0);
    if (!p)
        return;
    const QwtScaleDiv &division = p->axisScaleDiv(QwtPlot::xBottom);
    if (min)
        *min = division.lowerBound();
    if (max)
        *max = division.upperBound();
}

void PlotMatrix::enableXAxis(XAxisOnOff set)
{
    enableXAxisT(int(set));
}

void PlotMatrix::enableXAxisT(int set)
{
    axisMode = set;
    // XAxisShown and XAxisHidden set every cell alike; any other mode shows the axis only on plots
    // that have the focus now.
    for (int i = 0; i < cells.size(); ++i) {
        quint8 shown = 0;
        if (set == XAxisShown)
            shown = 1;
        else if (set != XAxisHidden)
            shown = plots.at(i)->hasFocus() ? 1 : 0;
        cells[i]->axisShown[QwtPlot::xBottom] = shown;
    }
    layoutPage();
}

void PlotMatrix::pageNext()
{
    if (paging.pageNext(plotsPerPage))
        layoutPage();
}

void PlotMatrix::pageLast()
{
    if (paging.pageLast(plotsPerPage))
        layoutPage();
}

void PlotMatrix::plotNext()
{
    if (paging.plotNext(plotsPerPage))
        layoutPage();
}

void PlotMatrix::plotLast()
{
    if (paging.plotLast(plotsPerPage))
        layoutPage();
}

void PlotMatrix::setPageSize(int size)
{
    const int plotsOnPage = size + 1; // callers pass plots per page minus one
    // Size 3 gives 4 plots per page; a size below 0, or one giving the current count, changes
    // nothing.
    if (plotsOnPage < 1 || plotsOnPage == plotsPerPage)
        return;
    paging.refillPage(plotsOnPage);
    plotsPerPage = plotsOnPage;
    layoutPage();
}

void PlotMatrix::setPlotStateT(MyQwtPlot::MyPlotState newState)
{
    setPlotState(int(newState));
}

void PlotMatrix::setPlotState(int newState)
{
    // An unchanged state is not passed on, whereas resetPlotState sends the stored state to every
    // plot regardless.
    if (newState == state)
        return;
    state = newState;
    for (MyQwtPlot *plot : plots)
        plot->setPlotState(newState);
}

void PlotMatrix::resetPlotState()
{
    for (MyQwtPlot *plot : plots)
        plot->setPlotState(state);
}

void PlotMatrix::setPanner(int axis, bool en)
{
    for (MyQwtPlot *plot : plots)
        plot->panner()->setAxisEnabled(axis, en);
}

void PlotMatrix::setPannerXAxis(bool en)
{
    setPanner(QwtPlot::xBottom, en);
}

void PlotMatrix::setPannerYAxis(bool en)
{
    setPanner(QwtPlot::yLeft, en);
}

void PlotMatrix::setMagnifierXAxis(bool) { }

void PlotMatrix::setMagnifierYAxis(bool) { }

void PlotMatrix::reLayout()
{
    layoutPage();
}

void PlotMatrix::doubleClickToMax(MyQwtPlot *plot)
{
    paging.toggleMaximised(plots.indexOf(plot));
    layoutPage();
}

int PlotMatrix::hasMaxmized()
{
    return paging.maximisedIndex();
}

void PlotMatrix::plotFocusIn(MyQwtPlot *plot)
{
    plotFocusChanged(plot, true);
}

void PlotMatrix::plotFocusOut(MyQwtPlot *plot)
{
    plotFocusChanged(plot, false);
}

void PlotMatrix::plotFocusChanged(MyQwtPlot *plot, bool in)
{
    const int index = plots.indexOf(plot);
    // Ignored while the curves are cleared and for a plot not in the list.
    if (cleared || index < 0)
        return;
    cells[index]->focused = in ? 1 : 0;
    plot->setFocusFrame(in);
    // The cell's flag stays: the next lay-out applies the flags again.
    if (axisMode >= XAxisOnFocus)
        showAxis(plot, QwtPlot::xBottom, in);
    plot->replot();
}
