/*
 * Adapts the VirtualView calls to a PlotMatrix with one plot per channel in a single column. Most
 * calls forward straight to the grid. viewUpdateCurves lays out the page, colours curve 0 of each
 * plot from its config record, and gives it its provider's units and first series. A host's layout
 * can destroy the grid, and the destroyed connection then sets grid to null, so every public
 * method checks it first. colourCurve and feedPlot skip that check because they are only reached
 * from callers that have made it.
 */
#include "LineChartMatrixView.h"

#include "MyQwtPlot.h"
#include "PlotMatrix.h"
#include "ViewConfig.h"

#include <DataProviderAbstract.h>
#include <dataSeries.h>

#include <cmath>

LineChartMatrixView::LineChartMatrixView(QWidget *parent)
    : VirtualView(parent)
{
    title = tr("Wave view");
    channelCount = 3;
    rows = 3;
    columns = 1;
    // Created without a parent, so the view owns the grid until a host places it in a layout.
    grid = new PlotMatrix(rows, columns, nullptr);
    // A host that dies first takes the grid with it from its layout.
    connect(grid, &QObject::destroyed, this, [this] { grid = nullptr; });
}

LineChartMatrixView::~LineChartMatrixView()
{
    if (grid) {
        // Disconnected first, so deleting the grid does not run the lambda while the view is
        // itself being destroyed.
        disconnect(grid, &QObject::destroyed, this, nullptr);
        delete grid;
    }
}

void LineChartMatrixView::viewSetChannelCount(int count)
{
    // A zero or negative count is ignored, and the previous channel count and plots stay.
    if (count <= 0 || !grid)
        return;
    channelCount = count;
    grid->setPlotCount(count);
    grid->resetPlotState();
}

int LineChartMatrixView::viewPageSize()
{
    // Without a grid the page size is reported as 1.
    return grid ? grid->pageSize() : 1;
}

void LineChartMatrixView::viewClearCurves()
{
    if (grid)
        grid->clearCurves();
}

void LineChartMatrixView::viewShowCurves()
{
    if (grid)
        grid->showCurves();
}

void LineChartMatrixView::colourCurve(int channel)
{
    // Channels past either the config's length or channelCount are skipped. For example, with 5
    // records and channelCount 3, channel 3 does nothing.
    if (!config || channel < 0 || channel >= qMin(config->size(), channelCount))
        return;
    MyQwtPlot *plot = grid->plot(channel, 0);
    const ViewConfig *record = config->at(channel);
    if (plot && record)
        plot->setCurvePen(record->colour, 0);
}

// Units and series of provider `channel` go to plot `channel`; a provider
// without series leaves its plot as it is.
void LineChartMatrixView::feedPlot(int channel)
{
    MyQwtPlot *plot = grid->plot(channel, 0);
    DataProviderAbstract *provider = providers->at(channel);
    if (!plot || !provider)
        return;
    plot->setYUnit(provider->yUnit());
    plot->setXUnit(provider->xUnit());
    QVector<dataSeries *> *series = provider->seriesList();
    if (!series || series->isEmpty())
        return;
    const QwtSeriesData<QPointF> *first = series->first();
    // Only a different series is handed over, because MyQwtPlot::showSeries recentres the marker
    // when curve 0 is the marked curve. Showing the same series again on every update would undo a
    // marker the user moved.
    if (plot->shownSeries(0) != first)
        plot->showSeries(0, first);
    plot->replot();
}

void LineChartMatrixView::viewUpdateCurves()
{
    if (!grid)
        return;
    // The page is laid out again after colouring and feeding, so the final layout sees the new
    // units and series.
    grid->layoutPage();
    if (config) {
        // Both loops stop at the shorter of the list and channelCount, so a short config or
        // provider list leaves the remaining plots untouched.
        for (int i = 0; i < qMin(config->size(), channelCount); ++i)
            colourCurve(i);
    }
    if (providers) {
        for (int i = 0; i < qMin(providers->size(), channelCount); ++i)
            feedPlot(i);
    }
    grid->layoutPage();
}

void LineChartMatrixView::viewSetCurveColor(int channel)
{
    if (!grid)
        return;
    colourCurve(channel);
    if (MyQwtPlot *plot = grid->plot(channel, 0))
        plot->replot();
}

void LineChartMatrixView::viewRelayout()
{
    // A full relayout is the same work as a full curve update.
    viewUpdateCurves();
}

void LineChartMatrixView::viewRelayout(int channel)
{
    // A single-channel relayout only recolours and replots that channel.
    viewSetCurveColor(channel);
}

void LineChartMatrixView::viewPlotNext()
{
    if (grid)
        grid->plotNext();
}

void LineChartMatrixView::viewPlotLast()
{
    if (grid)
        grid->plotLast();
}

void LineChartMatrixView::viewPlotPageNext()
{
    if (grid)
        grid->pageNext();
}

void LineChartMatrixView::viewPlotPageLast()
{
    if (grid)
        grid->pageLast();
}

void LineChartMatrixView::viewSetPageSize(int pgSize)
{
    // Negative sizes are ignored, while zero is passed on to the grid.
    if (grid && pgSize >= 0)
        grid->setPageSize(pgSize);
}

void LineChartMatrixView::viewSetPlotState(int state)
{
    if (grid)
        grid->setPlotState(state);
}

void LineChartMatrixView::viewResetPlotState()
{
    // Through state 0 and back, so every plot gets a zoomer based on the new scales.
    if (!grid || grid->plotState() != MyQwtPlot::StateInteractive)
        return;
    grid->setPlotState(MyQwtPlot::StatePassive);
    grid->setPlotState(MyQwtPlot::StateInteractive);
}

void LineChartMatrixView::viewEnableAxis(int mode)
{
    if (grid)
        grid->enableXAxisT(mode);
}

void LineChartMatrixView::viewSetXAxis(bool on)
{
    if (grid)
        grid->setPannerXAxis(on);
}

void LineChartMatrixView::viewSetYAxis(bool on)
{
    if (grid)
        grid->setPannerYAxis(on);
}

void LineChartMatrixView::viewSetXAxisScale(int num, double min, double max, double step)
{
    if (grid)
        grid->setXAxisScale(num, min, max, step);
}

void LineChartMatrixView::viewGetXAxisScale(int num, double *min, double *max)
{
    if (grid)
        grid->xAxisScale(num, min, max);
}

void LineChartMatrixView::viewSetYAxisScale(int num, double min, double max, double step)
{
    if (!grid)
        return;
    // A flat channel still gets a visible range around its value.
    if (min == max) {
        // Widens a flat range by 10% of each bound's size. For 5 the range becomes 4.5 to 5.5, and
        // for -5 it becomes -5.5 to -4.5.
        max += std::fabs(0.1 * max);
        min -= std::fabs(0.1 * min);
        // Only a value of 0 is still flat at this point, and it gets -0.1 to 0.1.
        if (min == max) {
            max += 0.1;
            min -= 0.1;
        }
    }
    grid->setYAxisScale(num, min, max, step);
}
