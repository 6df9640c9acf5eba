#pragma once

#include <QtGlobal>

// What the plot grid remembers about one of its plots.
struct PlotCell
{
    // Per Qwt axis id (0 left, 1 right, 2 bottom, 3 top): shown on this plot.
    quint8 axisShown[4] = { 1, 0, 1, 0 };
    quint8 onPage = 0; // the plot belongs to the current page
    quint8 focused = 0; // its canvas has the keyboard focus
    quint8 maximised = 0; // shown alone
};
