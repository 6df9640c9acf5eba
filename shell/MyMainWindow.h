#pragma once

#include <QByteArray>
#include <QFrame>
#include <QList>
#include <QProcess>
#include <QRect>
#include <QVector>

#include "AcquisitionRun.h"
#include "DataProThread.h"
#include "FftConfig.h"
#include "FilterConfig.h"
#include "LineChartMatrixView.h"
#include "StatusMessage.h"
#include "TRecordData.h"
#include "platform/FileChooser.h"
#include "platform/SoundOutput.h"

class QAction;
class QHBoxLayout;
class QSplitter;
class QTabWidget;
class QToolButton;
class QTranslator;

class DataProviderAbstract;
class DeviceInfoWidget;
class DeviceSensorConfigDialog;
class DirFileListWidget;
class EigenValueWidget;
class FarDirFileWidget;
class FileSaveAsDialog;
class FilterConfigDialog;
class MyMenuManage;
class MyToolBar;
class NcFramelessHelper;
class SampleLengthDialog;
class TDeviceAbstract;
class TriggerValueSetDialog;
class ViewConfig;
class ViewConfigDialog;
class VirtualView;
class gSensorEditWidget;
struct MyMainWindowPrivate;
struct SensorRecord;
struct TDeviceLength;

class ToolBarFileOpera;
class ToolBarFileRepair;
class ToolBarDeviceCtrl;
class ToolBarWorkConfig;
class ToolBarDeviceTrigger;
class ToolBarSaveConfig;
class ToolBarData;
class ToolBarViewUnit;
class ToolBarViewScreenConfig;
class ToolBarViewPlotCtrl;
class ToolBarViewPlotRange;
class ToolbarFilenew;
class ToolbarOnlineNew;
class ToolbarAnalyseNew;
class ToolbarAssessNew;
class ToolbarHelpNew;

namespace Ui {
class MyMainWindow;
}

// The one frameless main window of Brantel and the shell's controller: it
// owns the shared recording record, the reading thread, the views, the left
// panel, the title bar, the tool-bar pages and menus, and every command is one
// of its slots. Each road's work lives in its own source file.
class MyMainWindow : public QFrame
{
    Q_OBJECT

public:
    // Positions of the choice menus in `menus`.
    enum MenuPosition {
        MenuDevice = 0,
        MenuWorkMode,
        MenuRate,
        MenuLength,
        MenuNegLength,
        MenuUnused,
        MenuTriggerType,
        MenuTriggerValue,
        MenuSaveFile,
        MenuFilter,
        MenuFFT,
        MenuDataXUnit,
        MenuDataYUnit,
        MenuChannelCount,
        MenuXVisible,
        MenuYRangeType,
        MenuYUnit,
        MenuCount
    };
    static const int stripCount = 9;
    static const int firstRibbonStrip = 4;

    MyMainWindow(QTranslator *translator, QWidget *parent = nullptr);
    ~MyMainWindow() override;

    // Read access for the tests and the analysis commands.
    TRecordData *recordData() { return &record; }
    Ui::MyMainWindow *form() const { return ui; }
    NcFramelessHelper *frameless() const { return framelessHelper; }
    const QList<MyToolBar *> &strips() const { return toolBarStrips; }
    const QList<MyMenuManage *> &choiceMenus() const { return menus; }
    QTabWidget *leftTabWidget() const { return leftTabs; }
    LineChartMatrixView *wave() { return &waveView; }
    LineChartMatrixView *spectrum() { return &spectrumView; }
    const QVector<ViewConfig *> &waveConfigs() const { return waveViewConfigs; }
    const QVector<ViewConfig *> &spectrumConfigs() const { return spectrumViewConfigs; }
    QVector<SensorRecord *> *sensorTable() const { return sensors; }
    ToolbarFilenew *fileRibbon() const { return toolbarFilenew; }
    ToolbarAnalyseNew *analyseRibbon() const { return toolbarAnalyseNew; }
    ToolbarAssessNew *assessRibbon() const { return toolbarAssessNew; }
    ToolbarHelpNew *helpRibbon() const { return toolbarHelpNew; }
    ToolBarDeviceCtrl *deviceCtrlPage() const { return toolBarDeviceCtrl; }
    ToolBarFileRepair *fileRepairPage() const { return toolBarFileRepair; }

    DirFileListWidget *fileListPanel() const { return dirFileListWidget; }
    EigenValueWidget *eigenValuePanel() const { return eigenValueWidget; }
    DeviceInfoWidget *deviceInfoPanel() const { return deviceInfoWidget; }
    DataProThread *reader() { return &dataProThread; }
    // The older pages' state and dialogs, for the tests.
    MyMainWindowPrivate *privateRecord() const { return d; }
    FileSaveAsDialog *textExportDialog() const { return fileSaveAsDialog; }
    FilterConfigDialog *filterDialog() const { return filterConfigDialog; }
    ViewConfigDialog *channelConfigDialog() const { return viewConfigDialog; }
    // The run object of the instruments and the older file road.
    AcquisitionRun *acquisitionRun() const { return run; }
    const QVector<DataProviderAbstract *> &sourceProviders() const { return *run->sourceProviders(); }
    const QVector<DataProviderAbstract *> &filteredProviders() const { return *run->filteredProviders(); }
    const QVector<DataProviderAbstract *> &spectra() const { return *run->spectra(); }

    // Instrument commands, choice menus and acquisition runs.
    ToolBarWorkConfig *workConfigPage() const { return toolBarWorkConfig; }
    ToolBarDeviceTrigger *deviceTriggerPage() const { return toolBarDeviceTrigger; }
    ToolBarSaveConfig *saveConfigPage() const { return toolBarSaveConfig; }
    TDeviceLength *customLengthEntry() const { return customLength; }
    TDeviceLength *customNegLengthEntry() const { return customNegLength; }
    double customTriggerValue() const { return triggerValue; }
    SampleLengthDialog *lengthDialog() const { return sampleLengthDialog; }
    TriggerValueSetDialog *triggerDialog() const { return triggerValueDialog; }

    void setPlotLayout(bool split);
    void updateDeviceToolBar(int kind, bool enabled);
    // A text from elsewhere (an instrument's report), as it is.
    void showStatus(const QString &text);
    // A text of the window's own (source text of the context MyMainWindow,
    // marked with QT_TR_NOOP), said again in the new language after a switch.
    void showOwnStatus(const char *source, std::vector<StatusMessage> arguments = {});
    void showStatusMessage(const StatusMessage &message);
    static StatusMessage ownStatusText(const char *source, std::vector<StatusMessage> arguments = {});

public slots:
    void showMaximized();
    void showNormal();
    void fileOpen(QString name = QString());

protected slots:
    void rangeSet();
    void rangeSetReplot();
    void acqStatusShow(int status, QString str, int code);
    void dspStatusShow(int sta, QString str, int code);
    void btnMenuClickDeal(QWidget *button, int code);
    void windowMoveDeal(QPoint offset);
    void leftWidgetShowHide();
    void tabFileOpen();
    void tabFileSaveAs();
    void tabFileLast();
    void tabFileNext();
    void tabFilePrint();
    void tabFileDimRepair();
    void tabFileZeroRepair();
    void tabDeviceSearch();
    void tabDeviceSelect(QAction *act);
    void tabDeviceStart();
    void tabDeviceZeroCal();
    void tabDeviceWorkMode(QAction *act);
    void tabDeviceRate(QAction *act);
    void tabDeviceLengthSet();
    void tabDeviceLengthSelect(QAction *act);
    void tabDeviceNegLengthSet();
    void tabDeviceNegLengthSelect(QAction *act);
    void tabDeviceChannelConfig();
    void tabDeviceDim();
    void tabDeviceTriggerTypeSelect(QAction *act);
    void tabDeviceTriggerValueSet();
    void tabDeviceTriggerValueSelect(QAction *act);
    void tabDevicePathSet();
    void tabDeviceSaveFileSelect(QAction *act);
    void tabDataFilterSelect(QAction *act);
    void tabDataFFTSelect();
    void tabDataFilterConfig();
    void tabDataXUnitSelect(QAction *act);
    void tabDataYUnitSelect(QAction *act);
    void tabDataChannelConfig();
    void tabViewLastChannel();
    void tabViewNextChannel();
    void tabViewLastPage();
    void tabViewNextPage();
    void tabViewChannelCount(QAction *act);
    void tabViewRestore();
    void tabViewAlignX();
    void tabViewXVisibleSelect(QAction *act);
    void tabViewDrag();
    void tabViewZoom();
    void tabViewCalipers();
    void tabViewXDrag();
    void tabViewYDrag();
    void tabViewXZoom();
    void tabViewYZoom();
    void tabViewYRangeTypeSelect();
    void tabViewRangeSet();
    void TextSet();
    void makeMenuYUnit();
    void tabYUnitSelect(QAction *act);
    void tabNativeFileOpen();
    void tabFarDownload();
    void slotProcessfinished(int exitCode, QProcess::ExitStatus exitStatus);
    void slotsDataProThread(bool correct);
    void tabFileLastNew();
    void tabFileNextNew();
    void doubleClickTree(QString strFileName);
    void tabExport();
    void tabCH4Voice();
    void tabTimeWeightedSound();
    void tabFspectrum();
    void tabPspectrum();
    void tabIntegral();
    void tabDerivative();
    void tabVector();
    void tabShockForecast();
    void tabShockJudement();
    void tabReport();
    void tabLanguage();

protected:
    void changeEvent(QEvent *event) override;

private:
    // The frame's margin and shadow while the window is not maximised.
    static constexpr int kNormalMargin = 10;

    void createSensorConfig();
    void showStartUpNotice();
    void createLeftPanel();
    void createPrivateRecord();
    void createViewConfigs();
    void releaseOwnedParts();
    void createToolBarPages();
    void createMenus();
    void connectSignals();
    void connectOlderPages();
    void fillChoiceMenu(int position, const QStringList &texts, int checked);
    void setChoiceMenuOn(int position, QToolButton *button);
    // Instrument commands, choice menus and acquisition runs.
    using DeviceList = QVector<TDeviceAbstract *>;
    TDeviceAbstract *firstSelectedDevice() const;
    void pushUnitsToDevices();
    void setCustomLength(bool preTrigger);
    QAction *newChoice(const QString &text, int index, bool checked);
    void showChoices(int position, QToolButton *button);
    void showTickedChoices(int position, QToolButton *button, const QStringList &labels, const QVector<bool> &ticked);
    void rebuildDeviceMenus();
    void makeMenuDevice();
    void makeMenuWorkMode();
    void makeMenuRate();
    void makeMenuLength();
    void makeMenuNegLength();
    void pointCustomLengths();
    void showLengthChoices(int position, QToolButton *button, const QString &noModeText,
        const QVector<TDeviceLength *> *lengths, const TDeviceLength *chosen, TDeviceLength *custom);
    void makeMenuTriggerType();
    void makeMenuTriggerValue();
    void makeMenuSaveFile();
    void makeMenuFilter();
    void makeMenuFFT();
    void makeMenuDataXUnit();
    void makeMenuDataYUnit();
    void makeMenuChannelCount();
    void makeMenuXVisible();
    void makeMenuYRangeType();
    void connectRun();
    void showRunResult(int sequence, const QStringList &paths, AcquisitionRun::Road road);
    void showRunFailure(Acquisition::Status kind, const QString &text, AcquisitionRun::Road road);
    void clearViews();
    void showCurvesAllViews();
    void refreshViews();
    bool hasRecording() const;
    bool readRunning() const { return dataProThread.isBusy(); }
    // A recording is loaded and no read is replacing it; while a read runs
    // the user is told to wait.
    bool recordingReady();
    StatusMessage shortRecordNotice() const;
    // True (after telling the user to wait) while a read runs.
    bool refuseWhileReading();
    void reportFailedRead();
    void rememberStepPosition(const QString &failedName);
    bool listShownRecordingAgain(const QString &failedFolder);
    void markShownFileInList();
    void markShownFileInTree();
    void keepShownVelocityUnit();
    void openCloudCurrentFile();
    void openChosenRecording(const FileChooser::Choice &choice);
    void stepFile(bool forward);
    void startRead();
    void startPendingRead();
    void showReadInWaveView();
    void deleteWaveProviders();
    void fillScreenWithoutWindowManager();
    bool isShownMaximized() const;

    // The older file road, its processing chain and the view commands.
    int choiceOf(int position) const;
    int filterChoice() const;
    int spectrumChoice();
    int xUnitChoice() const;
    int yUnitChoice() const;
    int channelsPerPage() const;
    void openOlderFile();
    void stepOlderFile(bool forward);
    void startReconversion();
    void pushProcessingChoices();
    void takeUnitChoices();
    void applyChannelConfig();
    void applyXAxisVisibility();
    void rangeSetOnView(VirtualView *view);

    TRecordData record;
    DataProThread dataProThread;
    QProcess process;
    Ui::MyMainWindow *ui;
    QTranslator *translator;
    NcFramelessHelper *framelessHelper = nullptr;
    QList<MyToolBar *> toolBarStrips;
    ToolBarFileOpera *toolBarFileOpera = nullptr;
    ToolBarFileRepair *toolBarFileRepair = nullptr;
    ToolBarDeviceCtrl *toolBarDeviceCtrl = nullptr;
    ToolBarWorkConfig *toolBarWorkConfig = nullptr;
    ToolBarDeviceTrigger *toolBarDeviceTrigger = nullptr;
    ToolBarSaveConfig *toolBarSaveConfig = nullptr;
    ToolBarData *toolBarData = nullptr;
    ToolBarViewUnit *toolBarViewUnit = nullptr;
    ToolBarViewScreenConfig *toolBarViewScreenConfig = nullptr;
    ToolBarViewPlotCtrl *toolBarViewPlotCtrl = nullptr;
    ToolBarViewPlotRange *toolBarViewPlotRange = nullptr;
    ToolbarFilenew *toolbarFilenew = nullptr;
    ToolbarOnlineNew *toolbarOnlineNew = nullptr;
    ToolbarAnalyseNew *toolbarAnalyseNew = nullptr;
    ToolbarAssessNew *toolbarAssessNew = nullptr;
    ToolbarHelpNew *toolbarHelpNew = nullptr;
    QList<MyMenuManage *> menus;
    QVector<SensorRecord *> *sensors = nullptr;
    MyMainWindowPrivate *d = nullptr;
    AcquisitionRun *run = nullptr;
    // What the start-up has to tell the user once (the sensor file set aside).
    QString startUpNotice;
    LineChartMatrixView waveView;
    LineChartMatrixView spectrumView;
    DeviceSensorConfigDialog *sensorConfigDialog = nullptr;
    gSensorEditWidget *sensorEditWidget = nullptr;
    QSplitter *splitter = nullptr;
    QHBoxLayout *plotLayout = nullptr;
    bool splitterStateSaved = false;
    QByteArray splitterState;
    QTabWidget *leftTabs = nullptr;
    QHBoxLayout *leftLayout = nullptr;
    DirFileListWidget *dirFileListWidget = nullptr;
    FarDirFileWidget *farDirFileWidget = nullptr;
    EigenValueWidget *eigenValueWidget = nullptr;
    DeviceInfoWidget *deviceInfoWidget = nullptr;
    SampleLengthDialog *sampleLengthDialog = nullptr;
    TDeviceLength *customLength = nullptr;
    TDeviceLength *customNegLength = nullptr;
    TriggerValueSetDialog *triggerValueDialog = nullptr;
    double triggerValue = 1.0;
    FilterConfig filterConfigs[3];
    FftConfig fftConfig;
    FilterConfigDialog *filterConfigDialog = nullptr;
    QVector<ViewConfig *> waveViewConfigs;
    QVector<ViewConfig *> spectrumViewConfigs;
    // The wave providers of the visible road's recording (owned).
    QVector<DataProviderAbstract *> deviceProviders;
    ViewConfigDialog *viewConfigDialog = nullptr;
    qint32 xUnitIndex = 1;
    qint32 yUnitIndex = 2;
    FileSaveAsDialog *fileSaveAsDialog = nullptr;
    // Without a window manager the window fills the screen by itself and
    // keeps its normal geometry here.
    bool maximiseRequested = false;
    QRect geometryBeforeFill;

    // The window's own player of "sound.wav", opened from the platform's
    // sound output with the window.
    std::unique_ptr<SoundPlayer> soundPlayer;
    // The file whose samples the record holds (that of the last successful read).
    QString loadedFilePath;
    // The local road's listing the shown recording was read from (local is
    // false for a recording of the remote tree).
    struct ListedPlace
    {
        bool local = false;
        QDir folder;
        QStringList fileList;
        qint32 fileIndex = 0;
    };
    ListedPlace shownPlace;
    // A recording chosen in the file dialog while a read was running: opened
    // as soon as that read has ended.
    FileChooser::Choice pendingChoice;
    // A unit chosen while a read was running: the file is read again after it.
    bool rereadPending = false;
    // A cloud download returned while a read was running: its current file
    // is opened after that read.
    bool cloudOpenPending = false;
    // A road has chosen a file, so previous and next have a place to start,
    // even when no read has succeeded yet.
    bool fileChosen = false;
    // After a failed read in the file list the highlight goes back to the
    // shown recording; the next step starts from these names instead.
    QString stepAnchorForward;
    QString stepAnchorBackward;
};
