// The end of every file road: the reading thread's result is shown in the
// wave view and the two panels of the left panel.
#include "MyMainWindow.h"
#include "ui_ToolbarFilenew.h"

#include <QDialog>

#include "DeviceInfoWidget.h"
#include "EigenValueWidget.h"
#include "MyQwtPlot.h"
#include "OneLineName.h"
#include "PlotMatrix.h"
#include "TimeAxis.h"
#include "ToolbarFilenew.h"
#include "dataSeries.h"
#include "rawProvider.h"

namespace {
// The wave view has eight plots; further channels are read but not plotted.
const int maxShownChannels = 8;
} // namespace

void MyMainWindow::slotsDataProThread(bool correct)
{
    if (correct) {
        loadedFilePath = record.filePath;
        shownPlace = { record.remoteMode == 0, record.folder, record.fileList, record.fileIndex };
        stepAnchorForward.clear();
        stepAnchorBackward.clear();
        showStatusMessage(shortRecordNotice());
        // The record has just taken over the new arrays and freed the old
        // ones: the view must let go of them before anything repaints.
        showReadInWaveView();
        eigenValueWidget->setRecord(&record);
        deviceInfoWidget->setRecord(&record);
    } else {
        reportFailedRead();
    }
    // Both directions stay usable, also past a file that cannot be read.
    toolbarFilenew->ui->BtnUp->setEnabled(true);
    toolbarFilenew->ui->BtnDown->setEnabled(true);
    startPendingRead();
}

// A file cut short (a copy or a download broken off) is shown as far as it
// goes, but its curves end early: the user is told, in the header's count.
StatusMessage MyMainWindow::shortRecordNotice() const
{
    const qint64 announced = record.header.samplesPerChannel();
    const int held = record.samplesPerChannel();
    if (announced <= held)
        return StatusMessage();
    return ownStatusText(QT_TR_NOOP("文件不完整：每通道只有 %1 个采样，少于文件头声明的 %2 个"),
        { QString::number(held), QString::number(announced) });
}

// A road that was used while the read ran gets its turn now.
void MyMainWindow::startPendingRead()
{
    if (!pendingChoice.file.isEmpty()) {
        const FileChooser::Choice choice = pendingChoice;
        pendingChoice = FileChooser::Choice();
        rereadPending = false;
        cloudOpenPending = false;
        openChosenRecording(choice);
    } else if (cloudOpenPending) {
        cloudOpenPending = false;
        rereadPending = false;
        openCloudCurrentFile();
    } else if (rereadPending) {
        rereadPending = false;
        if (hasRecording())
            startRead();
    }
}

// The providers' series only borrow the record's sample and time arrays, so
// deleting them (and their owner dialogs) leaves the record's arrays alone.
void MyMainWindow::deleteWaveProviders()
{
    qDeleteAll(deviceProviders);
    deviceProviders.clear();
}

void MyMainWindow::showReadInWaveView()
{
    waveView.viewClearCurves();
    deleteWaveProviders();
    waveView.viewShowCurves();

    const int channels = qBound(1, int(record.header.channelCount), int(TRecordData::kMaxChannels));
    waveView.viewSetPageSize(channels - 1);
    const int samples = record.samplesPerChannel();
    const int shown = qMin(channels, maxShownChannels);
    const double rate = record.header.sampleRate();
    const double x0 = record.header.preTriggerUs() / 1000.0;
    const double dt = TimeAxis::stepMs(rate);
    const double xEnd = samples * dt;

    for (int i = 0; i < shown; ++i) {
        waveView.viewSetXAxisScale(i, x0, xEnd, 0);
        waveView.viewSetYAxisScale(i, -record.values[i].peak, record.values[i].peak, 0);
    }
    TimeAxis::fill(record.timeAxis, samples, x0, dt);

    const QString velocityUnit = record.loadedVelocityUnitName();
    for (int i = 0; i < shown; ++i) {
        auto *provider = new rawProvider;
        provider->setOwnerDialog(new QDialog);
        auto *series = new dataSeries;
        provider->seriesList()->append(series);
        series->setCount((record.samples[i] && record.timeAxis) ? samples : 0);
        series->borrowYValues(record.samples[i]);
        provider->setXValues(record.timeAxis, 0);
        provider->setXUnit(QStringLiteral("ms"));
        provider->setYUnit(TRecordData::isSoundChannel(i) ? QStringLiteral("Pa") : velocityUnit);
        deviceProviders.append(provider);
    }
    waveView.viewSetProviders(&deviceProviders);
    waveView.viewResetPlotState();
    for (int i = 0; i < shown; ++i) {
        if (MyQwtPlot *plot = waveView.plotMatrix()->plot(i, 0))
            plot->setTitleText(oneLineName(record.header.channelName(i))); // the readout's line
    }
    waveView.viewUpdateCurves();
}
