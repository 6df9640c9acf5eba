/*
 * Drives a main window through its own widgets. search sets the simulated bus's attached
 * instruments and clicks the search button, and choose picks a menu entry as a click would. The
 * other methods read back menu texts, the status bar, the acquisition run and its devices, and the
 * recordings saved in the bench's temporary folder.
 */
#include "InstrumentBench.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QToolButton>

#include "AcquisitionRun.h"
#include "DoubleToolButton.h"
#include "MyMainWindow.h"
#include "MyMenuManage.h"
#include "MyStatusBar.h"
#include "SavedRecordFiles.h"
#include "ToolBarDeviceCtrl.h"
#include "ui_DoubleToolButton.h"
#include "ui_MyMainWindow.h"
#include "ui_ToolBarDeviceCtrl.h"

// Members are initialised in declaration order and window is declared last, so folder, translator,
// bus, chooser and sides all exist before the window is built.
InstrumentBench::InstrumentBench()
    : window(new MyMainWindow(&translator))
{
}

InstrumentBench::~InstrumentBench()
{
    // A run still going would write into the folder while it goes away.
    if (window)
        window->acquisitionRun()->stop();
}

void InstrumentBench::search(const QStringList &names)
{
    bus.attached = names;
    window->deviceCtrlPage()->ui->deviceSearch->ui->btnUp->click();
}

void InstrumentBench::choose(int position, int index)
{
    // A pick in a button's pop-up triggers the action and the button's own
    // signal; some commands listen to the one, some to the other.
    QAction *entry = menu(position)->actionList().at(index);
    entry->trigger();
    // Emits to every tool button whose pop-up is this menu's QMenu, whether there are none or
    // several.
    for (QToolButton *button : window->findChildren<QToolButton *>())
        if (button->menu() == menu(position)->menu())
            emit button->triggered(entry);
}

MyMenuManage *InstrumentBench::menu(int position) const
{
    return window->choiceMenus().at(position);
}

QStringList InstrumentBench::entryTexts(int position) const
{
    QStringList texts;
    for (QAction *action : menu(position)->actionList())
        texts << action->text();
    return texts;
}

QString InstrumentBench::checkedText(int position) const
{
    QAction *checked = menu(position)->checkedAction();
    return checked ? checked->text() : QString();
}

QString InstrumentBench::status() const
{
    return window->form()->statusBar->text();
}

AcquisitionRun *InstrumentBench::run() const
{
    return window->acquisitionRun();
}

RunSource *InstrumentBench::selected() const
{
    // Null when nothing is selected; otherwise the first selected device, cast unchecked to
    // RunSource, which requires every selected device to be a RunSource.
    return run()->selectedDevices().isEmpty() ? nullptr : static_cast<RunSource *>(run()->selectedDevices().first());
}

RunSource *InstrumentBench::found(int index) const
{
    // index must be valid for foundDevices; the cast is unchecked, as in selected().
    return static_cast<RunSource *>(run()->foundDevices().at(index));
}

QStringList InstrumentBench::savedFiles() const
{
    return savedRecordFiles(folder.path());
}
