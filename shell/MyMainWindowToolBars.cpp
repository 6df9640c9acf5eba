// Tool-bar strips and pages, choice menus, the velocity-unit menu, the
// re-translation of the window's texts and the enabling of the older pages.
#include "MyMainWindow.h"
#include "ui_MyMainWindow.h"
#include "ui_MyTitle.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTextEdit>

#include "DirFileListWidget.h"
#include "DoubleToolButton.h"
#include "DownloadListReader.h"
#include "MyMainWindowPrivate.h"
#include "MyMenuManage.h"
#include "MyToolBar.h"
#include "ToolBarData.h"
#include "ToolBarDeviceCtrl.h"
#include "ToolBarDeviceTrigger.h"
#include "ToolBarFileOpera.h"
#include "ToolBarFileRepair.h"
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
#include "ToolbarOnlineNew.h"
#include "platform/BrantelPlatform.h"
#include "platform/DocumentsFolder.h"
#include "ui_DoubleToolButton.h"
#include "ui_ToolBarData.h"
#include "ui_ToolBarDeviceCtrl.h"
#include "ui_ToolBarDeviceTrigger.h"
#include "ui_ToolBarFileOpera.h"
#include "ui_ToolBarFileRepair.h"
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
#include "ui_ToolbarOnlineNew.h"

// Builds the tool-bar stack. Each strip holds one or more pages, and strips are added to
// ui->toolBar in list order, so a strip's list index is also its stack index. MyTitle relies on
// this, sending firstTabPage + tab for pages 4 to 8.
void MyMainWindow::createToolBarPages()
{
    // Strips 0 to 8 are indexed below, so stripCount must be at least 9.
    for (int i = 0; i < stripCount; ++i)
        toolBarStrips.append(new MyToolBar);

    toolBarFileOpera = new ToolBarFileOpera;
    toolBarFileRepair = new ToolBarFileRepair;
    // The repair page shares strip 0 with the file page but starts hidden.
    toolBarFileRepair->hide();
    toolBarDeviceCtrl = new ToolBarDeviceCtrl;
    toolBarWorkConfig = new ToolBarWorkConfig;
    toolBarDeviceTrigger = new ToolBarDeviceTrigger;
    toolBarSaveConfig = new ToolBarSaveConfig;
    toolBarData = new ToolBarData;
    toolBarViewUnit = new ToolBarViewUnit;
    toolBarViewScreenConfig = new ToolBarViewScreenConfig;
    toolBarViewPlotCtrl = new ToolBarViewPlotCtrl;
    toolBarViewPlotRange = new ToolBarViewPlotRange;
    toolbarFilenew = new ToolbarFilenew;
    toolbarOnlineNew = new ToolbarOnlineNew;
    toolbarAnalyseNew = new ToolbarAnalyseNew;
    toolbarAssessNew = new ToolbarAssessNew;
    toolbarHelpNew = new ToolbarHelpNew;

    // Strips 0 to 3 carry the older pages, which no title-bar tab selects.
    toolBarStrips[0]->addWidget(toolBarFileOpera);
    toolBarStrips[0]->addWidget(toolBarFileRepair);
    toolBarStrips[1]->addWidget(toolBarDeviceCtrl);
    toolBarStrips[1]->addWidget(toolBarWorkConfig);
    toolBarStrips[1]->addWidget(toolBarDeviceTrigger);
    toolBarStrips[1]->addWidget(toolBarSaveConfig);
    toolBarStrips[2]->addWidget(toolBarData);
    toolBarStrips[2]->addWidget(toolBarViewUnit);
    toolBarStrips[3]->addWidget(toolBarViewScreenConfig);
    toolBarStrips[3]->addWidget(toolBarViewPlotCtrl);
    toolBarStrips[3]->addWidget(toolBarViewPlotRange);
    toolBarStrips[4]->addWidget(toolbarFilenew);
    toolBarStrips[5]->addWidget(toolbarOnlineNew);
    toolBarStrips[6]->addWidget(toolbarAnalyseNew);
    toolBarStrips[7]->addWidget(toolbarAssessNew);
    toolBarStrips[8]->addWidget(toolbarHelpNew);

    for (MyToolBar *strip : qAsConst(toolBarStrips))
        ui->toolBar->addWidget(strip);
    // Starts on firstRibbonStrip rather than on strip 0, which holds the older pages.
    ui->toolBar->setCurrentIndex(firstRibbonStrip);
}

void MyMainWindow::makeMenuYUnit()
{
    // Rebuilds the velocity-unit menu from scratch. It runs again on every language switch, so the
    // labels come out in the current language.
    MyMenuManage *manager = menus.at(MenuYUnit);
    // clear deletes the previous entries later, so an entry that is still being triggered survives
    // the rebuild.
    manager->clear();
    const QStringList units = { tr("cm/s  "), tr("mm/s  "), tr("inch/s  ") };
    for (int i = 0; i < units.size(); ++i) {
        // Each entry is the main window's child. Its object name is its index as text, which is
        // how a handler can map a picked entry back to a unit.
        auto *action = new QAction(units.at(i), this);
        action->setCheckable(true);
        action->setChecked(false);
        action->setObjectName(QString::number(i));
        manager->actionList().append(action);
    }
    // A rebuild (every language switch) ticks the unit in force: the next read
    // and the labels of what is shown use it, so the tick must say the same.
    const int inForce = qBound(0, int(record.velocityUnit), int(units.size()) - 1);
    record.velocityUnit = inForce;
    manager->actionList().at(inForce)->setChecked(true);
    // makeMenu puts the entries into one exclusive group, so checking another unit unticks this
    // one.
    manager->makeMenu();
    toolbarAnalyseNew->ui->BtnYUnit->setMenu(manager->menu());
}

void MyMainWindow::TextSet()
{
    // The first left tab's label depends on which widget currently sits at index 0: the local file
    // list or something else.
    const bool remoteInTab = leftTabs->widget(0) != dirFileListWidget;
    leftTabs->setTabText(0, remoteInTab ? tr("远程文件") : tr("文件列表"));
    leftTabs->setTabText(1, tr("特征值"));
    leftTabs->setTabText(2, tr("设备信息"));

    // Sets every visible text again through tr, so it runs after a language switch as well as at
    // start.
    Ui::MyTitle *title = ui->title->ui;
    title->btnFile->setText(tr("文件"));
    title->btnOnline->setText(tr("联机"));
    title->btnAnalyse->setText(tr("分析"));
    title->btnAssess->setText(tr("评估"));
    title->btnHelp->setText(tr("帮助"));
    title->btnLanguage->setText(tr("语言选择"));

    Ui::ToolbarFilenew *file = toolbarFilenew->ui;
    file->BtnNative->setText(tr("本地文件"));
    file->BtnFar->setText(tr("云文件"));
    file->BtnUp->setText(tr("上一个"));
    file->BtnDown->setText(tr("下一个"));
    file->BtnExport->setText(tr("导出"));
    file->BtnVoice->setText(tr("播放"));

    Ui::ToolbarOnlineNew *online = toolbarOnlineNew->ui;
    online->BtnSync->setText(tr("同步"));
    online->BtnStart->setText(tr("开始"));
    online->BtnConfig->setText(tr("配置"));

    Ui::ToolbarAnalyseNew *analyse = toolbarAnalyseNew->ui;
    analyse->BtnSound->setText(tr("声级"));
    analyse->BtnFSpectrum->setText(tr("频率普"));
    analyse->BtnPSpectrum->setText(tr("功率普"));
    analyse->BtnIntegral->setText(tr("一阶积分"));
    analyse->BtnDifferential->setText(tr("一阶微分"));
    analyse->BtnVector->setText(tr("矢量合成"));
    analyse->BtnYUnit->setText(tr("单位"));

    toolbarAssessNew->ui->BtnFSardoff->setText(tr("萨道夫公式回归"));
    toolbarAssessNew->ui->BtnReport->setText(tr("报告"));

    Ui::ToolbarHelpNew *help = toolbarHelpNew->ui;
    help->BtnHelp->setText(tr("使用帮助"));
    help->BtnAbout->setText(tr("关于"));
    help->BtnLanguage->setText(tr("语言选择"));

    // Called last because the unit menu's entries carry their own translated labels.
    makeMenuYUnit();

    // The cloud client's hand-off file is stale after a restart or a language switch.
    QFile::remove(DownloadListReader::sharedFilePath(BrantelPlatform::documentsFolder().path()));
}

// Enables or disables the older pages' device and file controls for a kind from 0 to 2; any other
// kind changes nothing.
void MyMainWindow::updateDeviceToolBar(int kind, bool enabled)
{
    if (kind < 0 || kind > 2)
        return;
    Ui::ToolBarFileOpera *file = toolBarFileOpera->ui;
    // These controls follow enabled for every kind.
    for (QWidget *w : { static_cast<QWidget *>(file->btnOpen), static_cast<QWidget *>(file->btnLastFile),
             static_cast<QWidget *>(file->btnNextFile), static_cast<QWidget *>(file->btnPrint),
             static_cast<QWidget *>(file->btnSaveAs), static_cast<QWidget *>(toolBarFileRepair->ui->btnDimRepair),
             static_cast<QWidget *>(toolBarFileRepair->ui->btnZeroRepair),
             static_cast<QWidget *>(toolBarDeviceCtrl->ui->deviceSearch) })
        w->setEnabled(enabled);

    QToolButton *startStop = toolBarDeviceCtrl->ui->btnStartStop;
    QToolButton *zeroCal = toolBarDeviceCtrl->ui->btnZeroCal;
    // Kind 0 enables or disables both buttons together.
    if (kind == 0) {
        startStop->setEnabled(enabled);
        zeroCal->setEnabled(enabled);
    } else if (kind == 1) {
        zeroCal->setEnabled(enabled);
        if (enabled) {
            startStop->setText(tr("Start"));
            startStop->setIcon(QIcon(QStringLiteral(":images/start.png")));
            showStatus(tr("Stopped."));
        } else {
            startStop->setText(tr("Stop"));
            startStop->setIcon(QIcon(QStringLiteral(":images/stop.png")));
        }
    } else {
        startStop->setEnabled(enabled);
        if (enabled) {
            zeroCal->setText(tr("Zero Cal"));
            zeroCal->setIcon(QIcon(QStringLiteral(":images/zerocal.png")));
            showStatus(tr("Stopped."));
        } else {
            zeroCal->setText(tr("Stop"));
            zeroCal->setIcon(QIcon(QStringLiteral(":images/stop.png")));
        }
    }

    // The work, trigger and save settings follow enabled for every kind.
    Ui::ToolBarWorkConfig *work = toolBarWorkConfig->ui;
    for (QWidget *w : { static_cast<QWidget *>(work->channelSet), static_cast<QWidget *>(work->dim),
             static_cast<QWidget *>(work->length), static_cast<QWidget *>(work->negLength),
             static_cast<QWidget *>(work->rate), static_cast<QWidget *>(work->workMode),
             static_cast<QWidget *>(toolBarDeviceTrigger->ui->triggerType),
             static_cast<QWidget *>(toolBarDeviceTrigger->ui->triggerValue),
             static_cast<QWidget *>(toolBarSaveConfig->ui->save),
             static_cast<QWidget *>(toolBarSaveConfig->ui->textEdit) })
        w->setEnabled(enabled);
}
