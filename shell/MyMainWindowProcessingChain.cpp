// The processing chain of the older pages: the filter and spectrum providers
// made over the current sources' channels, the processing settings that
// convert the sources again, and the layout of the wave and spectrum grids.
#include "MyMainWindow.h"

#include <QAction>
#include <QDialog>
#include <QSplitter>

#include "FftProvider.h"
#include "FilterConfigDialog.h"
#include "FilterProvider.h"
#include "MyMainWindowPrivate.h"
#include "MyMenuManage.h"
#include "TDeviceAbstract.h"
#include "TDeviceRecords.h"
#include "acquisition/acqThread.h"
#include "dataDspThread.h"

namespace {
// The acquisition thread's mode that converts the sources' samples again.
const int kConvertAgainMode = 7;
// Plots per page of the channel-count menu's entries "2  " to "6  ".
const int kPlotsPerPage[] = { 2, 3, 4, 6 };
const int kDefaultPlotsPerPage = 4;
} // namespace

int MyMainWindow::choiceOf(int position) const
{
    const QAction *ticked = menus.at(position)->checkedAction();
    return ticked ? ticked->objectName().toInt() : 0;
}

int MyMainWindow::filterChoice() const
{
    return choiceOf(MenuFilter);
}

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
    const int entry = ticked->objectName().toInt();
    return entry >= 0 && entry < int(std::size(kPlotsPerPage)) ? kPlotsPerPage[entry] : kDefaultPlotsPerPage;
}

bool MyMainWindow::hasCurrentDevices() const
{
    return d->currentDevices && !d->currentDevices->isEmpty();
}

void MyMainWindow::tabDataFilterSelect(QAction *)
{
    if (hasCurrentDevices())
        startReconversion();
}

void MyMainWindow::tabDataFFTSelect()
{
    if (!hasCurrentDevices())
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
    if (hasCurrentDevices())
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
    if (!hasCurrentDevices())
        return;
    xUnitIndex = xUnitChoice();
    yUnitIndex = yUnitChoice();
    pushUnitsToDevices();
    startReconversion();
}

void MyMainWindow::startReconversion()
{
    // The processing thread reads the providers that the conversion rewrites.
    if (d->dspWorker->isRunning())
        d->dspWorker->stop();
    clearViews();
    pushUnitsToDevices();
    d->acqMode = kConvertAgainMode;
    d->acqState = 0;
    d->acqWorker->setDevices(d->currentDevices);
    d->acqWorker->startWork(kConvertAgainMode);
}

void MyMainWindow::startProcessing()
{
    if (d->dspWorker->isRunning())
        d->dspWorker->stop();
    setupFilterProviders();
    setupFftProviders();
    d->dspWorker->setProviders(&d->providers);
    d->dspWorker->start();
}

// From here on deviceProviders points into the current sources; wave
// providers that the visible road made for itself are released first.
void MyMainWindow::borrowSourceProviders()
{
    if (!deviceProvidersBorrowed) {
        waveView.viewClearCurves();
        releaseWaveProviders();
    }
    deviceProviders.clear();
    deviceProvidersBorrowed = true;
}

void MyMainWindow::setupFilterProviders()
{
    const int filter = filterChoice();
    clearViews();
    borrowSourceProviders();
    for (TDeviceAbstract *source : qAsConst(*d->currentDevices)) {
        if (!source || !source->channelSettings() || !source->providers())
            continue;
        const int channels = qMin(source->channelSettings()->size(), source->providers()->size());
        for (int i = 0; i < channels; ++i)
            deviceProviders.append(source->providers()->at(i));
    }
    applyTimeAxisToProviders();

    qDeleteAll(filterProviders);
    filterProviders.clear();
    for (DataProviderAbstract *provider : qAsConst(deviceProviders)) {
        auto *filtered = new FilterProvider;
        filtered->setSource(provider);
        filterProviders.append(filtered);
    }
    d->providers.clear();
    if (filter == 0)
        return;
    for (int i = 0; i < filterProviders.size(); ++i) {
        auto *filtered = static_cast<FilterProvider *>(filterProviders.at(i));
        filtered->setConfig(&filterConfigs[filter - 1]);
        filtered->setProcessed(false);
        filtered->setSource(deviceProviders.at(i));
        d->providers.append(filtered);
    }
}

void MyMainWindow::applyTimeAxisToProviders()
{
    for (TDeviceAbstract *source : qAsConst(*d->currentDevices)) {
        if (!source || !source->providers() || source->axes().isEmpty() || !source->axes().first())
            continue;
        const TDeviceAxis *time = source->axes().first();
        for (DataProviderAbstract *provider : qAsConst(*source->providers())) {
            if (!provider)
                continue;
            provider->setXValues(time->values, 0);
            provider->setXUnit(time->unit);
        }
    }
}

void MyMainWindow::releaseSpectrumProviders()
{
    spectrumView.viewClearCurves();
    qDeleteAll(spectrumProviders);
    spectrumProviders.clear();
}

void MyMainWindow::setupFftProviders()
{
    // Spectra left from an earlier choice would keep pointing at filter
    // providers that the chain has just replaced, so they go with "Off".
    releaseSpectrumProviders();
    if (spectrumChoice() == 0)
        return;
    const bool filtered = filterChoice() != 0;
    for (int i = 0; i < deviceProviders.size(); ++i) {
        auto *spectrum = new FftProvider;
        spectrum->setOwnerDialog(new QDialog);
        spectrum->setSource(filtered ? filterProviders.at(i) : deviceProviders.at(i));
        spectrum->setConfig(&fftConfig);
        d->providers.append(spectrum);
        spectrumProviders.append(spectrum);
    }
    setupFftView();
}

void MyMainWindow::setupFftView()
{
    spectrumChoice();
    if (!hasCurrentDevices())
        return;
    const TDeviceAbstract *first = d->currentDevices->first();
    if (!first || first->axes().size() < 2 || !first->axes().at(1))
        return;
    double *frequencies = first->axes().at(1)->values;
    for (DataProviderAbstract *spectrum : qAsConst(spectrumProviders)) {
        spectrum->setXValues(frequencies, 0);
        spectrum->setXUnit(tr("Hz"));
    }
}

void MyMainWindow::applyChannelConfig()
{
    clearViews();
    d->views = { &waveView };
    QVector<DataProviderAbstract *> *shown = filterChoice() == 0 ? &deviceProviders : &filterProviders;
    waveView.viewSetProviders(shown);
    const int count = shown->size();
    const bool withSpectrum = spectrumChoice() != 0;
    setPlotLayout(withSpectrum);
    if (withSpectrum) {
        setupFftView();
        spectrumView.viewSetProviders(&spectrumProviders);
        d->views.append(&spectrumView);
    }
    for (VirtualView *view : qAsConst(d->views)) {
        view->viewSetChannelCount(count);
        view->viewSetPageSize(channelsPerPage() - 1);
    }
    clearViews();
}
