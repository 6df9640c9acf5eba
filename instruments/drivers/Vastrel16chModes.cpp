// The work modes of a multi-unit source and their option tables.

#include "drivers/Vastrel16ch.h"

#include "drivers/VastrelWorkModes.h"

namespace {

using RateRow = VastrelWorkModes::RateRow;
using LengthRow = VastrelWorkModes::LengthRow;

const RateRow kSixteenChTriggeredRates[] = { { "4M", 4000000, 0 }, { "2M", 2000000, 0 }, { "1M", 1000000, 0 },
    { "500k", 500000, 0 }, { "250k", 250000, 0 }, { "125k", 125000, 0 }, { "100k", 100000, 5 }, { "50k", 50000, 5 },
    { "20k", 20000, 25 }, { "10k", 10000, 25 } };
const RateRow kSixteenChContinuousRates[] = { { "1k", 1000, 125 }, { "5k", 5000, 25 }, { "10k", 10000, 25 },
    { "20k", 20000, 25 }, { "50k", 50000, 5 }, { "100k", 100000, 5 }, { "125k", 125000, 0 }, { "250k", 250000, 0 } };
const RateRow kSixteenChZeroCalRates[] = { { "50k", 50000, 5 } };

// "500ms" is 512 ms: a whole number of the units' 1024-sample blocks at 50 kHz.
const LengthRow kSixteenChTriggeredLengths[] = { { "10ms", 10000 }, { "20ms", 20000 }, { "40ms", 40000 }, { "60ms", 60000 },
    { "80ms", 80000 }, { "100ms", 100000 }, { "200ms", 200000 }, { "400ms", 400000 }, { "600ms", 600000 },
    { "800ms", 800000 }, { "1000ms", 1000000 }, { "2s", 2000000 } };
const LengthRow kSixteenChContinuousLengths[] = { { "250ms", 250000 }, { "500ms", 512000 }, { "1s", 1000000 } };
const LengthRow kSixteenChZeroCalLengths[] = { { "500ms", 512000 } };

// Pre-trigger lengths are the time of the first sample before the trigger: negative.
const LengthRow kSixteenChTriggeredPreTriggers[] = { { "1ms", -1000 }, { "2ms", -2000 }, { "5ms", -5000 }, { "10ms", -10000 },
    { "100ms", -100000 }, { "200ms", -200000 }, { "0ms", 0 } };
const LengthRow kSixteenChNoPreTrigger[] = { { "0ms", 0 } };

const VastrelWorkModes::OptionTables kSixteenChOptions
    = { VastrelWorkModes::rows(kSixteenChTriggeredRates), VastrelWorkModes::rows(kSixteenChContinuousRates),
          VastrelWorkModes::rows(kSixteenChZeroCalRates), VastrelWorkModes::rows(kSixteenChTriggeredLengths),
          VastrelWorkModes::rows(kSixteenChContinuousLengths), VastrelWorkModes::rows(kSixteenChZeroCalLengths),
          VastrelWorkModes::rows(kSixteenChTriggeredPreTriggers), VastrelWorkModes::rows(kSixteenChNoPreTrigger) };

TDeviceTriggerChoices *newTriggerChoices()
{
    auto *choices = new TDeviceTriggerChoices;
    choices->codes[0] = { 2, 0 };
    choices->names[0] = QStringList { Vastrel16ch::tr("INTER & EXT"), Vastrel16ch::tr("EXT Trigger") };
    return choices;
}

TDeviceWorkMode *newWorkMode(int id, const QString &name)
{
    auto *mode = new TDeviceWorkMode;
    mode->id = id;
    mode->name = name;
    mode->rates = VastrelWorkModes::rateList(kSixteenChOptions, id);
    mode->lengths = VastrelWorkModes::lengthList(kSixteenChOptions, id);
    mode->preTriggers = VastrelWorkModes::preTriggerList(kSixteenChOptions, id);
    mode->triggerChoices = newTriggerChoices();
    const TDeviceLength custom { TDeviceLength::Microseconds, Vastrel16ch::tr("100ms  "), 100000 };
    mode->customLength = custom;
    mode->customPreTrigger = custom;
    return mode;
}

// The selection a mode starts with: the first entry of each list, and the
// first choice of each trigger pair that has choices, at a level of 1 %.
void selectFirstEntries(TDeviceWorkMode *mode, TDeviceTrigger *trigger)
{
    TDeviceWorkSetting *setting = mode->setting;
    setting->rate = mode->rates.value(0, setting->rate);
    setting->length = mode->lengths.value(0, setting->length);
    setting->preTrigger = mode->preTriggers.value(0, setting->preTrigger);
    setting->saveFlag = (mode->id == TDeviceWorkMode::Multiple || mode->id == TDeviceWorkMode::Once
                            || mode->id == TDeviceWorkMode::AcCal)
        ? 1
        : 0;
    setting->trigger = trigger;
    VastrelWorkModes::fillTrigger(trigger, mode->triggerChoices);
}

} // namespace

void Vastrel16ch::buildWorkModes()
{
    clearWorkModes();
    QVector<TDeviceWorkMode *> &modes = *workModes();
    modes.append(newWorkMode(TDeviceWorkMode::Once, tr("Onece")));
    modes.append(newWorkMode(TDeviceWorkMode::Multiple, tr("Multiple")));
    modes.append(newWorkMode(TDeviceWorkMode::Continuous, tr("Continuous")));
    modes.append(newWorkMode(TDeviceWorkMode::ZeroCal, tr("Zero Cal")));
    modes.append(newWorkMode(TDeviceWorkMode::AcCal, tr("AC Cal")));
    // The triggered modes offer any length up to the longest entry.
    for (int i = 0; i < 2; ++i) {
        TDeviceWorkMode *mode = modes.at(i);
        mode->customLength = *mode->lengths.last();
        mode->customPreTrigger = *mode->preTriggers.first();
        mode->customLengthsAllowed = 1;
    }
    setCurrentWorkMode(modes.first());
}

void Vastrel16ch::setSelectionDefaults()
{
    // "Onece" and "Multiple" share one selection, so a choice made in one holds in both.
    auto *shared = new TDeviceWorkSetting;
    bool sharedSelected = false;
    for (TDeviceWorkMode *mode : qAsConst(*workModes())) {
        const bool triggered = mode->id == TDeviceWorkMode::Multiple || mode->id == TDeviceWorkMode::Once;
        mode->setting = triggered ? shared : new TDeviceWorkSetting;
        // The shared selection points into the lists of the mode met first ("Onece").
        if (triggered && sharedSelected)
            continue;
        sharedSelected = sharedSelected || triggered;
        selectFirstEntries(mode, new TDeviceTrigger);
    }
}
