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
#include "acquisition/acqThread.h"
#include "dataDspThread.h"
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

void MyMainWindow::connectSignals()
{
    Ui::ToolbarFilenew *file = toolbarFilenew->ui;
    connect(file->BtnNative, SIGNAL(clicked()), this, SLOT(tabNativeFileOpen()));
    connect(file->BtnFar, SIGNAL(clicked()), this, SLOT(tabFarDownload()));
    connect(file->BtnUp, SIGNAL(clicked()), this, SLOT(tabFileLastNew()));
    connect(file->BtnDown, SIGNAL(clicked()), this, SLOT(tabFileNextNew()));
    connect(file->BtnExport, SIGNAL(clicked()), this, SLOT(tabExport()));
    connect(file->BtnVoice, SIGNAL(clicked()), this, SLOT(tabCH4Voice()));

    Ui::ToolbarAnalyseNew *analyse = toolbarAnalyseNew->ui;
    connect(analyse->BtnSound, SIGNAL(clicked()), this, SLOT(tabTimeWeightedSound()));
    connect(analyse->BtnFSpectrum, SIGNAL(clicked()), this, SLOT(tabFspectrum()));
    connect(analyse->BtnPSpectrum, SIGNAL(clicked()), this, SLOT(tabPspectrum()));
    connect(analyse->BtnIntegral, SIGNAL(clicked()), this, SLOT(tabIntegral()));
    connect(analyse->BtnDifferential, SIGNAL(clicked()), this, SLOT(tabDerivative()));
    connect(analyse->BtnVector, SIGNAL(clicked()), this, SLOT(tabVector()));
    connect(menus.at(MenuYUnit)->actionGroup(), SIGNAL(triggered(QAction *)), this,
            SLOT(tabYUnitSelect(QAction *)));

    Ui::ToolbarAssessNew *assess = toolbarAssessNew->ui;
    connect(assess->BtnFSardoff, SIGNAL(clicked()), this, SLOT(tabShockForecast()));
    connect(assess->BtnSafeAseess, SIGNAL(clicked()), this, SLOT(tabShockJudement()));
    assess->BtnSafeAseess->hide(); // the assessment is reached inside the report
    connect(assess->BtnReport, SIGNAL(clicked()), this, SLOT(tabReport()));

    connect(ui->title->ui->btnLanguage, SIGNAL(clicked()), this, SLOT(tabLanguage()));
    toolbarHelpNew->ui->BtnLanguage->hide();
    connect(toolbarHelpNew->ui->BtnLanguage, SIGNAL(clicked()), this, SLOT(tabLanguage()));

    connect(dirFileListWidget, SIGNAL(fileOpen(QString)), this, SLOT(fileOpen(QString)));
    connect(farDirFileWidget, SIGNAL(farFileOpen(QString)), this, SLOT(doubleClickTree(QString)));
    connect(&dataProThread, SIGNAL(completeRead(bool)), this, SLOT(slotsDataProThread(bool)));
    dataProThread.setData(&record);
    connect(&process, SIGNAL(finished(int, QProcess::ExitStatus)), this,
            SLOT(slotProcessfinished(int, QProcess::ExitStatus)));

    connectOlderPages();
}

// The older pages are built and wired although no title-bar tab shows them.
void MyMainWindow::connectOlderPages()
{
    Ui::ToolBarFileOpera *file = toolBarFileOpera->ui;
    connect(file->btnOpen, SIGNAL(clicked()), this, SLOT(tabFileOpen()));
    connect(file->btnLastFile, SIGNAL(clicked()), this, SLOT(tabFileLast()));
    connect(file->btnNextFile, SIGNAL(clicked()), this, SLOT(tabFileNext()));
    connect(file->btnSaveAs, SIGNAL(clicked()), this, SLOT(tabFileSaveAs()));

    Ui::ToolBarDeviceCtrl *device = toolBarDeviceCtrl->ui;
    connect(device->deviceSearch->ui->btnUp, SIGNAL(clicked()), this, SLOT(tabDeviceSearch()));
    connect(menus.at(MenuDevice)->actionGroup(), SIGNAL(triggered(QAction *)), this,
            SLOT(tabDeviceSelect(QAction *)));
    connect(device->btnStartStop, SIGNAL(clicked()), this, SLOT(tabDeviceStart()));
    connect(device->btnZeroCal, SIGNAL(clicked()), this, SLOT(tabDeviceZeroCal()));

    Ui::ToolBarWorkConfig *work = toolBarWorkConfig->ui;
    connect(menus.at(MenuWorkMode)->actionGroup(), SIGNAL(triggered(QAction *)), this,
            SLOT(tabDeviceWorkMode(QAction *)));
    connect(menus.at(MenuRate)->actionGroup(), SIGNAL(triggered(QAction *)), this,
            SLOT(tabDeviceRate(QAction *)));
    connect(work->length->ui->btnUp, SIGNAL(clicked()), this, SLOT(tabDeviceLengthSet()));
    connect(menus.at(MenuLength)->actionGroup(), SIGNAL(triggered(QAction *)), this,
            SLOT(tabDeviceLengthSelect(QAction *)));
    connect(work->negLength->ui->btnUp, SIGNAL(clicked()), this, SLOT(tabDeviceNegLengthSet()));
    connect(menus.at(MenuNegLength)->actionGroup(), SIGNAL(triggered(QAction *)), this,
            SLOT(tabDeviceNegLengthSelect(QAction *)));
    connect(work->channelSet, SIGNAL(clicked()), this, SLOT(tabDeviceChannelConfig()));
    connect(work->dim, SIGNAL(clicked()), this, SLOT(tabDeviceDim()));

    Ui::ToolBarDeviceTrigger *trigger = toolBarDeviceTrigger->ui;
    connect(trigger->triggerType, SIGNAL(triggered(QAction *)), this, SLOT(tabDeviceTriggerTypeSelect(QAction *)));
    connect(trigger->triggerValue->ui->btnUp, SIGNAL(clicked()), this, SLOT(tabDeviceTriggerValueSet()));
    connect(trigger->triggerValue->ui->btnDown, SIGNAL(triggered(QAction *)), this,
            SLOT(tabDeviceTriggerValueSelect(QAction *)));

    Ui::ToolBarSaveConfig *save = toolBarSaveConfig->ui;
    connect(save->save->ui->btnUp, SIGNAL(clicked()), this, SLOT(tabDevicePathSet()));
    connect(save->save->ui->btnDown, SIGNAL(triggered(QAction *)), this, SLOT(tabDeviceSaveFileSelect(QAction *)));

    Ui::ToolBarData *data = toolBarData->ui;
    connect(data->filter, SIGNAL(triggered(QAction *)), this, SLOT(tabDataFilterSelect(QAction *)));
    connect(data->config, SIGNAL(clicked()), this, SLOT(tabDataFilterConfig()));
    connect(data->fft, SIGNAL(triggered(QAction *)), this, SLOT(tabDataFFTSelect()));

    Ui::ToolBarViewUnit *unit = toolBarViewUnit->ui;
    connect(unit->xunit, SIGNAL(triggered(QAction *)), this, SLOT(tabDataXUnitSelect(QAction *)));
    connect(unit->yunit, SIGNAL(triggered(QAction *)), this, SLOT(tabDataYUnitSelect(QAction *)));

    Ui::ToolBarViewScreenConfig *screen = toolBarViewScreenConfig->ui;
    connect(screen->lastCh, SIGNAL(clicked()), this, SLOT(tabViewLastChannel()));
    connect(screen->nextCh, SIGNAL(clicked()), this, SLOT(tabViewNextChannel()));
    connect(screen->lastPage, SIGNAL(clicked()), this, SLOT(tabViewLastPage()));
    connect(screen->nextPage, SIGNAL(clicked()), this, SLOT(tabViewNextPage()));
    connect(screen->chCount, SIGNAL(triggered(QAction *)), this, SLOT(tabViewChannelCount(QAction *)));

    Ui::ToolBarViewPlotCtrl *plot = toolBarViewPlotCtrl->ui;
    connect(plot->restore, SIGNAL(clicked()), this, SLOT(tabViewRestore()));
    connect(plot->alignx, SIGNAL(clicked()), this, SLOT(tabViewAlignX()));
    connect(plot->xvisible, SIGNAL(triggered(QAction *)), this, SLOT(tabViewXVisibleSelect(QAction *)));

    Ui::ToolBarViewPlotRange *range = toolBarViewPlotRange->ui;
    connect(range->rangeSet, SIGNAL(clicked()), this, SLOT(tabViewRangeSet()));
    connect(range->channelConfig, SIGNAL(clicked()), this, SLOT(tabDataChannelConfig()));

    connect(d->acqWorker, SIGNAL(statusChange(int, QString, int)), this, SLOT(acqStatusShow(int, QString, int)));
    connect(d->dspWorker, SIGNAL(statusChange(int, QString, int)), this, SLOT(dspStatusShow(int, QString, int)));
}
