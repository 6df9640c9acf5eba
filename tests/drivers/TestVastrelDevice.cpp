/*
 * Tests the two-channel VastrelDevice against a simulated unit on a DriveBench bus. It covers what
 * construction reads, how the status byte picks the work-mode tables, the default selections, and
 * the 512-byte parameter block with its commands. It also covers how raw 6-byte frames, three
 * bytes for P and three for Q, become volts and zero offsets. makeDevice configures the unit
 * before building the device, because construction already reads the page and status. Frames are
 * fed with giveSamples, and convertData turns them into series after updateAxes.
 */
#include "TestVastrelDevice.h"

#include "DataProviderAbstract.h"
#include "DriveBench.h"
#include "DriverSelection.h"
#include "SensorRecord.h"
#include "TDeviceStatisticsData.h"
#include "dataSeries.h"
#include "drivers/VastrelDevice.h"
#include "transport/SimulatedVastrelUnit.h"

#include <QtTest>

#include <memory>

namespace {

const QString kNode = QStringLiteral("/dev/sg2");
// Volts per count: 12 over 8388607 (2^23 - 1) counts. Narrower ranges scale this further, as
// coefficient(1) shows.
constexpr double kVoltsPerCount = 12.0 / 8388607.0;

std::unique_ptr<VastrelDevice> makeDevice(
    DriveBench &bench, QVector<SensorRecord *> *sensors = nullptr, int statusByte = 0)
{
    // 9188 is the product the multi-unit finder test attaches as another kind of instrument.
    SimulatedInstrument &unit = bench.bus.attach(kNode, QStringLiteral("9188"));
    SimulatedVastrelUnit::install(unit, QStringLiteral("VX2-7"));
    // Set before the device is built, since the status byte picks the work-mode tables during
    // construction.
    unit.setStatusValue(quint8(statusByte));
    return std::make_unique<VastrelDevice>(kNode, sensors);
}

const double *valuesOf(TDeviceAbstract &device, int channel)
{
    // Assumes the channel already has a series, so check countOf first.
    return device.providers()->at(channel)->seriesList()->first()->yValues();
}

int countOf(TDeviceAbstract &device, int channel)
{
    QVector<dataSeries *> *series = device.providers()->at(channel)->seriesList();
    // Gives 0 when convertData made no series for the channel, as for a channel that is off.
    return series->isEmpty() ? 0 : series->first()->count();
}

} // namespace

void TestVastrelDevice::cleanup()
{
    // Runs after every test function, so a platform left installed cannot reach the next test.
    InstrumentPlatform::install(nullptr, nullptr);
}

void TestVastrelDevice::constructionReadsPageAndWritesNothing()
{
    DriveBench bench;
    SensorRecord tableSensor;
    QVector<SensorRecord *> sensors { &tableSensor };
    auto device = makeDevice(bench, &sensors);

    // Construction sends only 0xE2 and then 0xE6; later tests skip these two with mid(2).
    QCOMPARE(bench.opcodes(), (QList<int> { 0xE2, 0xE6 }));
    QVERIFY(!bench.wroteSettings());
    QCOMPARE(device->deviceName(), QStringLiteral("VX2-7"));
    QCOMPARE(device->hardwareVersion(), QStringLiteral("H1.2"));
    QCOMPARE(device->firmwareVersion(), QStringLiteral("F3.4"));
    QCOMPARE(device->ownSensors().size(), 2);
    QCOMPARE(device->ownSensors()[0]->name, QStringLiteral("Sen-A"));
    QCOMPARE(device->ownSensors()[1]->name, QStringLiteral("Sen-B"));
    for (const SensorRecord *sensor : device->ownSensors()) {
        QCOMPARE(sensor->sensitivities, QVector<double> { 0.5 });
        QCOMPARE(sensor->units, QStringList { QStringLiteral("MPa") });
        QCOMPARE(sensor->direction, 0);
    }

    QCOMPARE(device->channels()->size(), 2);
    // allChannels takes the sensor from the table passed in, while each channel gets its own page
    // sensor.
    QCOMPARE(device->allChannels()->sensor, &tableSensor);
    // Channel 1 can only be on, while channel 2 can also be switched off.
    QCOMPARE(device->channels()->at(0)->onOffChoices, QVector<int> { 1 });
    QCOMPARE(device->channels()->at(1)->onOffChoices, (QVector<int> { 1, 0 }));
    for (TDeviceChannel *channel : *device->channels()) {
        QCOMPARE(channel->ranges.size(), 3);
        QCOMPARE(channel->ranges[2]->maximum, 0.1);
        // Channel numbers start at 1, so channel n uses own sensor n - 1.
        QCOMPARE(channel->sensor, device->ownSensors()[channel->number - 1]);
    }
    for (TDeviceChannelSetting *setting : *device->channelSettings()) {
        QCOMPARE(setting->range->text, QStringLiteral("-10V ~ +10V"));
        QCOMPARE(setting->on, 1);
        QCOMPARE(setting->trigger, 1);
    }
    QCOMPARE(device->providers()->size(), 2);
    unsigned char map[8] = {};
    device->byteMap(2, map);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(map), 8), QByteArray("\x03\x00\x01\x00\x04\x05\x02\x00", 8));
    QCOMPARE(int(device->sampleFormat()), 1);
    // Samples are 24-bit, three bytes each.
    QCOMPARE(int(device->bytesPerSample()), 3);
}

void TestVastrelDevice::unreadablePageStillGivesAUsableDevice()
{
    DriveBench bench;
    SimulatedInstrument &unit = bench.bus.attach(kNode, QStringLiteral("9188"));
    // Both page commands fail, and construction must still finish with defaults.
    unit.injectFault(0xE2, SimulatedFault::CheckCondition, 0, -1);
    unit.injectFault(0xE6, SimulatedFault::CheckCondition, 0, -1);
    VastrelDevice device(kNode, nullptr);
    QVERIFY(!device.deviceName().isEmpty());
    QCOMPARE(device.channels()->size(), 2);
    // The default sensitivity is 1.0, where the page would give 0.5.
    QCOMPARE(device.ownSensors()[0]->sensitivities, QVector<double> { 1.0 });
    // A failed status read builds the plain tables.
    QCOMPARE(device.workModes()->first()->triggerChoices->names[0],
        (QStringList { QStringLiteral("Inter & EXT"), QStringLiteral("EXT Trigger") }));
}

void TestVastrelDevice::hostilePageTextsStayInTheirFields()
{
    DriveBench bench;
    SimulatedInstrument &unit = bench.bus.attach(kNode, QStringLiteral("9188"));
    // 1024 bytes with no terminator: each text is cut to its own field width (nine for names, five
    // for the hardware version) and does not run into the next field.
    unit.setPage(QByteArray(1024, 'Z'));
    VastrelDevice device(kNode, nullptr);
    QCOMPARE(device.deviceName(), QStringLiteral("ZZZZZZZZZ"));
    QCOMPARE(device.hardwareVersion(), QStringLiteral("ZZZZZ"));
    QCOMPARE(device.ownSensors()[1]->name, QStringLiteral("ZZZZZZZZZ"));
}

void TestVastrelDevice::statusByteChoosesTheWorkModeTables_data()
{
    QTest::addColumn<int>("statusByte");
    QTest::addColumn<QStringList>("triggerNames");
    QTest::addColumn<bool>("customLengths");
    // Status 0 gives the other trigger names and allows custom lengths; status 3 gives the plain
    // tables without them.
    QTest::newRow("status 0") << 0 << QStringList { QStringLiteral("Inter and Ext"), QStringLiteral("Ext") } << true;
    QTest::newRow("status 3") << 3 << QStringList { QStringLiteral("Inter & EXT"), QStringLiteral("EXT Trigger") }
                              << false;
}

void TestVastrelDevice::statusByteChoosesTheWorkModeTables()
{
    QFETCH(int, statusByte);
    QFETCH(QStringList, triggerNames);
    QFETCH(bool, customLengths);
    DriveBench bench;
    auto device = makeDevice(bench, nullptr, statusByte);

    QStringList names;
    for (TDeviceWorkMode *mode : *device->workModes())
        names << mode->name;
    QCOMPARE(names,
        (QStringList { QStringLiteral("Onece"), QStringLiteral("Multiple"), QStringLiteral("Continuous"),
            QStringLiteral("Zero Cal"), QStringLiteral("AC Cal") }));
    // The first mode, Onece, is the current one after construction.
    QCOMPARE(device->currentWorkMode(), device->workModes()->first());
    for (TDeviceWorkMode *mode : *device->workModes()) {
        QCOMPARE(mode->triggerChoices->codes[0], (QVector<int> { 2, 0 }));
        QCOMPARE(mode->triggerChoices->names[0], triggerNames);
    }
    // Mode ids as the block rows below use them: 2 is once, 1 multiple, 3 continuous, 4 zero cal,
    // 5 ac cal.
    TDeviceWorkMode *once = modeOf(*device, 2);
    TDeviceWorkMode *zeroCal = modeOf(*device, 4);
    if (customLengths) {
        QCOMPARE(once->customLength.label, QStringLiteral("2.5s"));
        QCOMPARE(once->customPreTrigger.value, -1000.0);
        QCOMPARE(once->customLengthsAllowed, 1);
        QCOMPARE(modeOf(*device, 3)->customLengthsAllowed, 1);
        // Zero cal keeps fixed lengths even with status 0.
        QCOMPARE(zeroCal->customLengthsAllowed, 0);
    } else {
        QCOMPARE(once->customLength.value, 100000.0);
        QCOMPARE(once->customLengthsAllowed, 0);
    }
}

void TestVastrelDevice::selectionDefaultsAndSharedSelection()
{
    DriveBench bench;
    auto device = makeDevice(bench);
    struct Expected
    {
        int id;
        const char *rate, *length, *preTrigger;
        int saveFlag;
    };
    const Expected rows[] = { { 2, "4M", "15ms", "1ms", 1 }, { 1, "4M", "15ms", "1ms", 1 },
        { 3, "10k", "250ms", "0ms", 0 }, { 4, "4M", "50ms", "0ms", 0 }, { 5, "10k", "250ms", "0ms", 1 } };
    for (const Expected &row : rows) {
        const TDeviceWorkSetting *setting = modeOf(*device, row.id)->setting;
        QCOMPARE(setting->rate->label, QString::fromLatin1(row.rate));
        QCOMPARE(setting->length->label, QString::fromLatin1(row.length));
        QCOMPARE(setting->preTrigger->label, QString::fromLatin1(row.preTrigger));
        QCOMPARE(setting->saveFlag, row.saveFlag);
        QCOMPARE(setting->trigger->codes[0], 2);
        QCOMPARE(setting->trigger->level, 1.0);
    }
    // Once and multiple share one setting object, so a change to one shows in the other.
    QCOMPARE(modeOf(*device, 1)->setting, modeOf(*device, 2)->setting);
    // Continuous and ac cal have equal trigger defaults but separate objects.
    QVERIFY(modeOf(*device, 3)->setting->trigger != modeOf(*device, 5)->setting->trigger);
    QCOMPARE(modeOf(*device, 2)->rates.size(), 4);
    QCOMPARE(modeOf(*device, 2)->lengths.last()->value, 2500000.0);
    // 399 is the rate code the continuous block sends, 0x018F.
    QCOMPARE(modeOf(*device, 3)->rates.first()->code, 399);
}

void TestVastrelDevice::parameterBlockFields_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("preTrigger");
    QTest::addColumn<int>("triggerType");
    QTest::addColumn<QString>("firstRange");
    QTest::addColumn<QString>("secondRange");
    QTest::addColumn<int>("secondOn");
    QTest::addColumn<int>("firstTrigger");
    QTest::addColumn<double>("firstZero");
    // Expected fields: pre-trigger, flags, rate code, record, and the four thresholds.
    QTest::addColumn<QByteArray>("pre");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QByteArray>("rateCode");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QByteArray>("thresholds"); // ch1 upper, ch1 lower, ch2 upper, ch2 lower

    const QString v10 = QStringLiteral("-10V ~ +10V"), v1 = QStringLiteral("-1V ~ +1V"),
                  v01 = QStringLiteral("-0.1V ~ +0.1V");
    // Level 1 % of 8388607 rounds to 83886 counts, written little-endian: 0x0147AE for the upper
    // bound and 0xFEB852 (-83886) for the lower.
    const QByteArray level1 = bytes3(0xAE, 0x47, 0x01) + bytes3(0x52, 0xB8, 0xFE);
    // The full-scale bounds 0x7FFFFF and 0x800000 are sent for a channel that does not trigger.
    const QByteArray ends = bytes3(0xFF, 0xFF, 0x7F) + bytes3(0x00, 0x00, 0x80);
    // Continuous, ac cal and zero cal send all four thresholds as zero.
    const QByteArray zeros(12, '\0');

    // A 1 ms pre-trigger at 4 MHz is 4000 samples (0x000FA0), a 15 ms record is 60000 (0x00EA60),
    // and the rate code is 0.
    QTest::newRow("once at 4M, 15ms, 1ms, level 1 %")
        << 2 << "4M"
        << "15ms"
        << "1ms" << 2 << v10 << v10 << 1 << 1 << 0.0 << bytes3(0xA0, 0x0F, 0x00) << 0x63 << QByteArray("\x00\x00", 2)
        << bytes3(0x60, 0xEA, 0x00) << level1 + level1;
    // At 100 kHz, 10 ms of pre-trigger is 1000 samples (0x03E8), 15 ms is 1500 (0x05DC), and the
    // rate code is 0x0027.
    QTest::newRow("multiple, 10ms pre-trigger at 100k")
        << 1 << "100k"
        << "15ms"
        << "10ms" << 2 << v10 << v10 << 1 << 1 << 0.0 << bytes3(0xE8, 0x03, 0x00) << 0x63 << QByteArray("\x27\x00", 2)
        << bytes3(0xDC, 0x05, 0x00) << level1 + level1;
    QTest::newRow("external trigger ignores the level")
        << 2 << "4M"
        << "15ms"
        << "1ms" << 0 << v10 << v10 << 1 << 1 << 0.0 << bytes3(0xA0, 0x0F, 0x00) << 0x63 << QByteArray("\x00\x00", 2)
        << bytes3(0x60, 0xEA, 0x00) << ends + ends;
    // Channel 1 keeps 83886 counts on its 1 V range, so the level is a share of full-scale counts;
    // channel 2, being off, sends full scale.
    QTest::newRow("channel 2 off, 1 V and 0.1 V")
        << 2 << "4M"
        << "15ms"
        << "1ms" << 2 << v1 << v01 << 0 << 1 << 0.0 << bytes3(0xA0, 0x0F, 0x00) << 0x39 << QByteArray("\x00\x00", 2)
        << bytes3(0x60, 0xEA, 0x00) << level1 + ends;
    QTest::newRow("channel 1 not a trigger")
        << 2 << "4M"
        << "15ms"
        << "1ms" << 2 << v10 << v10 << 1 << 0 << 0.0 << bytes3(0xA0, 0x0F, 0x00) << 0x63 << QByteArray("\x00\x00", 2)
        << bytes3(0x60, 0xEA, 0x00) << ends + level1;
    // The offset is added to both bounds: 83886 + 1000 = 84886 (0x014B96) and -83886 + 1000 =
    // -82886 (0xFEBC3A). Channel 2 keeps level 1.
    QTest::newRow("zero offset 1000 moves the thresholds")
        << 2 << "4M"
        << "15ms"
        << "1ms" << 2 << v10 << v10 << 1 << 1 << 1000.0 << bytes3(0xA0, 0x0F, 0x00) << 0x63 << QByteArray("\x00\x00", 2)
        << bytes3(0x60, 0xEA, 0x00) << bytes3(0x96, 0x4B, 0x01) + bytes3(0x3A, 0xBC, 0xFE) + level1;
    // Continuous sends 0x020000 as the record whatever its 1 s length, with rate code 399.
    QTest::newRow("continuous sends fixed counts")
        << 3 << "10k"
        << "1s"
        << "0ms" << 2 << v10 << v10 << 1 << 1 << 0.0 << bytes3(0x33, 0x00, 0x00) << 0x67 << QByteArray("\x8F\x01", 2)
        << bytes3(0x00, 0x00, 0x02) << zeros;
    // 500 ms at 200 kHz is 100000 (0x0186A0), sent as it is.
    QTest::newRow("ac cal keeps its record length")
        << 5 << "200k"
        << "500ms"
        << "0ms" << 2 << v10 << v10 << 1 << 1 << 0.0 << bytes3(0x33, 0x00, 0x00) << 0x67 << QByteArray("\x13\x00", 2)
        << bytes3(0xA0, 0x86, 0x01) << zeros;
    // 50 ms at 4 MHz is 200000 (0x030D40), with no pre-trigger.
    QTest::newRow("zero cal has no thresholds")
        << 4 << "4M"
        << "50ms"
        << "0ms" << 2 << v10 << v10 << 1 << 1 << 0.0 << bytes3(0x00, 0x00, 0x00) << 0x63 << QByteArray("\x00\x00", 2)
        << bytes3(0x40, 0x0D, 0x03) << zeros;
}

void TestVastrelDevice::parameterBlockFields()
{
    QFETCH(int, mode);
    QFETCH(QString, rate);
    QFETCH(QString, length);
    QFETCH(QString, preTrigger);
    QFETCH(int, triggerType);
    QFETCH(QString, firstRange);
    QFETCH(QString, secondRange);
    QFETCH(int, secondOn);
    QFETCH(int, firstTrigger);
    QFETCH(double, firstZero);
    QFETCH(QByteArray, pre);
    QFETCH(int, flags);
    QFETCH(QByteArray, rateCode);
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, thresholds);

    DriveBench bench;
    auto device = makeDevice(bench);
    TDeviceWorkMode *chosen = select(*device, mode, rate, length, preTrigger);
    QVERIFY(chosen && chosen->setting->rate && chosen->setting->length && chosen->setting->preTrigger);
    chosen->setting->trigger->codes[0] = triggerType;
    QVector<TDeviceChannelSetting *> &settings = *device->channelSettings();
    settings[0]->range = rangeTexted(*device, 0, firstRange);
    settings[1]->range = rangeTexted(*device, 1, secondRange);
    settings[1]->on = secondOn;
    settings[0]->trigger = firstTrigger;
    // The zero offset lives in first.b of the channel's range.
    settings[0]->range->first.b = firstZero;

    QCOMPARE(device->writeWorkParam(nullptr), 0);
    const QByteArray block = bench.bus.instrument(kNode)->parameterBlock();
    QCOMPARE(block.size(), 512);
    // Block layout at byte offsets: 0-3 fixed header, 4-6 pre-trigger, 7 flags, 8-10 channel 1
    // upper, 11-12 rate, 13-15 record, 17-19 channel 1 lower, 21-23 and 25-27 channel 2 upper and
    // lower. Bytes 16, 20, 24 and everything from 28 on stay zero.
    QCOMPARE(bytesAt(block, 0, 4), QByteArray("\xB1\xFF\xFF\xFF", 4));
    QCOMPARE(bytesAt(block, 4, 3), pre);
    QCOMPARE(int(quint8(block[7])), flags);
    QCOMPARE(bytesAt(block, 11, 2), rateCode);
    QCOMPARE(bytesAt(block, 13, 3), record);
    QCOMPARE(bytesAt(block, 8, 3) + bytesAt(block, 17, 3) + bytesAt(block, 21, 3) + bytesAt(block, 25, 3), thresholds);
    QCOMPARE(int(block[16]) | int(block[20]) | int(block[24]), 0);
    QCOMPARE(bytesAt(block, 28, 484), QByteArray(484, '\0'));
    // Interleave is 2 when channel 2 is off and 1 otherwise.
    QCOMPARE(device->interleave(), secondOn ? 1 : 2);
}

void TestVastrelDevice::parameterBlockNeedsThePrepareCommand()
{
    DriveBench bench;
    auto device = makeDevice(bench);
    SimulatedInstrument *unit = bench.bus.instrument(kNode);
    QCOMPARE(device->writeWorkParam(nullptr), 0);
    // A write sends one prepare with parameter 1, then 0xE7 and 0xEA after the two construction
    // opcodes.
    QCOMPARE(unit->prepareCount(), 1);
    QCOMPARE(unit->lastPrepareParameter(), 1);
    QCOMPARE(bench.opcodes().mid(2), (QList<int> { 0xE7, 0xEA }));

    bench.bus.clearLog();
    unit->injectFault(0xE7, SimulatedFault::CheckCondition);
    QCOMPARE(device->writeWorkParam(nullptr), -1);
    // A failing 0xE7 stops the write before 0xEA is sent.
    QCOMPARE(bench.opcodes(), QList<int> { 0xE7 });
    unit->injectFault(0xEA, SimulatedFault::CheckCondition);
    // A mode can be passed in place of nullptr; a failing command still gives -1.
    QCOMPARE(device->writeWorkParam(modeOf(*device, 3)), -1);
}

void TestVastrelDevice::conversionDecodesTheFrameByteOrder()
{
    DriveBench bench;
    auto device = makeDevice(bench);
    device->setYUnit(2); // volts
    device->channelSettings()->at(1)->range = rangeTexted(*device, 1, QStringLiteral("-1V ~ +1V"));
    // Offset 100 on the 1 V range is subtracted from the count, and the result is scaled by 1/10
    // of the 10 V volts per count.
    device->channelSettings()->at(1)->range->first.b = 100.0;
    // P: high byte 0x80 (frame byte 3), then 0x00, 0x00: the most negative sample.
    // Q: high 0x7F (byte 4), middle 0xFF (byte 5), low 0x01 (byte 2).
    giveSamples(*device, QByteArray("\x00\x00\x01\x80\x7F\xFF", 6) + QByteArray(3, '\x11'));
    device->updateAxes();
    QCOMPARE(device->convertData(), 0);

    // The three trailing 0x11 bytes are less than a frame, so each channel gets just one sample.
    QCOMPARE(countOf(*device, 0), 1);
    // 0x800000 is -8388608 counts.
    QCOMPARE(valuesOf(*device, 0)[0], -8388608.0 * kVoltsPerCount);
    // Q is 0x7FFF01, which is 8388353 counts.
    QCOMPARE(valuesOf(*device, 1)[0], (8388353.0 - 100.0) * kVoltsPerCount * 1.0 / 10.0);
    const TDeviceStatisticsData *stats = device->providers()->at(0)->statisticsList()->first();
    // The peak is a magnitude, so it is positive even for the most negative sample.
    QCOMPARE(stats->peak, 8388608.0 * kVoltsPerCount);
    // coefficient(1) is the volts per count at channel 2's 1 V range.
    QCOMPARE(device->coefficient(1), 12.0 * 1.0 / 8388607.0 / 10.0);
}

void TestVastrelDevice::conversionWithSecondChannelOff()
{
    DriveBench bench;
    auto device = makeDevice(bench);
    device->setYUnit(2);
    // With channel 2 off, both halves of each frame belong to channel 1, so two frames give four
    // samples.
    device->channelSettings()->at(1)->on = 0;
    device->channelSettings()->at(0)->range->first.b = -2.0;
    // Two frames: samples 1, 2 then 3, -4 (P, Q, P, Q) of channel 1.
    QByteArray raw;
    const qint32 samples[] = { 1, 2, 3, -4 };
    for (int f = 0; f < 2; ++f) {
        raw += vastrelFrame(samples[2 * f], samples[2 * f + 1]);
    }
    giveSamples(*device, raw);
    device->updateAxes();
    QCOMPARE(device->convertData(), 0);
    QCOMPARE(countOf(*device, 0), 4);
    QCOMPARE(countOf(*device, 1), 0);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(valuesOf(*device, 0)[i], (samples[i] + 2.0) * kVoltsPerCount);
    QCOMPARE(device->interleave(), 2);
}

void TestVastrelDevice::conversionRefusesWithoutSamples()
{
    DriveBench bench;
    auto device = makeDevice(bench);
    // With no samples at all, both conversion and calibration fail.
    QCOMPARE(device->convertData(), -1);
    QCOMPARE(device->zeroCalibrate(), -1);
    giveSamples(*device, QByteArray(5, '\x01'));
    // Less than one frame: no mean to take, the offsets stay.
    QCOMPARE(device->zeroCalibrate(), -1);
    QCOMPARE(device->channelSettings()->at(0)->range->first.b, 0.0);
}

void TestVastrelDevice::zeroCalibrationMeans_data()
{
    QTest::addColumn<int>("secondOn");
    QTest::addColumn<double>("firstZero");
    QTest::addColumn<double>("secondZero");
    // Frames (P, Q): (-3, 10), (-4, 11), (2, 12): P sums to -5, Q to 33;
    // -5 / 3 truncates toward zero to -1.
    QTest::newRow("both on: each channel its own mean") << 1 << -1.0 << 11.0;
    // All six samples are channel 1's: 28 / 6, truncated toward zero.
    QTest::newRow("channel 2 off: one mean of P and Q") << 0 << 4.0 << 0.0;
}

void TestVastrelDevice::zeroCalibrationMeans()
{
    QFETCH(int, secondOn);
    QFETCH(double, firstZero);
    QFETCH(double, secondZero);
    DriveBench bench;
    auto device = makeDevice(bench);
    device->channelSettings()->at(1)->on = secondOn;
    QByteArray raw;
    const qint32 pairs[][2] = { { -3, 10 }, { -4, 11 }, { 2, 12 } };
    for (const auto &pair : pairs) {
        raw += vastrelFrame(pair[0], pair[1]);
    }
    // The four trailing bytes are less than a frame and do not enter the means.
    giveSamples(*device, raw + QByteArray(4, '\x7F'));
    QCOMPARE(device->zeroCalibrate(), 0);
    QCOMPARE(device->channelSettings()->at(0)->range->first.b, firstZero);
    // With channel 2 off, its offset stays at 0.
    QCOMPARE(device->channelSettings()->at(1)->range->first.b, secondZero);
}
