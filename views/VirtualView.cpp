/*
 * Gives the view base its shared state: the configuration and provider vectors are kept as
 * pointers only, and the plot, paging and axis slots are defaults a concrete view may override.
 */
#include "VirtualView.h"

VirtualView::VirtualView(QWidget *parent)
    : QWidget(parent)
{
}

void VirtualView::viewSetConfig(QVector<ViewConfig *> *configs)
{
    // A null vector is ignored, so the previous configuration stays; the providers setter, unlike
    // this one, accepts null.
    if (configs)
        config = configs;
}

void VirtualView::viewSetProviders(QVector<DataProviderAbstract *> *list)
{
    providers = list;
}

QVector<DataProviderAbstract *> *VirtualView::viewProviders()
{
    return providers;
}

// A bare view has no plots: the commands below do nothing here.
void VirtualView::viewRelayout() { }
void VirtualView::viewRelayout(int) { }
void VirtualView::viewPlotNext() { }
void VirtualView::viewPlotLast() { }
void VirtualView::viewPlotPageNext() { }
void VirtualView::viewPlotPageLast() { }
void VirtualView::viewSetPlotState(int) { }
void VirtualView::viewResetPlotState() { }
void VirtualView::viewEnableAxis(int) { }
void VirtualView::viewSetXAxis(bool) { }
void VirtualView::viewSetYAxis(bool) { }
void VirtualView::viewSetZAxis(bool) { }
void VirtualView::viewSetXAxisMagnifier(bool) { }
void VirtualView::viewSetYAxisMagnifier(bool) { }
void VirtualView::viewSetZAxisMagnifier(bool) { }
void VirtualView::viewSetXAxisScale(int, double, double, double) { }
// Writes nothing through min and max, so callers keep the values they passed in.
void VirtualView::viewGetXAxisScale(int, double *, double *) { }
void VirtualView::viewSetYAxisScale(int, double, double, double) { }
void VirtualView::viewSetZAxisScale(int, double, double, double) { }
