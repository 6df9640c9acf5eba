#include "MyMainWindow.h"
#include "ui_MyMainWindow.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>

#include "ChannelFitMode.h"
#include "DeviceInfoWidget.h"
#include "DirFileListWidget.h"
#include "EigenValueWidget.h"
#include "FarDirFileWidget.h"
#include "FileSaveAsDialog.h"
#include "FilterConfigDialog.h"
#include "MyMainWindowPrivate.h"
#include "MyMenuManage.h"
#include "NcFramelessHelper.h"
#include "PlotMatrix.h"
#include "SensorRecord.h"
#include "SensorTableFile.h"
#include "ViewConfig.h"
#include "ViewConfigDialog.h"
#include "dialogs/DeviceSensorConfigDialog.h"
#include "dialogs/SampleLengthDialog.h"
#include "dialogs/TriggerValueSetDialog.h"
#include "dialogs/gSensorEditWidget.h"
#include "platform/BrantelPlatform.h"

namespace {
const int viewConfigCount = 64;
const char sensorFileName[] = "sensor.dim";
} // namespace

MyMainWindow::MyMainWindow(QTranslator *translator, QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::MyMainWindow)
    , translator(translator)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowMaximizeButtonHint);

    // The style sheet finds these widgets by the names given here.
    ui->frame->setObjectName(QStringLiteral("mainwindow"));
    ui->title->setObjectName(QStringLiteral("titlewidget"));
    ui->toolBar->setObjectName(QStringLiteral("mytoolbar"));

    connect(ui->title, &MyTitle::btnMenuClick, this, &MyMainWindow::btnMenuClickDeal);
    connect(ui->title, &MyTitle::titleMoveEvent, this, &MyMainWindow::windowMoveDeal);
    connect(ui->title, &MyTitle::btnClick, ui->toolBar, &MyToolBarStack::setCurrentIndex);

    // The normal state keeps a margin in which the frame paints its shadow.
    ui->verticalLayout->setContentsMargins(kNormalMargin, kNormalMargin, kNormalMargin, kNormalMargin);
    ui->frame->setShadowWidth(kNormalMargin);
    ui->frame->setShadowVisible(true);
    setAttribute(Qt::WA_TranslucentBackground);

    ui->btnLeftHide->setObjectName(QStringLiteral("toolButtonLeftHide"));
    ui->leftWidget->setVisible(true);
    connect(ui->btnLeftHide, &QAbstractButton::clicked, this, &MyMainWindow::leftWidgetShowHide);

    framelessHelper = new NcFramelessHelper(this);
    framelessHelper->attachWidget(this);
    NcFramelessHelper::setEdgeWidth(6);
    framelessHelper->setResizable(true);
    framelessHelper->setMovable(false); // the title bar moves the window
    if (isMaximized())
        framelessHelper->setResizable(false);

    // Only the views' plot grids are ever placed; the view widgets stay hidden.
    waveView.hide();
    waveView.viewSetChannelCount(8);
    spectrumView.hide();

    splitter = new QSplitter;
    splitterStateSaved = false;
    splitter->setStyleSheet(QStringLiteral("QSplitter::handle { background-color: rgb(225, 235, 248); }"));
    plotLayout = new QHBoxLayout;

    createLeftPanel();
    createPrivateRecord();

    sampleLengthDialog = new SampleLengthDialog;
    customLength = nullptr;
    customNegLength = nullptr;
    triggerValueDialog = new TriggerValueSetDialog;
    triggerValue = 1.0;

    ui->leftWidget->setObjectName(QStringLiteral("darkframe"));
    ui->centerWidget->setObjectName(QStringLiteral("darkframe"));
    ui->statusBar->setObjectName(QStringLiteral("darkframe"));

    createToolBarPages();

    leftTabs->addTab(dirFileListWidget, QString::fromUtf8("文件列表"));
    leftTabs->addTab(eigenValueWidget, QString::fromUtf8("特征值"));
    leftTabs->addTab(deviceInfoWidget, QString::fromUtf8("设备信息"));
    leftTabs->setTabPosition(QTabWidget::South);
    xUnitIndex = 1;
    yUnitIndex = 2;

    createMenus();
    connectSignals();
    // A playback that fails after it started is said where the user looks.
    soundPlayer = BrantelPlatform::soundOutput().openPlayer();
    soundPlayer->setErrorHandler(
        [this](const QString &reason) { showOwnStatus(QT_TR_NOOP("无法播放：%1"), { reason }); });

    createSensorConfig();
    run->setSensors(sensors);

    filterConfigDialog = new FilterConfigDialog;
    createViewConfigs();
    viewConfigDialog = new ViewConfigDialog;
    viewConfigDialog->setConfig(&waveViewConfigs, &spectrumViewConfigs);
    fileSaveAsDialog = new FileSaveAsDialog;
    waveView.viewSetConfig(&waveViewConfigs);
    spectrumView.viewSetConfig(&spectrumViewConfigs);

    TextSet();
    showStartUpNotice();
}

// The status bar is the first thing read after start and nothing writes to
// it before the user acts, so the notice stays in view there; a message box
// would stop the start before the window is even shown.
void MyMainWindow::showStartUpNotice()
{
    if (!startUpNotice.isEmpty())
        showStatus(startUpNotice);
    startUpNotice.clear();
}

MyMainWindow::~MyMainWindow()
{
    // A read still running would write the record while it goes away; the
    // views let go of the run's providers before the run goes.
    dataProThread.wait();
    clearViews();
    waveView.viewSetProviders(&deviceProviders);
    spectrumView.viewSetProviders(&deviceProviders);
    delete run;
    waveView.viewClearCurves();
    deleteWaveProviders();
    releaseOwnedParts();
    delete ui;
}

// What the window made for itself and no widget parents: the kept dialogs,
// the sensor editor with the sensor table it edits, the splitter and the
// remote-file tree while no layout or tab holds them, the choice menus, the
// views' channel configurations and the private record. The run that reads
// the sensor table has gone before; the view-configuration dialog goes before
// the configurations it edits, and they go after the curves that draw with them.
void MyMainWindow::releaseOwnedParts()
{
    delete sampleLengthDialog;
    delete triggerValueDialog;
    delete filterConfigDialog;
    delete viewConfigDialog;
    delete fileSaveAsDialog;
    delete sensorEditWidget;
    qDeleteAll(*sensors);
    delete sensors;
    sensors = nullptr;
    if (splitter->parent() == nullptr)
        delete splitter;
    if (farDirFileWidget->parent() == nullptr)
        delete farDirFileWidget;
    qDeleteAll(menus);
    menus.clear();
    qDeleteAll(waveViewConfigs);
    waveViewConfigs.clear();
    qDeleteAll(spectrumViewConfigs);
    spectrumViewConfigs.clear();
    delete d->channelFitMode;
    delete d;
    d = nullptr;
}

void MyMainWindow::createLeftPanel()
{
    dirFileListWidget = new DirFileListWidget;
    farDirFileWidget = new FarDirFileWidget; // enters a tab at the first cloud return
    eigenValueWidget = new EigenValueWidget;
    deviceInfoWidget = new DeviceInfoWidget;
    leftTabs = new QTabWidget;
    // The style sheet sizes this panel's three tabs to their texts, so that
    // they fit its width in either language without scroll arrows.
    leftTabs->tabBar()->setObjectName(QStringLiteral("lefttabbar"));
    leftTabs->tabBar()->setExpanding(true);
    leftTabs->setUsesScrollButtons(false);
    leftLayout = new QHBoxLayout;
    leftLayout->setContentsMargins(0, 0, 0, 0);
    ui->leftWidget->setLayout(leftLayout);
    leftLayout->addWidget(leftTabs);

    plotLayout->setContentsMargins(0, 0, 0, 0);
    setPlotLayout(false);
    ui->centerWidget->setLayout(plotLayout);
}

void MyMainWindow::createPrivateRecord()
{
    d = new MyMainWindowPrivate;
    d->channelFitMode = new ChannelFitMode;
    run = new AcquisitionRun;
    run->setFileSuffix(tr("rvd"));
}

void MyMainWindow::createViewConfigs()
{
    for (int n = 1; n <= viewConfigCount; ++n) {
        const QString name = QStringLiteral("CH%1").arg(n);
        waveViewConfigs.append(new ViewConfig(QColor(Qt::blue), name));
        spectrumViewConfigs.append(new ViewConfig(QColor(Qt::red), name));
    }
}

void MyMainWindow::createSensorConfig()
{
    sensors = new QVector<SensorRecord *>;
    const QString fileName = QString::fromLatin1(sensorFileName);
    // A file of another kind is moved aside and a fresh table written; where
    // it went is said once, when the window is up (see showStartUpNotice).
    startUpNotice = SensorTableFile::loadAtStartUp(fileName, sensors);
    sensorConfigDialog = new DeviceSensorConfigDialog(this);
    sensorEditWidget = new gSensorEditWidget(sensors, nullptr);
    sensorConfigDialog->setWindowTitle(tr("Work Config"));
}

void MyMainWindow::setPlotLayout(bool split)
{
    QWidget *waveGrid = waveView.plotMatrix();
    QWidget *spectrumGrid = spectrumView.plotMatrix();
    waveView.hide();
    spectrumView.hide();
    if (split) {
        splitter->addWidget(waveGrid);
        splitter->addWidget(spectrumGrid);
        waveGrid->show();
        spectrumGrid->show();
        plotLayout->addWidget(splitter);
        ui->centerWidget->setLayout(plotLayout);
        splitter->setStretchFactor(0, 0);
        splitter->setStretchFactor(1, 0);
        splitter->show();
        if (!splitterStateSaved) {
            splitterStateSaved = true;
            splitterState = splitter->saveState();
        }
        return;
    }
    splitter->hide();
    plotLayout->addWidget(waveGrid);
    waveGrid->show();
    spectrumGrid->hide();
    ui->centerWidget->setLayout(plotLayout);
}

void MyMainWindow::showStatus(const QString &text)
{
    ui->statusBar->setText(text);
}

void MyMainWindow::showOwnStatus(const char *source, std::vector<StatusMessage> arguments)
{
    showStatusMessage(ownStatusText(source, std::move(arguments)));
}

void MyMainWindow::showStatusMessage(const StatusMessage &message)
{
    ui->statusBar->setMessage(message);
}

StatusMessage MyMainWindow::ownStatusText(const char *source, std::vector<StatusMessage> arguments)
{
    return StatusMessage(staticMetaObject.className(), source, std::move(arguments));
}

bool MyMainWindow::hasRecording() const
{
    return !record.filePath.isEmpty();
}

void MyMainWindow::clearViews()
{
    for (VirtualView *view : qAsConst(d->views))
        view->viewClearCurves();
    spectrumView.viewClearCurves();
}

void MyMainWindow::showCurvesAllViews()
{
    for (VirtualView *view : qAsConst(d->views))
        view->viewShowCurves();
}

void MyMainWindow::refreshViews()
{
    showCurvesAllViews();
    for (VirtualView *view : qAsConst(d->views)) {
        view->viewResetPlotState();
        view->viewUpdateCurves();
    }
}

void MyMainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        TextSet();
        return;
    }
    QFrame::changeEvent(event);
}
