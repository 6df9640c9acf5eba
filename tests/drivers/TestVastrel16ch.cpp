/*
 * Checks the multi-unit driver, which joins several units of one set into one instrument, against
 * a simulated SCSI bus whose unit pages are built by UnitPages. UnitBus attaches the units and
 * installs the bus; each case then builds a Vastrel16ch over the unit paths, drives it through its
 * public calls and inspects what the units received: command counts by opcode from the bus log,
 * parameter blocks byte for byte, and rewritten pages. Cases cover construction, channel assembly,
 * bounds against inconsistent pages, stopping at the first failing unit, ready counts, frame
 * interleaving, a missing first unit, page rewriting, and conversion with zero calibration.
 */
#include "TestVastrel16ch.h"

#include "DataProviderAbstract.h"
#include "FileTool.h"
#include "ScriptedTransport.h"
#include "SensorRecord.h"
#include "UnitPages.h"
#include "dataSeries.h"
#include "drivers/Vastrel16ch.h"
#include "transport/InstrumentPlatform.h"
#include "transport/ScsiCommand.h"
#include "transport/SimulatedScsiBus.h"

#include <QTemporaryDir>
#include <QtTest>

#include <climits>
#include <memory>

namespace {

// Unit i of UnitBus sits at kPaths.at(i); cases with fewer units pass a prefix taken with mid(0,
// n).
const QStringList kPaths { QStringLiteral("/dev/sg1"), QStringLiteral("/dev/sg2"), QStringLiteral("/dev/sg3"),
    QStringLiteral("/dev/sg4") };

// Units of one set on a simulated bus, each with a page that has a body.
struct UnitBus
{
    // announcedUnits lets each page claim a unit count other than the one attached; when it is
    // negative, the page states the real count. setChannels is four per announced unit, so two
    // units give 8.
    explicit UnitBus(int units, int announcedUnits = -1)
    {
        for (int i = 0; i < units; ++i) {
            UnitPages::Head head;
            head.units = announcedUnits < 0 ? units : announcedUnits;
            head.setChannels = 4 * head.units;
            head.index = i;
            bus.attach(kPaths.at(i), QStringLiteral("9190"), QStringLiteral("U%1").arg(i))
                .setPage(UnitPages::withBody(head));
        }
        // Installing here means a UnitBus must be constructed before any driver that reads pages.
        InstrumentPlatform::install(&bus);
    }
    SimulatedInstrument &unit(int i) { return *bus.instrument(kPaths.at(i)); }
    // Counts logged commands to unit i whose first CDB byte is the opcode, which shows how far a
    // per-unit loop got before it stopped.
    int commandsTo(int i, int opcode) const
    {
        int count = 0;
        for (const SimulatedScsiBus::LoggedCommand &command : bus.log())
            if (command.devicePath == kPaths.at(i) && quint8(command.cdb[0]) == opcode)
                ++count;
        return count;
    }

    SimulatedScsiBus bus;
};

QByteArray hex(const char *text)
{
    // Spaces are removed so that expected bytes can be written in readable groups.
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Returns nullptr when no mode has the id.
TDeviceWorkMode *modeWithId(Vastrel16ch &source, int id)
{
    for (TDeviceWorkMode *mode : qAsConst(*source.workModes()))
        if (mode->id == id)
            return mode;
    return nullptr;
}

} // namespace

void TestVastrel16ch::cleanup()
{
    InstrumentPlatform::install(nullptr, nullptr);
}

void TestVastrel16ch::constructionReadsPagesOnly()
{
    UnitBus units(4);
    const QByteArray pageBefore = units.unit(2).page();
    Vastrel16ch source(kPaths, 4, nullptr);
    for (const SimulatedScsiBus::LoggedCommand &command : units.bus.log())
        QCOMPARE(quint8(command.cdb[0]), quint8(VendorOpcode::ReadPage));
    // Without at least one logged read, the loop above would pass with nothing checked.
    QVERIFY(!units.bus.log().isEmpty());
    QCOMPARE(units.unit(2).page(), pageBefore);
}

void TestVastrel16ch::channelsAndSensorsComeFromEveryUnit()
{
    UnitBus units(2);
    QVector<SensorRecord *> shared { new SensorRecord };
    // Two units of four channels give the eight channels counted below.
    Vastrel16ch source(kPaths.mid(0, 2), 2, &shared);
    QCOMPARE(source.deviceName(), QStringLiteral("VT16A"));
    QCOMPARE(source.firmwareVersion(), QStringLiteral("F2.1"));
    QCOMPARE(source.hardwareVersion(), QStringLiteral("H3.0"));
    QCOMPARE(source.deviceChannelCount(), 8);
    QCOMPARE(source.readChunkBytes(), 122880);
    QCOMPARE(source.lengthAlign(), 1024);
    QCOMPARE(source.channels()->size(), 8);
    QCOMPARE(source.providers()->size(), 8);
    QCOMPARE(source.channelSettings()->size(), 8);

    // Channel 6 is unit 1's channel 1: sensitivity (1 * 4 + 1 + 1) / 8.
    const TDeviceChannel *channel = source.channels()->at(5);
    QCOMPARE(channel->name, QStringLiteral("CH6"));
    QCOMPARE(channel->sensor->name, QStringLiteral("U1-1"));
    QCOMPARE(channel->sensor->units, QStringList { QStringLiteral("mm/s") });
    QCOMPARE(channel->sensor->sensitivities, QVector<double> { 0.75 });
    // Range K values come from the unit's page: 1.01 and 2.01 for the unit's channel 1, following
    // 1 + k / 100 and 2 + k / 100.
    QCOMPARE(channel->ranges.at(0)->first.k, 1.01);
    QCOMPARE(channel->ranges.at(1)->first.k, 2.01);
    QCOMPARE(channel->inputTypeNames, (QStringList { QStringLiteral("DC"), QStringLiteral("ICP") }));
    QCOMPARE(channel->onOffChoices, QVector<int> { 1 });

    // The all-channels row offers the channels' own input-type names.
    const TDeviceChannel *all = source.allChannels();
    QCOMPARE(all->name, QStringLiteral("CH3"));
    QCOMPARE(all->inputTypeNames, channel->inputTypeNames);
    // The all-channels row is expected to take the first record of the sensor table given to the
    // constructor.
    QCOMPARE(all->sensor, shared.first());
    QCOMPARE(source.channelSettings()->at(5)->trigger, 1);
    // The shared records belong to the test and are freed here.
    qDeleteAll(shared);
}

void TestVastrel16ch::hostilePagesAreBounded_data()
{
    QTest::addColumn<int>("unitChannels");
    QTest::addColumn<int>("setChannels");
    QTest::addColumn<int>("units");
    QTest::addColumn<int>("expectedChannels");

    // Every row expects 16 channels: whatever the page claims, four units are expected to give
    // four channels each.
    QTest::newRow("consistent control") << 4 << 16 << 4 << 16;
    QTest::newRow("200 channels on one unit") << 200 << 200 << 4 << 16;
    QTest::newRow("0 channels") << 0 << 0 << 4 << 16;
    QTest::newRow("set of 65535 units") << 4 << 65535 << 65535 << 16;
    QTest::newRow("whole instrument smaller than its units") << 4 << 4 << 4 << 16;
}

void TestVastrel16ch::hostilePagesAreBounded()
{
    QFETCH(int, unitChannels);
    QFETCH(int, setChannels);
    QFETCH(int, units);
    QFETCH(int, expectedChannels);
    // UnitBus first writes consistent pages, and the loop then replaces each unit's page with the
    // row's head.
    UnitBus bus(4);
    for (int i = 0; i < 4; ++i) {
        UnitPages::Head head;
        head.unitChannels = unitChannels;
        head.setChannels = setChannels;
        head.units = units;
        head.index = i;
        bus.unit(i).setPage(UnitPages::withBody(head));
    }
    Vastrel16ch source(kPaths, 4, nullptr);
    QCOMPARE(source.deviceChannelCount(), expectedChannels);
    QCOMPARE(source.channels()->size(), expectedChannels);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(source.unitChannelCount(i), 4);
    QCOMPARE(source.unitParameterBlock(3, nullptr).size(), 512);
    // A read of whole frames stays inside the destination.
    for (int i = 0; i < 4; ++i) {
        bus.unit(i).setRecordBytes(4096);
        QCOMPARE(source.startAcq(), 0);
    }
    QVERIFY(source.dataAvailable() > 0);
    // The 16 extra bytes filled with 'x' reveal any write past the 4 * 3072 bytes requested.
    QByteArray destination(4 * 3072 + 16, 'x');
    QCOMPARE(source.readSamples(destination.data(), 4 * 3072), 4 * 3072);
    QCOMPARE(destination.right(16), QByteArray(16, 'x'));
}

void TestVastrel16ch::parameterBlocksByteForByte_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QByteArray>("head");

    const char *levelThresholds = "52B8FE AE4701 52B8FE AE4701 52B8FE AE4701 52B8FE AE4701";
    QTest::newRow("Onece 4M 10ms 1ms level 1 %")
        << QStringLiteral("once") << 2
        << hex(QByteArray("0100 E001 0000 BE07 3F9E00 00 A00F00 01 ") + levelThresholds + " 00000000 0F00 0000");
    QTest::newRow("Onece with EXT Trigger")
        << QStringLiteral("external") << 0
        << hex("0100 E001 0000 BE07 3F9E00 00 A00F00 01 000080 FFFF7F 000080 FFFF7F 000080 FFFF7F 000080 FFFF7F "
               "00000000 0F00 0000");
    QTest::newRow("Continuous 1k 250ms") << QStringLiteral("continuous") << 3
                                         << hex("0000 0100 0000 9F07 F90200 7D 000000 01 " + QByteArray(48, '0')
                                                + " 00000000 0F00 0000");
    QTest::newRow("Zero Cal 50k 500ms") << QStringLiteral(
        "zero") << 1 << hex("0000 3801 0000 BE07 FF6500 05 000000 01 " + QByteArray(48, '0') + " 00000000 0F00 0000");
    // Unit 1 carries channels 5 to 8: channel 6 on ICP in the 1 V range, channel 7 without trigger.
    QTest::newRow("unit 1's own channels")
        << QStringLiteral("unitShare") << 1
        << hex("0100 E001 0000 BA07 3F9E00 00 A00F00 03 52B8FE AE4701 52B8FE AE4701 000080 FFFF7F 52B8FE AE4701 "
               "00000000 0D00 0200");
}

void TestVastrel16ch::parameterBlocksByteForByte()
{
    QFETCH(QString, scenario);
    QFETCH(int, unit);
    QFETCH(QByteArray, head);
    UnitBus units(4);
    Vastrel16ch source(kPaths, 4, nullptr);
    TDeviceWorkMode *once = modeWithId(source, TDeviceWorkMode::Once);
    QCOMPARE(source.currentWorkMode(), once);
    QCOMPARE(once->setting->rate->label, QStringLiteral("4M"));
    if (scenario == QLatin1String("external"))
        once->setting->trigger->codes[0] = 0;
    if (scenario == QLatin1String("continuous"))
        source.setCurrentWorkMode(modeWithId(source, TDeviceWorkMode::Continuous));
    if (scenario == QLatin1String("zero"))
        source.setCurrentWorkMode(modeWithId(source, TDeviceWorkMode::ZeroCal));
    if (scenario == QLatin1String("unitShare")) {
        // Unit 1 carries channels 5 to 8, so settings 5 and 6, which are channels 6 and 7, both
        // fall in unit 1's block.
        TDeviceChannelSetting *sixth = source.channelSettings()->at(5);
        sixth->inputTypeCode = 3;
        sixth->range = source.channels()->at(5)->ranges.at(1);
        source.channelSettings()->at(6)->trigger = 0;
        source.setSampleCount(3);
    }
    // Every expected head is 48 bytes, and the rest of the 512-byte block must be zero.
    QCOMPARE(head.size(), 48);
    // One call writes a block to every unit; all four sizes are checked before the chosen unit's
    // bytes.
    QCOMPARE(source.writeWorkParam(nullptr), 0);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(units.unit(i).parameterBlock().size(), 512);
    const QByteArray block = units.unit(unit).parameterBlock();
    QCOMPARE(block.left(48).toHex(' '), head.toHex(' '));
    QCOMPARE(block.mid(48), QByteArray(512 - 48, '\0'));
}

void TestVastrel16ch::everyUnitCommandStopsAtTheFirstFailure_data()
{
    QTest::addColumn<int>("opcode");
    QTest::newRow("link test") << VendorOpcode::ReadClock;
    QTest::newRow("prepare") << VendorOpcode::Prepare;
    QTest::newRow("start") << VendorOpcode::Start;
    QTest::newRow("parameter block") << VendorOpcode::WriteParameters;
    QTest::newRow("channel records") << VendorOpcode::WritePage;
}

void TestVastrel16ch::everyUnitCommandStopsAtTheFirstFailure()
{
    QFETCH(int, opcode);
    UnitBus units(3);
    Vastrel16ch source(kPaths.mid(0, 3), 3, nullptr);
    // Maps each opcode to the driver call that sends it; WritePage falls to the default, which is
    // writeDim.
    const auto run = [&] {
        switch (opcode) {
        case VendorOpcode::ReadClock:
            return source.testLink();
        case VendorOpcode::Prepare:
            return source.prepareAcq();
        case VendorOpcode::Start:
            return source.startAcq();
        case VendorOpcode::WriteParameters:
            return source.writeWorkParam(nullptr);
        default:
            return source.writeDim();
        }
    };
    QCOMPARE(run(), 0); // control: every unit answers
    for (int i = 0; i < 3; ++i)
        QCOMPARE(units.commandsTo(i, opcode), 1);

    // With unit 1 failing, units 0 and 1 each get a second command and unit 2 gets none, which
    // shows the loop stops at the failing unit.
    units.unit(1).injectFault(opcode, SimulatedFault::CheckCondition);
    QCOMPARE(run(), -1);
    QCOMPARE(units.commandsTo(0, opcode), 2);
    QCOMPARE(units.commandsTo(1, opcode), 2);
    QCOMPARE(units.commandsTo(2, opcode), 1);
    if (opcode == VendorOpcode::ReadClock)
        QCOMPARE(source.checkDevice(), 0);
}

void TestVastrel16ch::bytesReadyIsTheSmallestShare()
{
    UnitBus units(3);
    Vastrel16ch source(kPaths.mid(0, 3), 3, nullptr);
    // The smallest share is 30720, so three units give 3 * 30720 = 92160 bytes ready.
    const qint64 ready[] = { 61440, 30720, 40960 };
    for (int i = 0; i < 3; ++i)
        units.unit(i).setRecordBytes(ready[i]);
    QCOMPARE(source.startAcq(), 0);
    QCOMPARE(source.dataAvailable(), 3 * 30720);

    // Once unit 1 fails, polling stops, so unit 2's count of BytesReady commands does not grow.
    units.unit(1).injectFault(VendorOpcode::BytesReady, SimulatedFault::CheckCondition);
    const int polledLast = units.commandsTo(2, VendorOpcode::BytesReady);
    QCOMPARE(source.dataAvailable(), -1);
    QCOMPARE(units.commandsTo(2, VendorOpcode::BytesReady), polledLast);
}

void TestVastrel16ch::allOnesIsACountNotAFailure_data()
{
    QTest::addColumn<QByteArray>("count"); // the four bytes every unit answers
    QTest::addColumn<bool>("commandFails");
    QTest::addColumn<int>("ready");
    // All ones is read as an unsigned count and capped at INT_MAX, not taken as -1; 0x80000000 is
    // capped the same way.
    QTest::newRow("0xFFFFFFFF from every unit") << hex("ffffffff") << false << INT_MAX;
    QTest::newRow("0x80000000: above the signed range") << hex("00000080") << false << INT_MAX;
    // The little-endian bytes 00 78 00 00 are 0x7800 = 30720, and two units give 61440.
    QTest::newRow("30720 each") << hex("00780000") << false << 2 * 30720;
    QTest::newRow("the command fails") << hex("00780000") << true << -1;
}

void TestVastrel16ch::allOnesIsACountNotAFailure()
{
    QFETCH(QByteArray, count);
    QFETCH(bool, commandFails);
    UnitBus units(2);
    Vastrel16ch source(kPaths.mid(0, 2), 2, nullptr);
    ScriptedTransport everyUnit;
    // The four count bytes plus 508 zero bytes make a 512-byte reply.
    everyUnit.reply = count + QByteArray(508, '\0');
    if (commandFails)
        everyUnit.result.outcome = ScsiOutcome::CheckCondition;
    // Installed after construction, the scripted transport gives every unit the same reply.
    InstrumentPlatform::install(&everyUnit, nullptr);
    QTEST(source.dataAvailable(), "ready");
    // A failing command stops at the first unit; otherwise both units are asked.
    QCOMPARE(everyUnit.sent.size(), commandFails ? 1 : 2);
}

void TestVastrel16ch::recordsStoreInterleaveOne()
{
    UnitBus units(2);
    Vastrel16ch source(kPaths.mid(0, 2), 2, nullptr);
    QCOMPARE(static_cast<const TDeviceAbstract &>(source).interleave(), 1);
    // What a reader finds in a saved recording: the stored factor as written.
    QCOMPARE(source.allocData(nullptr), 0);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    FileTool writer;
    writer.setDevice(&source);
    writer.setSaveFileName(folder.filePath(QStringLiteral("set.rvd")));
    QCOMPARE(writer.save(), int(FileTool::Ok));
    FileTool reader;
    reader.setFileName(folder.filePath(QStringLiteral("set.rvd")));
    QCOMPARE(reader.readHeader(), int(FileTool::Ok));
    // The header read back from the saved file is expected to hold an interleave factor of 1.
    QCOMPARE(int(reader.header().interleave()), 1);
}

void TestVastrel16ch::readInterleavesTheUnitsFrames()
{
    UnitBus units(2);
    Vastrel16ch source(kPaths.mid(0, 2), 2, nullptr);
    for (int i = 0; i < 2; ++i) {
        // Each unit reports 12288 bytes, so the driver sees 24576 in all.
        units.unit(i).setRecordBytes(12288);
        // Each byte tells its unit and its position in the unit's stream.
        units.unit(i).setSampleSource(
            [i](qint64 position) { return static_cast<unsigned char>(i * 128 + position % 97); });
    }
    QCOMPARE(source.startAcq(), 0);
    QCOMPARE(source.dataAvailable(), 24576);
    QByteArray destination(24576, 'x');
    QCOMPARE(source.readSamples(destination.data(), 24576), 24576);
    // The destination holds frames of 24 bytes, 12 from unit 0 followed by 12 from unit 1; for
    // example frame 1, byte 13 comes from unit 1 at stream position 13. 24576 / 24 gives frames 0
    // to 1023.
    for (int frame : { 0, 1, 511, 1023 }) {
        for (int b = 0; b < 24; ++b) {
            const int unit = b / 12;
            const qint64 position = qint64(frame) * 12 + b % 12;
            QCOMPARE(quint8(destination.at(frame * 24 + b)), quint8(unit * 128 + position % 97));
        }
    }

    // Less than one byte per unit is no frame: nothing is read or written.
    char tiny = 't';
    // The call reports 1 byte even though nothing is written.
    QCOMPARE(source.readSamples(&tiny, 1), 1);
    QCOMPARE(tiny, 't');

    // A failing unit drops the request: the destination stays as it was.
    QCOMPARE(source.startAcq(), 0);
    QVERIFY(source.dataAvailable() > 0);
    units.unit(1).injectFault(VendorOpcode::ReadSamples, SimulatedFault::CheckCondition);
    QByteArray untouched(1536, 'y');
    QCOMPARE(source.readSamples(untouched.data(), 1536), -1);
    QCOMPARE(untouched, QByteArray(1536, 'y'));
}

void TestVastrel16ch::missingFirstUnitLosesClockAndCounterOnly()
{
    UnitBus units(4);
    QStringList paths = kPaths;
    // An empty first path leaves three units; the clock and the acquisition counter depend on the
    // first unit, while link tests and parameter writes still reach the others.
    paths[0].clear();
    Vastrel16ch source(paths, 4, nullptr);
    QCOMPARE(source.unitCount(), 3);
    QVERIFY(source.devicePath().isEmpty());
    TDeviceClock clock;
    QCOMPARE(source.readClock(&clock), -1);
    QCOMPARE(source.setClock(&clock), -1);
    QCOMPARE(source.readAcqCounter(), -1);
    // The status shows the counter plus one, so no counter gives 0 and a counter of 6 gives 7
    // later.
    QCOMPARE(source.statusText(), QStringLiteral("0 acq,"));
    QCOMPARE(source.hasAcqCounter(), 0);
    QCOMPARE(source.testLink(), 0);
    QCOMPARE(source.writeWorkParam(nullptr), 0);
    QCOMPARE(units.commandsTo(0, VendorOpcode::WriteParameters), 0);
    for (int i = 1; i < 4; ++i)
        QCOMPARE(units.commandsTo(i, VendorOpcode::WriteParameters), 1);

    // With the first unit present, the counter reads from it alone.
    Vastrel16ch whole(kPaths, 4, nullptr);
    units.unit(0).setAcqCounter(6);
    QCOMPARE(whole.readAcqCounter(), 6);
    QCOMPARE(whole.statusText(), QStringLiteral("7 acq,"));
    // The counter is read from unit 0 alone; unit 1 gets no counter command.
    QCOMPARE(units.commandsTo(1, VendorOpcode::ReadAcqCounter), 0);
}

void TestVastrel16ch::writeDimChangesOnlyTheChannelFields()
{
    UnitBus units(2);
    Vastrel16ch source(kPaths.mid(0, 2), 2, nullptr);
    const QByteArray before = units.unit(1).page();
    // Channel 7 (unit 1, record 2) gets a sensor given in units per volt.
    SensorRecord sensor;
    sensor.name = QStringLiteral("Geophone");
    sensor.units = QStringList { QStringLiteral("cm/s") };
    sensor.sensitivities = { 4.0 };
    sensor.direction = 1;
    source.channelSettings()->at(6)->sensor = &sensor;
    source.channels()->at(6)->ranges.at(0)->first.k = 1.5;
    QCOMPARE(source.writeDim(), 0);

    const QByteArray after = units.unit(1).page();
    const ConfigPage page(after);
    const TDevicePageChannel record = page.channel(2);
    // A sensitivity of 4.0 units per volt is stored as its reciprocal, 0.25.
    QCOMPARE(double(record.sensitivity), 0.25);
    QCOMPARE(QByteArray(record.sensorName), QByteArray("Geophone"));
    QCOMPARE(QByteArray(record.sensorUnit), QByteArray("cm/s"));
    QCOMPARE(double(record.firstRangeK), 1.5);
    // The second range K is left as read, 2.02, which is 2 + 2 / 100 for the unit's channel 2.
    QCOMPARE(double(record.secondRangeK), 2.02);
    // Every byte outside the four fields of record 2 is as the unit held it.
    const int at = ConfigPage::kChannelOffset + 2 * ConfigPage::kChannelBytes;
    // Offset and length pairs within record 2 for the four fields writeDim is expected to change.
    const QVector<QPair<int, int>> fields { { 62, 8 }, { 116, 22 }, { 138, 8 }, { 146, 22 } };
    for (int i = 0; i < ConfigPage::kBytes; ++i) {
        bool inField = false;
        for (const auto &field : fields)
            inField = inField || (i >= at + field.first && i < at + field.first + field.second);
        if (!inField && after.at(i) != before.at(i))
            QFAIL(qPrintable(QStringLiteral("byte %1 changed").arg(i)));
    }

    // A unit whose page cannot be read is not written from a guess.
    units.unit(0).injectFault(VendorOpcode::ReadPage, SimulatedFault::CheckCondition);
    const int writes = units.commandsTo(0, VendorOpcode::WritePage);
    QCOMPARE(source.writeDim(), -1);
    QCOMPARE(units.commandsTo(0, VendorOpcode::WritePage), writes);
}

void TestVastrel16ch::conversionAndZeroCoverEveryUnitsChannels()
{
    UnitBus units(2);
    Vastrel16ch source(kPaths.mid(0, 2), 2, nullptr);
    source.setCurrentWorkMode(modeWithId(source, TDeviceWorkMode::Continuous));
    QCOMPARE(source.allocData(nullptr), 0);
    const int frames = source.samplesPerChannel(nullptr);
    QCOMPARE(frames, 1024); // 250 samples aligned to 1024
    // Eight channels at 3 bytes per sample give 24 bytes per frame.
    QCOMPARE(source.dataSize(), frames * 8 * 3);
    // Channel c holds (c + 1) x 1000 counts, little-endian 24-bit, in frames of all eight channels.
    unsigned char *bytes = reinterpret_cast<unsigned char *>(source.data());
    for (int f = 0; f < frames; ++f) {
        for (int c = 0; c < 8; ++c) {
            // Odd channels are negative; for example channel 1 holds -2000 counts and channel 4
            // holds 5000.
            const int value = (c % 2 ? -1 : 1) * (c + 1) * 1000;
            for (int b = 0; b < 3; ++b)
                bytes[(f * 8 + c) * 3 + b] = static_cast<unsigned char>(quint32(value) >> (8 * b));
        }
    }
    source.setYUnit(2); // volts
    source.updateAxes();
    QCOMPARE(source.convertData(), 0);
    for (int c = 0; c < 8; ++c) {
        // K of the 10 V range from the unit's page: 1 + k / 100 for the unit's channel k.
        const double expected = (c % 2 ? -1 : 1) * (c + 1) * 1000 * 12.0 / 8388607.0 * (1.0 + (c % 4) / 100.0);
        const dataSeries *series = source.providers()->at(c)->seriesList()->value(0);
        QVERIFY(series && series->count() == frames);
        QVERIFY(qAbs(series->yValues()[frames - 1] - expected) < 1e-12);
        // The coefficient is the counts-to-volts factor alone, without the range K.
        QCOMPARE(source.coefficient(c), 12.0 / 8388607.0);
    }

    QCOMPARE(source.zeroCalibrate(), 0);
    // The zero offset of each range equals the counts its channel held: -6000 for channel 5 and
    // 7000 for channel 6.
    QCOMPARE(source.channelSettings()->at(5)->range->first.b, -6000.0);
    QCOMPARE(source.channelSettings()->at(6)->range->first.b, 7000.0);
}
