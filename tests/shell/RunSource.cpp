/*
 * Provides a scripted instrument over ScriptedSource and a simulated bus that finds such
 * instruments. The constructor replaces the inherited work modes with four of its own. Each mode
 * owns heap-allocated rates, lengths, pre-triggers, trigger choices and a default setting, and
 * keepModes deletes dropped modes together with their setting and trigger. readSamples and battery
 * wrap the base calls with a failure point and a hook that runs during saves. holdUntilStopAsked
 * spins on the acquisition thread's stop flag.
 */
#include "RunSource.h"

#include <QDeadlineTimer>
#include <QThread>

#include "acquisition/acqThread.h"

namespace {

// Returns a new object that the caller owns, as do newRate and the allocations in addMode.
TDeviceLength *newLength(int kind, double value, const QString &label)
{
    auto *length = new TDeviceLength;
    length->kind = kind;
    length->value = value;
    length->label = label;
    return length;
}

TDeviceRate *newRate(double hz, const QString &label)
{
    auto *rate = new TDeviceRate;
    rate->rate = hz;
    rate->label = label;
    return rate;
}

} // namespace

RunSource::RunSource(const QString &name, const QString &saveFolder)
    : ScriptedSource(name, saveFolder, 0)
{
    clearWorkModes();
    onceMode = zeroMode = nullptr;
    addMode(TDeviceWorkMode::Multiple, QStringLiteral("Multiple"), true);
    addMode(TDeviceWorkMode::Once, QStringLiteral("Onece"), false);
    addMode(TDeviceWorkMode::Continuous, QStringLiteral("Continuous"), false);
    addMode(TDeviceWorkMode::ZeroCal, QStringLiteral("Zero Cal"), false);
    // "Multiple", the first mode added, starts as the current mode.
    setCurrentWorkMode(workModes()->first());
    script.pollsBeforeTrigger = 0;
}

void RunSource::addMode(int id, const QString &name, bool customAllowed)
{
    auto *mode = new TDeviceWorkMode;
    mode->id = id;
    mode->name = name;
    mode->rates = { newRate(1000.0, QStringLiteral("1k")), newRate(2000.0, QStringLiteral("2k")) };
    mode->lengths = { newLength(TDeviceLength::Points, kSamples, QStringLiteral("1024 pt")),
        newLength(TDeviceLength::Points, kSamples / 2, QStringLiteral("512 pt")) };
    mode->preTriggers = { newLength(TDeviceLength::Microseconds, 0, QStringLiteral("0 ms")),
        newLength(TDeviceLength::Microseconds, -200000, QStringLiteral("-200 ms")) };
    mode->triggerChoices = new TDeviceTriggerChoices;
    // Codes and names pair up by position: 0 Rise, 1 Fall, 2 Both.
    mode->triggerChoices->codes[0] = { 0, 1, 2 };
    mode->triggerChoices->names[0]
        = QStringList { QStringLiteral("Rise"), QStringLiteral("Fall"), QStringLiteral("Both") };
    mode->customLengthsAllowed = customAllowed ? 1 : 0;
    // The custom entries are copies made by value and then relabelled, so relabelling leaves the
    // list entries unchanged: the custom length copies the first length and the custom pre-trigger
    // copies -200 ms.
    mode->customLength = *mode->lengths.first();
    mode->customLength.label = QStringLiteral("custom length");
    mode->customPreTrigger = *mode->preTriggers.last();
    mode->customPreTrigger.label = QStringLiteral("custom pre-trigger");

    auto *setting = new TDeviceWorkSetting;
    // The default setting points into this mode's own lists: 1k, kSamples points and 0 µs.
    setting->rate = mode->rates.first();
    setting->length = mode->lengths.first();
    setting->preTrigger = mode->preTriggers.first();
    setting->trigger = new TDeviceTrigger;
    setting->trigger->level = 1.0;
    mode->setting = setting;
    workModes()->append(mode);
}

int RunSource::readSamples(char *to, int length)
{
    // Example: with failFromAcquisition 2, the first acquisition reads normally, and every read
    // returns -1 once prepareCalls reaches 2.
    if (failFromAcquisition > 0 && prepareCalls >= failFromAcquisition)
        return -1;
    return ScriptedSource::readSamples(to, length);
}

double RunSource::battery()
{
    // The hook runs before the base value is taken, so a blocking hook holds the save at this
    // point.
    if (whileSaving)
        whileSaving();
    return ScriptedSource::battery();
}

bool holdUntilStopAsked(const acqThread *thread, int watchdogMs)
{
    // The stop request is the very event waited for; it comes from the
    // thread that is blocked in the stop, so nothing can signal it here.
    const QDeadlineTimer watchdog(watchdogMs);
    // It returns at once when the stop was already asked; otherwise it yields until the stop is
    // asked or the watchdog expires.
    while (!thread->stopRequested()) {
        if (watchdog.hasExpired())
            return false;
        QThread::yieldCurrentThread();
    }
    return true;
}

void RunSource::keepModes(int count)
{
    QVector<TDeviceWorkMode *> &modes = *workModes();
    while (modes.size() > count) {
        TDeviceWorkMode *mode = modes.takeLast();
        // When the current mode is dropped, the first remaining mode becomes current.
        if (currentWorkMode() == mode)
            setCurrentWorkMode(modes.first());
        delete mode->setting->trigger;
        delete mode->setting;
        delete mode;
    }
}

void SimulatedDeviceBus::find(QVector<TDeviceAbstract *> &found, QVector<SensorRecord *> *sensors)
{
    ++searches;
    // Only whether a sensor list was passed is kept, not the list itself.
    sensorsHandedOver = sensors != nullptr;
    // lastFound holds only this search's sources, but found is appended to without being cleared.
    lastFound.clear();
    for (const QString &name : qAsConst(attached)) {
        auto *source = new RunSource(name, saveFolder);
        lastFound.append(source);
        found.append(source);
    }
}
