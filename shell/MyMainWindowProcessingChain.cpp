// The processing choices of the older pages: the filter and spectrum menus,
// the units and the filter settings, which the run object's chain takes, and
// the layout of the wave and spectrum grids.
#include "MyMainWindow.h"

#include <QAction>
#include <QDialog>
#include <QSplitter>

#include "AcquisitionRun.h"
#include "FilterConfigDialog.h"
#include "MyMainWindowPrivate.h"
#include "MyMenuManage.h"

namespace {
// Plots per page of the channel-count menu's entries "2  " to "6  ".
const int kPlotsPerPage[] = { 2, 3, 4, 6 };
// Used when no channel-count entry is ticked, or when the ticked entry's number falls outside
// kPlotsPerPage.
const int kDefaultPlotsPerPage = 4;
} // namespace

// A menu entry's value is its object name read as a number. No ticked entry, or a name that is not
// a number, gives 0, which the filter choice treats as no filter.
int MyMainWindow::choiceOf(int position) const
{
    const QAction *ticked = menus.at(position)->checkedAction();
    return ticked ? ticked->objectName().toInt() : 0;
}

int MyMainWindow::filterChoice() const
{
    return choiceOf(MenuFilter);
}

// Not const: the ticked spectrum entry is also stored in fftConfig.mode, and pushProcessingChoices
// hands fftConfig to the run together with it.
int MyMainWindow::spectrumChoice()
{
    fftConfig.mode = choiceOf(MenuFFT);
    return fftConfig.mode;
}

int MyMainWindow::xUnitChoice() const
{
    return choiceOf(MenuDataXUnit);
}

int MyMainWindow::yUnitChoice() const
{
    return choiceOf(MenuDataYUnit);
}

int MyMainWindow::channelsPerPage() const
{
    const QAction *ticked = menus.at(MenuChannelCount)->checkedAction();
    if (!ticked)
        return kDefaultPlotsPerPage;
    // The object name is an index into kPlotsPerPage: entry 0 gives 2 plots, entry 2 gives 4, and
    // entry 9 falls back to 4.
    const int entry = ticked->objectName().toInt();
    return entry >= 0 && entry < int(std::size(kPlotsPerPage)) ? kPlotsPerPage[entry] : kDefaultPlotsPerPage;
}

void MyMainWindow::tabDataFilterSelect(QAction *)
{
    if (run->hasSources())
        startReconversion();
}

void MyMainWindow::tabDataFFTSelect()
{
    if (!run->hasSources())
        return;
    if (splitterStateSaved)
        splitter->restoreState(splitterState);
    startReconversion();
}

void MyMainWindow::tabDataFilterConfig()
{
    filterConfigDialog->setConfig(filterConfigs);
    if (filterConfigDialog->exec() == QDialog::Rejected)
        return;
    filterConfigDialog->config(filterConfigs);
    if (run->hasSources())
        startReconversion();
}

void MyMainWindow::tabDataXUnitSelect(QAction *)
{
    takeUnitChoices();
}

void MyMainWindow::tabDataYUnitSelect(QAction *)
{
    takeUnitChoices();
}

void MyMainWindow::takeUnitChoices()
{
    // Without sources the menu tick changes, but xUnitIndex and yUnitIndex keep their old values,
    // and a file opened later through openOlderFile still uses those.
    if (!run->hasSources())
        return;
    xUnitIndex = xUnitChoice();
    yUnitIndex = yUnitChoice();
    pushUnitsToDevices();
    startReconversion();
}

void MyMainWindow::startReconversion()
{
    // The choices and units reach the run before convertAgain, so the new conversion runs with
    // them.
    pushProcessingChoices();
    run->setUnits(xUnitIndex, yUnitIndex);
    run->convertAgain();
}

// The chain's choices are the ticked entries of the filter and spectrum menus.
void MyMainWindow::pushProcessingChoices()
{
    const int filter = filterChoice();
    const int spectrum = spectrumChoice();
    // Filters 1 to 3 take the settings filterConfigs[0] to [2]: filter 2 passes &filterConfigs[1],
    // while 0 or any other number passes no settings.
    run->setProcessing(filter, filter > 0 && filter <= 3 ? &filterConfigs[filter - 1] : nullptr, spectrum, &fftConfig);
}

void MyMainWindow::applyChannelConfig()
{
    clearViews();
    // The wave view always shows. The spectrum view joins only when the run shows spectra, and
    // both views take the wave providers' channel count.
    d->views = { &waveView };
    QVector<DataProviderAbstract *> *shown = run->waveProviders();
    waveView.viewSetProviders(shown);
    const int count = shown->size();
    const bool withSpectrum = run->showsSpectrum();
    setPlotLayout(withSpectrum);
    if (withSpectrum) {
        spectrumView.viewSetProviders(run->spectra());
        d->views.append(&spectrumView);
    }
    for (VirtualView *view : qAsConst(d->views)) {
        view->viewSetChannelCount(count);
        // The page size is one less than the plots per page: 4 plots give 3, in the same way as
        // showReadInWaveView passes channels - 1.
        view->viewSetPageSize(channelsPerPage() - 1);
    }
    clearViews();
}
