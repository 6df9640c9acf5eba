/*
 * Drives each four-channel product through a whole acquisition on a simulated bench and checks
 * what comes out the other end. The Once test finds the device with the finder under test and runs
 * it on an acqThread through runToEnd. It then decodes the parameter block the simulated
 * instrument received, locates the single saved record under the temporary save folder and reads
 * it back through FileBase to compare each channel's peak with the simulated amplitude. The
 * zero-cal test feeds fixed bytes and checks the offsets the driver stores in each channel's
 * range. cleanup clears the installed platform transports between test functions.
 */
#include "TestFourChannelRun.h"

#include "DataProviderAbstract.h"
#include "FileBase.h"
#include "RunToEnd.h"
#include "SafeFileName.h"
#include "SensorRecord.h"
#include "SimulatedBench.h"
#include "TDeviceStatisticsData.h"
#include "acquisition/acqThread.h"
#include "drivers/BlastNewTenvor.h"
#include "drivers/Vastrel4ch.h"
#include "page/FourChannelParamBlock.h"
#include "transport/SimulatedFourChannelUnit.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Volts per count expected of every saved channel: 12 over 8388607, the largest positive 24-bit
// two's-complement count. Each peak is compared with the simulated amplitude scaled by it, to
// within one count.
const double kVoltsPerCount = 12.0 / 8388607.0;

using Finder = int (*)(QVector<TDeviceAbstract *> &, QVector<SensorRecord *> *);

// Collects every .rvd file below the folder, at any depth, as a path relative to the folder, so
// the whole relative path can be matched against the expected folder/date/time shape. An empty
// list means nothing was saved.
QStringList savedRecords(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, { QStringLiteral("*.rvd") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    return files;
}

} // namespace

void TestFourChannelRun::cleanup()
{
    // Runs after every test function and clears the installed transports, so none keeps pointing
    // into a bench that was a local of the finished test.
    InstrumentPlatform::install(nullptr, nullptr);
}

void TestFourChannelRun::onceRunSavesWhatTheInstrumentMeasured_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<void *>("finder");
    // A QTest column needs a registered type, so each finder travels as void *; the 9190 row
    // checks that this product is found by Vastrel4ch::find.
    QTest::newRow("9190 as Vastrel4ch") << QStringLiteral("9190") << reinterpret_cast<void *>(&Vastrel4ch::find);
    QTest::newRow("9192") << QStringLiteral("9192") << reinterpret_cast<void *>(&BlastNewTenvor::find);
}

void TestFourChannelRun::onceRunSavesWhatTheInstrumentMeasured()
{
    QFETCH(QString, product);
    QFETCH(void *, finder);
    SimulatedBench bench;
    SimulatedInstrument &instrument = bench.bus.attach(QStringLiteral("/dev/sg5"), product, QStringLiteral("S1"));
    SimulatedFourChannelUnit::Identity identity;
    identity.model = "VT/4:01"; // a name that is no folder name as it stands
    SimulatedFourChannelUnit::install(instrument, identity);
    instrument.setBytesPerPoll(150000);

    QTemporaryDir save;
    QVERIFY(save.isValid());
    SensorRecord shared;
    QVector<SensorRecord *> sensors { &shared };
    QVector<TDeviceAbstract *> devices;
    // The finder allocates the device and must find exactly one. The unique_ptr owns it while the
    // raw pointer also stays in devices for the thread; thread is declared later, so it is
    // destroyed first and never outlives the device.
    QCOMPARE(reinterpret_cast<Finder>(finder)(devices, &sensors), 1);
    std::unique_ptr<TDeviceAbstract> device(devices.first());
    device->setSavePath(save.path());
    device->setFileSuffix(QStringLiteral("rvd"));
    // A freshly found device starts in the Once mode, spelled "Onece" in the driver, which is the
    // mode runToEnd is then asked to run.
    QCOMPARE(device->currentWorkMode()->name, QStringLiteral("Onece"));

    acqThread thread;
    thread.setDevices(&devices);
    QStringList reports;
    // runToEnd drives the thread to completion in the given mode and fills reports; a finished run
    // includes "8|Done", and on failure the joined reports are printed.
    QVERIFY(runToEnd(thread, TDeviceWorkMode::Once, &reports));
    QVERIFY2(reports.contains(QStringLiteral("8|Done")), qPrintable(reports.join(QLatin1Char('\n'))));

    // The instrument was asked for 40000 samples at 4 MHz, 4000 before the trigger.
    const FourChannelParamBlock::Fields asked = FourChannelParamBlock::decode(instrument.parameterBlock());
    QCOMPARE(asked.rateHz(), 4000000.0);
    QCOMPARE(asked.recordSamples, 40000);
    QCOMPARE(asked.preTriggerSamples, 4000);
    QCOMPARE(asked.enabledChannels(), 4);

    // Saved as <save>/<safe name>/<yyyyMMdd>/<HHmmsszz>.rvd.
    const QStringList files = savedRecords(save.path());
    QCOMPARE(files.size(), 1);
    // The expected folder comes from safeFileNamePart with "device" as its second argument. The
    // '/' in the model must not survive, or the record would land one directory deeper.
    const QString folder = safeFileNamePart(QStringLiteral("VT/4:01"), QStringLiteral("device"));
    QVERIFY(!folder.contains(QLatin1Char('/')));
    // The match is anchored by comparing capturedLength with the path length, so extra leading or
    // trailing segments fail. Group 1 is the date folder, checked against the device's start date.
    const QRegularExpression shape(QRegularExpression::escape(folder) + QStringLiteral("/(\\d{8})/\\d{8}\\.rvd"));
    const QRegularExpressionMatch match = shape.match(files.first());
    QVERIFY2(match.hasMatch() && match.capturedLength() == files.first().size(), qPrintable(files.first()));
    QCOMPARE(match.captured(1), device->startDate().toString(QStringLiteral("yyyyMMdd")));

    // Read back through the file source, in volts: each channel's peak is
    // the sine's amplitude, within one count.
    FileBase record(save.filePath(files.first()), &sensors);
    // 40448 is 79 × 512, the first multiple of 512 at or above the 40000 samples asked; the
    // zero-cal test shows the same step, where 25000 becomes 49 × 512 = 25088.
    QCOMPARE(record.samplesPerChannel(), 40448);
    record.setYUnit(2);
    // Each step returns 0 on success. The data is allocated, loaded and its axes updated before
    // convertData, and only then are the peaks read from the providers' statistics.
    QCOMPARE(record.allocData(), 0);
    QCOMPARE(record.loadData(), 0);
    record.updateAxes();
    QCOMPARE(record.convertData(), 0);
    for (int c = 0; c < 4; ++c) {
        const double coefficient = record.coefficient(c);
        QVERIFY(std::fabs(coefficient - kVoltsPerCount) < 1e-15);
        const double peak = record.providers()->at(c)->statisticsList()->first()->peak;
        const double expected = SimulatedFourChannelUnit::amplitude(0, c) * kVoltsPerCount;
        // The tolerance is one coefficient, that is one count, so a peak one count off still
        // passes.
        QVERIFY2(
            std::fabs(peak - expected) <= coefficient, qPrintable(QStringLiteral("%1 %2").arg(peak).arg(expected)));
    }
}

// Runs the 9192 kind in ZeroCal with channel 4 switched off and checks that each channel's range
// offset b becomes the mean of what it read.
void TestFourChannelRun::zeroCalRunTakesTheMeanAsZeroOffset()
{
    SimulatedBench bench;
    SimulatedInstrument &instrument = bench.bus.attach(QStringLiteral("/dev/sg6"), QStringLiteral("9192"));
    SimulatedFourChannelUnit::install(instrument);
    // Every sample of the run reads 0xFFFFFE (-2), but channel 2's middle byte.
    instrument.setSampleSource([](qint64 position) {
        // Frames are kFrameBytes long with three least-significant-first bytes per channel. Slot 0
        // is 0xFE, so channel 1 reads 0xFFFFFE (-2); slot 4 is 0x00, so channel 2 reads 0xFF00FF;
        // every other slot is 0xFF, so channels 3 and 4 read -1.
        const int slot = int(position % SimulatedFourChannelUnit::kFrameBytes);
        if (slot == 0)
            return static_cast<unsigned char>(0xFE);
        return static_cast<unsigned char>(slot == 4 ? 0x00 : 0xFF);
    });
    QTemporaryDir save;
    QVector<SensorRecord *> sensors;
    QVector<TDeviceAbstract *> devices;
    QCOMPARE(BlastNewTenvor::find(devices, &sensors), 1);
    std::unique_ptr<TDeviceAbstract> device(devices.first());
    device->setSavePath(save.path());
    device->setFileSuffix(QStringLiteral("rvd"));
    // Channel 4 is switched off before the run, yet it still gets an offset below, taken from its
    // all-0xFF bytes.
    device->channelSettings()->at(3)->on = 0;
    acqThread thread;
    thread.setDevices(&devices);
    QStringList reports;
    QVERIFY(runToEnd(thread, TDeviceWorkMode::ZeroCal, &reports));
    QVERIFY2(reports.contains(QStringLiteral("8|Done")), qPrintable(reports.join(QLatin1Char('\n'))));
    // The instrument was set up for the zero calibration's own record: 25000
    // samples at 50 kHz, 25088 per channel. Three channels on are recorded
    // as all four (the channel enable has no code for three), so the record
    // and the buffer hold four: 25088 x 12 bytes in 74 blocks of 4096.
    const FourChannelParamBlock::Fields asked = FourChannelParamBlock::decode(instrument.parameterBlock());
    QCOMPARE(asked.rateHz(), 50000.0);
    QCOMPARE(asked.recordSamples, 25000);
    QCOMPARE(asked.enabledChannels(), 4);
    QCOMPARE(asked.blocks, 74);
    QCOMPARE(device->dataSize(), 25088 * 4 * 3);
    QCOMPARE(device->channelSettings()->at(0)->range->first.b, -2.0);
    // 0xFF00FF read as a signed 24-bit count is 0xFF00FF − 0x1000000 = −65281; every sample equals
    // it, so the mean is exact.
    QCOMPARE(device->channelSettings()->at(1)->range->first.b, double(qint32(0xFF00FF) - 0x1000000));
    QCOMPARE(device->channelSettings()->at(3)->range->first.b, -1.0);
}
