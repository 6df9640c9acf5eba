#pragma once

#include "PlotCell.h"

#include <QVector>

// Which plots of the grid are on screen: one run of consecutive plots with
// `onPage`, or one maximised plot. Pure bookkeeping on the grid's cells; each
// step returns whether the grid has to be laid out again.
class PlotPaging
{
public:
    explicit PlotPaging(QVector<PlotCell *> &cells);

    int plotCount() const { return cells.size(); }
    int firstVisible() const; // -1 when no cell is on the page
    int lastVisible() const; // end of the run from firstVisible(); n - 1 when none
    int maximisedIndex() const; // -1 when none

    bool pageNext(int pageSize);
    bool pageLast(int pageSize);
    bool plotNext(int pageSize);
    bool plotLast(int pageSize);
    // Fills a page of `pageSize` plots from the first visible one, going back
    // when the end is reached; ends any maximisation.
    void refillPage(int pageSize);
    // Maximises the plot, or restores the page when it was maximised.
    void toggleMaximised(int index);

private:
    int firstVisibleFrom(int index) const;
    bool maximisedStepForward();
    bool maximisedStepBack();
    void moveMaximised(int from, int to);
    void showWindow(int start, int pageSize);

    QVector<PlotCell *> &cells;
};
