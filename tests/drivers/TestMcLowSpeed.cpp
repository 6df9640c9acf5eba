/*
 * Checks the McLowSpeed driver for product 9191 against a simulated low-speed unit on a
 * DriveBench. It covers what the driver takes from the instrument's page or falls back to, the
 * selections it starts with, and the 512-byte parameter block it sends. It also covers how failed
 * commands come back and how 24-bit samples are converted and zero-calibrated. Tests either attach
 * a unit through makeDevice or attach a bare one and set its page before constructing the driver,
 * since construction is where the page is taken. giveSamples supplies raw frame bytes without a
 * run, so conversion and calibration are checked on exact values.
 */
#include "TestMcLowSpeed.h"

#include "DataProviderAbstract.h"
#include "DriveBench.h"
#include "DriverSelection.h"
#include "SensorRecord.h"
#include "dataSeries.h"
#include "drivers/McLowSpeed.h"
#include "transport/SimulatedMcLowSpeedUnit.h"

#include <QtTest>

#include <memory>

namespace {

const QString kNode = QStringLiteral("/dev/sg5");

// Attaches a 9191 unit announcing the given number of channels at kNode, then builds the driver on
// it with no sensor table; the unit has to be attached before construction.
std::unique_ptr<McLowSpeed> makeDevice(DriveBench &bench, int channels = 8)
{
    SimulatedMcLowSpeedUnit::install(bench.bus.attach(kNode, QStringLiteral("9191")), channels);
    return std::make_unique<McLowSpeed>(kNode, nullptr);
}

// Page of a unit with the model "MCL-SIM" announcing the given count, used to test how the driver
// bounds that count.
QByteArray pageWithChannels(int channels)
{
    return SimulatedMcLowSpeedUnit::page(QStringLiteral("MCL-SIM"), channels);
}

// Little-endian 24-bit bytes of a value.
QByteArray le24(qint64 value)
{
    // Masking to 24 bits turns negatives into two's complement: -6 becomes 0xFFFFFA and is sent as
    // FA FF FF.
    const quint32 bits = quint32(value) & 0xFFFFFF;
    return bytes3(bits & 0xFF, (bits >> 8) & 0xFF, bits >> 16);
}

} // namespace

void TestMcLowSpeed::cleanup()
{
    InstrumentPlatform::install(nullptr, nullptr);
}

void TestMcLowSpeed::withoutPageTheDefaultsHold()
{
    DriveBench bench;
    // 0xE2, the command readConfig fails on in writeFailuresAreReported, is made to end in a check
    // condition, so construction gets no page and must fall back to the defaults below.
    bench.bus.attach(kNode, QStringLiteral("9191")).injectFault(0xE2, SimulatedFault::CheckCondition, 0, -1);
    SensorRecord tableSensor;
    QVector<SensorRecord *> sensors { &tableSensor };
    McLowSpeed device(kNode, &sensors);

    // Failing to read the page must not lead the driver to write settings back.
    QVERIFY(!bench.wroteSettings());
    QCOMPARE(device.deviceName(), QStringLiteral("Quellin5"));
    QCOMPARE(device.firmwareVersion(), QStringLiteral("V1.0"));
    QCOMPARE(device.channelCount(), 8);
    QCOMPARE(device.channels()->size(), 8);
    QCOMPARE(quint16(device.deviceInfo()->marker), quint16(0x55AA));
    for (int i = 0; i < 8; ++i) {
        const TDeviceChannel *channel = device.channels()->at(i);
        QCOMPARE(channel->name, QStringLiteral("CH%1").arg(i + 1));
        QCOMPARE(channel->inputTypeCodes, (QVector<int> { 1, 3 }));
        QCOMPARE(channel->inputTypeNames, (QStringList { QStringLiteral("DC"), QStringLiteral("ICP") }));
        QCOMPARE(channel->ranges.size(), 10);
        // Channel 1 only offers the on choice, so it cannot be switched off; the others offer on
        // and off.
        const QVector<int> choices = i == 0 ? QVector<int> { 1 } : QVector<int> { 1, 0 };
        QCOMPARE(channel->onOffChoices, choices);
        const SensorRecord *sensor = channel->sensor;
        QCOMPARE(sensor->name, QString::asprintf("Sen-%02d", i + 1));
        QCOMPARE(sensor->units, QStringList { QStringLiteral("V") });
        QCOMPARE(sensor->sensitivities, QVector<double> { 1.0 });
        const TDeviceChannelSetting *setting = device.channelSettings()->at(i);
        QCOMPARE(setting->inputTypeCode, 1);
        QCOMPARE(setting->range->text, QStringLiteral("-20V ~ +20V"));
    }
    // The all-channels entry lists one range fewer than each channel and holds the sensor table
    // passed in, not one the driver made.
    QCOMPARE(device.allChannels()->ranges.size(), 9);
    QCOMPARE(device.allChannels()->sensor, &tableSensor);
    QCOMPARE(device.providers()->size(), 8);
    unsigned char map[8] = {};
    device.byteMap(2, map);
    // For argument 2 each group of four bytes lists three offsets in descending order followed by
    // 0: 2, 1, 0, then 5, 4, 3.
    QCOMPARE(QByteArray(reinterpret_cast<char *>(map), 8), QByteArray("\x02\x01\x00\x00\x05\x04\x03\x00", 8));
}

void TestMcLowSpeed::channelCountIsBoundedAtThePage_data()
{
    QTest::addColumn<int>("announced");
    QTest::addColumn<int>("expected");
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("twelve") << 12 << 12;
    QTest::newRow("thirty-two") << 32 << 32;
    // Counts outside 1 to 32, from 0 up to 65535, fall back to eight.
    QTest::newRow("none falls back to eight") << 0 << 8;
    QTest::newRow("thirty-three falls back to eight") << 33 << 8;
    QTest::newRow("200 falls back to eight") << 200 << 8;
    QTest::newRow("65535 falls back to eight") << 65535 << 8;
}

void TestMcLowSpeed::channelCountIsBoundedAtThePage()
{
    QFETCH(int, announced);
    QFETCH(int, expected);
    DriveBench bench;
    bench.bus.attach(kNode, QStringLiteral("9191")).setPage(pageWithChannels(announced));
    McLowSpeed device(kNode, nullptr);
    QCOMPARE(device.channelCount(), expected);
    QCOMPARE(device.channels()->size(), expected);
    QCOMPARE(device.channelSettings()->size(), expected);
    QCOMPARE(device.providers()->size(), expected);
    // Every per-channel collection follows the bounded count, so no channel is indexed in one that
    // is shorter than another.
    QCOMPARE(device.ownSensors().size(), expected);
    QCOMPARE(device.coefficientCount(), expected);
    // Conversion and zero calibration of a short buffer never divide by zero.
    giveSamples(device, QByteArray(3 * expected + 1, '\x01'));
    device.updateAxes();
    QCOMPARE(device.convertData(), 0);
    QCOMPARE(device.zeroCalibrate(), 0);
    QCOMPARE(device.channelSettings()->last()->range->first.b, double(0x010101));
}

void TestMcLowSpeed::pageIdentityAndSettingsRecord()
{
    DriveBench bench;
    QByteArray page = pageWithChannels(12);
    // A model text of more than eight characters is cut at the ninth byte.
    page.replace(2, 9, "LONGMODEL");
    bench.bus.attach(kNode, QStringLiteral("9191")).setPage(page);
    McLowSpeed device(kNode, nullptr);
    QCOMPARE(device.deviceName(), QStringLiteral("LONGMODE"));
    QCOMPARE(device.firmwareVersion(), QStringLiteral("F2.0"));
    QCOMPARE(device.hardwareVersion(), QStringLiteral("H1.5"));
    // The settings record keeps the page's fields as read: the marker, the count of 12, the
    // twelfth sensor name, the first input mask and the power-off voltage.
    QCOMPARE(quint16(device.settings().marker), quint16(0x55AA));
    QCOMPARE(int(device.settings().channelCount), 12);
    QCOMPARE(QByteArray(device.settings().sensorNames[11]), QByteArray("Sen-12"));
    QCOMPARE(quint16(device.settings().inputTypeMasks[0]), quint16(10));
    QCOMPARE(double(device.settings().powerOffVoltage), 6.8);
}

void TestMcLowSpeed::selectionDefaults()
{
    DriveBench bench;
    auto device = makeDevice(bench);
    QCOMPARE(device->currentWorkMode()->name, QStringLiteral("Onece"));
    const TDeviceWorkSetting *once = modeOf(*device, 2)->setting;
    // Modes 1 and 2 share one setting object, so a selection made in either changes both.
    QCOMPARE(once, modeOf(*device, 1)->setting);
    QCOMPARE(once->rate->label, QStringLiteral("100k"));
    QCOMPARE(once->length->label, QStringLiteral("10ms"));
    QCOMPARE(once->preTrigger->label, QStringLiteral("0ms"));
    QCOMPARE(once->trigger->codes[0], 2);
    QCOMPARE(once->trigger->names[0], QStringLiteral("INTER & EXT"));
    QCOMPARE(modeOf(*device, 3)->setting->rate->label, QStringLiteral("50k"));
    QCOMPARE(modeOf(*device, 3)->setting->length->label, QStringLiteral("250ms"));
    QCOMPARE(modeOf(*device, 4)->setting->length->label, QStringLiteral("500ms"));
    // Mode 2 allows a custom length, defaulting to 20S; mode 5 allows none.
    QCOMPARE(modeOf(*device, 2)->customLength.label, QStringLiteral("20S"));
    QCOMPARE(modeOf(*device, 2)->customLengthsAllowed, 1);
    QCOMPARE(modeOf(*device, 5)->customLengthsAllowed, 0);
    // The continuous mode's last rate has code 50, the code the 1k row of parameterBlockFields
    // expects.
    QCOMPARE(modeOf(*device, 3)->rates.last()->code, 50);
}

void TestMcLowSpeed::parameterBlockFields_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("preTrigger");
    QTest::addColumn<int>("rateCode");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QByteArray>("pre");
    QTest::addColumn<int>("flags");
    // Record and pre-trigger are rate × time in samples: 50k × 20 ms = 1000, 5k × 20 s = 100000,
    // 25k × 250 ms = 6250. 100k and 50k share rate code 1 and differ only in flag 0x20. The
    // continuous and ac-cal rows add 0x10, and continuous sends a fixed record of 0x020000
    // whatever length is selected.
    QTest::newRow("100k shares code 1, bit 0x20 clear") << 2 << "100k"
                                                        << "10ms"
                                                        << "0ms" << 1 << le24(1000) << le24(0) << 0x01;
    QTest::newRow("50k: code 1 and bit 0x20") << 2 << "50k"
                                              << "20ms"
                                              << "10ms" << 1 << le24(1000) << le24(500) << 0x21;
    QTest::newRow("5k over 20 s") << 1 << "5k"
                                  << "20S"
                                  << "200ms" << 10 << le24(100000) << le24(1000) << 0x21;
    QTest::newRow("continuous: fixed record, selected pre-trigger")
        << 3 << "1k"
        << "1s"
        << "0ms" << 50 << bytes3(0, 0, 2) << le24(0) << 0x31;
    QTest::newRow("ac cal carries the selection") << 5 << "25k"
                                                  << "250ms"
                                                  << "0ms" << 2 << le24(6250) << le24(0) << 0x31;
    QTest::newRow("zero cal") << 4 << "50k"
                              << "500ms"
                              << "0ms" << 1 << le24(25000) << le24(0) << 0x21;
}

void TestMcLowSpeed::parameterBlockFields()
{
    QFETCH(int, mode);
    QFETCH(QString, rate);
    QFETCH(QString, length);
    QFETCH(QString, preTrigger);
    QFETCH(int, rateCode);
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, pre);
    QFETCH(int, flags);
    DriveBench bench;
    auto device = makeDevice(bench);
    // select applies mode, rate, length and pre-trigger by their labels and returns the mode;
    // every one must be found for the row to mean anything.
    TDeviceWorkMode *chosen = select(*device, mode, rate, length, preTrigger);
    QVERIFY(chosen && chosen->setting->rate && chosen->setting->length && chosen->setting->preTrigger);
    TDeviceChannelSetting *first = device->channelSettings()->at(0);
    first->inputTypeCode = 3;
    // Channel 1 gets input type 3 on the 1.25 V range and channels 3 and 4 narrower ranges, so the
    // range bytes from offset 200 show both the input bit and the codes.
    first->range = rangeTexted(*device, 0, QStringLiteral("-1.25V ~ +1.25V"));
    device->channelSettings()->at(2)->range = rangeTexted(*device, 2, QStringLiteral("-0.625V ~ +0.625V"));
    device->channelSettings()->at(3)->range = rangeTexted(*device, 3, QStringLiteral("-0.01953V ~ +0.01953"));

    QCOMPARE(device->writeWorkParam(nullptr), 0);
    // No prepare command goes before this instrument's block.
    QCOMPARE(bench.opcodes().mid(1), QList<int> { 0xEA });
    const QByteArray block = bench.bus.instrument(kNode)->parameterBlock();
    // Layout as checked: 192 bytes of threshold slots, the rate code at 192, record and
    // pre-trigger as little-endian 24-bit counts at 193 and 196, flags at 199, one range byte per
    // channel from 200, and zeros up to 512.
    QCOMPARE(block.size(), 512);
    QCOMPARE(int(quint8(block[192])), rateCode);
    QCOMPARE(bytesAt(block, 193, 3), record);
    QCOMPARE(bytesAt(block, 196, 3), pre);
    QCOMPARE(int(quint8(block[199])), flags);
    // ICP on 1.25 V: code 4 plus 0x20; 0.625 V is code 5, 0.01953 V code 10.
    QCOMPARE(bytesAt(block, 200, 8), QByteArray("\x24\x00\x05\x0A\x00\x00\x00\x00", 8));
    QCOMPARE(bytesAt(block, 208, 304), QByteArray(304, '\0'));
}

void TestMcLowSpeed::parameterBlockThresholdSlots()
{
    DriveBench bench;
    auto device = makeDevice(bench, 12);
    QCOMPARE(device->channelCount(), 12);
    TDeviceWorkMode *once = modeOf(*device, 2);
    QVector<TDeviceChannelSetting *> &settings = *device->channelSettings();
    // Channel 2 stops triggering, channel 3 gets a zero offset of -500 and channels 9 to 12 are
    // switched off, so each case shows in its slot.
    settings[1]->trigger = 0;
    settings[2]->range->first.b = -500.0;
    for (int c = 8; c < 12; ++c)
        settings[c]->on = 0;

    QCOMPARE(device->writeWorkParam(once), 0);
    QByteArray block = bench.bus.instrument(kNode)->parameterBlock();
    const QByteArray ends = le24(-0x800000) + le24(0x7FFFFF);
    // Each channel has a six-byte slot holding the low threshold, then the high one. Channel 3's
    // default ±83886 is shifted by its offset: -83886 − 500 = -84386 and 83886 − 500 = 83386.
    QCOMPARE(bytesAt(block, 0, 6), le24(-83886) + le24(83886));
    QCOMPARE(bytesAt(block, 6, 6), ends); // channel 2 is not a trigger
    QCOMPARE(bytesAt(block, 12, 6), le24(-84386) + le24(83386));
    // Slot 12 starts at 6 × 11 = 66; switching a channel off does not clear its thresholds.
    QCOMPARE(bytesAt(block, 66, 6), le24(-83886) + le24(83886)); // channel 12, though off
    QCOMPARE(bytesAt(block, 72, 120), QByteArray(120, '\0')); // slots 13 to 32
    QCOMPARE(int(quint8(block[199])), 0x01);

    settings[9]->on = 1;
    // After channel 10 is switched back on and the shared setting's trigger code is set to 0,
    // every slot carries the full-range ends and the flags read 0x03.
    once->setting->trigger->codes[0] = 0;
    QCOMPARE(device->writeWorkParam(once), 0);
    block = bench.bus.instrument(kNode)->parameterBlock();
    for (int c = 0; c < 12; ++c)
        QCOMPARE(bytesAt(block, 6 * c, 6), ends);
    QCOMPARE(int(quint8(block[199])), 0x03);

    // Mode 4 sends all 192 threshold bytes as zero.
    QCOMPARE(device->writeWorkParam(modeOf(*device, 4)), 0);
    block = bench.bus.instrument(kNode)->parameterBlock();
    QCOMPARE(bytesAt(block, 0, 192), QByteArray(192, '\0'));
}

void TestMcLowSpeed::writeFailuresAreReported()
{
    DriveBench bench;
    auto device = makeDevice(bench);
    SimulatedInstrument *unit = bench.bus.instrument(kNode);
    unit->injectFault(0xEA, SimulatedFault::CheckCondition);
    QCOMPARE(device->writeWorkParam(nullptr), -1);
    // writeConfig puts the 37-byte device info at the start of the 1024-byte page and zeros after
    // it.
    QCOMPARE(device->writeConfig(), 0);
    QCOMPARE(unit->page().left(37), QByteArray(reinterpret_cast<const char *>(device->deviceInfo()), 37));
    QCOMPARE(unit->page().mid(37), QByteArray(1024 - 37, '\0'));
    // 0xE3 is the command writeConfig fails on, 0xE2 the one readConfig fails on; each failure
    // comes back as -1.
    unit->injectFault(0xE3, SimulatedFault::CheckCondition);
    QCOMPARE(device->writeConfig(), -1);
    unit->injectFault(0xE2, SimulatedFault::CheckCondition);
    QCOMPARE(device->readConfig(), -1);
}

void TestMcLowSpeed::conversionUsesItsOwnCountToVoltConstant()
{
    DriveBench bench;
    auto device = makeDevice(bench, 2);
    device->setYUnit(2);
    QVector<TDeviceChannelSetting *> &settings = *device->channelSettings();
    settings[1]->range = rangeTexted(*device, 1, QStringLiteral("-2.5V ~ +2.5V"));
    // Channel 2 goes on the 2.5 V range with an offset of 8, so the check covers both scale and
    // offset.
    settings[1]->range->first.b = 8.0;
    // Frame: channel 1 = 0x7FFFFF, channel 2 = -8 (0xFFFFF8), least significant first.
    giveSamples(*device, QByteArray("\xFF\xFF\x7F\xF8\xFF\xFF", 6));
    device->updateAxes();
    QCOMPARE(device->convertData(), 0);
    const double *first = device->providers()->at(0)->seriesList()->first()->yValues();
    const double *second = device->providers()->at(1)->seriesList()->first()->yValues();
    // Counts scale by 10/8388607 times a range factor: 2 for 20 V, so 0x7FFFFF gives 20.0. For 2.5
    // V the factor is 0.25, and the offset is subtracted first, so -8 − 8 gives -16 counts.
    QCOMPARE(first[0], 20.0); // full scale of the 20 V range
    QCOMPARE(second[0], -16.0 * 10.0 / 8388607.0 * 0.25);
    QCOMPARE(device->coefficient(0), 10.0 / 8388607.0 * 2.0);
    // After updateAxes the provider's x unit must be the unit of the device's first axis.
    QCOMPARE(device->providers()->at(0)->xUnit(), device->axes().first()->unit);
}

void TestMcLowSpeed::zeroCalibrationCoversChannelsThatAreOff()
{
    DriveBench bench;
    auto device = makeDevice(bench, 2);
    // Channel 2 is switched off but must still be calibrated.
    device->channelSettings()->at(1)->on = 0;
    // Two frames: channel 1 = 3 and -6, channel 2 = 100 and 101.
    giveSamples(*device, le24(3) + le24(100) + le24(-6) + le24(101));
    // The offsets match an integer mean truncated toward zero: (3 − 6) / 2 = -1 and (100 + 101) /
    // 2 = 100.
    QCOMPARE(device->zeroCalibrate(), 0);
    QCOMPARE(device->channelSettings()->at(0)->range->first.b, -1.0);
    QCOMPARE(device->channelSettings()->at(1)->range->first.b, 100.0);
}
