// The work modes of the CyUSB instrument with their rate, length and
// pre-trigger lists.
#include "drivers/CyusbDevice.h"

#include "drivers/VastrelWorkModes.h"

namespace {

// Rate codes are this clock divided by the rate: 1 MHz gives 80 and 5 kHz gives 16000.
constexpr double kClockHz = 80000000.0;

using LengthEntry = VastrelWorkModes::LengthRow;

TDeviceRate *makeRate(const char *label, double hz)
{
    auto *rate = new TDeviceRate;
    rate->label = QString::fromLatin1(label);
    rate->rate = hz;
    rate->code = int(kClockHz / hz);
    return rate;
}

// N is taken from the array's own size, so each table passes its length without counting.
template <int N>
QVector<TDeviceLength *> makeLengths(const LengthEntry (&entries)[N])
{
    return VastrelWorkModes::lengthList(entries, N);
}

// Once and Multiple are the recording modes; only they get the long length and pre-trigger tables
// and a custom length.
bool recordingMode(int id)
{
    return id == TDeviceWorkMode::Multiple || id == TDeviceWorkMode::Once;
}

} // namespace

QVector<TDeviceRate *> CyusbDevice::buildRateList(int id)
{
    // Recording modes list the fastest rate first, display modes the slowest first, and zero
    // calibration offers only 50 kHz; any other id gets an empty list.
    if (recordingMode(id))
        return { makeRate("1M", 1e6), makeRate("500k", 5e5), makeRate("250k", 2.5e5), makeRate("125k", 1.25e5),
            makeRate("100k", 1e5), makeRate("50k", 5e4), makeRate("20k", 2e4), makeRate("10k", 1e4) };
    if (TDeviceWorkMode::isDisplayMode(id))
        return { makeRate("5k", 5e3), makeRate("10k", 1e4), makeRate("20k", 2e4), makeRate("50k", 5e4),
            makeRate("100k", 1e5), makeRate("125k", 1.25e5), makeRate("250k", 2.5e5), makeRate("500k", 5e5) };
    if (id == TDeviceWorkMode::ZeroCal)
        return { makeRate("50k", 5e4) };
    return {};
}

QVector<TDeviceLength *> CyusbDevice::buildLengthList(int id)
{
    static const LengthEntry recording[] = { { "10ms", 1e4 }, { "20ms", 2e4 }, { "40ms", 4e4 }, { "60ms", 6e4 },
        { "80ms", 8e4 }, { "100ms", 1e5 }, { "200ms", 2e5 }, { "400ms", 4e5 }, { "600ms", 6e5 }, { "800ms", 8e5 },
        { "1000ms", 1e6 }, { "2s", 2e6 }, { "4s", 4e6 } };
    static const LengthEntry display[] = { { "250ms", 2.5e5 }, { "500ms", 5e5 }, { "1s", 1e6 } };
    static const LengthEntry zeroCal[] = { { "500ms", 5e5 } };
    if (recordingMode(id))
        return makeLengths(recording);
    if (TDeviceWorkMode::isDisplayMode(id))
        return makeLengths(display);
    if (id == TDeviceWorkMode::ZeroCal)
        return makeLengths(zeroCal);
    return {};
}

QVector<TDeviceLength *> CyusbDevice::buildPreTriggerList(int id)
{
    // These values are negative, but the parameter packet takes their absolute count, so only
    // their size reaches the instrument; the 0ms entry comes last.
    static const LengthEntry recording[] = { { "1ms", -1e3 }, { "2ms", -2e3 }, { "5ms", -5e3 }, { "10ms", -1e4 },
        { "100ms", -1e5 }, { "200ms", -2e5 }, { "0ms", 0.0 } };
    static const LengthEntry none[] = { { "0ms", 0.0 } };
    if (recordingMode(id))
        return makeLengths(recording);
    // Every id from Continuous to AcCal inclusive gets the single 0ms entry.
    if (id >= TDeviceWorkMode::Continuous && id <= TDeviceWorkMode::AcCal)
        return makeLengths(none);
    return {};
}

TDeviceWorkMode *CyusbDevice::buildWorkMode(int id, const QString &name, TDeviceWorkSetting *setting)
{
    auto *mode = new TDeviceWorkMode;
    mode->id = id;
    mode->name = name;
    // "Multiple" offers what "Once" offers; each mode owns its lists, so
    // the two hold equal copies while sharing one setting.
    mode->rates = buildRateList(id);
    mode->lengths = buildLengthList(id);
    mode->preTriggers = buildPreTriggerList(id);
    mode->triggerChoices = new TDeviceTriggerChoices;
    mode->triggerChoices->codes[0] = { 2, 0 };
    mode->triggerChoices->names[0] = QStringList { tr("INTER & EXT"), tr("EXT Trigger") };
    mode->setting = setting;
    if (recordingMode(id)) {
        // Recording lists are never empty here, so last and first are defined: the custom length
        // starts at 4s and the custom pre-trigger at 1ms.
        mode->customLength = *mode->lengths.last();
        mode->customPreTrigger = *mode->preTriggers.first();
        mode->customLengthsAllowed = 1;
    } else {
        mode->customLength = defaultLength();
        mode->customPreTrigger = defaultLength();
    }
    // Once and Multiple share one setting, so only the first of them to be built fills it, and the
    // second keeps those picks.
    if (!setting->rate) {
        setting->rate = mode->rates.value(0, nullptr);
        setting->length = mode->lengths.value(0, nullptr);
        setting->preTrigger = mode->preTriggers.value(0, nullptr);
    }
    return mode;
}

void CyusbDevice::buildWorkModes()
{
    // Clearing first keeps a rebuild from adding the modes a second time.
    clearWorkModes();
    // Each call creates a new setting with trigger code 2, the first internal and external choice,
    // at level 1.0.
    auto makeSetting = [](int saveFlag) {
        auto *setting = new TDeviceWorkSetting;
        setting->saveFlag = saveFlag;
        setting->trigger = new TDeviceTrigger;
        setting->trigger->codes[0] = 2;
        setting->trigger->names[0] = tr("INTER & EXT");
        setting->trigger->level = 1.0;
        setting->trigger->second = 1.0;
        setting->trigger->third = -1.0;
        return setting;
    };
    // Once and Multiple share this recording setting; the other three modes each get their own.
    TDeviceWorkSetting *recordingSetting = makeSetting(1);
    workModes()->append(buildWorkMode(TDeviceWorkMode::Once, QStringLiteral("Onece"), recordingSetting));
    workModes()->append(buildWorkMode(TDeviceWorkMode::Multiple, QStringLiteral("Multiple"), recordingSetting));
    workModes()->append(buildWorkMode(TDeviceWorkMode::Continuous, QStringLiteral("Continuous"), makeSetting(0)));
    workModes()->append(buildWorkMode(TDeviceWorkMode::ZeroCal, QStringLiteral("Zero Cal"), makeSetting(0)));
    workModes()->append(buildWorkMode(TDeviceWorkMode::AcCal, QStringLiteral("AC Cal"), makeSetting(1)));
    // Once, the first mode appended, becomes the current mode.
    setCurrentWorkMode(workModes()->first());
}
