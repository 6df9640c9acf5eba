/*
 * Moves the on-page window and the maximised mark over the cell list that PlotMatrix owns. The
 * cells are held by reference, so each step changes the flags that the matrix's layout then reads.
 * The page is one run of consecutive cells with onPage set. While a cell is maximised, every
 * paging step moves that mark instead of the window. Each step returns false when nothing changes,
 * at the first or last page or plot.
 */
#include "PlotPaging.h"

PlotPaging::PlotPaging(QVector<PlotCell *> &cells)
    : cells(cells)
{
}

int PlotPaging::firstVisibleFrom(int index) const
{
    // A negative start is clamped to the first cell.
    for (int i = qMax(index, 0); i < cells.size(); ++i) {
        if (cells.at(i)->onPage)
            return i;
    }
    return -1;
}

int PlotPaging::firstVisible() const
{
    return firstVisibleFrom(0);
}

int PlotPaging::lastVisible() const
{
    const int first = firstVisible();
    // With nothing on the page the last plot counts as visible, so the forward steps stop.
    if (first < 0)
        return cells.size() - 1;
    int last = first;
    while (last + 1 < cells.size() && cells.at(last + 1)->onPage)
        ++last;
    return last;
}

int PlotPaging::maximisedIndex() const
{
    for (int i = 0; i < cells.size(); ++i) {
        if (cells.at(i)->maximised)
            return i;
    }
    return -1;
}

void PlotPaging::moveMaximised(int from, int to)
{
    cells[from]->maximised = 0;
    cells[to]->maximised = 1;
}

bool PlotPaging::maximisedStepForward()
{
    const int m = maximisedIndex();
    if (m < cells.size() - 1) {
        moveMaximised(m, m + 1);
        return true;
    }
    return false;
}

bool PlotPaging::maximisedStepBack()
{
    const int m = maximisedIndex();
    if (m > 0) {
        moveMaximised(m, m - 1);
        return true;
    }
    return false;
}

// Shows plots [start, start + pageSize), clamped to the plots there are.
void PlotPaging::showWindow(int start, int pageSize)
{
    for (PlotCell *cell : cells)
        cell->onPage = 0;
    const int begin = qMax(start, 0);
    // The end is clamped to the plots there are, and a start below zero is clamped to the first
    // plot.
    const int end = qMin(start + pageSize, cells.size());
    for (int i = begin; i < end; ++i)
        cells[i]->onPage = 1;
}

bool PlotPaging::pageNext(int pageSize)
{
    if (maximisedIndex() >= 0)
        return maximisedStepForward();
    const int n = cells.size();
    const int last = lastVisible();
    if (last >= n - 1)
        return false; // the last page is shown
    // Step a whole page, but never past the end: the last page ends at the last plot.
    int start = n - pageSize;
    // Example with 10 plots and a page of 4: with plots 0-3 shown, 4+3 < 9, so 4-7 show. Then 4+7
    // >= 9, so the start is 10-4 = 6 and 6-9 show.
    if (pageSize + last < n - 1)
        start = firstVisible() + pageSize;
    showWindow(start, pageSize);
    return true;
}

bool PlotPaging::pageLast(int pageSize)
{
    if (maximisedIndex() >= 0)
        return maximisedStepBack();
    if (cells.isEmpty() || cells.at(0)->onPage)
        return false; // the first page is shown
    const int g = firstVisibleFrom(1);
    // From 6-9 with a page of 4 the window goes to 2-5, then to 0-3, and never below 0.
    showWindow(g > pageSize ? g - pageSize : 0, pageSize);
    return true;
}

bool PlotPaging::plotNext(int pageSize)
{
    if (maximisedIndex() >= 0)
        return maximisedStepForward();
    const int last = lastVisible();
    if (last >= cells.size() - 1 || last == -1)
        return false;
    const int first = firstVisible();
    // Slides the window by one plot: 2-5 becomes 3-6.
    showWindow(cells.at(0)->onPage ? 1 : (first < 0 ? 0 : first + 1), pageSize);
    return true;
}

bool PlotPaging::plotLast(int pageSize)
{
    if (maximisedIndex() >= 0)
        return maximisedStepBack();
    if (cells.isEmpty() || cells.at(0)->onPage)
        return false;
    const int g = firstVisibleFrom(1);
    // g is -1 only when nothing is on the page; the window then restarts at 0.
    showWindow(g < 0 ? 0 : g - 1, pageSize);
    return true;
}

void PlotPaging::refillPage(int pageSize)
{
    const int first = firstVisible();
    for (PlotCell *cell : cells)
        cell->onPage = 0;

    int set = 0;
    // Example with 10 plots, first 8 and a page of 4: 8 and 9 go on going forwards, then 7 and 6
    // going backwards, so 6-9 show.
    for (int i = qMax(first, 0); i < cells.size() && set < pageSize; ++i, ++set)
        cells[i]->onPage = 1;
    // Near the end the page grows backwards so that it stays full.
    for (int i = first - 1; i >= 0 && set < pageSize; --i, ++set)
        cells[i]->onPage = 1;

    for (PlotCell *cell : cells)
        cell->maximised = 0;
}

void PlotPaging::toggleMaximised(int index)
{
    // An index outside the cells changes nothing.
    if (index < 0 || index >= cells.size())
        return;
    const bool wasMaximised = cells.at(index)->maximised;
    // At most one plot is maximised at any time.
    for (PlotCell *cell : cells)
        cell->maximised = 0;
    cells[index]->maximised = wasMaximised ? 0 : 1;
}
