// The instrument commands of the hidden device pages: the device search and
// selection, work mode, rate, record and pre-trigger lengths, trigger type
// and level, and the save folder and save choice. Every setting acts on the
// first selected instrument's current work mode and ends by rebuilding the
// menus, so the pages show the new state.
#include "MyMainWindow.h"

#include <QAction>
#include <QMessageBox>
#include <QToolButton>

#include "AcquisitionRun.h"
#include "DoubleToolButton.h"
#include "MyMenuManage.h"
#include "TDeviceAbstract.h"
#include "ToolBarDeviceCtrl.h"
#include "dialogs/SampleLengthDialog.h"
#include "dialogs/TriggerValueSetDialog.h"
#include "platform/BrantelPlatform.h"
#include "platform/DeviceFinder.h"
#include "ui_DoubleToolButton.h"
#include "ui_ToolBarDeviceCtrl.h"

namespace {

// The levels in percent of the fixed entries of the trigger-value menu.
const double kTriggerLevels[] = { 0.1, 0.2, 0.5, 1.0, 2.0, 5.0 };

// The object name is the index newChoice stored. A null action or a name that is not a number
// gives -1, which every command rejects through its n >= 0 test.
int choiceIndex(const QAction *act)
{
    bool ok = false;
    const int index = act ? act->objectName().toInt(&ok) : -1;
    return ok ? index : -1;
}

// Null when there is no instrument, no current mode, or a mode without a setting; the commands use
// a non-null result as proof that all three exist.
TDeviceWorkSetting *settingOf(TDeviceAbstract *device)
{
    TDeviceWorkMode *mode = device ? device->currentWorkMode() : nullptr;
    return mode ? mode->setting : nullptr;
}

} // namespace

TDeviceAbstract *MyMainWindow::firstSelectedDevice() const
{
    return run->firstSelected();
}

void MyMainWindow::tabDeviceSearch()
{
    // The finder fills the list and the run takes it; the following rebuild prunes the selection
    // against the new list through makeMenuDevice.
    DeviceList found;
    BrantelPlatform::deviceFinder().find(found, sensors);
    run->takeSearchResult(found);
    showStatus(tr("%1 devices find.").arg(run->foundDevices().size()));
    rebuildDeviceMenus();
}

void MyMainWindow::tabDeviceSelect(QAction *act)
{
    // The button is relabelled only when the run accepts the index; the rebuild then ticks the
    // selection.
    if (run->selectFound(choiceIndex(act)))
        toolBarDeviceCtrl->ui->deviceSearch->ui->btnDown->setText(
            run->firstSelected()->deviceName() + QStringLiteral("  "));
    rebuildDeviceMenus();
}

void MyMainWindow::tabDeviceWorkMode(QAction *act)
{
    TDeviceAbstract *device = firstSelectedDevice();
    const int n = choiceIndex(act);
    // The index is bounds-checked against the mode list before the mode is switched.
    if (device && device->workModes() && n >= 0 && n < device->workModes()->size())
        device->setCurrentWorkMode(device->workModes()->at(n));
    rebuildDeviceMenus();
}

void MyMainWindow::tabDeviceRate(QAction *act)
{
    TDeviceAbstract *device = firstSelectedDevice();
    TDeviceWorkSetting *setting = settingOf(device);
    const int n = choiceIndex(act);
    // A non-null setting implies a device with a current mode, so the dereferences here rely on
    // the check.
    if (setting && n >= 0 && n < device->currentWorkMode()->rates.size())
        setting->rate = device->currentWorkMode()->rates.at(n);
    rebuildDeviceMenus();
}

void MyMainWindow::tabDeviceLengthSelect(QAction *act)
{
    TDeviceAbstract *device = firstSelectedDevice();
    TDeviceWorkSetting *setting = settingOf(device);
    const int n = choiceIndex(act);
    if (setting && n >= 0) {
        TDeviceWorkMode *mode = device->currentWorkMode();
        // Any index at or past the fixed lengths selects the custom length, matching
        // showLengthChoices, where the custom entry is appended last.
        setting->length = n < mode->lengths.size() ? mode->lengths.at(n) : &mode->customLength;
        act->setChecked(true);
    }
    rebuildDeviceMenus();
}

void MyMainWindow::tabDeviceNegLengthSelect(QAction *act)
{
    TDeviceAbstract *device = firstSelectedDevice();
    TDeviceWorkSetting *setting = settingOf(device);
    const int n = choiceIndex(act);
    if (setting && n >= 0) {
        TDeviceWorkMode *mode = device->currentWorkMode();
        setting->preTrigger = n < mode->preTriggers.size() ? mode->preTriggers.at(n) : &mode->customPreTrigger;
        act->setChecked(true);
    }
    rebuildDeviceMenus();
}

void MyMainWindow::tabDeviceTriggerTypeSelect(QAction *act)
{
    TDeviceAbstract *device = firstSelectedDevice();
    TDeviceWorkSetting *setting = settingOf(device);
    const int n = choiceIndex(act);
    const TDeviceTriggerChoices *choices = setting ? device->currentWorkMode()->triggerChoices : nullptr;
    // The choice is copied into the setting's existing trigger; `value(n)` tolerates a names list
    // shorter than the codes list.
    if (choices && setting->trigger && n >= 0 && n < choices->codes[0].size()) {
        setting->trigger->codes[0] = choices->codes[0].at(n);
        setting->trigger->names[0] = choices->names[0].value(n);
        act->setChecked(true);
    }
    rebuildDeviceMenus();
}

void MyMainWindow::tabDeviceLengthSet()
{
    setCustomLength(false);
}

void MyMainWindow::tabDeviceNegLengthSet()
{
    setCustomLength(true);
}

// The custom record length, or the custom pre-trigger length, which is kept
// negative and edited as its size.
void MyMainWindow::setCustomLength(bool preTrigger)
{
    TDeviceAbstract *device = firstSelectedDevice();
    if (device == nullptr)
        return;
    // The pre-trigger length is stored negative and edited as its size: -1000 is shown as 1000,
    // and an accepted 2000 is stored as -2000.
    TDeviceLength *custom = preTrigger ? customNegLength : customLength;
    TDeviceWorkSetting *setting = settingOf(device);
    if (custom == nullptr || setting == nullptr) {
        QMessageBox::warning(this, tr("Warrning"), tr("The current configuration does not support custom length."),
            QMessageBox::Ok, QMessageBox::NoButton);
        rebuildDeviceMenus();
        return;
    }
    TDeviceLength shown = *custom;
    if (preTrigger)
        shown.value = qAbs(shown.value);
    // With no rate chosen, the dialog is given a rate of 0.
    const double rate = setting->rate ? setting->rate->rate : 0.0;
    sampleLengthDialog->setLength(shown, rate);
    // A pre-trigger is bounded by the instrument's current length, a record length by its maximum
    // length.
    sampleLengthDialog->setMaxLength(preTrigger ? device->currentLength() : device->maxLength());
    sampleLengthDialog->setWindowTitle(preTrigger ? tr("Neg Length Set") : tr("Length Set"));
    // A cancelled dialog returns without a rebuild and leaves the custom length as it was.
    if (sampleLengthDialog->exec() != QDialog::Accepted)
        return;
    *custom = sampleLengthDialog->length();
    if (preTrigger) {
        custom->value = -custom->value;
        setting->preTrigger = custom;
    } else {
        setting->length = custom;
    }
    rebuildDeviceMenus();
}

void MyMainWindow::tabDeviceTriggerValueSelect(QAction *act)
{
    TDeviceWorkSetting *setting = settingOf(firstSelectedDevice());
    QList<QAction *> &entries = menus.at(MenuTriggerValue)->actionList();
    const int n = choiceIndex(act);
    if (setting && setting->trigger && n >= 0) {
        // The last entry is the custom one and takes triggerValue; any other index reads
        // kTriggerLevels, so n=2 sets 0.5. An index past the table changes no level but still
        // ticks the entry.
        if (!entries.isEmpty() && act == entries.last())
            setting->trigger->level = triggerValue;
        else if (n < int(sizeof kTriggerLevels / sizeof kTriggerLevels[0]))
            setting->trigger->level = kTriggerLevels[n];
        act->setChecked(true);
    }
    rebuildDeviceMenus();
}

void MyMainWindow::tabDeviceTriggerValueSet()
{
    TDeviceWorkSetting *setting = settingOf(firstSelectedDevice());
    if (setting == nullptr)
        return;
    // The dialog opens on the current trigger level, or on the last custom value when the setting
    // has no trigger.
    triggerValueDialog->setValue(setting->trigger ? setting->trigger->level : triggerValue);
    if (triggerValueDialog->exec() == QDialog::Accepted) {
        triggerValue = triggerValueDialog->value();
        // Unlike the other settings, the new level goes to every selected instrument, not just the
        // first.
        for (TDeviceAbstract *device : qAsConst(run->selectedDevices())) {
            TDeviceWorkSetting *each = settingOf(device);
            if (each && each->trigger)
                each->trigger->level = triggerValue;
        }
        // Ticks the last (custom) entry; the rebuild then relabels it with the new value.
        menus.at(MenuTriggerValue)->setCheckedIndex(menus.at(MenuTriggerValue)->actionList().size() - 1);
    }
    rebuildDeviceMenus();
}

void MyMainWindow::tabDevicePathSet()
{
    const QString folder = BrantelPlatform::fileChooser().chooseFolder(this, tr("Data Save Path Set"), run->savePath());
    // An empty result, as from a cancelled chooser, leaves the save path unchanged.
    if (!folder.isEmpty())
        run->setSavePath(folder);
    rebuildDeviceMenus();
}

void MyMainWindow::tabDeviceSaveFileSelect(QAction *act)
{
    // Index 0 ("Save") gives flag 1; any other index, including -1 for an unparsable entry, gives
    // 0. It is applied to all selected instruments.
    const int saveFlag = choiceIndex(act) == 0 ? 1 : 0;
    for (TDeviceAbstract *device : qAsConst(run->selectedDevices())) {
        if (TDeviceWorkSetting *setting = settingOf(device))
            setting->saveFlag = saveFlag;
    }
    rebuildDeviceMenus();
}

void MyMainWindow::pushUnitsToDevices()
{
    // Hands the window's current unit indices to the run.
    run->setUnits(xUnitIndex, yUnitIndex);
}
