// The choice menus of the hidden pages. Each builder empties its menu and
// fills it again: the instrument menus from the first selected instrument's
// current work mode, the others with fixed entries. Every entry carries its
// index as object name, which the commands read back.
#include "MyMainWindow.h"

#include <QAction>
#include <QMenu>
#include <QTextEdit>
#include <QToolButton>

#include "AcquisitionRun.h"
#include "DoubleToolButton.h"
#include "MyMenuManage.h"
#include "TDeviceAbstract.h"
#include "ToolBarData.h"
#include "ToolBarDeviceCtrl.h"
#include "ToolBarDeviceTrigger.h"
#include "ToolBarSaveConfig.h"
#include "ToolBarViewPlotCtrl.h"
#include "ToolBarViewPlotRange.h"
#include "ToolBarViewScreenConfig.h"
#include "ToolBarViewUnit.h"
#include "ToolBarWorkConfig.h"
#include "ui_DoubleToolButton.h"
#include "ui_ToolBarData.h"
#include "ui_ToolBarDeviceCtrl.h"
#include "ui_ToolBarDeviceTrigger.h"
#include "ui_ToolBarSaveConfig.h"
#include "ui_ToolBarViewPlotCtrl.h"
#include "ui_ToolBarViewPlotRange.h"
#include "ui_ToolBarViewScreenConfig.h"
#include "ui_ToolBarViewUnit.h"
#include "ui_ToolBarWorkConfig.h"

namespace {

// Two spaces appended to every label a button shows, so that instrument entries end the way the
// fixed entries ("Rate  ", "Save  ") already do.
const QString kGap = QStringLiteral("  ");

// A null instrument gives a null mode, so the builders treat "nothing selected" and "instrument
// without a current mode" alike and show their placeholder text.
TDeviceWorkMode *currentModeOf(TDeviceAbstract *device)
{
    return device ? device->currentWorkMode() : nullptr;
}

// Labels of a mode's rates or lengths, each ticked where it is the chosen one.
template <typename Entry>
void listEntries(const QVector<Entry *> &entries, const Entry *chosen, QStringList &labels, QVector<bool> &ticked)
{
    // Ticks by pointer identity, so an equal-looking entry that is not the chosen object stays
    // unticked, and a null `chosen` ticks none; `labels` and `ticked` grow together, so index i in
    // both refers to entry i.
    for (const Entry *entry : entries) {
        labels.append(entry->label);
        ticked.append(entry == chosen);
    }
}

} // namespace

// Every builder reads `menus.at(position)`, so one manager per position must exist first; they are
// appended in position order, which makes `menus.at(p)` valid for each p below MenuCount.
void MyMainWindow::createMenus()
{
    for (int i = 0; i < MenuCount; ++i)
        menus.append(new MyMenuManage);

    // The view menus after this are built only here, while the instrument menus are rebuilt after
    // each device command.
    rebuildDeviceMenus();
    makeMenuFilter();
    makeMenuFFT();
    makeMenuDataXUnit();
    makeMenuDataYUnit();
    makeMenuChannelCount();
    makeMenuXVisible();
    makeMenuYRangeType();
}

// Rebuilt after every instrument command. The device menu goes first because it prunes the
// selection and may pick a first instrument, and each later builder reads that instrument through
// firstSelectedDevice.
void MyMainWindow::rebuildDeviceMenus()
{
    makeMenuDevice();
    makeMenuWorkMode();
    makeMenuRate();
    makeMenuLength();
    makeMenuNegLength();
    makeMenuTriggerType();
    makeMenuTriggerValue();
    makeMenuSaveFile();
}

// The action is parented to the window. Its object name carries `index` as text, which choiceIndex
// parses back into the position the commands use.
QAction *MyMainWindow::newChoice(const QString &text, int index, bool checked)
{
    auto *action = new QAction(text, this);
    action->setCheckable(true);
    action->setChecked(checked);
    action->setObjectName(QString::number(index));
    return action;
}

void MyMainWindow::showChoices(int position, QToolButton *button)
{
    // The manager turns its action list into its menu; the button is then pointed at the fresh
    // menu.
    menus.at(position)->makeMenu();
    button->setMenu(menus.at(position)->menu());
}

// Rebuilds the choice menu at `position` with fixed entries, ticking entry `checked`.
void MyMainWindow::fillChoiceMenu(int position, const QStringList &texts, int checked)
{
    // Entries are made unticked and one is ticked afterwards through the manager; for example, the
    // channel-count menu passes 2 and ends with "4  " ticked.
    MyMenuManage *manager = menus.at(position);
    manager->clear();
    for (int i = 0; i < texts.size(); ++i)
        manager->actionList().append(newChoice(texts.at(i), i, false));
    manager->makeMenu();
    manager->setCheckedIndex(checked);
}

// Rebuilds the instrument menu at `position` with one entry per label; the
// button shows the ticked entry (the last one, should several be ticked).
void MyMainWindow::showTickedChoices(
    int position, QToolButton *button, const QStringList &labels, const QVector<bool> &ticked)
{
    // The button text changes only where an entry is ticked. With an empty list or nothing ticked
    // it keeps its old text, which is why callers set a placeholder first when there is nothing to
    // list. `ticked` must be at least as long as `labels`.
    MyMenuManage *manager = menus.at(position);
    manager->clear();
    for (int i = 0; i < labels.size(); ++i) {
        QAction *entry = newChoice(labels.at(i) + kGap, i, ticked.at(i));
        manager->actionList().append(entry);
        if (ticked.at(i))
            button->setText(entry->text());
    }
    showChoices(position, button);
}

void MyMainWindow::setChoiceMenuOn(int position, QToolButton *button)
{
    // Attaches the existing menu without rebuilding it; callers use this after fillChoiceMenu has
    // already built it.
    button->setMenu(menus.at(position)->menu());
}

void MyMainWindow::makeMenuDevice()
{
    const DeviceList &found = run->foundDevices();
    DeviceList &selected = run->selectedDevices();
    // Walks backwards so that a removal never shifts an index still to be visited: with selected
    // [A, B, C] and B gone, i=2 keeps C, i=1 removes B, i=0 keeps A.
    for (int i = selected.size() - 1; i >= 0; --i)
        if (!found.contains(selected.at(i)))
            selected.remove(i);
    // Falls back to the first found instrument, so the mode, rate and length menus have something
    // to read whenever any instrument was found.
    if (selected.isEmpty() && !found.isEmpty())
        selected.append(found.first());

    QToolButton *button = toolBarDeviceCtrl->ui->deviceSearch->ui->btnDown;
    if (found.isEmpty())
        button->setText(tr("Search  "));
    QStringList labels;
    QVector<bool> ticked;
    for (TDeviceAbstract *device : found) {
        labels.append(device->deviceName());
        ticked.append(selected.contains(device));
    }
    showTickedChoices(MenuDevice, button, labels, ticked);
}

void MyMainWindow::makeMenuWorkMode()
{
    QToolButton *button = toolBarWorkConfig->ui->workMode;
    TDeviceAbstract *device = firstSelectedDevice();
    QStringList labels;
    QVector<bool> ticked;
    // An instrument without a work-mode list gives an empty menu and the placeholder text.
    if (device == nullptr || device->workModes() == nullptr) {
        button->setText(tr("Work Mode  "));
    } else {
        for (const TDeviceWorkMode *mode : *device->workModes()) {
            labels.append(mode->name);
            ticked.append(mode == device->currentWorkMode());
        }
    }
    showTickedChoices(MenuWorkMode, button, labels, ticked);
}

void MyMainWindow::makeMenuRate()
{
    QToolButton *button = toolBarWorkConfig->ui->rate;
    TDeviceWorkMode *mode = currentModeOf(firstSelectedDevice());
    QStringList labels;
    QVector<bool> ticked;
    // Without a mode the rate menu is empty. With a mode but no setting, nothing is ticked and the
    // button keeps its previous text.
    if (mode == nullptr)
        button->setText(tr("Rate  "));
    else
        listEntries(mode->rates, mode->setting ? mode->setting->rate : nullptr, labels, ticked);
    showTickedChoices(MenuRate, button, labels, ticked);
}

// The custom entries follow the first selected instrument's current mode,
// and exist only where that mode allows custom lengths.
void MyMainWindow::pointCustomLengths()
{
    // Recomputed on every length-menu build, so after a work-mode change the pointers refer to the
    // new mode's custom entries. Both are null where custom lengths are not allowed, and
    // setCustomLength reads that null as "not supported".
    TDeviceWorkMode *mode = currentModeOf(firstSelectedDevice());
    const bool allowed = mode != nullptr && mode->customLengthsAllowed != 0;
    customLength = allowed ? &mode->customLength : nullptr;
    customNegLength = allowed ? &mode->customPreTrigger : nullptr;
}

// A length menu: the mode's lengths (`lengths`, null without a mode), then
// its custom length where the mode allows one.
void MyMainWindow::showLengthChoices(int position, QToolButton *button, const QString &noModeText,
    const QVector<TDeviceLength *> *lengths, const TDeviceLength *chosen, TDeviceLength *custom)
{
    QStringList labels;
    QVector<bool> ticked;
    if (lengths == nullptr) {
        button->setText(noModeText);
    } else {
        // A copy, so appending the custom entry leaves the mode's own list unchanged. The custom
        // entry gets index lengths->size(), e.g. 3 after three fixed lengths, and the select
        // commands map any index at or past that size back to the custom length.
        QVector<TDeviceLength *> entries = *lengths;
        if (custom != nullptr)
            entries.append(custom);
        listEntries(entries, chosen, labels, ticked);
    }
    showTickedChoices(position, button, labels, ticked);
}

void MyMainWindow::makeMenuLength()
{
    // Both length builders repoint the custom lengths themselves, so each one is correct even when
    // called alone.
    pointCustomLengths();
    TDeviceWorkMode *mode = currentModeOf(firstSelectedDevice());
    showLengthChoices(MenuLength, toolBarWorkConfig->ui->length->ui->btnDown, tr("Length  "),
        mode ? &mode->lengths : nullptr, mode && mode->setting ? mode->setting->length : nullptr, customLength);
}

void MyMainWindow::makeMenuNegLength()
{
    pointCustomLengths();
    TDeviceWorkMode *mode = currentModeOf(firstSelectedDevice());
    showLengthChoices(MenuNegLength, toolBarWorkConfig->ui->negLength->ui->btnDown, tr("NegLength  "),
        mode ? &mode->preTriggers : nullptr, mode && mode->setting ? mode->setting->preTrigger : nullptr,
        customNegLength);
}

void MyMainWindow::makeMenuTriggerType()
{
    MyMenuManage *manager = menus.at(MenuTriggerType);
    manager->clear();
    QToolButton *button = toolBarDeviceTrigger->ui->triggerType;
    TDeviceWorkMode *mode = currentModeOf(firstSelectedDevice());
    if (mode == nullptr) {
        button->setText(tr("Type  "));
    } else if (const TDeviceTriggerChoices *choices = mode->triggerChoices) {
        const TDeviceTrigger *trigger = mode->setting ? mode->setting->trigger : nullptr;
        // Only list 0 of codes and names is used. Taking the smaller size keeps a codes list and a
        // names list of different lengths from being read past either end.
        const int count = qMin(choices->codes[0].size(), choices->names[0].size());
        for (int i = 0; i < count; ++i) {
            // Ticked by comparing code values, since the selection command copies a code into the
            // setting's own trigger rather than pointing at a choice.
            const bool ticked = trigger != nullptr && choices->codes[0].at(i) == trigger->codes[0];
            manager->actionList().append(newChoice(choices->names[0].at(i), i, ticked));
            if (ticked)
                button->setText(choices->names[0].at(i) + kGap);
        }
    }
    showChoices(MenuTriggerType, button);
}

void MyMainWindow::makeMenuTriggerValue()
{
    MyMenuManage *manager = menus.at(MenuTriggerValue);
    // The last entry holds the user's own level, formatted with 'g' in a field of at least 2
    // characters padded with spaces.
    const QString custom = tr("%1%").arg(triggerValue, 2, 'g', -1, QLatin1Char(' '));
    // Built only once, with index 3 ("1%") ticked; later rebuilds only relabel the last entry, so
    // the user's tick survives. Entries 0 to 5 line up with kTriggerLevels in the device commands.
    if (manager->actionList().isEmpty()) {
        fillChoiceMenu(
            MenuTriggerValue, { tr("0.1%"), tr("0.2%"), tr("0.5%"), tr("1%"), tr("2%"), tr("5%"), custom }, 3);
    } else {
        manager->actionList().last()->setText(custom);
    }
    QToolButton *button = toolBarDeviceTrigger->ui->triggerValue->ui->btnDown;
    if (const QAction *ticked = manager->checkedAction())
        button->setText(ticked->text() + kGap);
    setChoiceMenuOn(MenuTriggerValue, button);
}

void MyMainWindow::makeMenuSaveFile()
{
    MyMenuManage *manager = menus.at(MenuSaveFile);
    QToolButton *button = toolBarSaveConfig->ui->save->ui->btnDown;
    // Built once with "Save" ticked; afterwards only the button text follows the ticked index.
    // Index 0 means save, which tabDeviceSaveFileSelect turns into saveFlag 1.
    if (manager->actionList().isEmpty())
        fillChoiceMenu(MenuSaveFile, { tr("Save  "), tr("Discard  ") }, 0);
    else
        button->setText(manager->checkedIndex() == 0 ? tr("Save  ") : tr("Discard  "));
    setChoiceMenuOn(MenuSaveFile, button);
    // The path field is refreshed on every rebuild, so a folder chosen in tabDevicePathSet shows
    // at once.
    toolBarSaveConfig->ui->textEdit->setText(run->savePath());
}

void MyMainWindow::makeMenuFilter()
{
    fillChoiceMenu(MenuFilter, { tr("Raw Data  "), tr("Low Pass  "), tr("Band Pass  "), tr("High Pass  ") }, 0);
    setChoiceMenuOn(MenuFilter, toolBarData->ui->filter);
}

void MyMainWindow::makeMenuFFT()
{
    fillChoiceMenu(MenuFFT, { tr("Off  "), tr("Amplitude spectrum  "), tr("Power spectrum  ") }, 0);
    setChoiceMenuOn(MenuFFT, toolBarData->ui->fft);
}

void MyMainWindow::makeMenuDataXUnit()
{
    // Ticks the stored unit index, so the rebuilt menu matches the unit the views use.
    fillChoiceMenu(MenuDataXUnit, { tr("us  "), tr("ms  "), tr("s  ") }, xUnitIndex);
    setChoiceMenuOn(MenuDataXUnit, toolBarViewUnit->ui->xunit);
}

void MyMainWindow::makeMenuDataYUnit()
{
    fillChoiceMenu(MenuDataYUnit, { tr("uV  "), tr("mV  "), tr("V  "), tr("Physical value  ") }, yUnitIndex);
    setChoiceMenuOn(MenuDataYUnit, toolBarViewUnit->ui->yunit);
}

void MyMainWindow::makeMenuChannelCount()
{
    // Built only once, defaulting to index 2 ("4  ").
    if (menus.at(MenuChannelCount)->actionList().isEmpty())
        fillChoiceMenu(MenuChannelCount, { tr("2  "), tr("3  "), tr("4  "), tr("6  ") }, 2);
    setChoiceMenuOn(MenuChannelCount, toolBarViewScreenConfig->ui->chCount);
}

void MyMainWindow::makeMenuXVisible()
{
    // Made once: the X axes stay as the user chose them.
    if (!menus.at(MenuXVisible)->actionList().isEmpty())
        return;
    fillChoiceMenu(MenuXVisible, { tr("Visible  "), tr("Invisible  ") }, 0);
    setChoiceMenuOn(MenuXVisible, toolBarViewPlotCtrl->ui->xvisible);
}

void MyMainWindow::makeMenuYRangeType()
{
    // Rebuilt with index 0 ticked each time it is made.
    fillChoiceMenu(MenuYRangeType, { tr("Max Channel Range  "), tr("Channel Range  "), tr("Fixed Range  ") }, 0);
    setChoiceMenuOn(MenuYRangeType, toolBarViewPlotRange->ui->yRange);
}
