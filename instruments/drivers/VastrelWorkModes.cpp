/*
 * Turns a kind's static option rows into heap-allocated rate and length records, picks the rows
 * for each work-mode id, and builds the five modes with their selections and trigger defaults.
 * assemble creates the modes and puts them in the source's list. applySelectionDefaults, run
 * afterwards on that list, points each selection at its mode's first options and gives it a
 * trigger. Onece and Multiple share one TDeviceWorkSetting and one TDeviceTrigger, so a change
 * made through either mode shows in the other.
 */
#include "drivers/VastrelWorkModes.h"

#include "TDeviceAbstract.h"

namespace {

bool isRecordingMode(int id)
{
    return id == TDeviceWorkMode::Multiple || id == TDeviceWorkMode::Once;
}

} // namespace

// Each call allocates new records for the caller; labels are read as Latin-1.
QVector<TDeviceRate *> VastrelWorkModes::rateList(const RateRow *rows, int count)
{
    QVector<TDeviceRate *> list;
    for (int i = 0; i < count; ++i) {
        auto *rate = new TDeviceRate;
        rate->label = QString::fromLatin1(rows[i].label);
        rate->rate = rows[i].rate;
        rate->code = rows[i].code;
        list.append(rate);
    }
    return list;
}

// Every length is marked as microseconds, whether it is a record length or a pre-trigger.
QVector<TDeviceLength *> VastrelWorkModes::lengthList(const LengthRow *rows, int count)
{
    QVector<TDeviceLength *> list;
    for (int i = 0; i < count; ++i) {
        auto *length = new TDeviceLength;
        length->kind = TDeviceLength::Microseconds;
        length->label = QString::fromLatin1(rows[i].label);
        length->value = rows[i].microseconds;
        list.append(length);
    }
    return list;
}

// Ids outside the three groups get an empty list.
QVector<TDeviceRate *> VastrelWorkModes::rateList(const OptionTables &tables, int modeId)
{
    if (isRecordingMode(modeId))
        return rateList(tables.recordingRates.first, tables.recordingRates.count);
    if (TDeviceWorkMode::isDisplayMode(modeId))
        return rateList(tables.displayRates.first, tables.displayRates.count);
    if (modeId == TDeviceWorkMode::ZeroCal)
        return rateList(tables.zeroCalRates.first, tables.zeroCalRates.count);
    return {};
}

QVector<TDeviceLength *> VastrelWorkModes::lengthList(const OptionTables &tables, int modeId)
{
    if (isRecordingMode(modeId))
        return lengthList(tables.recordingLengths.first, tables.recordingLengths.count);
    if (TDeviceWorkMode::isDisplayMode(modeId))
        return lengthList(tables.displayLengths.first, tables.displayLengths.count);
    if (modeId == TDeviceWorkMode::ZeroCal)
        return lengthList(tables.zeroCalLengths.first, tables.zeroCalLengths.count);
    return {};
}

// Any id numerically from Continuous to AcCal gets the other pre-trigger table; the recording ids
// are checked first.
QVector<TDeviceLength *> VastrelWorkModes::preTriggerList(const OptionTables &tables, int modeId)
{
    if (isRecordingMode(modeId))
        return lengthList(tables.recordingPreTriggers.first, tables.recordingPreTriggers.count);
    if (modeId >= TDeviceWorkMode::Continuous && modeId <= TDeviceWorkMode::AcCal)
        return lengthList(tables.otherPreTriggers.first, tables.otherPreTriggers.count);
    return {};
}

TDeviceWorkMode *VastrelWorkModes::makeMode(
    int id, const QString &name, const Tables &tables, const TriggerNames &names)
{
    auto *mode = new TDeviceWorkMode;
    mode->id = id;
    mode->name = name;
    mode->rates = tables.rates(id);
    mode->lengths = tables.lengths(id);
    mode->preTriggers = tables.preTriggers(id);
    // Every mode owns its lists and choices, so the modes that share a
    // selection get copies of the same tables.
    mode->triggerChoices = new TDeviceTriggerChoices;
    // Only pair 0 gets choices: code 2 pairs with internalAndExternal and code 0 with external, in
    // that order. The other pairs stay empty, so fillTrigger skips them.
    mode->triggerChoices->codes[0] = { 2, 0 };
    mode->triggerChoices->names[0] = QStringList { names.internalAndExternal, names.external };
    // These defaults stand unless copyCustomLengths replaces them.
    mode->customLength = TDeviceAbstract::defaultLength();
    mode->customPreTrigger = TDeviceAbstract::defaultLength();
    return mode;
}

void VastrelWorkModes::assemble(
    TDeviceAbstract *source, const Tables &tables, const TriggerNames &names, CustomLengths custom)
{
    QVector<TDeviceWorkMode *> *modes = source->workModes();

    // The list order is Onece, Multiple, Continuous, Zero Cal, AC Cal; applySelectionDefaults
    // relies on Onece coming before Multiple to build their shared trigger once.
    TDeviceWorkMode *once = makeMode(TDeviceWorkMode::Once, tr("Onece"), tables, names);
    TDeviceWorkMode *multiple = makeMode(TDeviceWorkMode::Multiple, tr("Multiple"), tables, names);
    TDeviceWorkMode *continuous = makeMode(TDeviceWorkMode::Continuous, tr("Continuous"), tables, names);
    TDeviceWorkMode *zeroCal = makeMode(TDeviceWorkMode::ZeroCal, tr("Zero Cal"), tables, names);
    TDeviceWorkMode *acCal = makeMode(TDeviceWorkMode::AcCal, tr("AC Cal"), tables, names);
    once->setting = new TDeviceWorkSetting;
    // Multiple points at Onece's setting rather than a copy.
    multiple->setting = once->setting;
    continuous->setting = new TDeviceWorkSetting;
    zeroCal->setting = new TDeviceWorkSetting;
    acCal->setting = new TDeviceWorkSetting;
    *modes = { once, multiple, continuous, zeroCal, acCal };

    // Zero Cal and AC Cal copy custom lengths but do not allow them; the other three do.
    if (custom == CustomLengthsFromTables) {
        for (TDeviceWorkMode *mode : qAsConst(*modes)) {
            copyCustomLengths(mode);
            mode->customLengthsAllowed
                = mode->id == TDeviceWorkMode::ZeroCal || mode->id == TDeviceWorkMode::AcCal ? 0 : 1;
        }
    }
    source->setCurrentWorkMode(once);
}

// For a recording mode this copies the 2.5 s length and the 1 ms pre-trigger of -1000 µs, by
// value.
void VastrelWorkModes::copyCustomLengths(TDeviceWorkMode *mode)
{
    if (!mode->lengths.isEmpty())
        mode->customLength = *mode->lengths.last();
    if (!mode->preTriggers.isEmpty())
        mode->customPreTrigger = *mode->preTriggers.first();
}

// Only pairs with choices are filled; level and second are set to 1.0 and third to -1.0 whatever
// the choices.
void VastrelWorkModes::fillTrigger(TDeviceTrigger *trigger, const TDeviceTriggerChoices *choices)
{
    for (int pair = 0; pair < 4; ++pair) {
        if (!choices || choices->codes[pair].isEmpty())
            continue;
        trigger->codes[pair] = choices->codes[pair].first();
        trigger->names[pair] = choices->names[pair].value(0);
    }
    trigger->level = 1.0;
    trigger->second = 1.0;
    trigger->third = -1.0;
}

void VastrelWorkModes::applySelectionDefaults(TDeviceAbstract *source)
{
    // Onece builds the shared trigger, and Multiple, visited next, reuses it instead of allocating
    // another.
    TDeviceTrigger *shared = nullptr;
    for (TDeviceWorkMode *mode : qAsConst(*source->workModes())) {
        TDeviceWorkSetting *setting = mode->setting;
        if (!setting)
            continue;
        if (!mode->rates.isEmpty())
            setting->rate = mode->rates.first();
        if (!mode->lengths.isEmpty())
            setting->length = mode->lengths.first();
        if (!mode->preTriggers.isEmpty())
            setting->preTrigger = mode->preTriggers.first();
        const int id = mode->id;
        // Onece, Multiple and AC Cal have save flags; Continuous and Zero Cal do not.
        setting->saveFlag
            = id == TDeviceWorkMode::Multiple || id == TDeviceWorkMode::Once || id == TDeviceWorkMode::AcCal ? 1 : 0;
        const bool recording = id == TDeviceWorkMode::Multiple || id == TDeviceWorkMode::Once;
        if (recording && shared) {
            setting->trigger = shared;
            continue;
        }
        // A selection being rebuilt lets go of its previous trigger first.
        if (setting->trigger != shared)
            delete setting->trigger;
        // The check just above keeps the delete away from a trigger the recording modes share, so
        // that trigger is never freed twice.
        setting->trigger = new TDeviceTrigger;
        fillTrigger(setting->trigger, mode->triggerChoices);
        // Only the first recording mode reaches this point with shared still null, so its new
        // trigger becomes the shared one.
        if (recording)
            shared = setting->trigger;
    }
}
