/*
 * Tests the two four-channel drivers, Vastrel4ch for product 9190 and BlastNewTenvor for 9192,
 * against simulated instruments on a SimulatedBench bus. Each test attaches an instrument at
 * kPath, optionally with a configuration page, before building the driver, because construction
 * reads that page for name, sensors and settings. Parameter blocks are compared as bytes or
 * through FourChannelParamBlock::decode. Sent blocks and written pages are read back from the
 * simulated instrument. Faults injected on the bus cover failed transfers, and altered pages cover
 * the defaults and the bounds on channel counts.
 */
#include "TestFourChannelDrivers.h"

#include "SensorRecord.h"
#include "SimulatedBench.h"
#include "drivers/BlastNewTenvor.h"
#include "drivers/FourChannelWorkModes.h"
#include "drivers/Vastrel4ch.h"
#include "page/ConfigPage.h"
#include "page/FourChannelParamBlock.h"
#include "transport/SimulatedFourChannelUnit.h"

#include <QtTest>

#include <memory>

namespace {

const char *const kPath = "/dev/sg7";

// The block of "Onece" right after construction, from its first byte.
const char *const kOnceBlockHead = "0100 7700 0000 BE07 409C00 00 A00F00 01"
                                   "000080FFFF7F 000080FFFF7F 000080FFFF7F 000080FFFF7F";

// Blocks are 512 bytes, so the given head is followed by zeros up to that size.
QByteArray padded(const QByteArray &head)
{
    return head + QByteArray(512 - head.size(), '\0');
}

SimulatedFourChannelUnit::Identity identity(const QByteArray &model, int channels = 4)
{
    // The sensitivities differ per channel (0.5, 1, 2 and 4), so the tests can tell which
    // channel's value went where.
    SimulatedFourChannelUnit::Identity id;
    id.model = model;
    id.channels = channels;
    const double sensitivities[] = { 0.5, 1.0, 2.0, 4.0 };
    std::copy(std::begin(sensitivities), std::end(sensitivities), id.sensitivities);
    return id;
}

template <class Driver>
std::unique_ptr<Driver> attachAndBuild(
    SimulatedBench &bench, const char *product, const QByteArray &page = {}, QVector<SensorRecord *> *sensors = nullptr)
{
    // The instrument must be on the bus before the driver is built, because the constructor reads
    // its page; an empty page argument keeps the instrument's own page.
    SimulatedInstrument &instrument = bench.bus.attach(QString::fromLatin1(kPath), QString::fromLatin1(product));
    if (!page.isEmpty())
        instrument.setPage(page);
    return std::unique_ptr<Driver>(new Driver(QString::fromLatin1(kPath), sensors));
}

TDeviceWorkMode *modeWithId(TDeviceAbstract &device, int id)
{
    for (TDeviceWorkMode *mode : *device.workModes())
        if (mode->id == id)
            return mode;
    return nullptr;
}

QByteArray bytesAt(const QByteArray &block, int offset, int count)
{
    return block.mid(offset, count);
}

} // namespace

void TestFourChannelDrivers::onceBlockAfterConstruction()
{
    SimulatedBench bench;
    auto driver = attachAndBuild<Vastrel4ch>(bench, "9190");
    // Compared as spaced hex so that a mismatch shows byte by byte.
    QCOMPARE(driver->parameterBlock().toHex(' '), padded(hexBytes(kOnceBlockHead)).toHex(' '));
    // A null argument sends the block exactly as parameterBlock built it for the current mode.
    QCOMPARE(driver->writeWorkParam(nullptr), 0);
    QCOMPARE(bench.bus.instrument(QString::fromLatin1(kPath))->lastBlock(VendorOpcode::WriteParameters),
        padded(hexBytes(kOnceBlockHead)));
    // A transfer that fails is told.
    bench.bus.instrument(QString::fromLatin1(kPath))
        ->injectFault(VendorOpcode::WriteParameters, SimulatedFault::CheckCondition);
    QCOMPARE(driver->writeWorkParam(nullptr), -1);
}

void TestFourChannelDrivers::triggerThresholdsAroundTheZeroOffset()
{
    SimulatedBench bench;
    auto driver = attachAndBuild<Vastrel4ch>(bench, "9190");
    driver->channelSettings()->at(0)->trigger = 1;
    QByteArray block = driver->parameterBlock();
    // At the default level of 1.0, channel 1's thresholds lie 1 % of 8388607 on each side of zero;
    // channel 2, which does not trigger, gets the full 24-bit limits.
    QCOMPARE(bytesAt(block, 16, 3), hexBytes("52B8FE")); // -83886
    QCOMPARE(bytesAt(block, 19, 3), hexBytes("AE4701")); // 83886
    QCOMPARE(bytesAt(block, 22, 6), hexBytes("000080FFFF7F"));

    // Around a zero offset of 1000 counts, at 2 % on channel 3.
    driver->channelSettings()->at(2)->trigger = 1;
    driver->channelSettings()->at(2)->range->first.b = 1000.0;
    // The level applies to the whole mode: 2 % of 8388607 is 167772, now placed around channel 3's
    // offset of 1000 and around zero for channel 1, while channel 2 still gets 0x7FFFFF.
    driver->currentWorkMode()->setting->trigger->level = 2.0;
    const FourChannelParamBlock::Fields fields = FourChannelParamBlock::decode(driver->parameterBlock());
    QCOMPARE(fields.lower[2], 1000 - 167772);
    QCOMPARE(fields.upper[2], 1000 + 167772);
    QCOMPARE(fields.upper[0], 167772);
    QCOMPARE(fields.upper[1], 0x7FFFFF);
}

void TestFourChannelDrivers::externalTriggerSendsTheLimits()
{
    SimulatedBench bench;
    auto driver = attachAndBuild<Vastrel4ch>(bench, "9190");
    for (TDeviceChannelSetting *setting : *driver->channelSettings())
        setting->trigger = 1;
    driver->currentWorkMode()->setting->trigger->codes[0] = 0;
    driver->currentWorkMode()->setting->trigger->level = 50.0;
    const QByteArray block = driver->parameterBlock();
    // With trigger code 0, every threshold field holds the 24-bit extremes, although every channel
    // triggers and the level is 50.
    QCOMPARE(bytesAt(block, 16, 24), hexBytes("000080FFFF7F 000080FFFF7F 000080FFFF7F 000080FFFF7F"));
}

void TestFourChannelDrivers::continuousBlock()
{
    SimulatedBench bench;
    auto driver = attachAndBuild<Vastrel4ch>(bench, "9190");
    driver->channelSettings()->at(0)->trigger = 1;
    TDeviceWorkMode *continuous = modeWithId(*driver, TDeviceWorkMode::Continuous);
    // The block is built for the Continuous mode without making it current. Only its first 16
    // bytes are set, and no thresholds follow, although channel 1 triggers.
    const QByteArray block = driver->parameterBlock(continuous);
    QCOMPARE(bytesAt(block, 0, 16).toHex(' '), hexBytes("0000 0100 0000 9F07 FA0000 7D 000000 01").toHex(' '));
    QCOMPARE(bytesAt(block, 16, 496), QByteArray(496, '\0'));
}

void TestFourChannelDrivers::longerRecordAtFourMegahertz()
{
    SimulatedBench bench;
    auto driver = attachAndBuild<Vastrel4ch>(bench, "9190");
    TDeviceWorkMode *once = driver->currentWorkMode();
    // Picks the second entry of the length list in place of the default.
    once->setting->length = once->lengths.at(1); // "20ms"
    const QByteArray block = driver->parameterBlock();
    // Bytes 8 to 10 hold 80000 as three little-endian bytes, and 80000 rounded up to a multiple of
    // 512 is 80384. The two bytes at offset 2 follow from it: 80384 samples times 12 bytes is
    // 964608, which is 235.5 blocks of 4096, and the field holds 236.
    QCOMPARE(bytesAt(block, 8, 3), hexBytes("803801"));
    // 80000 samples aligned to 80384, four channels of three bytes: 235.5 blocks.
    QCOMPARE(bytesAt(block, 2, 2), hexBytes("EC00"));
}

void TestFourChannelDrivers::channelEnableFollowsChannelsOn_data()
{
    QTest::addColumn<QVector<int>>("on");
    QTest::addColumn<int>("enable");
    QTest::addColumn<int>("interleave");
    // The enable bits sit under mask 0x0780. Three channels on give the same bits as four, and
    // also an interleave of 1; a single channel gives an interleave of 2.
    QTest::newRow("1 and 3") << QVector<int> { 1, 0, 1, 0 } << 0x0180 << 1;
    QTest::newRow("only 1") << QVector<int> { 1, 0, 0, 0 } << 0x0080 << 2;
    QTest::newRow("three") << QVector<int> { 1, 1, 1, 0 } << 0x0780 << 1;
    QTest::newRow("all") << QVector<int> { 1, 1, 1, 1 } << 0x0780 << 1;
}

void TestFourChannelDrivers::channelEnableFollowsChannelsOn()
{
    QFETCH(QVector<int>, on);
    QFETCH(int, enable);
    QFETCH(int, interleave);
    SimulatedBench bench;
    auto driver = attachAndBuild<BlastNewTenvor>(bench, "9192");
    for (int i = 0; i < 4; ++i)
        driver->channelSettings()->at(i)->on = on.at(i);
    // The +-1 V range clears its channel's range bit.
    driver->channelSettings()->at(3)->range = driver->channels()->at(3)->ranges.at(1);
    const FourChannelParamBlock::Fields fields = FourChannelParamBlock::decode(driver->parameterBlock());
    QCOMPARE(fields.flags & 0x0780, enable);
    // The range bits sit under 0x001E; channel 4 at ±1 V leaves 0x000E whichever channels are on.
    QCOMPARE(fields.flags & 0x001E, 0x000E);
    QCOMPARE(driver->interleave(), interleave);
}

void TestFourChannelDrivers::bothKindsSendTheSameBlock()
{
    SimulatedBench bench;
    auto vastrel = attachAndBuild<Vastrel4ch>(bench, "9190");
    bench.bus.attach(QStringLiteral("/dev/sg8"), QStringLiteral("9192"));
    BlastNewTenvor blast(QStringLiteral("/dev/sg8"), nullptr);
    // The two drivers build byte-identical blocks for the current mode and for each mode id from 1
    // to 5, and BlastNewTenvor sends that same block.
    QCOMPARE(blast.parameterBlock(), vastrel->parameterBlock());
    for (int id = 1; id <= 5; ++id)
        QCOMPARE(blast.parameterBlock(modeWithId(blast, id)), vastrel->parameterBlock(modeWithId(*vastrel, id)));
    QCOMPARE(blast.writeWorkParam(nullptr), 0);
    QCOMPARE(bench.bus.instrument(QStringLiteral("/dev/sg8"))->lastBlock(VendorOpcode::WriteParameters),
        vastrel->parameterBlock());
}

void TestFourChannelDrivers::workModesAndSelections()
{
    SimulatedBench bench;
    auto driver = attachAndBuild<Vastrel4ch>(bench, "9190");
    QStringList names, selections;
    QList<int> ids, saveFlags;
    for (TDeviceWorkMode *mode : *driver->workModes()) {
        names << mode->name;
        ids << mode->id;
        saveFlags << mode->setting->saveFlag;
        selections << mode->setting->rate->label + QLatin1Char('/') + mode->setting->length->label + QLatin1Char('/')
                + mode->setting->preTrigger->label;
        // Every mode offers the same two trigger choices and starts at code 2 and level 1.0. Only
        // Multiple's rate may lie outside its own list.
        QCOMPARE(mode->triggerChoices->names[0],
            (QStringList { QStringLiteral("INTER & EXT"), QStringLiteral("EXT Trigger") }));
        QCOMPARE(mode->setting->trigger->codes[0], 2);
        QCOMPARE(mode->setting->trigger->level, 1.0);
        // The selection shared with "Multiple" points into the lists of "Onece".
        QVERIFY(mode->id == TDeviceWorkMode::Multiple || mode->rates.contains(mode->setting->rate));
    }
    QCOMPARE(names,
        (QStringList { QStringLiteral("Onece"), QStringLiteral("Multiple"), QStringLiteral("Continuous"),
            QStringLiteral("Zero Cal"), QStringLiteral("AC Cal") }));
    // Onece comes first with id 2, ahead of Multiple with id 1, so list order and ids differ.
    QCOMPARE(ids, (QList<int> { 2, 1, 3, 4, 5 }));
    QCOMPARE(saveFlags, (QList<int> { 1, 1, 0, 0, 1 }));
    QCOMPARE(selections,
        (QStringList { QStringLiteral("4M/10ms/1ms"), QStringLiteral("4M/10ms/1ms"), QStringLiteral("1k/250ms/0ms"),
            QStringLiteral("50k/500ms/0ms"), QStringLiteral("1k/250ms/0ms") }));
    QCOMPARE(driver->currentWorkMode(), driver->workModes()->first());
    // Onece and Multiple share one setting object, so a change through either shows in both, and
    // Multiple's rate points into the lists of Onece rather than its own.
    QCOMPARE(driver->workModes()->at(0)->setting, driver->workModes()->at(1)->setting);

    // The option tables, by size and by a few entries.
    for (int id : { 1, 2 }) {
        // The rate tables for ids 1 and 2 both hold ten entries, the ninth being code 25 at 20
        // kHz; the caller owns the returned lists and deletes them.
        const QVector<TDeviceRate *> rates = FourChannelWorkModes::buildRateList(id);
        QCOMPARE(rates.size(), 10);
        QCOMPARE(rates.at(8)->code, 25);
        QCOMPARE(rates.at(8)->rate, 20000.0);
        qDeleteAll(rates);
    }
    const QVector<TDeviceLength *> preTriggers = FourChannelWorkModes::buildPreTriggerList(2);
    QCOMPARE(preTriggers.size(), 7);
    QCOMPARE(preTriggers.at(5)->value, -200000.0);
    qDeleteAll(preTriggers);
    // Ids that have no table give empty lists.
    QVERIFY(FourChannelWorkModes::buildRateList(6).isEmpty());
    QVERIFY(FourChannelWorkModes::buildLengthList(0).isEmpty());
    // Continuous (id 3) has three lengths and a first rate code of 125; AC Cal (id 5) has eight
    // rates.
    QCOMPARE(modeWithId(*driver, 3)->lengths.size(), 3);
    QCOMPARE(modeWithId(*driver, 5)->rates.size(), 8);
    QCOMPARE(modeWithId(*driver, 3)->rates.first()->code, 125);
}

void TestFourChannelDrivers::channelsRangesAndSettings()
{
    SimulatedBench bench;
    SensorRecord shared;
    QVector<SensorRecord *> table { &shared };
    // The table handed to the constructor supplies the sensor of the all-channels entry, while
    // each channel gets one of the driver's own sensors.
    auto driver = attachAndBuild<Vastrel4ch>(bench, "9190", {}, &table);
    QCOMPARE(driver->channels()->size(), 4);
    for (int i = 0; i < 4; ++i) {
        const TDeviceChannel *channel = driver->channels()->at(i);
        QCOMPARE(channel->number, i + 1);
        QCOMPARE(channel->name, QStringLiteral("CH%1").arg(i + 1));
        QCOMPARE(channel->inputTypeCodes, (QVector<int> { 1, 3 }));
        QCOMPARE(channel->inputTypeNames, (QStringList { QStringLiteral("DC"), QStringLiteral("ICP") }));
        QCOMPARE(channel->ranges.size(), 2);
        QCOMPARE(channel->ranges.at(0)->text, QStringLiteral("-10V ~ +10V"));
        QCOMPARE(channel->ranges.at(1)->maximum, 1.0);
        // Only channel 1 cannot be switched off.
        QCOMPARE(channel->onOffChoices, i == 0 ? QVector<int> { 1 } : (QVector<int> { 1, 0 }));
        QCOMPARE(channel->triggerChoices, (QVector<int> { 1, 0 }));
        QCOMPARE(channel->sensor, driver->ownSensors().at(i));
        const TDeviceChannelSetting *setting = driver->channelSettings()->at(i);
        QCOMPARE(setting->range, channel->ranges.first());
        QCOMPARE(setting->inputTypeCode, 1);
        QCOMPARE(setting->on, 1);
        QCOMPARE(setting->trigger, 0);
    }
    // The all-channels entry is numbered 0 and offers no trigger choices.
    QCOMPARE(driver->allChannels()->number, 0);
    QCOMPARE(driver->allChannels()->sensor, &shared);
    QVERIFY(driver->allChannels()->triggerChoices.isEmpty());
    QCOMPARE(driver->providers()->size(), 4);
    unsigned char map[16] = {};
    driver->byteMap(4, map);
    // Four bytes per channel: bytes 3i+2, 3i+1, 3i and then 0, the same layout FrameSource sets,
    // over a frame of 12 bytes.
    QCOMPARE(QByteArray(reinterpret_cast<char *>(map), 16), hexBytes("02010000 05040300 08070600 0B0A0900"));
    QCOMPARE(driver->sampleFormat(), quint8(1));
    QCOMPARE(driver->hasAcqCounter(), 1);
    QCOMPARE(driver->sampleCount(), 1);
    QCOMPARE(driver->acquisitionCounter(), 1);
}

void TestFourChannelDrivers::defaultsWithoutAPage()
{
    SimulatedBench bench;
    // A page without a valid information marker, though its body is valid.
    QByteArray page = SimulatedFourChannelUnit::page(identity("VT4-1"));
    // Clearing the first byte invalidates the information marker, while the rest of the page stays
    // valid.
    page[0] = 0;
    auto driver = attachAndBuild<Vastrel4ch>(bench, "9190", page);
    // The defaults are the name Hestra12, firmware V1.0, sensors up to Sen-04 in MPa at
    // sensitivity 1, and a power-off voltage of 6.8.
    QCOMPARE(driver->deviceName(), QStringLiteral("Hestra12"));
    QCOMPARE(driver->firmwareVersion(), QStringLiteral("V1.0"));
    QCOMPARE(driver->ownSensors().size(), 4);
    QCOMPARE(driver->ownSensors().at(3)->name, QStringLiteral("Sen-04"));
    QCOMPARE(driver->ownSensors().at(3)->currentUnit(), QStringLiteral("MPa"));
    QCOMPARE(driver->ownSensors().at(3)->currentSensitivity(), 1.0);
    QCOMPARE(double(driver->settingsRecord().powerOffVoltage), 6.8);

    // No answer at all: the same defaults, and construction goes on.
    bench.bus.attach(QStringLiteral("/dev/sg9"), QStringLiteral("9192"))
        .injectFault(-1, SimulatedFault::CannotOpen, 0, -1);
    // The instrument cannot be opened, yet the constructor completes with the same defaults and
    // four channels.
    BlastNewTenvor silent(QStringLiteral("/dev/sg9"), nullptr);
    QCOMPARE(silent.deviceName(), QStringLiteral("Hestra12"));
    QCOMPARE(silent.channels()->size(), 4);
}

void TestFourChannelDrivers::takesSensorsAndNameFromThePage()
{
    SimulatedBench bench;
    auto driver = attachAndBuild<Vastrel4ch>(bench, "9190", SimulatedFourChannelUnit::page(identity("VT4-0012")));
    // With a valid page, the name and hardware version come from it, and each sensor takes its
    // channel's sensitivity, name and unit.
    QCOMPARE(driver->deviceName(), QStringLiteral("VT4-0012"));
    QCOMPARE(driver->hardwareVersion(), QStringLiteral("V1.1"));
    const double expected[] = { 0.5, 1.0, 2.0, 4.0 };
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(driver->ownSensors().at(i)->currentSensitivity(), expected[i]);
        QCOMPARE(driver->ownSensors().at(i)->name, QStringLiteral("SimSen%1").arg(i + 1));
        QCOMPARE(driver->ownSensors().at(i)->currentUnit(), QStringLiteral("mm/s"));
    }
    // The information copy is the first 37 bytes as read.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(driver->deviceInfo()), 37),
        SimulatedFourChannelUnit::page(identity("VT4-0012")).left(37));
}

void TestFourChannelDrivers::nameOfTheLastPageReadWhenUnplugged()
{
    SimulatedBench bench;
    auto driver = attachAndBuild<BlastNewTenvor>(bench, "9192", SimulatedFourChannelUnit::page(identity("BN-A")));
    QCOMPARE(driver->deviceName(), QStringLiteral("BN-A"));
    // deviceName reads the page again, so after the instrument's page changes the name follows
    // without rebuilding the driver.
    bench.bus.instrument(QString::fromLatin1(kPath))->setPage(SimulatedFourChannelUnit::page(identity("BN-B")));
    QCOMPARE(driver->deviceName(), QStringLiteral("BN-B"));
    // Once the instrument is detached, the last name read is kept, while sending parameters fails
    // with -1.
    bench.bus.detach(QString::fromLatin1(kPath));
    QCOMPARE(driver->deviceName(), QStringLiteral("BN-B"));
    QCOMPARE(driver->writeWorkParam(nullptr), -1);
}

void TestFourChannelDrivers::hostileCountsStayBounded_data()
{
    QTest::addColumn<int>("announced");
    QTest::addColumn<int>("recordCount");
    // Announced counts above 4 are capped at 4; 0 and 2 are kept.
    QTest::newRow("200 channels") << 200 << 4;
    QTest::newRow("6 channels") << 6 << 4;
    QTest::newRow("no channels") << 0 << 0;
    QTest::newRow("two channels") << 2 << 2;
}

void TestFourChannelDrivers::hostileCountsStayBounded()
{
    QFETCH(int, announced);
    QFETCH(int, recordCount);
    SimulatedBench bench;
    auto driver = attachAndBuild<Vastrel4ch>(bench, "9190", SimulatedFourChannelUnit::page(identity("X", announced)));
    // The record holds the capped count, but the driver still builds four channels and four
    // sensors.
    QCOMPARE(int(driver->settingsRecord().channelCount), recordCount);
    QCOMPARE(driver->channels()->size(), 4);
    QCOMPARE(driver->ownSensors().size(), 4);
    // Channels beyond the announced count keep the default sensors.
    QCOMPARE(driver->ownSensors().at(3)->currentSensitivity(), recordCount == 4 ? 4.0 : 1.0);
    // Thresholds only for the channels the instrument has.
    for (TDeviceChannelSetting *setting : *driver->channelSettings())
        setting->trigger = 1;
    // Only channels within the recorded count get the 1 % threshold of 83886; the others keep
    // 0x7FFFFF.
    const FourChannelParamBlock::Fields fields = FourChannelParamBlock::decode(driver->parameterBlock());
    QCOMPARE(fields.upper[3], recordCount == 4 ? 83886 : 0x7FFFFF);
    QCOMPARE(fields.upper[0], recordCount > 0 ? 83886 : 0x7FFFFF);
    // A run converts and calibrates over four channels whatever was announced.
    driver->setYUnit(2);
    // Allocation, conversion and zero calibration succeed over four channels even when the page
    // announces 0 or 200.
    QCOMPARE(driver->allocData(nullptr), 0);
    driver->updateAxes();
    QCOMPARE(driver->convertData(), 0);
    QCOMPARE(driver->zeroCalibrate(), 0);
    // applyPageBody returns the number of channels applied, capped at 4, and 0 when the record
    // holds none.
    QCOMPARE(driver->applyPageBody(), recordCount == 0 ? 0 : qMin(announced, 4));
}

void TestFourChannelDrivers::constructionWritesNothing()
{
    SimulatedBench bench;
    const QByteArray page = SimulatedFourChannelUnit::page(identity("BN-1"));
    auto blast = attachAndBuild<BlastNewTenvor>(bench, "9192", page);
    bench.bus.attach(QStringLiteral("/dev/sg8"), QStringLiteral("9190")).setPage(page);
    Vastrel4ch vastrel(QStringLiteral("/dev/sg8"), nullptr);
    // Building two drivers sends only one ReadPage each, nothing is written, and the page stays as
    // it was attached.
    QCOMPARE(bench.opcodes(), (QList<int> { VendorOpcode::ReadPage, VendorOpcode::ReadPage }));
    QCOMPARE(bench.bus.instrument(QString::fromLatin1(kPath))->page(), page);
    // A third driver on the same instrument still reads the original name.
    BlastNewTenvor again(QString::fromLatin1(kPath), nullptr);
    QCOMPARE(again.deviceName(), QStringLiteral("BN-1"));
}

void TestFourChannelDrivers::vastrelPageKeepsItsSensitivities()
{
    SimulatedBench bench;
    const QByteArray read = SimulatedFourChannelUnit::page(identity("VT4-9"));
    auto driver = attachAndBuild<Vastrel4ch>(bench, "9190", read);
    // Edits made after construction: a first-range K on channel 2 and a sensitivity on channel 3.
    driver->channels()->at(1)->ranges.at(0)->first.k = 1.25;
    driver->ownSensors().at(2)->sensitivities = { 3.0 }; // as the sensor editor sets it
    QCOMPARE(driver->writeConfig(), 0);
    const QByteArray written = bench.bus.instrument(QString::fromLatin1(kPath))->page();
    // writeConfig keeps the first 37 bytes as they were read and zeros the next 91, up to byte
    // 128.
    QCOMPARE(written.left(37), read.left(37));
    QCOMPARE(written.mid(37, 91), QByteArray(91, '\0'));
    const ConfigPage page(written);
    QVERIFY(page.bodyValid());
    const double expected[] = { 0.5, 1.0, 3.0, 4.0 };
    for (int i = 0; i < 4; ++i) {
        // Channel 3 carries the edited 3.0; the other channels keep the page's sensitivities, and
        // all keep their names and units.
        QCOMPARE(double(page.channel(i).sensitivity), expected[i]);
        QCOMPARE(QByteArray(page.channel(i).sensorName), QByteArray("SimSen") + QByteArray::number(i + 1));
        QCOMPARE(QByteArray(page.channel(i).sensorUnit), QByteArray("mm/s"));
    }
    QCOMPARE(double(page.channel(1).firstRangeK), 1.25);
    QCOMPARE(page.word(154), quint16(4));

    // Written again and read back, the instrument's sensors are unchanged.
    Vastrel4ch reread(QString::fromLatin1(kPath), nullptr);
    // A new driver reading the written page gets channel 4's sensitivity of 4.0 back.
    QCOMPARE(reread.ownSensors().at(3)->currentSensitivity(), 4.0);

    bench.bus.instrument(QString::fromLatin1(kPath))
        ->injectFault(VendorOpcode::WritePage, SimulatedFault::CheckCondition);
    // A failed page write makes writeConfig return -1.
    QCOMPARE(driver->writeConfig(), -1);
}

void TestFourChannelDrivers::blastPageIsFixed()
{
    SimulatedBench bench;
    auto driver = attachAndBuild<BlastNewTenvor>(bench, "9192", SimulatedFourChannelUnit::page(identity("BN-7")));
    // Whatever page it read, the BlastNewTenvor driver writes a fixed page of 1024 bytes that is
    // zero except for three bytes.
    QCOMPARE(driver->writeConfig(), 0);
    QByteArray expected(1024, '\0');
    expected[0] = char(0xF5);
    expected[511] = char(0x01);
    expected[1023] = char(0x0A);
    QCOMPARE(bench.bus.instrument(QString::fromLatin1(kPath))->page(), expected);
    // The instrument then names itself by the defaults.
    QCOMPARE(driver->deviceName(), QStringLiteral("Hestra12"));
    // A driver built on the fixed page starts with the default sensors.
    BlastNewTenvor again(QString::fromLatin1(kPath), nullptr);
    QCOMPARE(again.ownSensors().first()->name, QStringLiteral("Sen-01"));
}

void TestFourChannelDrivers::findersTakeTheirProductOnly()
{
    SimulatedBench bench;
    bench.bus.attach(QStringLiteral("/dev/sg1"), QStringLiteral("9190"), QStringLiteral("U1"));
    bench.bus.attach(QStringLiteral("/dev/sg2"), QStringLiteral("9192"), QStringLiteral("B1"));
    bench.bus.attach(QStringLiteral("/dev/sg3"), QStringLiteral("9188"), QStringLiteral("V1"));
    bench.bus.attach(QStringLiteral("/dev/sg4"), QStringLiteral("9190"), QStringLiteral("U2"));
    QVector<SensorRecord *> sensors;
    QVector<TDeviceAbstract *> devices;
    // Each finder takes only its own product, in attach order: sg1 and sg4 for 9190, and sg2 for
    // 9192. The 9188 unit at sg3 is taken by neither.
    QCOMPARE(Vastrel4ch::find(devices, &sensors), 2);
    QCOMPARE(BlastNewTenvor::find(devices, &sensors), 1);
    QCOMPARE(devices.size(), 3);
    QVERIFY(dynamic_cast<Vastrel4ch *>(devices.at(0)));
    QCOMPARE(devices.at(1)->devicePath(), QStringLiteral("/dev/sg4"));
    QVERIFY(dynamic_cast<BlastNewTenvor *>(devices.at(2)));
    QCOMPARE(devices.at(2)->devicePath(), QStringLiteral("/dev/sg2"));
    qDeleteAll(devices);
}

void TestFourChannelDrivers::applyingThePageBody()
{
    SimulatedBench bench;
    auto driver = attachAndBuild<Vastrel4ch>(bench, "9190");
    // The simulated page starts zeroed, so there is no body to apply.
    QCOMPARE(driver->applyPageBody(), 0); // a zero page has no body
    bench.bus.instrument(QString::fromLatin1(kPath))->setPage(SimulatedFourChannelUnit::page(identity("VT4-2")));
    // readConfig fetches the new page first; applyPageBody then applies it to all four channels.
    QCOMPARE(driver->readConfig(), 0);
    QCOMPARE(driver->applyPageBody(), 4);
    QCOMPARE(driver->ownSensors().at(0)->currentSensitivity(), 0.5);
    // The range text, the sensitivity and the power-off voltage now come from the page body.
    QCOMPARE(driver->channels()->at(0)->ranges.at(1)->text, QStringLiteral("1V"));
    QCOMPARE(driver->powerOff()->powerOffVoltage, 6.5);
}
