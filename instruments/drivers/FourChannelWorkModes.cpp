#include "FourChannelWorkModes.h"

namespace {

TDeviceRate *rate(const char *label, double hz, int code)
{
    auto *entry = new TDeviceRate;
    entry->label = QString::fromLatin1(label);
    entry->rate = hz;
    entry->code = code;
    return entry;
}

TDeviceLength *length(const char *label, double microseconds)
{
    auto *entry = new TDeviceLength;
    entry->kind = TDeviceLength::Microseconds;
    entry->label = QString::fromLatin1(label);
    entry->value = microseconds;
    return entry;
}

bool recording(int id)
{
    return id == TDeviceWorkMode::Multiple || id == TDeviceWorkMode::Once;
}

bool display(int id)
{
    return id == TDeviceWorkMode::Continuous || id == TDeviceWorkMode::AcCal;
}

} // namespace

QVector<TDeviceRate *> FourChannelWorkModes::buildRateList(int modeId)
{
    if (recording(modeId))
        return { rate("4M", 4000000, 0), rate("2M", 2000000, 0), rate("1M", 1000000, 0), rate("500k", 500000, 0),
            rate("250k", 250000, 0), rate("125k", 125000, 0), rate("100k", 100000, 5), rate("50k", 50000, 5),
            rate("20k", 20000, 25), rate("10k", 10000, 25) };
    if (display(modeId))
        return { rate("1k", 1000, 125), rate("5k", 5000, 25), rate("10k", 10000, 25), rate("20k", 20000, 25),
            rate("50k", 50000, 5), rate("100k", 100000, 5), rate("125k", 125000, 0), rate("250k", 250000, 0) };
    if (modeId == TDeviceWorkMode::ZeroCal)
        return { rate("50k", 50000, 5) };
    return {};
}

QVector<TDeviceLength *> FourChannelWorkModes::buildLengthList(int modeId)
{
    if (recording(modeId))
        return { length("10ms", 10000), length("20ms", 20000), length("40ms", 40000), length("60ms", 60000),
            length("80ms", 80000), length("100ms", 100000), length("200ms", 200000), length("400ms", 400000),
            length("600ms", 600000), length("800ms", 800000), length("1000ms", 1000000) };
    if (display(modeId))
        return { length("250ms", 250000), length("500ms", 500000), length("1s", 1000000) };
    if (modeId == TDeviceWorkMode::ZeroCal)
        return { length("500ms", 500000) };
    return {};
}

QVector<TDeviceLength *> FourChannelWorkModes::buildPreTriggerList(int modeId)
{
    if (recording(modeId))
        return { length("1ms", -1000), length("2ms", -2000), length("5ms", -5000), length("10ms", -10000),
            length("100ms", -100000), length("200ms", -200000), length("0ms", 0) };
    if (modeId >= TDeviceWorkMode::Continuous && modeId <= TDeviceWorkMode::AcCal)
        return { length("0ms", 0) };
    return {};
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
    mode->customLength.label = tr("100ms  ");
    mode->customLength.value = 100000;
    mode->customPreTrigger = mode->customLength;
    return mode;
}

void FourChannelWorkModes::selectDefaults(TDeviceWorkMode *mode, TDeviceWorkSetting *setting)
{
    mode->setting = setting;
    if (!mode->rates.isEmpty())
        setting->rate = mode->rates.first();
    if (!mode->lengths.isEmpty())
        setting->length = mode->lengths.first();
    if (!mode->preTriggers.isEmpty())
        setting->preTrigger = mode->preTriggers.first();
    const int id = mode->id;
    setting->saveFlag = (recording(id) || id == TDeviceWorkMode::AcCal) ? 1 : 0;
    if (!setting->trigger)
        setting->trigger = new TDeviceTrigger;
    TDeviceTrigger *trigger = setting->trigger;
    for (int pair = 0; pair < 4; ++pair) {
        if (mode->triggerChoices->codes[pair].isEmpty())
            continue;
        trigger->codes[pair] = mode->triggerChoices->codes[pair].first();
        trigger->names[pair] = mode->triggerChoices->names[pair].value(0);
    }
    trigger->level = 1.0;
    trigger->second = 1.0;
    trigger->third = -1.0;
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
