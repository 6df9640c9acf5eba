#include "TestSavedRecordingRoads.h"
#include "SimulatedInstrumentKind.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

#include "AcquisitionRun.h"
#include "DataProThread.h"
#include "DataProviderAbstract.h"
#include "FileBase.h"
#include "InstrumentDeviceFinder.h"
#include "LoadedRecordPart.h"
#include "RvdRecordReader.h"
#include "SensorRecord.h"
#include "TDeviceRecords.h"
#include "TDeviceStatisticsData.h"
#include "dataSeries.h"
#include "dialogs/gSensorEditWidget.h"
#include "drivers/BlastNewTenvor.h"
#include "transport/ScsiCommand.h"

using Acquisition::RunMode;

namespace {

const int kWatchdogMs = 30000;

// The run object over the installed buses, saving into a temporary folder,
// values in the sensors' units.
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
                if (each->id == Acquisition::code(RunMode::Once))
                    chosen = each;
            if (chosen == nullptr)
                return false;
            device->setCurrentWorkMode(chosen);
        }
        return !run.selectedDevices().isEmpty();
    }
};

const double *shownValues(TDeviceAbstract *source, int channel)
{
    return source->providers()->at(channel)->seriesList()->first()->yValues();
}

} // namespace

void TestSavedRecordingRoads::cleanup()
{
    InstrumentPlatform::install(nullptr, nullptr);
    UsbPlatform::install(nullptr);
}

void TestSavedRecordingRoads::savedRecordingOpensAsTheReadBackShowedIt_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("sampleBits");
    QTest::addColumn<bool>("cut"); // the instrument fails after its first read
    QTest::newRow("VX2-SIM, 24-bit, 2 channels") << int(Kind::TwoChannel) << 2 << 24 << false;
    QTest::newRow("MCL-SIM, 24-bit, 8 channels") << int(Kind::LowSpeed) << 8 << 24 << false;
    QTest::newRow("four-channel unit, 24-bit") << int(Kind::FourChannel) << 4 << 24 << false;
    QTest::newRow("16-channel set, 24-bit") << int(Kind::UnitSet) << 16 << 24 << false;
    QTest::newRow("CyUSB, 16-bit, 16 channels") << int(Kind::Cyusb) << 16 << 16 << false;
    // Its header counts only what it read before the failure.
    QTest::newRow("VX2-SIM, record cut by a failed read") << int(Kind::TwoChannel) << 2 << 24 << true;
}

void TestSavedRecordingRoads::savedRecordingOpensAsTheReadBackShowedIt()
{
    QFETCH(int, kind);
    QFETCH(int, channels);
    QFETCH(int, sampleBits);
    QFETCH(bool, cut);
    SimulatedInstrumentKind bus { Kind(kind) };
    OncePass pass { Kind(kind) };
    QVERIFY(pass.chooseOnce());
    if (cut)
        bus.scsi.instrument(QStringLiteral("sim/sg0"))
            ->injectFault(VendorOpcode::ReadSamples, SimulatedFault::CheckCondition, 1, -1);
    QVERIFY(pass.run.start(-1));
    // The pass's recording was read back and shown, and the run has ended.
    QVERIFY(QTest::qWaitFor([&] { return pass.shown > 0 && !pass.run.isRunning(); }, kWatchdogMs));
    QCOMPARE(pass.failures.size(), cut ? 1 : 0);
    QVERIFY(pass.run.currentSources() != nullptr);
    const QVector<TDeviceAbstract *> readBack = *pass.run.currentSources();
    QCOMPARE(readBack.size(), 1);
    auto *saved = static_cast<FileBase *>(readBack.first());
    QVERIFY(saved->isFile());
    QCOMPARE(int(saved->fileTool().header().sampleBits), sampleBits);
    QCOMPARE(saved->channelSettings()->size(), channels);
    const int samples = saved->samplesPerChannel();
    QVERIFY(samples > 0);
    if (cut)
        QCOMPARE(qint64(samples), qint64(saved->fileTool().header().samplesPerChannel()));

    // The file road's reader, and the whole road with its evaluation.
    const QString path = saved->fileName();
    LoadedRecordPart part;
    TranslatableText error;
    QVERIFY2(RvdRecordReader::read(path, 0, 1.0, part, &error), qPrintable(error.text()));
    QCOMPARE(part.samplesPerChannel, samples);
    QCOMPARE(part.channelCount, channels);
    for (int c = 0; c < channels; ++c) {
        // The file source leaves the header's K aside; the file road applies it.
        const double k = part.header.channelK(c);
        const double *back = shownValues(saved, c);
        for (int s = 0; s < samples; ++s) {
            const double expected = back[s] * k;
            if (std::fabs(part.samples[c][s] - expected) > 1e-9 * std::fabs(expected) + 1e-12)
                QFAIL(qPrintable(QStringLiteral("channel %1 sample %2: %3 on the file road, %4 read back")
                                     .arg(c + 1)
                                     .arg(s)
                                     .arg(part.samples[c][s])
                                     .arg(expected)));
        }
    }
    LoadedRecordPart opened;
    QVERIFY(DataProThread::loadInto(path, 0, 1.0, opened, &error));
    const double peak = saved->providers()->at(0)->statisticsList()->first()->peak * part.header.channelK(0);
    QVERIFY2(std::fabs(opened.values[0].peak - peak) <= 1e-9 * peak,
        qPrintable(QStringLiteral("peak %1 on the file road, %2 read back").arg(opened.values[0].peak).arg(peak)));
}
