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

struct OncePass
{
    QTemporaryDir folder;
    QVector<SensorRecord *> sensors;
    AcquisitionRun run;
    int shown = 0;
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
        QObject::connect(&run, &AcquisitionRun::shown, [this] { ++shown; });
        QObject::connect(
            &run, &AcquisitionRun::failed, [this](Acquisition::Status, const QString &text) { failures << text; });
    }
    ~OncePass()
    {
        run.stop();
        qDeleteAll(sensors);
    }

    bool chooseOnce()
    {
        for (TDeviceAbstract *device : qAsConst(run.selectedDevices())) {
            TDeviceWorkMode *chosen = nullptr;
            for (TDeviceWorkMode *each : *device->workModes())
                if (each->id == Acquisition::code(Acquisition::RunMode::Once))
                    chosen = each;
            if (chosen == nullptr)
                return false;
            device->setCurrentWorkMode(chosen);
        }
        return !run.selectedDevices().isEmpty();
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
