// The processing chain of the older roads: after a source has been read or
// converted, its raw providers get a filter provider each and, when a
// spectrum is chosen, a spectrum provider each; the processing thread
// computes them, and the views are then given what was chosen.
#include "MyMainWindow.h"

#include <QDialog>

#include "DirFileListWidget.h"
#include "FftProvider.h"
#include "FilterProvider.h"
#include "MyMainWindowPrivate.h"
#include "MyMenuManage.h"
#include "TDeviceAbstract.h"
#include "acquisition/acqThread.h"
#include "dataDspThread.h"
#include "dataSeries.h"

namespace {

const int kPlotsPerPage[] = { 2, 3, 4, 6 };
const int kDefaultPlotsPerPage = 4;
const int kReadStoredMode = 6;
enum AcqStatus { AcqFailed = 6, AcqAllFailed = 7, AcqDone = 8, AcqStopped = 9 };
enum DspStatus { DspDone = 1, DspAborted = 2 };

} // namespace

int MyMainWindow::choiceOf(int position) const
{
    return qMax(0, menus.at(position)->checkedIndex());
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

int MyMainWindow::channelsPerPage() const
{
    const int ticked = menus.at(MenuChannelCount)->checkedIndex();
    return ticked >= 0 && ticked < 4 ? kPlotsPerPage[ticked] : kDefaultPlotsPerPage;
}

void MyMainWindow::setupFilterProviders()
{
    const int filter = filterChoice();
    clearViews();
    deviceProviders.clear();
    for (TDeviceAbstract *device : qAsConst(*d->currentDevices)) {
        const int channels = device->channelSettings() ? device->channelSettings()->size() : 0;
        const QVector<DataProviderAbstract *> *own = device->providers();
        for (int i = 0; own && i < channels && i < own->size(); ++i)
            deviceProviders.append(own->at(i));
    }
    applyTimeAxisToProviders();

    qDeleteAll(filterProviders);
    filterProviders.clear();
    for (DataProviderAbstract *raw : qAsConst(deviceProviders)) {
        auto *filtered = new FilterProvider;
        filtered->setSource(raw);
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
    for (TDeviceAbstract *device : qAsConst(*d->currentDevices)) {
        const QVector<TDeviceAxis *> axes = device->axes();
        if (axes.isEmpty() || axes.first() == nullptr || device->providers() == nullptr)
            continue;
        for (DataProviderAbstract *provider : qAsConst(*device->providers())) {
            provider->setXValues(axes.first()->values, 0);
            provider->setXUnit(axes.first()->unit);
        }
    }
}

void MyMainWindow::setupFftProviders()
{
    if (spectrumChoice() == 0)
        return;
    qDeleteAll(spectrumProviders);
    spectrumProviders.clear();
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
    if (d->currentDevices == nullptr || d->currentDevices->isEmpty())
        return;
    const QVector<TDeviceAxis *> axes = d->currentDevices->first()->axes();
    if (axes.size() < 2 || axes.at(1) == nullptr)
        return;
    for (DataProviderAbstract *spectrum : qAsConst(spectrumProviders)) {
        spectrum->setXValues(axes.at(1)->values, 0);
        spectrum->setXUnit(tr("Hz"));
    }
}

void MyMainWindow::applyChannelConfig()
{
    clearViews();
    d->views.clear();
    d->views.append(&waveView);
    QVector<DataProviderAbstract *> *shown = filterChoice() == 0 ? &deviceProviders : &filterProviders;
    waveView.viewSetProviders(shown);
    const int channels = shown->size();
    const bool withSpectrum = spectrumChoice() != 0;
    setPlotLayout(withSpectrum);
    if (withSpectrum) {
        setupFftView();
        spectrumView.viewSetProviders(&spectrumProviders);
        d->views.append(&spectrumView);
    }
    for (VirtualView *view : qAsConst(d->views)) {
        view->viewSetChannelCount(channels);
        view->viewSetPageSize(channelsPerPage() - 1);
    }
    clearViews();
}

void MyMainWindow::startProcessing()
{
    setupFilterProviders();
    setupFftProviders();
    d->dspWorker->setProviders(&d->providers);
    d->dspWorker->start();
}

// A read (6) or a conversion (7) of the older roads has ended: processing
// follows, or the controls come back after a failure.
void MyMainWindow::continueFileRoadAfterAcquisition(int status, const QString &str)
{
    QString text = str;
    if (status == AcqDone) {
        startProcessing();
        text = tr("Done");
    } else if (d->acqMode == kReadStoredMode && (status == AcqFailed || status == AcqAllFailed)) {
        updateDeviceToolBar(0, true);
        d->running = false;
        d->acqMode = 0;
    } else if (status == AcqStopped) {
        d->running = false;
        updateDeviceToolBar(0, true);
    }
    showStatus(text);
}

void MyMainWindow::continueFileRoadAfterProcessing(int sta, const QString &str)
{
    if (sta == DspDone) {
        applyChannelConfig();
        rangeSet();
        refreshViews();
        updateDeviceToolBar(0, true);
        d->running = false;
        dirFileListWidget->setControlsEnabled(true);
    } else if (sta == DspAborted) {
        d->running = false;
        d->dspWorker->stop();
        updateDeviceToolBar(1, true);
    }
    showStatus(str);
}
