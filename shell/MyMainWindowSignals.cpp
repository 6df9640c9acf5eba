// The signal wiring of the main window: pages, menus, panels and threads.
#include "MyMainWindow.h"
#include "ui_MyMainWindow.h"
#include "ui_MyTitle.h"

#include <QActionGroup>
#include <QToolButton>

#include "DirFileListWidget.h"
#include "DoubleToolButton.h"
#include "FarDirFileWidget.h"
#include "MyMainWindowPrivate.h"
#include "MyMenuManage.h"
#include "ToolBarData.h"
#include "ToolBarDeviceCtrl.h"
#include "ToolBarDeviceTrigger.h"
#include "ToolBarFileOpera.h"
#include "ToolBarSaveConfig.h"
#include "ToolBarViewPlotCtrl.h"
#include "ToolBarViewPlotRange.h"
#include "ToolBarViewScreenConfig.h"
#include "ToolBarViewUnit.h"
#include "ToolBarWorkConfig.h"
#include "ToolbarAnalyseNew.h"
#include "ToolbarAssessNew.h"
#include "ToolbarFilenew.h"
#include "ToolbarHelpNew.h"
#include "ui_DoubleToolButton.h"
#include "ui_ToolBarData.h"
#include "ui_ToolBarDeviceCtrl.h"
#include "ui_ToolBarDeviceTrigger.h"
#include "ui_ToolBarFileOpera.h"
#include "ui_ToolBarSaveConfig.h"
#include "ui_ToolBarViewPlotCtrl.h"
#include "ui_ToolBarViewPlotRange.h"
#include "ui_ToolBarViewScreenConfig.h"
#include "ui_ToolBarViewUnit.h"
#include "ui_ToolBarWorkConfig.h"
#include "ui_ToolbarAnalyseNew.h"
#include "ui_ToolbarAssessNew.h"
#include "ui_ToolbarFilenew.h"
#include "ui_ToolbarHelpNew.h"

// Wires the title-bar pages first, then the file list, the remote tree, the reading thread and the
// external process, and the older pages last through connectOlderPages.
void MyMainWindow::connectSignals()
{
    Ui::ToolbarFilenew *file = toolbarFilenew->ui;
    // The local-file button and the file list's double-click both end in startRead, whose result
    // comes back through completeRead.
    connect(file->BtnNative, &QAbstractButton::clicked, this, &MyMainWindow::tabNativeFileOpen);
    connect(file->BtnFar, &QAbstractButton::clicked, this, &MyMainWindow::tabFarDownload);
    // BtnUp steps back and BtnDown steps forward. stepFile turns off the pressed button, and
    // slotsDataProThread turns both on again after the read, whether it succeeded or failed.
    connect(file->BtnUp, &QAbstractButton::clicked, this, &MyMainWindow::tabFileLastNew);
    connect(file->BtnDown, &QAbstractButton::clicked, this, &MyMainWindow::tabFileNextNew);
    // Export and playback first check through recordingReady that a recording is loaded and that
    // no read runs.
    connect(file->BtnExport, &QAbstractButton::clicked, this, &MyMainWindow::tabExport);
    connect(file->BtnVoice, &QAbstractButton::clicked, this, &MyMainWindow::tabCH4Voice);

    Ui::ToolbarAnalyseNew *analyse = toolbarAnalyseNew->ui;
    connect(analyse->BtnSound, &QAbstractButton::clicked, this, &MyMainWindow::tabTimeWeightedSound);
    connect(analyse->BtnFSpectrum, &QAbstractButton::clicked, this, &MyMainWindow::tabFspectrum);
    connect(analyse->BtnPSpectrum, &QAbstractButton::clicked, this, &MyMainWindow::tabPspectrum);
    connect(analyse->BtnIntegral, &QAbstractButton::clicked, this, &MyMainWindow::tabIntegral);
    connect(analyse->BtnDifferential, &QAbstractButton::clicked, this, &MyMainWindow::tabDerivative);
    connect(analyse->BtnVector, &QAbstractButton::clicked, this, &MyMainWindow::tabVector);
    // The unit menu's group reports each pick. tabYUnitSelect takes the first ticked entry and
    // keeps only positions 0 to 2.
    connect(menus.at(MenuYUnit)->actionGroup(), &QActionGroup::triggered, this, &MyMainWindow::tabYUnitSelect);

    Ui::ToolbarAssessNew *assess = toolbarAssessNew->ui;
    connect(assess->BtnFSardoff, &QAbstractButton::clicked, this, &MyMainWindow::tabShockForecast);
    connect(assess->BtnSafeAseess, &QAbstractButton::clicked, this, &MyMainWindow::tabShockJudement);
    // The button is hidden but stays connected, so showing it needs no new wiring.
    assess->BtnSafeAseess->hide(); // the assessment is reached inside the report
    connect(assess->BtnReport, &QAbstractButton::clicked, this, &MyMainWindow::tabReport);

    // The title bar's language button is the one on show. The help page's button is hidden but
    // leads to the same tabLanguage.
    connect(ui->title->ui->btnLanguage, &QAbstractButton::clicked, this, &MyMainWindow::tabLanguage);
    toolbarHelpNew->ui->BtnLanguage->hide();
    connect(toolbarHelpNew->ui->BtnLanguage, &QAbstractButton::clicked, this, &MyMainWindow::tabLanguage);

    // The list passes only a file name. fileOpen joins it to the stored folder paths and refuses
    // while a read runs.
    connect(dirFileListWidget, &DirFileListWidget::fileOpen, this, &MyMainWindow::fileOpen);
    connect(farDirFileWidget, &FarDirFileWidget::farFileOpen, this, &MyMainWindow::doubleClickTree);
    connect(&dataProThread, &DataProThread::completeRead, this, &MyMainWindow::slotsDataProThread);
    // The thread is given the record to fill before any read can start, and slotsDataProThread
    // then takes its result from that same record.
    dataProThread.setData(&record);
    // qOverload picks the finished(int, QProcess::ExitStatus) signal out of QProcess's overloads,
    // so the pointer-to-member connect compiles.
    connect(
        &process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this, &MyMainWindow::slotProcessfinished);

    connectOlderPages();
}

// The older pages are built and wired although no title-bar tab shows them.
void MyMainWindow::connectOlderPages()
{
    // These commands keep their place in d->folder and d->fileNames, apart from the record that
    // the title-bar pages use.
    Ui::ToolBarFileOpera *file = toolBarFileOpera->ui;
    connect(file->btnOpen, &QAbstractButton::clicked, this, &MyMainWindow::tabFileOpen);
    connect(file->btnLastFile, &QAbstractButton::clicked, this, &MyMainWindow::tabFileLast);
    connect(file->btnNextFile, &QAbstractButton::clicked, this, &MyMainWindow::tabFileNext);
    connect(file->btnSaveAs, &QAbstractButton::clicked, this, &MyMainWindow::tabFileSaveAs);

    Ui::ToolBarDeviceCtrl *device = toolBarDeviceCtrl->ui;
    connect(device->deviceSearch->ui->btnUp, &QAbstractButton::clicked, this, &MyMainWindow::tabDeviceSearch);
    connect(menus.at(MenuDevice)->actionGroup(), &QActionGroup::triggered, this, &MyMainWindow::tabDeviceSelect);
    connect(device->btnStartStop, &QAbstractButton::clicked, this, &MyMainWindow::tabDeviceStart);
    connect(device->btnZeroCal, &QAbstractButton::clicked, this, &MyMainWindow::tabDeviceZeroCal);

    Ui::ToolBarWorkConfig *work = toolBarWorkConfig->ui;
    connect(menus.at(MenuWorkMode)->actionGroup(), &QActionGroup::triggered, this, &MyMainWindow::tabDeviceWorkMode);
    connect(menus.at(MenuRate)->actionGroup(), &QActionGroup::triggered, this, &MyMainWindow::tabDeviceRate);
    connect(work->length->ui->btnUp, &QAbstractButton::clicked, this, &MyMainWindow::tabDeviceLengthSet);
    connect(menus.at(MenuLength)->actionGroup(), &QActionGroup::triggered, this, &MyMainWindow::tabDeviceLengthSelect);
    connect(work->negLength->ui->btnUp, &QAbstractButton::clicked, this, &MyMainWindow::tabDeviceNegLengthSet);
    connect(menus.at(MenuNegLength)->actionGroup(), &QActionGroup::triggered, this,
        &MyMainWindow::tabDeviceNegLengthSelect);
    connect(work->channelSet, &QAbstractButton::clicked, this, &MyMainWindow::tabDeviceChannelConfig);
    connect(work->dim, &QAbstractButton::clicked, this, &MyMainWindow::tabDeviceDim);

    Ui::ToolBarDeviceTrigger *trigger = toolBarDeviceTrigger->ui;
    connect(trigger->triggerType, &QToolButton::triggered, this, &MyMainWindow::tabDeviceTriggerTypeSelect);
    // On the double buttons, btnUp is wired through clicked and btnDown through triggered, which
    // carries the action chosen from its menu.
    connect(trigger->triggerValue->ui->btnUp, &QAbstractButton::clicked, this, &MyMainWindow::tabDeviceTriggerValueSet);
    connect(
        trigger->triggerValue->ui->btnDown, &QToolButton::triggered, this, &MyMainWindow::tabDeviceTriggerValueSelect);

    Ui::ToolBarSaveConfig *save = toolBarSaveConfig->ui;
    connect(save->save->ui->btnUp, &QAbstractButton::clicked, this, &MyMainWindow::tabDevicePathSet);
    connect(save->save->ui->btnDown, &QToolButton::triggered, this, &MyMainWindow::tabDeviceSaveFileSelect);

    Ui::ToolBarData *data = toolBarData->ui;
    // Filter and spectrum picks, like the filter settings dialog, run the conversion again only
    // while the run has sources. tabDataFFTSelect takes no action argument and ignores the one
    // triggered sends.
    connect(data->filter, &QToolButton::triggered, this, &MyMainWindow::tabDataFilterSelect);
    connect(data->config, &QAbstractButton::clicked, this, &MyMainWindow::tabDataFilterConfig);
    connect(data->fft, &QToolButton::triggered, this, &MyMainWindow::tabDataFFTSelect);

    Ui::ToolBarViewUnit *unit = toolBarViewUnit->ui;
    // Both unit menus lead to takeUnitChoices, which reads the two menus together.
    connect(unit->xunit, &QToolButton::triggered, this, &MyMainWindow::tabDataXUnitSelect);
    connect(unit->yunit, &QToolButton::triggered, this, &MyMainWindow::tabDataYUnitSelect);

    Ui::ToolBarViewScreenConfig *screen = toolBarViewScreenConfig->ui;
    connect(screen->lastCh, &QAbstractButton::clicked, this, &MyMainWindow::tabViewLastChannel);
    connect(screen->nextCh, &QAbstractButton::clicked, this, &MyMainWindow::tabViewNextChannel);
    connect(screen->lastPage, &QAbstractButton::clicked, this, &MyMainWindow::tabViewLastPage);
    connect(screen->nextPage, &QAbstractButton::clicked, this, &MyMainWindow::tabViewNextPage);
    connect(screen->chCount, &QToolButton::triggered, this, &MyMainWindow::tabViewChannelCount);

    Ui::ToolBarViewPlotCtrl *plot = toolBarViewPlotCtrl->ui;
    connect(plot->restore, &QAbstractButton::clicked, this, &MyMainWindow::tabViewRestore);
    connect(plot->alignx, &QAbstractButton::clicked, this, &MyMainWindow::tabViewAlignX);
    connect(plot->xvisible, &QToolButton::triggered, this, &MyMainWindow::tabViewXVisibleSelect);

    Ui::ToolBarViewPlotRange *range = toolBarViewPlotRange->ui;
    connect(range->rangeSet, &QAbstractButton::clicked, this, &MyMainWindow::tabViewRangeSet);
    connect(range->channelConfig, &QAbstractButton::clicked, this, &MyMainWindow::tabDataChannelConfig);

    // The run object's signals are wired last, after every page.
    connectRun();
}
