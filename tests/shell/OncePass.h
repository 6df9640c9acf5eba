#pragma once
// One "Onece" pass of the simulated instruments installed on the buses,
// driven by the run object without a window, saving into a temporary
// folder, values in the sensors' units.

#include <QStringList>
#include <QTemporaryDir>
#include <QVector>
#include <QtTest>

#include "AcquisitionRun.h"
#include "FileBase.h"
#include "InstrumentDeviceFinder.h"
#include "SensorRecord.h"
#include "SimulatedInstrumentKind.h"
#include "TDeviceRecords.h"
#include "dialogs/gSensorEditWidget.h"
#include "drivers/BlastNewTenvor.h"

// The instrument's work mode of that id; null when it has none.
inline TDeviceWorkMode *workModeOf(TDeviceAbstract *device, Acquisition::RunMode mode)
{
    TDeviceWorkMode *found = nullptr;
    for (TDeviceWorkMode *each : *device->workModes())
        if (each->id == Acquisition::code(mode))
            found = each;
    return found;
}

// Gives each channel of the instrument a calibration of its own on the range
// it has chosen, as a real instrument's parameter block does: calibration
// factor K 1.125, 1.25, 1.375, ..., a zero offset 37 counts further each
// channel, and a sensor of its own sensitivity, added to the sensor table.
// Returns the K of each channel; empty when a channel has no range, or
// shares its range with another.
inline QVector<double> giveEachChannelItsOwnCalibration(TDeviceAbstract *device, QVector<SensorRecord *> &table)
{
    QVector<double> ks;
    const QVector<TDeviceChannelSetting *> &settings = *device->channelSettings();
    for (int c = 0; c < settings.size(); ++c) {
        TDeviceRange *range = settings[c]->range;
        if (range == nullptr)
            return QVector<double>();
        ks << 1.0 + 0.125 * (c + 1);
        range->first.k = ks.last();
        range->first.b += 37.0 * (c + 1);
        auto *sensor = new SensorRecord;
        sensor->name = QStringLiteral("S%1").arg(c + 1);
        sensor->sensitivities = { 0.25 + 0.0625 * c };
        sensor->units = QStringList { QStringLiteral("cm/s") };
        table.append(sensor);
        settings[c]->sensor = sensor;
    }
    for (int c = 0; c < settings.size(); ++c)
        if (settings[c]->range->first.k != ks[c])
            return QVector<double>();
    return ks;
}

struct OncePass
{
    QTemporaryDir folder;
    QVector<SensorRecord *> sensors;
    AcquisitionRun run;
    int shown = 0;
    // Stops the run as a pass is shown, as a user would press Stop then:
    // what is on show stays that pass's, not a later one's.
    bool stopWhenShown = false;
    QStringList failures;

    explicit OncePass(Kind kind)
    {
        gSensorEditWidget::defaultSensors(&sensors);
        run.setSensors(&sensors);
        run.setSavePath(folder.path());
        run.setUnits(1, 3);
        QVector<TDeviceAbstract *> found;
        InstrumentDeviceFinder().find(found, &sensors);
        if (kind == Kind::FourChannel)
            BlastNewTenvor::find(found, &sensors);
        run.takeSearchResult(found);
        run.selectedDevices() = run.foundDevices();
        QObject::connect(&run, &AcquisitionRun::shown, [this] {
            ++shown;
            if (stopWhenShown)
                run.stop();
        });
        QObject::connect(
            &run, &AcquisitionRun::failed, [this](Acquisition::Status, const QString &text) { failures << text; });
    }
    ~OncePass()
    {
        run.stop();
        qDeleteAll(sensors);
    }

    bool chooseOnce() { return choose(Acquisition::RunMode::Once); }

    // Every instrument takes its work mode of that id.
    bool choose(Acquisition::RunMode mode)
    {
        for (TDeviceAbstract *device : qAsConst(run.selectedDevices())) {
            TDeviceWorkMode *chosen = workModeOf(device, mode);
            if (chosen == nullptr)
                return false;
            device->setCurrentWorkMode(chosen);
        }
        return !run.selectedDevices().isEmpty();
    }

    QVector<double> giveEachChannelItsOwnCalibration(TDeviceAbstract *device)
    {
        return ::giveEachChannelItsOwnCalibration(device, sensors);
    }

    // Runs the pass until its recording was read back and shown and the run
    // has ended; the recording's path, or empty after a watchdog's time.
    QString runToItsRecording(int watchdogMs)
    {
        if (!run.start(-1) || !QTest::qWaitFor([&] { return shown > 0 && !run.isRunning(); }, watchdogMs))
            return QString();
        const QVector<TDeviceAbstract *> *sources = run.currentSources();
        if (!sources || sources->isEmpty())
            return QString();
        return static_cast<FileBase *>(sources->first())->fileName();
    }
};
