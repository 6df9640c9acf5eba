// The instrument commands of the hidden device pages and the choice menus
// they rebuild, on instruments of a simulated bus: the device search and its
// merge, the selection, every setting menu, the custom length and trigger
// dialogs, the save choice and the save folder.
#include "TestDeviceCommands.h"

#include <QAction>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "AcquisitionRun.h"
#include "DoubleToolButton.h"
#include "InstrumentBench.h"
#include "ModalWatchdog.h"
#include "MyMainWindow.h"
#include "MyMenuManage.h"
#include "ToolBarDeviceCtrl.h"
#include "ToolBarDeviceTrigger.h"
#include "ToolBarSaveConfig.h"
#include "ToolBarWorkConfig.h"
#include "dialogs/SampleLengthDialog.h"
#include "dialogs/TriggerValueSetDialog.h"
#include "ui_DoubleToolButton.h"
#include "ui_SampleLengthDialog.h"
#include "ui_ToolBarDeviceCtrl.h"
#include "ui_ToolBarDeviceTrigger.h"
#include "ui_ToolBarSaveConfig.h"
#include "ui_ToolBarWorkConfig.h"

namespace {

using Menu = MyMainWindow;

// Down half of the device-search DoubleToolButton; the tests read its text, which carries the
// selected instrument's name with two trailing blanks, or "Search  " when nothing is selected.
QToolButton *searchButton(MyMainWindow *w)
{
    return w->deviceCtrlPage()->ui->deviceSearch->ui->btnDown;
}

// Up half of the length control. With a custom length allowed it opens the length dialog titled
// "Length Set"; otherwise it shows a warning box, as customLengthEntryFollowsTheMode checks.
QToolButton *lengthUpper(MyMainWindow *w)
{
    return w->workConfigPage()->ui->length->ui->btnUp;
}

// Up half of the pre-trigger control; it opens the same SampleLengthDialog, here titled "Neg
// Length Set".
QToolButton *negLengthUpper(MyMainWindow *w)
{
    return w->workConfigPage()->ui->negLength->ui->btnUp;
}

// Up half of the trigger-value control: it opens TriggerValueSetDialog when an instrument is
// selected, and no dialog without one.
QToolButton *triggerValueUpper(MyMainWindow *w)
{
    return w->deviceTriggerPage()->ui->triggerValue->ui->btnUp;
}

// Settings reached through the instrument's current work mode; tests write a rate through it to
// change an instrument without going through the window.
TDeviceWorkSetting *settingOf(RunSource *source)
{
    return source->currentWorkMode()->setting;
}

// Every entry's object name is its index in the menu.
bool namedByIndex(MyMenuManage *menu)
{
    // Also demands that each entry be checkable. An empty menu passes, so the tests compare entry
    // texts as well as calling this.
    const QList<QAction *> &entries = menu->actionList();
    for (int i = 0; i < entries.size(); ++i)
        if (entries.at(i)->objectName() != QString::number(i) || !entries.at(i)->isCheckable())
            return false;
    return true;
}

} // namespace

// Before any search the window already holds 17 choice menus; the nine compared here are filled at
// construction.
void TestDeviceCommands::fixedChoiceMenusAtStart()
{
    InstrumentBench bench;
    QCOMPARE(bench.window->choiceMenus().size(), 17);
    // Expected state of one menu: position is its index in choiceMenus, texts its entries in
    // order, ticked the text of the one checked entry.
    struct Fixed
    {
        int position;
        QStringList texts;
        QString ticked;
    };
    // Entry texts are compared character for character, trailing blanks included. Trigger values
    // carry no trailing blanks, and the seventh trigger entry, " 1%", is the custom-value slot
    // that customTriggerValue rewrites to "2.5%" and picks at index 6.
    const QList<Fixed> fixed = {
        { Menu::MenuTriggerValue, { "0.1%", "0.2%", "0.5%", "1%", "2%", "5%", " 1%" }, "1%" },
        { Menu::MenuSaveFile, { "Save  ", "Discard  " }, "Save  " },
        { Menu::MenuFilter, { "Raw Data  ", "Low Pass  ", "Band Pass  ", "High Pass  " }, "Raw Data  " },
        { Menu::MenuFFT, { "Off  ", "Amplitude spectrum  ", "Power spectrum  " }, "Off  " },
        { Menu::MenuDataXUnit, { "us  ", "ms  ", "s  " }, "ms  " },
        { Menu::MenuDataYUnit, { "uV  ", "mV  ", "V  ", "Physical value  " }, "V  " },
        { Menu::MenuChannelCount, { "2  ", "3  ", "4  ", "6  " }, "4  " },
        { Menu::MenuXVisible, { "Visible  ", "Invisible  " }, "Visible  " },
        { Menu::MenuYRangeType, { "Max Channel Range  ", "Channel Range  ", "Fixed Range  " }, "Max Channel Range  " },
    };
    for (const Fixed &menu : fixed) {
        QCOMPARE(bench.entryTexts(menu.position), menu.texts);
        QCOMPARE(bench.checkedText(menu.position), menu.ticked);
        QVERIFY(namedByIndex(bench.menu(menu.position)));
    }
    // MenuUnused counts among the 17 yet has no entries.
    QVERIFY(bench.menu(Menu::MenuUnused)->actionList().isEmpty());
    // The button shows the ticked value with two trailing blanks, although the menu entry has
    // none.
    QCOMPARE(bench.window->deviceTriggerPage()->ui->triggerValue->ui->btnDown->text(), QStringLiteral("1%  "));
}

void TestDeviceCommands::searchWithoutInstruments()
{
    // A search that finds nothing still counts as one bus search and still hands the sensors over;
    // its status text is compared verbatim.
    InstrumentBench bench;
    bench.search({});
    QCOMPARE(bench.bus.searches, 1);
    QVERIFY(bench.bus.sensorsHandedOver);
    QCOMPARE(bench.status(), QStringLiteral("0 devices find."));
    QVERIFY(bench.run()->foundDevices().isEmpty());
    QVERIFY(bench.run()->selectedDevices().isEmpty());
    QVERIFY(bench.menu(Menu::MenuDevice)->actionList().isEmpty());
    // With no selection, every instrument control falls back to its label text.
    QCOMPARE(searchButton(bench.window.get())->text(), QStringLiteral("Search  "));
    Ui::ToolBarWorkConfig *work = bench.window->workConfigPage()->ui;
    QCOMPARE(work->workMode->text(), QStringLiteral("Work Mode  "));
    QCOMPARE(work->rate->text(), QStringLiteral("Rate  "));
    QCOMPARE(work->length->ui->btnDown->text(), QStringLiteral("Length  "));
    QCOMPARE(work->negLength->ui->btnDown->text(), QStringLiteral("NegLength  "));
    QCOMPARE(bench.window->deviceTriggerPage()->ui->triggerType->text(), QStringLiteral("Type  "));
    for (int position :
        { Menu::MenuWorkMode, Menu::MenuRate, Menu::MenuLength, Menu::MenuNegLength, Menu::MenuTriggerType })
        QVERIFY(bench.menu(position)->actionList().isEmpty());
}

void TestDeviceCommands::searchListsInstrumentsAndTheirSettings()
{
    // The first instrument found is selected and ticked, and the instrument menus are built from
    // its current mode.
    InstrumentBench bench;
    bench.search({ "VA-1", "VA-2" });
    QCOMPARE(bench.status(), QStringLiteral("2 devices find."));
    QCOMPARE(bench.entryTexts(Menu::MenuDevice), QStringList({ "VA-1  ", "VA-2  " }));
    QCOMPARE(bench.checkedText(Menu::MenuDevice), QStringLiteral("VA-1  "));
    QCOMPARE(searchButton(bench.window.get())->text(), QStringLiteral("VA-1  "));
    QCOMPARE(bench.selected(), bench.bus.lastFound.at(0));

    // The first selected instrument's current mode and its setting.
    QCOMPARE(
        bench.entryTexts(Menu::MenuWorkMode), QStringList({ "Multiple  ", "Onece  ", "Continuous  ", "Zero Cal  " }));
    QCOMPARE(bench.checkedText(Menu::MenuWorkMode), QStringLiteral("Multiple  "));
    QCOMPARE(bench.entryTexts(Menu::MenuRate), QStringList({ "1k  ", "2k  " }));
    QCOMPARE(bench.checkedText(Menu::MenuRate), QStringLiteral("1k  "));
    // The length menu ends with a "custom length" entry whose object name is lengths.size(), one
    // past the fixed lengths; the pre-trigger menu ends the same way.
    QCOMPARE(bench.entryTexts(Menu::MenuLength), QStringList({ "1024 pt  ", "512 pt  ", "custom length  " }));
    QCOMPARE(bench.checkedText(Menu::MenuLength), QStringLiteral("1024 pt  "));
    QCOMPARE(bench.entryTexts(Menu::MenuNegLength), QStringList({ "0 ms  ", "-200 ms  ", "custom pre-trigger  " }));
    // Trigger type entries carry no trailing blanks, yet the type button adds two.
    QCOMPARE(bench.entryTexts(Menu::MenuTriggerType), QStringList({ "Rise", "Fall", "Both" }));
    QCOMPARE(bench.checkedText(Menu::MenuTriggerType), QStringLiteral("Rise"));
    QCOMPARE(bench.window->deviceTriggerPage()->ui->triggerType->text(), QStringLiteral("Rise  "));
    QCOMPARE(bench.window->workConfigPage()->ui->rate->text(), QStringLiteral("1k  "));
    // Each instrument menu must be named by index; QVERIFY2 reports the position of the menu that
    // fails.
    for (int position : { Menu::MenuDevice, Menu::MenuWorkMode, Menu::MenuRate, Menu::MenuLength, Menu::MenuNegLength,
             Menu::MenuTriggerType })
        QVERIFY2(namedByIndex(bench.menu(position)), qPrintable(QString::number(position)));
}

void TestDeviceCommands::searchAgainKeepsSourcesAndSelection()
{
    // Searching again with the same names keeps the very same device objects, compared as
    // pointers, along with the selection and any setting changed in between.
    InstrumentBench bench;
    bench.search({ "VA-1", "VA-2" });
    const QVector<TDeviceAbstract *> first = bench.run()->foundDevices();
    bench.choose(Menu::MenuDevice, 1);
    // The rate is changed directly on the second instrument, so the rate menu can show "2k"
    // afterwards only if the kept object, not a fresh one, feeds it.
    settingOf(bench.found(1))->rate = bench.found(1)->currentWorkMode()->rates.at(1);

    bench.search({ "VA-1", "VA-2" });
    QCOMPARE(bench.run()->foundDevices(), first);
    QCOMPARE(bench.selected(), static_cast<RunSource *>(first.at(1)));
    QCOMPARE(bench.checkedText(Menu::MenuDevice), QStringLiteral("VA-2  "));
    QCOMPARE(bench.checkedText(Menu::MenuRate), QStringLiteral("2k  "));

    // A new instrument is appended at the end.
    bench.search({ "VA-3", "VA-1", "VA-2" });
    // A new name is appended after the kept ones, even though the bus reports it first.
    QCOMPARE(bench.entryTexts(Menu::MenuDevice), QStringList({ "VA-1  ", "VA-2  ", "VA-3  " }));
    QCOMPARE(bench.run()->foundDevices().mid(0, 2), first);
}

void TestDeviceCommands::vanishedOrSilentInstrumentsLeaveBothLists()
{
    InstrumentBench bench;
    bench.search({ "VA-1", "VA-2", "VA-3" });
    RunSource *kept = bench.found(0);
    // VA-2 is selected so that the next search removes the selected instrument.
    bench.choose(Menu::MenuDevice, 1);

    bench.search({ "VA-1", "VA-3" });
    QCOMPARE(bench.entryTexts(Menu::MenuDevice), QStringList({ "VA-1  ", "VA-3  " }));
    // The selection falls back to the first instrument that remains, VA-1.
    QCOMPARE(bench.selected(), kept);
    QCOMPARE(bench.checkedText(Menu::MenuDevice), QStringLiteral("VA-1  "));

    // An instrument that no longer answers is replaced by the new find.
    kept->linkLost = true;
    // VA-1 is reported again but is marked as lost, so its old object is dropped and the new find
    // is appended after VA-3, which becomes first and selected.
    bench.search({ "VA-1", "VA-3" });
    QCOMPARE(bench.run()->foundDevices().size(), 2);
    QCOMPARE(bench.found(0)->deviceName(), QStringLiteral("VA-3"));
    QCOMPARE(bench.found(1), bench.bus.lastFound.at(0));
    QCOMPARE(bench.selected(), bench.found(0));

    // An empty search clears both the found list and the selected list.
    bench.search({});
    QVERIFY(bench.run()->foundDevices().isEmpty());
    QVERIFY(bench.run()->selectedDevices().isEmpty());
    QCOMPARE(searchButton(bench.window.get())->text(), QStringLiteral("Search  "));
}

void TestDeviceCommands::selectingAnInstrument()
{
    InstrumentBench bench;
    bench.search({ "VA-1", "VA-2" });
    // VA-2's rate is changed before VA-2 is selected, so the rate menu must be rebuilt from VA-2's
    // setting on selection.
    settingOf(bench.found(1))->rate = bench.found(1)->currentWorkMode()->rates.at(1);
    bench.choose(Menu::MenuDevice, 1);
    // Selection is single: picking a device replaces the selection rather than adding to it.
    QCOMPARE(bench.run()->selectedDevices().size(), 1);
    QCOMPARE(bench.selected(), bench.found(1));
    QCOMPARE(searchButton(bench.window.get())->text(), QStringLiteral("VA-2  "));
    QCOMPARE(bench.checkedText(Menu::MenuRate), QStringLiteral("2k  "));
}

void TestDeviceCommands::choicesReachTheInstrument()
{
    InstrumentBench bench;
    bench.search({ "VA-1", "VA-2" });
    RunSource *first = bench.found(0);
    RunSource *other = bench.found(1);

    // Each choice writes into the current mode of the first selected instrument; switching to
    // "Onece" changes which mode the later choices reach.
    bench.choose(Menu::MenuWorkMode, 1);
    QCOMPARE(first->currentWorkMode()->name, QStringLiteral("Onece"));
    QCOMPARE(bench.checkedText(Menu::MenuWorkMode), QStringLiteral("Onece  "));
    QCOMPARE(bench.window->workConfigPage()->ui->workMode->text(), QStringLiteral("Onece  "));

    // Taken after the switch, so the choices that follow are checked against the Onece mode.
    TDeviceWorkMode *mode = first->currentWorkMode();
    bench.choose(Menu::MenuRate, 1);
    QCOMPARE(mode->setting->rate, mode->rates.at(1));
    bench.choose(Menu::MenuLength, 1);
    QCOMPARE(mode->setting->length, mode->lengths.at(1));
    QCOMPARE(bench.window->workConfigPage()->ui->length->ui->btnDown->text(), QStringLiteral("512 pt  "));
    bench.choose(Menu::MenuNegLength, 1);
    QCOMPARE(mode->setting->preTrigger, mode->preTriggers.at(1));
    // Trigger type index 1 becomes code 1 and name "Fall" in the first trigger slot.
    bench.choose(Menu::MenuTriggerType, 1);
    QCOMPARE(mode->setting->trigger->codes[0], 1);
    QCOMPARE(mode->setting->trigger->names[0], QStringLiteral("Fall"));
    QCOMPARE(bench.window->deviceTriggerPage()->ui->triggerType->text(), QStringLiteral("Fall  "));
    // Index 4 is the "2%" entry; its percent number is stored as level 2.0.
    bench.choose(Menu::MenuTriggerValue, 4);
    QCOMPARE(mode->setting->trigger->level, 2.0);
    QCOMPARE(bench.window->deviceTriggerPage()->ui->triggerValue->ui->btnDown->text(), QStringLiteral("2%  "));

    // Only the first selected instrument changes.
    TDeviceWorkMode *untouched = other->currentWorkMode();
    // VA-2 keeps mode "Multiple", rate index 0 and level 1.0 throughout.
    QCOMPARE(untouched->name, QStringLiteral("Multiple"));
    QCOMPARE(untouched->setting->rate, untouched->rates.at(0));
    QCOMPARE(untouched->setting->trigger->level, 1.0);
}

void TestDeviceCommands::customLengthEntryFollowsTheMode()
{
    InstrumentBench bench;
    bench.search({ "VA-1" });
    // The window's custom entries point into the current mode's own customLength and
    // customPreTrigger.
    TDeviceWorkMode *multiple = bench.selected()->currentWorkMode();
    QCOMPARE(bench.window->customLengthEntry(), &multiple->customLength);
    QCOMPARE(bench.window->customNegLengthEntry(), &multiple->customPreTrigger);
    // The custom entry is the last action; triggering it makes the setting point at customLength
    // itself.
    QAction *custom = bench.menu(Menu::MenuLength)->actionList().last();
    QCOMPARE(custom->objectName(), QString::number(multiple->lengths.size()));
    custom->trigger();
    QCOMPARE(multiple->setting->length, &multiple->customLength);
    QCOMPARE(bench.checkedText(Menu::MenuLength), QStringLiteral("custom length  "));

    // "Onece" allows no custom length: no such entry, and the command says so.
    bench.choose(Menu::MenuWorkMode, 1);
    TDeviceWorkMode *once = bench.selected()->currentWorkMode();
    // The Onece length menu holds only its fixed lengths, with no custom entry, and both window
    // entries are null.
    QCOMPARE(bench.menu(Menu::MenuLength)->actionList().size(), once->lengths.size());
    QVERIFY(bench.window->customLengthEntry() == nullptr);
    QVERIFY(bench.window->customNegLengthEntry() == nullptr);
    TDeviceLength *before = once->setting->length;
    // opened() lists the modal windows shown while the watchdog lives, by class and title; the
    // title is compared exactly as the window sets it.
    ModalWatchdog watchdog;
    lengthUpper(bench.window.get())->click();
    negLengthUpper(bench.window.get())->click();
    QCOMPARE(watchdog.opened(), QStringList({ "QMessageBox 'Warrning'", "QMessageBox 'Warrning'" }));
    // Neither warning changes the selected length.
    QCOMPARE(once->setting->length, before);
}

void TestDeviceCommands::customPreTriggerThroughTheDialog()
{
    InstrumentBench bench;
    bench.search({ "VA-1" });
    TDeviceWorkMode *mode = bench.selected()->currentWorkMode();
    // The stored pre-trigger is in negative microseconds: -200000 us appears in the dialog as 200
    // ms.
    QCOMPARE(mode->customPreTrigger.value, -200000.0);
    SampleLengthDialog *dialog = bench.window->lengthDialog();
    double shownMs = -1;
    QString title;
    // Queued before the click because the dialog runs modally inside it. The timer fires in the
    // dialog's loop, reads what the dialog shows, picks time mode, enters 300 and confirms.
    QTimer::singleShot(0, [&] {
        shownMs = dialog->form()->timeCount->value();
        title = dialog->windowTitle();
        dialog->form()->radioTime->setChecked(true);
        dialog->form()->timeCount->setValue(300);
        dialog->form()->btnOK->click();
    });
    ModalWatchdog watchdog;
    negLengthUpper(bench.window.get())->click();
    // Confirming a valid value opens no warning box.
    QVERIFY(watchdog.opened().isEmpty());
    QCOMPARE(shownMs, 200.0);
    QCOMPARE(title, QStringLiteral("Neg Length Set"));
    // The 300 ms entered becomes -300 × 1000 = -300000 us, and the setting switches to the custom
    // entry, whose text shows "300 ms  ".
    QCOMPARE(mode->customPreTrigger.value, -300000.0);
    QCOMPARE(mode->customPreTrigger.kind, int(TDeviceLength::Microseconds));
    QCOMPARE(mode->setting->preTrigger, &mode->customPreTrigger);
    QCOMPARE(bench.checkedText(Menu::MenuNegLength), QStringLiteral("300 ms  "));
}

void TestDeviceCommands::rejectedLengthDialogChangesNothing()
{
    InstrumentBench bench;
    bench.search({ "VA-1" });
    TDeviceWorkMode *mode = bench.selected()->currentWorkMode();
    // The pointer and the custom value are captured so the test can show that a rejected dialog
    // leaves both as they were, even after a value was typed.
    TDeviceLength *before = mode->setting->length;
    const double customBefore = mode->customLength.value;
    SampleLengthDialog *dialog = bench.window->lengthDialog();
    QString title;
    // Runs inside the modal dialog that the click below opens, types 100 and rejects.
    QTimer::singleShot(0, [&] {
        title = dialog->windowTitle();
        dialog->form()->timeCount->setValue(100);
        dialog->reject();
    });
    lengthUpper(bench.window.get())->click();
    QCOMPARE(title, QStringLiteral("Length Set"));
    QCOMPARE(mode->setting->length, before);
    QCOMPARE(mode->customLength.value, customBefore);
}

void TestDeviceCommands::customTriggerValue()
{
    InstrumentBench bench;
    bench.search({ "VA-1" });
    TDeviceWorkMode *mode = bench.selected()->currentWorkMode();
    TriggerValueSetDialog *dialog = bench.window->triggerDialog();
    double offered = -1;
    // Runs inside the modal dialog: it reads the offered value, which is the current level 1.0,
    // then accepts 2.5.
    QTimer::singleShot(0, [&] {
        offered = dialog->value();
        dialog->setValue(2.5);
        dialog->accept();
    });
    triggerValueUpper(bench.window.get())->click();
    QCOMPARE(offered, 1.0);
    QCOMPARE(mode->setting->trigger->level, 2.5);
    QCOMPARE(bench.window->customTriggerValue(), 2.5);
    // The accepted value fills the custom slot, the last trigger entry, without trailing blanks,
    // and ticks it.
    QCOMPARE(bench.entryTexts(Menu::MenuTriggerValue).last(), QStringLiteral("2.5%"));
    QCOMPARE(bench.checkedText(Menu::MenuTriggerValue), QStringLiteral("2.5%"));
    QCOMPARE(bench.window->deviceTriggerPage()->ui->triggerValue->ui->btnDown->text(), QStringLiteral("2.5%  "));

    // Index 0 is "0.1%"; index 6 then goes back to the custom 2.5.
    bench.choose(Menu::MenuTriggerValue, 0);
    QCOMPARE(mode->setting->trigger->level, 0.1);
    bench.choose(Menu::MenuTriggerValue, 6);
    QCOMPARE(mode->setting->trigger->level, 2.5);
}

void TestDeviceCommands::saveChoiceAndFolder()
{
    InstrumentBench bench;
    bench.search({ "VA-1" });
    TDeviceWorkSetting *setting = settingOf(bench.selected());
    QToolButton *save = bench.window->saveConfigPage()->ui->save->ui->btnDown;
    // saveFlag runs opposite to the menu index: "Discard" at index 1 stores 0, and "Save" at index
    // 0 stores 1.
    bench.choose(Menu::MenuSaveFile, 1);
    QCOMPARE(setting->saveFlag, 0);
    QCOMPARE(save->text(), QStringLiteral("Discard  "));
    bench.choose(Menu::MenuSaveFile, 0);
    QCOMPARE(setting->saveFlag, 1);
    QCOMPARE(save->text(), QStringLiteral("Save  "));

    const QString start = bench.run()->savePath();
    // The bench's folder chooser answers with folderAnswer and records the caption and the start
    // folder it was asked with.
    bench.chooser.folderAnswer = bench.folder.path();
    bench.window->saveConfigPage()->ui->save->ui->btnUp->click();
    QCOMPARE(bench.chooser.askedCaption, QStringLiteral("Data Save Path Set"));
    // The chooser starts from the current save path.
    QCOMPARE(bench.chooser.askedStart, start);
    QCOMPARE(bench.run()->savePath(), bench.folder.path());
    QCOMPARE(bench.window->saveConfigPage()->ui->textEdit->toPlainText(), bench.folder.path());

    // An empty answer, as from a cancelled chooser, keeps the folder that was set before.
    bench.chooser.folderAnswer.clear();
    bench.window->saveConfigPage()->ui->save->ui->btnUp->click();
    QCOMPARE(bench.run()->savePath(), bench.folder.path());
}

void TestDeviceCommands::commandsWithoutInstrumentChangeNothing()
{
    // With no search, none of these commands opens a dialog or a warning, and the custom trigger
    // value stays at its starting 1.0.
    InstrumentBench bench;
    ModalWatchdog watchdog;
    lengthUpper(bench.window.get())->click();
    negLengthUpper(bench.window.get())->click();
    triggerValueUpper(bench.window.get())->click();
    bench.choose(Menu::MenuTriggerValue, 0);
    bench.choose(Menu::MenuSaveFile, 1);
    QVERIFY(watchdog.opened().isEmpty());
    QVERIFY(bench.menu(Menu::MenuWorkMode)->actionList().isEmpty());
    QCOMPARE(bench.window->customTriggerValue(), 1.0);
}

void TestDeviceCommands::rebuiltMenusKeepTheWindowsActionCount()
{
    InstrumentBench bench;
    // Counts every QAction under the window. The start count is taken after the first search, so
    // the instrument entries are already included in it.
    auto settledCount = [&bench] {
        // Replaced entries go once the pick that replaced them has been handled.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return bench.window->findChildren<QAction *>().size();
    };
    bench.search({ "VA-1", "VA-2" });
    const int start = settledCount();
    QCOMPARE(bench.entryTexts(MyMainWindow::MenuDevice).size(), 2);
    // A hundred rounds of search and pick; any action that a rebuild leaves behind would show up
    // as a higher count.
    for (int i = 0; i < 100; ++i) {
        bench.search({ "VA-1", "VA-2" });
        // Picking the mode that is already ticked rebuilds every instrument menu too.
        bench.choose(MyMainWindow::MenuWorkMode, 0);
    }
    QCOMPARE(settledCount(), start);
    // The ticked mode survives all the rebuilds.
    QCOMPARE(bench.checkedText(MyMainWindow::MenuWorkMode), QStringLiteral("Multiple  "));
}
