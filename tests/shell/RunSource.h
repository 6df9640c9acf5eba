#pragma once

#include "ScriptedSource.h"
#include "platform/DeviceFinder.h"

#include <QStringList>

#include <functional>

class acqThread;

// A scripted instrument with the four work modes of a real one ("Multiple",
// "Onece", "Continuous", "Zero Cal"), two rates, two record lengths, two
// pre-trigger lengths and three trigger types per mode; only "Multiple"
// allows custom lengths. It triggers at once and can lose its link or fail
// its reads from a given acquisition on.
class RunSource : public ScriptedSource
{
public:
    RunSource(const QString &name, const QString &saveFolder);

    int testLink() override { return linkLost ? 1 : 0; }
    int readSamples(char *to, int length) override;
    // Asked for only when a record of this source is being saved.
    double battery() override;
    // Drops every work mode after the first `count`.
    void keepModes(int count);

    bool linkLost = false;
    // Reads fail once this many acquisitions have been armed (0: never).
    int failFromAcquisition = 0;
    // Runs on the acquisition thread in the middle of each save of this
    // source's record, before the file is written: a slow disk.
    std::function<void()> whileSaving;

private:
    void addMode(int id, const QString &name, bool customAllowed);
};

// Holds the calling thread (the acquisition thread, in a save) until a stop
// has been asked of `thread`; false when the watchdog ran out first.
bool holdUntilStopAsked(const acqThread *thread, int watchdogMs);

// The instruments on a simulated bus: every search makes a new source for
// each name, as the drivers' finders do.
class SimulatedDeviceBus : public DeviceFinder
{
public:
    explicit SimulatedDeviceBus(const QString &saveFolder)
        : saveFolder(saveFolder)
    {
    }

    void find(QVector<TDeviceAbstract *> &found, QVector<SensorRecord *> *sensors) override;

    QStringList attached;
    QVector<RunSource *> lastFound;
    int searches = 0;
    bool sensorsHandedOver = false;

private:
    QString saveFolder;
};
