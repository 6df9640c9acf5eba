/*
 * Drives VastrelWorkSetWidget on a FakeSource and checks four things. It checks which fields the
 * chosen work mode shows, and that opening the widget shows the stored setting without writing it.
 * It checks that each combo or spin box writes the matching value into the mode's setting. It
 * checks that the sample count only appears, and is only sent, for a source with a counter.
 * Visibility is checked after show(), because isVisible is false for a widget that was never
 * shown.
 */
#include "InstrumentTests.h"

#include "FakeSource.h"
#include "dialogs/VastrelWorkSetWidget.h"
#include "dialogs/gChannelTableView.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QtTest>

namespace {

// Which of sample count, file save, length, neg delay, rate, trigger type and level show.
QVector<bool> shownFields(const VastrelWorkSetWidget &w)
{
    return { w.sampleCountBox()->isVisible(), w.fileSaveBox()->isVisible(), w.lengthBox()->isVisible(),
        w.negDelayBox()->isVisible(), w.rateBox()->isVisible(), w.triggerTypeBox()->isVisible(),
        w.triggerLevelBox()->isVisible() };
}

} // namespace

void TestWorkSet::fieldsFollowWorkMode()
{
    QVector<SensorRecord *> sensors;
    // The second argument gives the source a counter; even so, the sample count shows only in
    // Multiple.
    FakeSource source(&sensors, true);
    source.setCurrentWorkMode(source.mode(TDeviceWorkMode::Continuous));
    VastrelWorkSetWidget dialog(&source, &sensors);
    dialog.show();
    QCOMPARE(dialog.widgetType(), int(TDeviceWorkMode::Continuous));
    QCOMPARE(dialog.workModeBox()->currentText(), QStringLiteral("Continuous"));
    // Continuous shows file save, length and rate.
    QCOMPARE(shownFields(dialog), (QVector<bool> { false, true, true, false, true, false, false }));

    // Choosing a mode in the combo makes it the source's current mode; Zero Cal also drops the
    // rate.
    dialog.workModeBox()->setCurrentText("Zero Cal");
    QCOMPARE(source.currentWorkMode(), source.mode(TDeviceWorkMode::ZeroCal));
    QCOMPARE(dialog.selectedWorkMode(), source.mode(TDeviceWorkMode::ZeroCal));
    QCOMPARE(shownFields(dialog), (QVector<bool> { false, true, true, false, false, false, false }));

    dialog.workModeBox()->setCurrentText("Multiple");
    QCOMPARE(shownFields(dialog), (QVector<bool>(7, true)));
    // The channel table lists five rows.
    QCOMPARE(dialog.channelTable()->model()->rowCount(), 5);
    QVERIFY(dialog.windowTitle().isEmpty());
}

void TestWorkSet::openingChangesNoSetting()
{
    QVector<SensorRecord *> sensors;
    FakeSource source(&sensors);
    TDeviceWorkSetting *setting = source.mode(TDeviceWorkMode::Multiple)->setting;
    // Sets a non-default length, save flag and level, so that any write-back on opening would
    // show.
    setting->length = source.mode(TDeviceWorkMode::Multiple)->lengths.at(1);
    setting->saveFlag = 1;
    setting->trigger->level = 12.5;
    const TDeviceWorkSetting before = *setting;
    const TDeviceTrigger triggerBefore = *setting->trigger;
    VastrelWorkSetWidget dialog(&source, &sensors);
    dialog.fillCombos();
    QCOMPARE(setting->length, before.length);
    QCOMPARE(setting->preTrigger, before.preTrigger);
    QCOMPARE(setting->rate, before.rate);
    QCOMPARE(setting->saveFlag, 1);
    QCOMPARE(setting->trigger->level, triggerBefore.level);
    QCOMPARE(setting->trigger->codes[0], triggerBefore.codes[0]);
    // The combos show the stored values: lengths[1] as "1s", save flag 1 as "Save" and the
    // unchanged trigger as "Inter".
    QCOMPARE(dialog.lengthBox()->currentText(), QStringLiteral("1s"));
    QCOMPARE(dialog.fileSaveBox()->currentText(), QStringLiteral("Save"));
    QCOMPARE(dialog.triggerTypeBox()->currentText(), QStringLiteral("Inter"));
    QCOMPARE(dialog.triggerLevelBox()->value(), 12.5);
}

void TestWorkSet::choicesGoIntoShownMode()
{
    QVector<SensorRecord *> sensors;
    FakeSource source(&sensors);
    VastrelWorkSetWidget dialog(&source, &sensors);
    TDeviceWorkMode *mode = source.mode(TDeviceWorkMode::Multiple);
    TDeviceWorkSetting *setting = mode->setting;

    dialog.fileSaveBox()->setCurrentText("Save");
    QCOMPARE(setting->saveFlag, 1);
    dialog.fileSaveBox()->setCurrentText("Don't save");
    QCOMPARE(setting->saveFlag, 0);
    dialog.lengthBox()->setCurrentText("1s");
    // Each label picks the entry at the same index in the mode's list: "1s", "-1s" and "10k" all
    // select index 1.
    QCOMPARE(setting->length, mode->lengths.at(1));
    dialog.negDelayBox()->setCurrentText("-1s");
    QCOMPARE(setting->preTrigger, mode->preTriggers.at(1));
    dialog.rateBox()->setCurrentText("10k");
    QCOMPARE(setting->rate, mode->rates.at(1));
    dialog.triggerTypeBox()->setCurrentText("Inter & EXT");
    // The trigger type sets both the code and the name, and leaves the rate alone.
    QCOMPARE(setting->trigger->codes[0], 2);
    QCOMPARE(setting->trigger->names[0], QStringLiteral("Inter & EXT"));
    QCOMPARE(setting->rate, mode->rates.at(1));
    dialog.triggerLevelBox()->setValue(37.5);
    QCOMPARE(setting->trigger->level, 37.5);
    dialog.triggerLevelBox()->setValue(120);
    // Values above the range are clamped: 120 becomes 99.5.
    QCOMPARE(setting->trigger->level, 99.5);
    // A label that matches nothing changes nothing.
    dialog.rateChange("2M");
    QCOMPARE(setting->rate, mode->rates.at(1));
    // Only the shown Multiple mode changes, and Continuous keeps rates[0].
    QCOMPARE(
        source.mode(TDeviceWorkMode::Continuous)->setting->rate, source.mode(TDeviceWorkMode::Continuous)->rates.at(0));
}

void TestWorkSet::sampleCountOnlyWithCounter()
{
    QVector<SensorRecord *> sensors;
    FakeSource plain(&sensors);
    VastrelWorkSetWidget plainDialog(&plain, &sensors);
    plainDialog.show();
    QVERIFY(!plainDialog.sampleCountBox()->isVisible()); // not even in work mode 1

    FakeSource counting(&sensors, true);
    // A counter of 25 shows as 10, the top of the box's range.
    counting.counter = 25;
    VastrelWorkSetWidget dialog(&counting, &sensors);
    dialog.show();
    QVERIFY(dialog.sampleCountBox()->isVisible());
    QCOMPARE(dialog.sampleCountBox()->value(), 10); // clamped to 1..10
    // Showing the box sends nothing; only a change to the value sends the count, once.
    QVERIFY(counting.sampleCountsSent.isEmpty());
    dialog.sampleCountBox()->setValue(3);
    QCOMPARE(counting.sampleCountsSent, QVector<int> { 3 });
}
