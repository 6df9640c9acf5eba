/*
 * Builds the five work modes of the four-channel instruments from fixed option tables. buildMode
 * makes a mode and fills its rate, length and pre-trigger lists through VastrelWorkModes, which
 * picks among the tables by mode id. selectDefaults then points a selection at the first entry of
 * each list. buildWorkModes creates the modes in list order and gives "Onece" and "Multiple" one
 * selection between them. Every object is made with new and belongs to the caller.
 */
#include "drivers/FourChannelWorkModes.h"

#include "drivers/VastrelWorkModes.h"

namespace {

using RateRow = VastrelWorkModes::RateRow;
using LengthRow = VastrelWorkModes::LengthRow;

// Rows are a label, the rate it names and a third value used as given; selectDefaults picks a
// table's first row, so a mode given this table starts at 4M.
const RateRow kFourChRecordingRates[] = { { "4M", 4000000, 0 }, { "2M", 2000000, 0 }, { "1M", 1000000, 0 },
    { "500k", 500000, 0 }, { "250k", 250000, 0 }, { "125k", 125000, 0 }, { "100k", 100000, 5 }, { "50k", 50000, 5 },
    { "20k", 20000, 25 }, { "10k", 10000, 25 } };
const RateRow kFourChDisplayRates[] = { { "1k", 1000, 125 }, { "5k", 5000, 25 }, { "10k", 10000, 25 }, { "20k", 20000, 25 },
    { "50k", 50000, 5 }, { "100k", 100000, 5 }, { "125k", 125000, 0 }, { "250k", 250000, 0 } };
const RateRow kFourChZeroCalRates[] = { { "50k", 50000, 5 } };

// Lengths are in microseconds, as the labels show: "10ms" is 10000 and "1s" is 1000000.
const LengthRow kFourChRecordingLengths[] = { { "10ms", 10000 }, { "20ms", 20000 }, { "40ms", 40000 }, { "60ms", 60000 },
    { "80ms", 80000 }, { "100ms", 100000 }, { "200ms", 200000 }, { "400ms", 400000 }, { "600ms", 600000 },
    { "800ms", 800000 }, { "1000ms", 1000000 } };
const LengthRow kFourChDisplayLengths[] = { { "250ms", 250000 }, { "500ms", 500000 }, { "1s", 1000000 } };
const LengthRow kFourChZeroCalLengths[] = { { "500ms", 500000 } };

// Negative values lie before the trigger ("5ms" is -5000); "0ms" comes last, so the first row,
// "1ms", is the one selected.
const LengthRow kFourChRecordingPreTriggers[] = { { "1ms", -1000 }, { "2ms", -2000 }, { "5ms", -5000 }, { "10ms", -10000 },
    { "100ms", -100000 }, { "200ms", -200000 }, { "0ms", 0 } };
const LengthRow kFourChNoPreTrigger[] = { { "0ms", 0 } };

// The eight row sets in the order written: three rate sets, three length sets, then two
// pre-trigger sets.
const VastrelWorkModes::OptionTables kFourChOptions
    = { VastrelWorkModes::rows(kFourChRecordingRates), VastrelWorkModes::rows(kFourChDisplayRates),
          VastrelWorkModes::rows(kFourChZeroCalRates), VastrelWorkModes::rows(kFourChRecordingLengths),
          VastrelWorkModes::rows(kFourChDisplayLengths), VastrelWorkModes::rows(kFourChZeroCalLengths),
          VastrelWorkModes::rows(kFourChRecordingPreTriggers), VastrelWorkModes::rows(kFourChNoPreTrigger) };

// The two modes that share one selection; with AcCal they are the ones that get saveFlag 1.
bool recording(int id)
{
    return id == TDeviceWorkMode::Multiple || id == TDeviceWorkMode::Once;
}

} // namespace

QVector<TDeviceRate *> FourChannelWorkModes::buildRateList(int modeId)
{
    return VastrelWorkModes::rateList(kFourChOptions, modeId);
}

QVector<TDeviceLength *> FourChannelWorkModes::buildLengthList(int modeId)
{
    return VastrelWorkModes::lengthList(kFourChOptions, modeId);
}

QVector<TDeviceLength *> FourChannelWorkModes::buildPreTriggerList(int modeId)
{
    return VastrelWorkModes::preTriggerList(kFourChOptions, modeId);
}

TDeviceWorkMode *FourChannelWorkModes::buildMode(int id, const QString &name)
{
    auto *mode = new TDeviceWorkMode;
    mode->id = id;
    mode->name = name;
    mode->rates = buildRateList(id);
    mode->lengths = buildLengthList(id);
    mode->preTriggers = buildPreTriggerList(id);
    // Every mode offers the same trigger types; each mode owns its copy.
    mode->triggerChoices = new TDeviceTriggerChoices;
    mode->triggerChoices->codes[0] = { 2, 0 };
    mode->triggerChoices->names[0] = QStringList { tr("INTER & EXT"), tr("EXT Trigger") };
    // The custom length starts at 100000, that is 100 ms, and the custom pre-trigger starts as a
    // copy of it.
    mode->customLength.label = tr("100ms  ");
    mode->customLength.value = 100000;
    mode->customPreTrigger = mode->customLength;
    return mode;
}

void FourChannelWorkModes::selectDefaults(TDeviceWorkMode *mode, TDeviceWorkSetting *setting)
{
    mode->setting = setting;
    // An empty list leaves that field of the selection unchanged.
    if (!mode->rates.isEmpty())
        setting->rate = mode->rates.first();
    if (!mode->lengths.isEmpty())
        setting->length = mode->lengths.first();
    if (!mode->preTriggers.isEmpty())
        setting->preTrigger = mode->preTriggers.first();
    const int id = mode->id;
    setting->saveFlag = (recording(id) || id == TDeviceWorkMode::AcCal) ? 1 : 0;
    // A trigger already in the selection is reused rather than replaced.
    if (!setting->trigger)
        setting->trigger = new TDeviceTrigger;
    VastrelWorkModes::fillTrigger(setting->trigger, mode->triggerChoices);
}

QVector<TDeviceWorkMode *> FourChannelWorkModes::buildWorkModes()
{
    QVector<TDeviceWorkMode *> modes { buildMode(TDeviceWorkMode::Once, tr("Onece")),
        buildMode(TDeviceWorkMode::Multiple, tr("Multiple")), buildMode(TDeviceWorkMode::Continuous, tr("Continuous")),
        buildMode(TDeviceWorkMode::ZeroCal, tr("Zero Cal")), buildMode(TDeviceWorkMode::AcCal, tr("AC Cal")) };
    // "Onece" and "Multiple" select together. Their lists are alike, and the
    // shared selection points into the lists of "Onece", the mode in use after
    // construction, so that its choices show as selected.
    auto *shared = new TDeviceWorkSetting;
    // "Onece" comes first, finds shared->rate null and fills the selection; "Multiple" then finds
    // a rate and only points at it. If "Onece" had no rates, "Multiple" would fill the shared
    // selection instead. The other three modes each get a selection of their own.
    for (TDeviceWorkMode *mode : modes) {
        if (!recording(mode->id))
            selectDefaults(mode, new TDeviceWorkSetting);
        else if (!shared->rate)
            selectDefaults(mode, shared);
        else
            mode->setting = shared;
    }
    return modes;
}
