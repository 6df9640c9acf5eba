// The older pages' view commands: stepping through plots and pages, plots
// per page, X axes, the per-channel view configuration and the axis ranges.
#include "MyMainWindow.h"
#include "ui_plotRangeSetDialog.h"

#include <QAction>

#include "AxisRangeRules.h"
#include "ChannelFitMode.h"
#include "MyMainWindowPrivate.h"
#include "MyMenuManage.h"
#include "ViewConfigDialog.h"

namespace {
// Plots per page by the channel-count menu's entry; the menu offers the
// first four.
const int kPageSizes[] = { 2, 3, 4, 6, 8, 16, 16, 16 };
} // namespace

void MyMainWindow::tabViewLastChannel()
{
    for (VirtualView *view : qAsConst(d->views))
        if (view)
            view->viewPlotLast();
}

void MyMainWindow::tabViewNextChannel()
{
    for (VirtualView *view : qAsConst(d->views))
        if (view)
            view->viewPlotNext();
}

void MyMainWindow::tabViewLastPage()
{
    for (VirtualView *view : qAsConst(d->views))
        if (view)
            view->viewPlotPageLast();
}

void MyMainWindow::tabViewNextPage()
{
    for (VirtualView *view : qAsConst(d->views))
        if (view)
            view->viewPlotPageNext();
}

void MyMainWindow::tabViewChannelCount(QAction *act)
{
    if (!act)
        return;
    bool isNumber = false;
    const int entry = act->objectName().toInt(&isNumber);
    if (!isNumber || entry < 0 || entry >= int(std::size(kPageSizes)))
        return;
    for (VirtualView *view : qAsConst(d->views))
        if (view)
            view->viewSetPageSize(kPageSizes[entry] - 1);
}

void MyMainWindow::tabViewRestore()
{
    rangeSet();
    refreshViews();
}

void MyMainWindow::rangeSetReplot()
{
    tabViewRestore();
}

void MyMainWindow::tabViewAlignX()
{
    for (VirtualView *view : qAsConst(d->views))
        if (view)
            view->viewRelayout();
}

void MyMainWindow::tabViewXVisibleSelect(QAction *)
{
    applyXAxisVisibility();
}

void MyMainWindow::applyXAxisVisibility()
{
    const int visible = choiceOf(MenuXVisible) == 0 ? 1 : 0;
    for (VirtualView *view : qAsConst(d->views))
        if (view)
            view->viewEnableAxis(visible);
}

void MyMainWindow::tabViewRangeSet()
{
    // Whether the dialog was accepted or not, its settings as they stand apply.
    d->channelFitMode->exec();
    rangeSet();
    refreshViews();
}

void MyMainWindow::tabDataChannelConfig()
{
    viewConfigDialog->setConfig(&waveViewConfigs, &spectrumViewConfigs);
    if (viewConfigDialog->exec() == QDialog::Accepted)
        refreshViews();
}

void MyMainWindow::rangeSet()
{
    if (!run->hasSources())
        return;
    // Every source would give the same ranges again, so one pass serves all.
    for (VirtualView *view : qAsConst(d->views))
        if (view)
            rangeSetOnView(view);
    // A typed X range applies to this one call only.
    d->channelFitMode->ui->xGroup->setChecked(false);
}

void MyMainWindow::rangeSetOnView(VirtualView *view)
{
    const Ui::plotRangeSetDialog *form = d->channelFitMode->ui;
    const bool typedX = form->xGroup->isChecked();
    const int yMode = form->yType->currentIndex();
    QVector<DataProviderAbstract *> *providers = view->viewProviders();
    for (int ch = 0; ch < view->channelCount; ++ch) {
        // A view with fewer providers than plots gives the rest no data.
        DataProviderAbstract *provider = providers && ch < providers->size() ? providers->at(ch) : nullptr;
        AxisRangeRules::Range x = AxisRangeRules::dataXRange(provider);
        if (typedX)
            x = { form->xMin->value(), form->xMax->value() };
        const AxisRangeRules::Range y
            = AxisRangeRules::yRange(yMode, provider, form->yMin->value(), form->yMax->value(), providers);
        view->viewSetXAxisScale(ch, x.min, x.max, 0);
        view->viewSetYAxisScale(ch, y.min, y.max, 0);
    }
}

// Buttons of the older pages that were never given a function.
void MyMainWindow::tabFilePrint() { }
void MyMainWindow::tabFileDimRepair() { }
void MyMainWindow::tabFileZeroRepair() { }
void MyMainWindow::tabViewDrag() { }
void MyMainWindow::tabViewZoom() { }
void MyMainWindow::tabViewCalipers() { }
void MyMainWindow::tabViewXDrag() { }
void MyMainWindow::tabViewYDrag() { }
void MyMainWindow::tabViewXZoom() { }
void MyMainWindow::tabViewYZoom() { }
void MyMainWindow::tabViewYRangeTypeSelect() { }
