// Laying out the page of a PlotMatrix: which plots are on screen, which
// axes they show, and the alignment that lines up their canvases.
#include "PlotMatrix.h"

#include <QGridLayout>
#include <qwt_scale_draw.h>
#include <qwt_scale_widget.h>

void PlotMatrix::layoutPage()
{
    const int maximised = paging.maximisedIndex();
    if (cleared)
        return;
    for (MyQwtPlot *plot : plots)
        grid->removeWidget(plot);
    placePlotsOnScreen(maximised);
    applyAxisFlags();
    alignAxes(plotsOnScreen());
    updateGeometry();
}

// Hidden plots stay children of the matrix (it owns them) but leave the layout.
void PlotMatrix::placePlotsOnScreen(int maximised)
{
    if (maximised >= 0) {
        for (int i = 0; i < plots.size(); ++i) {
            if (i != maximised)
                plots.at(i)->hide();
        }
        MyQwtPlot *alone = plots.at(maximised);
        grid->addWidget(alone, 0, 0);
        alone->show();
        alone->setFocusFrame(true);
        return;
    }
    int row = 0;
    for (int i = 0; i < plots.size(); ++i) {
        MyQwtPlot *plot = plots.at(i);
        const PlotCell *cell = cells.at(i);
        if (cell->onPage) {
            grid->addWidget(plot, row++, 0);
            plot->show();
        } else {
            plot->hide();
        }
        plot->setFocusFrame(cell->focused && cell->onPage);
    }
}

QVector<MyQwtPlot *> PlotMatrix::plotsOnScreen() const
{
    QVector<MyQwtPlot *> onScreen;
    for (int i = 0; i < grid->count(); ++i) {
        if (MyQwtPlot *plot = qobject_cast<MyQwtPlot *>(grid->itemAt(i)->widget()))
            onScreen.append(plot);
    }
    return onScreen;
}

// Every plot gets its flags, so that a switch reaches plots on other pages too.
void PlotMatrix::applyAxisFlags()
{
    for (int i = 0; i < plots.size(); ++i) {
        for (int axis = 0; axis < QwtPlot::axisCnt; ++axis)
            showAxis(plots.at(i), axis, cells.at(i)->axisShown[axis]);
    }
}

// A hidden axis stays enabled and keeps its place; it only draws nothing.
void PlotMatrix::showAxis(MyQwtPlot *plot, int axis, bool on)
{
    plot->enableAxis(axis, true);
    QwtAbstractScaleDraw *draw = plot->axisScaleDraw(axis);
    draw->enableComponent(QwtAbstractScaleDraw::Backbone, on);
    draw->enableComponent(QwtAbstractScaleDraw::Ticks, on);
    draw->enableComponent(QwtAbstractScaleDraw::Labels, on);
    QwtScaleWidget *widget = plot->axisWidget(axis);
    widget->setMargin(on ? 1 : 0);
    widget->setSpacing(on ? 1 : 0);
}

// The page is one column of plots: each row holds one plot, so the bottom
// and top extents are per plot, the left and right extents and border
// distances are shared down the column.
void PlotMatrix::alignAxes(const QVector<MyQwtPlot *> &onScreen)
{
    if (onScreen.isEmpty())
        return;
    for (MyQwtPlot *plot : onScreen) {
        alignExtents({ plot }, QwtPlot::xTop);
        alignExtents({ plot }, QwtPlot::xBottom);
    }
    alignExtents(onScreen, QwtPlot::yLeft);
    alignExtents(onScreen, QwtPlot::yRight);
    for (int k = 0; k < onScreen.size(); ++k)
        alignBorderDistances(onScreen, QwtPlot::yLeft, k);
    // Bottom axes take the last row's ends, top axes the first row's.
    alignBorderDistances(onScreen, QwtPlot::xBottom, onScreen.size() - 1);
    alignBorderDistances(onScreen, QwtPlot::xTop, 0);
    for (MyQwtPlot *plot : onScreen)
        plot->updateLayout();
}

// Returns whether any plot of the line got another minimum extent.
bool PlotMatrix::alignExtents(const QVector<MyQwtPlot *> &line, int axis)
{
    QVector<double> before;
    double largest = 0;
    for (MyQwtPlot *plot : line) {
        QwtScaleWidget *widget = plot->axisWidget(axis);
        before.append(widget->scaleDraw()->minimumExtent());
        widget->scaleDraw()->setMinimumExtent(0);
        largest = qMax(largest, widget->scaleDraw()->extent(widget->font()));
    }
    bool changed = false;
    for (int i = 0; i < line.size(); ++i) {
        line.at(i)->axisWidget(axis)->scaleDraw()->setMinimumExtent(largest);
        changed = changed || before.at(i) != largest;
    }
    return changed;
}

// A plot's value-axis labels changed: the canvases on screen start in one
// column again. While the common width stays, no axis takes another width
// and no canvas moves.
void PlotMatrix::alignValueAxes()
{
    const QVector<MyQwtPlot *> onScreen = plotsOnScreen();
    const bool leftChanged = alignExtents(onScreen, QwtPlot::yLeft);
    const bool rightChanged = alignExtents(onScreen, QwtPlot::yRight);
    if (!leftChanged && !rightChanged)
        return;
    for (MyQwtPlot *plot : onScreen)
        plot->updateLayout();
}

// Gives every other plot of the line the border-distance hint of plot `from`;
// since a hint never falls below the minimum, repeated passes keep the largest.
void PlotMatrix::alignBorderDistances(const QVector<MyQwtPlot *> &line, int axis, int from)
{
    int start = 0;
    int end = 0;
    line.at(from)->axisWidget(axis)->getBorderDistHint(start, end);
    for (int i = 0; i < line.size(); ++i) {
        const bool leftAxis = axis == QwtPlot::yLeft;
        if (leftAxis || i != from)
            line.at(i)->axisWidget(axis)->setMinBorderDist(start, end);
    }
}
