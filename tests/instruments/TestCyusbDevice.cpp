/*
 * Tests the CyusbDevice driver against simulated instruments on a simulated USB bus, with no real
 * hardware needed. Each test builds a Bench that installs the simulated bus as the platform bus,
 * attaches instruments set up as the test needs, and lets CyusbDevice::find create devices into
 * the bench's list. Tests then check the description read from the instrument's memory (or the
 * defaults when it cannot be read), the work modes and rate lists, the parameter packet and
 * control requests sent, count-to-volt conversion and statistics, zero calibration, and the sensor
 * block written back. The last test runs a full acquisition through acqThread into a file and
 * reads it back with FileBase. Both the Bench destructor and cleanup uninstall the bus, so a test
 * never leaves its simulated bus for the next.
 */
#include "TestCyusbDevice.h"

#include "DataProviderAbstract.h"
#include "FileBase.h"
#include "SensorRecord.h"
#include "StatusLog.h"
#include "TDeviceStatisticsData.h"
#include "acquisition/acqThread.h"
#include "dataSeries.h"
#include "drivers/CyusbDevice.h"
#include "drivers/CyusbSensorBlock.h"
#include "usb/SimulatedCyusbInstrument.h"
#include "usb/SimulatedUsbBus.h"
#include "usb/UsbPlatform.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <memory>

namespace {

// The ±10 V span, 20 V, spread over 65535 counts. For example, a count of 40000 is 7232 above
// mid-scale, which gives 7232 * 20 / 65535 ≈ 2.207 V.
constexpr double kVoltsPerCount = 20.0 / 65535.0;

// A simulated bus installed for one test, with the shell's sensor table.
struct Bench
{
    // Made the platform bus by the constructor and removed again by the destructor, so it must
    // outlive every device in found.
    SimulatedUsbBus bus;
    // Owned by the bench and handed to find as the shell's table; a device's settings may point at
    // its sensors.
    QVector<SensorRecord *> sensorTable;
    // Filled by CyusbDevice::find (directly or through device()) and deleted by the bench.
    QVector<TDeviceAbstract *> found;

    // The single table sensor has sensitivity 2.0 in cm/s; sensorsAreWrittenBack relies on both
    // values.
    Bench()
    {
        auto *sensor = new SensorRecord;
        sensor->name = QStringLiteral("Table sensor");
        sensor->sensitivities = { 2.0 };
        sensor->units = QStringList { QStringLiteral("cm/s") };
        sensorTable.append(sensor);
        UsbPlatform::install(&bus);
    }
    // Devices are deleted before the sensor table, because a channel setting can point at a table
    // sensor. The bus is uninstalled last.
    ~Bench()
    {
        qDeleteAll(found);
        qDeleteAll(sensorTable);
        UsbPlatform::install(nullptr);
    }

    // Vendor 0x5188 is fixed, and product 0x9193 is the default that find accepts;
    // finderTakesOnlyTheInstrument shows 0x9188 being skipped. The returned pointer stays owned by
    // the bus.
    SimulatedCyusbInstrument *attach(int channels = 16, uint16_t product = 0x9193)
    {
        return bus.attach(std::make_unique<SimulatedCyusbInstrument>(channels, 0x5188, product));
    }

    // Runs find only while found is empty, so memory, info records and failures must be set on the
    // instrument before the first call. It returns null for an index past the list or for a device
    // that is not a CyusbDevice.
    CyusbDevice *device(int index = 0)
    {
        if (found.isEmpty())
            CyusbDevice::find(found, &sensorTable);
        return dynamic_cast<CyusbDevice *>(found.value(index, nullptr));
    }
};

// Fills the device's buffer with frames of every channel, counts[k] on channel k.
void fillFrames(CyusbDevice *device, int frames, const QVector<int> &counts)
{
    // One frame holds a little-endian 16-bit count for each channel setting. For c = 2, frame 3
    // channel 1 sits at byte 2 * (2 * 3 + 1) = 14. Channels missing from counts get mid-scale
    // 32768.
    const int c = device->channelSettings()->size();
    char *buffer = new char[size_t(2 * c * frames)];
    // The device takes this buffer and frees it, as noted in peakTakesTheLargerMagnitude, so the
    // test never deletes it.
    device->setData(buffer);
    device->setDataSize(2 * c * frames);
    for (int j = 0; j < frames; ++j)
        for (int k = 0; k < c; ++k)
            qToLittleEndian<quint16>(quint16(counts.value(k, 32768)), buffer + 2 * (c * j + k));
}

// Assumes the channel's provider already has at least one series, which convertData fills.
const dataSeries *firstSeries(TDeviceAbstract *source, int channel)
{
    return source->providers()->at(channel)->seriesList()->first();
}

const TDeviceStatisticsData *statisticsOf(TDeviceAbstract *source, int channel)
{
    return source->providers()->at(channel)->statisticsList()->first();
}

// The "Onece" mode set to its slowest rate and shortest length: 100 samples.
void chooseShortRecord(CyusbDevice *device)
{
    // Changes the setting shared by the current mode, which a fresh device reports as "Onece";
    // "Multiple" shares the same setting, so it changes too.
    TDeviceWorkMode *mode = device->currentWorkMode();
    mode->setting->rate = mode->rates.last(); // 10k
    mode->setting->length = mode->lengths.first(); // 10ms
}

} // namespace

// QtTest calls this after every test function, so the platform bus is reset even after a failing
// comparison returns early.
void TestCyusbDevice::cleanup()
{
    UsbPlatform::install(nullptr);
}

// Four instruments: a good one, one with a different product id, a good four-channel one, and one
// that refuses to open. Only the first and third become devices, and only the first three indexes
// show up as opened.
void TestCyusbDevice::finderTakesOnlyTheInstrument()
{
    Bench bench;
    bench.attach();
    bench.attach(16, 0x9188); // a USB-drive instrument of the maker
    bench.attach(4);
    bench.attach();
    bench.bus.refuseOpen(3);
    QCOMPARE(CyusbDevice::find(bench.found, &bench.sensorTable), 2);
    QCOMPARE(bench.found.size(), 2);
    QCOMPARE(bench.bus.openedIndexes(), (QVector<int> { 0, 1, 2 }));
    auto *second = dynamic_cast<CyusbDevice *>(bench.found[1]);
    QVERIFY(second);
    // The second device found is the four-channel instrument, so its channel count is read from
    // that instrument rather than taken from the default.
    QCOMPARE(second->instrumentChannels(), 4);
    QCOMPARE(second->deviceType(), 1);
    QCOMPARE(second->devicePath(), QStringLiteral("Simulated CyUSB instrument 5188:9193"));
    // The list is appended to, never cleared.
    QCOMPARE(CyusbDevice::find(bench.found, &bench.sensorTable), 2);
    QCOMPARE(bench.found.size(), 4);
}

// With no simulated bus installed, find goes to the real platform bus; a null sensor table is
// accepted there.
void TestCyusbDevice::systemBusWithoutInstrumentFindsNothing()
{
    // The build and test machines carry no such instrument (and often no USB at all).
    UsbPlatform::install(nullptr);
    QVector<TDeviceAbstract *> list;
    QCOMPARE(CyusbDevice::find(list, nullptr), 0);
    QVERIFY(list.isEmpty());
}

// With memory unreadable, every described value falls back to the defaults, including 16 channels
// even though this instrument has 4.
void TestCyusbDevice::unreadableMemoryGivesTheDefaults()
{
    Bench bench;
    bench.attach(4)->setMemoryReadable(false);
    CyusbDevice *device = bench.device();
    QVERIFY(device);
    QCOMPARE(device->deviceName(), QStringLiteral("Kelmor24"));
    QCOMPARE(device->firmwareVersion(), QStringLiteral("V1.0"));
    QCOMPARE(device->hardwareVersion(), QStringLiteral("V1.0"));
    QCOMPARE(device->instrumentChannels(), 16);
    QCOMPARE(device->channels()->size(), 16);
    QCOMPARE(device->ownSensors().size(), 16);
    for (int i = 0; i < 16; ++i) {
        const TDeviceChannel *channel = device->channels()->at(i);
        QCOMPARE(channel->number, i + 1);
        QCOMPARE(channel->name, QStringLiteral("CH%1").arg(i + 1));
        QCOMPARE(channel->inputTypeCodes, (QVector<int> { 1, 3 }));
        QCOMPARE(channel->inputTypeNames, (QStringList { QStringLiteral("DC"), QStringLiteral("ICP") }));
        QCOMPARE(channel->ranges.size(), 2);
        QCOMPARE(channel->ranges[0]->text, QStringLiteral("-10V ~ +10V"));
        QCOMPARE(channel->ranges[1]->text, QStringLiteral("-1V ~ +1V"));
        QCOMPARE(channel->ranges[0]->first.b, 32768.0);
        // Only the first channel offers no "off" choice, so it cannot be switched off.
        QCOMPARE(channel->onOffChoices, (i == 0 ? QVector<int> { 1 } : QVector<int> { 1, 0 }));
        const SensorRecord *sensor = channel->sensor;
        // The default sensor names are zero-padded to two digits: Sen-01 to Sen-16.
        QCOMPARE(sensor->name, QStringLiteral("Sen-%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        QCOMPARE(sensor->sensitivities, QVector<double> { 1.0 });
        QCOMPARE(sensor->units, QStringList { QStringLiteral("MPa") });
        const TDeviceChannelSetting *setting = device->channelSettings()->at(i);
        QCOMPARE(setting->inputTypeCode, 1);
        QCOMPARE(setting->range, channel->ranges[0]);
        QCOMPARE(setting->sensor, sensor);
        QCOMPARE(setting->on, 1);
        QCOMPARE(setting->trigger, 1);
    }
    // The all-channels entry takes the first sensor of the shell's table, not one of the device's
    // own sensors.
    QCOMPARE(device->allChannels()->sensor, bench.sensorTable.first());
    QCOMPARE(device->providers()->size(), 16);
    // The fresh block stays in memory only.
    QVERIFY(device->sensorBlock().isMarked());
}

// Channel 2 of a fresh two-channel block is edited and one byte is patched before the block goes
// into memory. This shows that the sensor, range factor and input types all come from the block,
// and that the name and versions come from the simulated instrument's info record.
void TestCyusbDevice::descriptionComesFromMemory()
{
    Bench bench;
    SimulatedCyusbInstrument *instrument = bench.attach(2);
    CyusbSensorBlock block = CyusbSensorBlock::fresh(2);
    block.setSensorName(1, QStringLiteral("Geophone"));
    block.setUnitText(1, QStringLiteral("cm/s"));
    block.setSensitivity(1, 0.28);
    block.setRangeK(1, 1, 1.25);
    QByteArray bytes = block.bytes();
    bytes[138 + 168] = char(0x0C); // channel 2: AC and ICP
    instrument->setMemory(CyusbSensorBlock::kAddress, bytes);
    CyusbDevice *device = bench.device();
    QCOMPARE(device->deviceName(), QStringLiteral("CY16SIM"));
    QCOMPARE(device->firmwareVersion(), QStringLiteral("V2.1"));
    QCOMPARE(device->hardwareVersion(), QStringLiteral("V3.0"));
    QCOMPARE(device->channels()->size(), 2);
    const TDeviceChannel *second = device->channels()->at(1);
    QCOMPARE(second->inputTypeCodes, (QVector<int> { 2, 3 }));
    QCOMPARE(second->ranges[1]->first.k, 1.25);
    QCOMPARE(second->sensor->name, QStringLiteral("Geophone"));
    QCOMPARE(second->sensor->sensitivities, QVector<double> { 0.28 });
    // The first of the stored input types, code 2, becomes the channel's initial input type.
    QCOMPARE(device->channelSettings()->at(1)->inputTypeCode, 2);
    // The byte map: high byte of channel i at 2i+1, low byte at 2i.
    unsigned char map[8];
    device->byteMap(2, map);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(map), 8), QByteArray("\x01\x00\x00\x00\x03\x02\x00\x00", 8));
    QCOMPARE(int(device->sampleFormat()), 2);
    QCOMPARE(int(device->bytesPerSample()), 2);
    QCOMPARE(device->sampleBits(), 16);
    QCOMPARE(device->readChunkBytes(), 0x100000);
    QCOMPARE(device->sampleCount(), 1);
}

void TestCyusbDevice::outOfRangeChannelCountFallsBackToSixteen()
{
    // Zero, 17 and 0xFFFF all lie outside the counts the other tests use (1 to 16). Each one is
    // replaced by 16, both in the channel list and in deviceInfo values[1].
    for (int count : { 0, 17, 0xFFFF }) {
        Bench bench;
        bench.attach()->writeInfoRecord("ODD", count);
        CyusbDevice *device = bench.device();
        QCOMPARE(device->deviceName(), QStringLiteral("ODD"));
        QCOMPARE(device->instrumentChannels(), 16);
        QCOMPARE(device->channels()->size(), 16);
        QCOMPARE(int(device->deviceInfo()->values[1]), 16);
    }
}

void TestCyusbDevice::workModesAndLists()
{
    Bench bench;
    bench.attach();
    CyusbDevice *device = bench.device();
    QVector<TDeviceWorkMode *> &modes = *device->workModes();
    // Modes are listed in display order, and their ids do not follow it: the first mode has id 2.
    QCOMPARE(modes.size(), 5);
    const QStringList names { "Onece", "Multiple", "Continuous", "Zero Cal", "AC Cal" };
    const QVector<int> ids { 2, 1, 3, 4, 5 };
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(modes[i]->name, names[i]);
        QCOMPARE(modes[i]->id, ids[i]);
        QCOMPARE(modes[i]->triggerChoices->codes[0], (QVector<int> { 2, 0 }));
        // Modes 0 and 1 share one setting object, so both are checked against mode 0's first rate.
        QCOMPARE(modes[i]->setting->rate,
            modes[i]->setting == modes[0]->setting ? modes[0]->rates.first() : modes[i]->rates.first());
        QCOMPARE(modes[i]->setting->trigger->codes[0], 2);
        QCOMPARE(modes[i]->setting->trigger->level, 1.0);
    }
    QCOMPARE(device->currentWorkMode(), modes[0]);
    QCOMPARE(modes[1]->setting, modes[0]->setting);
    QCOMPARE(modes[0]->setting->saveFlag, 1);
    QCOMPARE(modes[2]->setting->saveFlag, 0);
    QCOMPARE(modes[3]->setting->saveFlag, 0);
    QCOMPARE(modes[4]->setting->saveFlag, 1);
    QCOMPARE(modes[0]->customLength.label, QStringLiteral("4s"));
    QCOMPARE(modes[0]->customPreTrigger.label, QStringLiteral("1ms"));
    QCOMPARE(modes[1]->customLengthsAllowed, 1);
    QCOMPARE(modes[2]->customLengthsAllowed, 0);
    QCOMPARE(modes[2]->customLength.value, 100000.0);

    // Every rate code is the 80 MHz clock divided by the rate.
    for (int id = 0; id <= 6; ++id) {
        const QVector<TDeviceRate *> rates = CyusbDevice::buildRateList(id);
        QCOMPARE(rates.size(), (QVector<int> { 0, 8, 8, 8, 1, 8, 0 }[id]));
        for (const TDeviceRate *rate : rates)
            QCOMPARE(double(rate->code), 80e6 / rate->rate);
        qDeleteAll(rates);
        const QVector<TDeviceLength *> lengths = CyusbDevice::buildLengthList(id);
        QCOMPARE(lengths.size(), (QVector<int> { 0, 13, 13, 3, 1, 3, 0 }[id]));
        qDeleteAll(lengths);
        const QVector<TDeviceLength *> preTriggers = CyusbDevice::buildPreTriggerList(id);
        QCOMPARE(preTriggers.size(), (QVector<int> { 0, 7, 7, 1, 1, 1, 0 }[id]));
        qDeleteAll(preTriggers);
    }
    QCOMPARE(modes[3]->rates.first()->label, QStringLiteral("50k"));
    QCOMPARE(modes[2]->rates.first()->code, 16000);
    QCOMPARE(modes[0]->preTriggers.at(5)->value, -200000.0);
}

// Before allocData and startAcq, the status calls answer without sending any request, and startAcq
// refuses with -1.
void TestCyusbDevice::noRequestBeforeTheFirstRun()
{
    Bench bench;
    SimulatedCyusbInstrument *instrument = bench.attach();
    CyusbDevice *device = bench.device();
    instrument->clearLog();
    QCOMPARE(device->checkDevice(), 0);
    QCOMPARE(device->testLink(), 0);
    QCOMPARE(device->dataAvailable(), 0);
    QCOMPARE(device->startAcq(), -1);
    QVERIFY(instrument->requests().isEmpty());

    QCOMPARE(device->allocData(), 0);
    QCOMPARE(device->dataAvailable(), 0);
    // Once data is allocated and the run is started, dataAvailable reports kReadyBytes.
    QCOMPARE(device->startAcq(), 0);
    QCOMPARE(device->dataAvailable(), CyusbDevice::kReadyBytes);
    QCOMPARE(device->checkDevice(), 0);
    // Failing requests from the current log size onward affects only requests sent after this
    // point. Then dataAvailable and testLink report -1, and checkDevice reports 1.
    instrument->failRequestsFrom(instrument->requests().size());
    QCOMPARE(device->dataAvailable(), -1);
    QCOMPARE(device->testLink(), -1);
    QCOMPARE(device->checkDevice(), 1);
}

void TestCyusbDevice::workParametersOfTheWorkedExample()
{
    Bench bench;
    SimulatedCyusbInstrument *instrument = bench.attach();
    CyusbDevice *device = bench.device();
    TDeviceWorkMode *once = device->currentWorkMode();
    // Sets the longest length of the shared setting. Channel 1 is switched to input code 3 and
    // channel 2 to its ±1 V range, which shows up in the control word below.
    once->setting->length = once->lengths.last(); // 4s at 1M, pre-trigger 1ms
    device->channelSettings()->at(0)->inputTypeCode = 3;
    device->channelSettings()->at(1)->range = device->channels()->at(1)->ranges[1];
    instrument->clearLog();

    QCOMPARE(device->writeWorkParam(nullptr), 0);
    const QVector<QByteArray> packets = instrument->parameterPackets();
    QCOMPARE(packets.size(), 1);
    const QByteArray &packet = packets.first();
    auto word = [&packet](int at) { return int(qFromLittleEndian<quint16>(packet.constData() + at)); };
    // Word 72 is the rate code 80e6 / 1e6 = 80, and word 80 equals 1000, which is 1 ms at 1 MHz.
    QCOMPARE(word(72), 80);
    QCOMPARE(word(74), 0xFFFF);
    QCOMPARE(word(76), 2815);
    QCOMPARE(word(78), 61);
    QCOMPARE(word(80), 1000);
    QCOMPARE(word(82), 0);
    QCOMPARE(word(8), 32441);
    QCOMPARE(word(10), 33095);

    const QVector<SimulatedUsbRequest> log = instrument->requests();
    // The parameter packet is followed by three control requests, whose first and last setup
    // indexes are checked.
    QCOMPARE(log.size(), 3);
    QCOMPARE(int(log[0].setup.index), 0x2501);
    QCOMPARE(int(log[2].setup.index), 0x2701);
    // Channel 1: ICP on ±10 V (2.15, 2.13); channel 2: DC on ±1 V (2.11).
    // Every other channel: DC on ±10 V.
    QCOMPARE(instrument->controlWord(2) & 0xFC00, (1 << 15) | (1 << 13) | (1 << 11));

    // "Continuous" sends mid-scale thresholds and its own rate.
    TDeviceWorkMode *continuous = device->workModes()->at(2);
    QCOMPARE(device->writeWorkParam(continuous), 0);
    // A second packet is sent for the mode passed in, not for the current mode.
    const QByteArray second = instrument->parameterPackets().last();
    QCOMPARE(int(qFromLittleEndian<quint16>(second.constData() + 8)), 0x8000);
    QCOMPARE(int(qFromLittleEndian<quint16>(second.constData() + 72)), 16000);
}

void TestCyusbDevice::workParameterFailures()
{
    Bench bench;
    SimulatedCyusbInstrument *instrument = bench.attach();
    CyusbDevice *device = bench.device();
    instrument->clearLog();
    // When the bulk packet fails, writeWorkParam returns -1 before sending any control request.
    instrument->setBulkFails(true);
    QCOMPARE(device->writeWorkParam(nullptr), -1);
    QVERIFY(instrument->requests().isEmpty());
    instrument->setBulkFails(false);
    // When only the second control request fails, the result is 1 and no further request is sent,
    // so the log holds just two.
    instrument->failRequestsFrom(1);
    QCOMPARE(device->writeWorkParam(nullptr), 1);
    QCOMPARE(instrument->requests().size(), 2);
    QCOMPARE(device->setClock(nullptr), TDeviceAbstract::kNotSupported);
}

void TestCyusbDevice::conversionOfCounts_data()
{
    // The expected volts count from mid-scale 32768, at 20/65535 V per count for range 0 and
    // 2/65535 for range 1. For example, 65535 on ±1 V gives 32767 * 2 / 65535 ≈ 0.99998 V.
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("range");
    QTest::addColumn<double>("volts");
    QTest::newRow("mid-scale") << 32768 << 0 << 0.0;
    QTest::newRow("top of ±10 V") << 65535 << 0 << 32767 * 20.0 / 65535;
    QTest::newRow("bottom of ±10 V") << 0 << 0 << -32768 * 20.0 / 65535;
    QTest::newRow("top of ±1 V") << 65535 << 1 << 32767 * 2.0 / 65535;
}

void TestCyusbDevice::conversionOfCounts()
{
    QFETCH(int, count);
    QFETCH(int, range);
    QFETCH(double, volts);
    Bench bench;
    bench.attach(2);
    CyusbDevice *device = bench.device();
    chooseShortRecord(device);
    device->setYUnit(2); // volts
    device->channelSettings()->at(0)->range = device->channels()->at(0)->ranges[range];
    device->updateAxes();
    const int samples = device->samplesPerChannel();
    // The short record still yields 512 samples per channel, and every frame carries the same
    // counts.
    QCOMPARE(samples, 512);
    fillFrames(device, samples, { count, 40000 });
    QCOMPARE(device->convertData(), 0);
    const dataSeries *series = firstSeries(device, 0);
    QCOMPARE(int(series->count()), samples);
    QVERIFY(qAbs(series->yValues()[0] - volts) < 1e-12);
    QVERIFY(qAbs(series->yValues()[samples - 1] - volts) < 1e-12);
    // Channel 2 holds 40000 throughout, which is 7232 counts above mid-scale on ±10 V.
    QVERIFY(qAbs(firstSeries(device, 1)->yValues()[7] - 7232 * kVoltsPerCount) < 1e-12);

    // A channel switched off gets no samples.
    device->channelSettings()->at(1)->on = 0;
    QCOMPARE(device->convertData(), 0);
    QCOMPARE(int(firstSeries(device, 1)->count()), 0);
}

void TestCyusbDevice::peakTakesTheLargerMagnitude()
{
    Bench bench;
    bench.attach(1);
    CyusbDevice *device = bench.device();
    chooseShortRecord(device);
    device->setYUnit(2);
    // K chosen so that one count is one volt.
    device->channelSettings()->at(0)->range->first.k = 65535.0 / 20.0;
    device->updateAxes();
    const int samples = device->samplesPerChannel();
    const double *time = device->axes().at(0)->values;
    // One buffer for both rounds: the device frees the buffer it holds, not one it was handed before.
    char *buffer = new char[size_t(2 * samples)];
    device->setData(buffer);
    device->setDataSize(2 * samples);
    // With a minimum of -2, the magnitudes tie and the peak stays with the maximum at sample 10.
    // With -3, the minimum's larger magnitude wins at sample 20.
    for (int minimum : { -2, -3 }) {
        QVector<int> frames(samples, 32768);
        frames[10] = 32768 + 2;
        frames[20] = 32768 + minimum;
        frames[30] = 32768 + 2; // an equal maximum later does not move its time
        for (int j = 0; j < samples; ++j)
            qToLittleEndian<quint16>(quint16(frames[j]), buffer + 2 * j);
        QCOMPARE(device->convertData(), 0);
        const TDeviceStatisticsData *statistics = statisticsOf(device, 0);
        QCOMPARE(statistics->maximum, 2.0);
        QCOMPARE(statistics->minimum, double(minimum));
        const bool maximumWins = minimum == -2;
        QCOMPARE(statistics->peak, maximumWins ? 2.0 : 3.0);
        QCOMPARE(statistics->peakX, time[maximumWins ? 10 : 20]);
        QCOMPARE(statistics->maximumX, time[10]);
        // Only three samples differ from zero volts: 2, the minimum and 2 again. So the sum of
        // squares is 8 + minimum², spread over all samples.
        const double rms = std::sqrt((8.0 + minimum * minimum) / samples);
        QVERIFY(qAbs(statistics->rms - rms) < 1e-12);
    }
}

void TestCyusbDevice::zeroCalibrationMakesTheOffsetRecordZero()
{
    Bench bench;
    // Every channel reads 33000, so each selected range's offset becomes 33000, including channel
    // 3's ±1 V range.
    bench.attach(4);
    CyusbDevice *device = bench.device();
    chooseShortRecord(device);
    device->channelSettings()->at(2)->range = device->channels()->at(2)->ranges[1];
    device->updateAxes();
    fillFrames(device, device->samplesPerChannel(), { 33000, 33000, 33000, 33000 });
    QCOMPARE(device->zeroCalibrate(), 0);
    for (int k = 0; k < 4; ++k)
        QCOMPARE(device->channelSettings()->at(k)->range->first.b, 33000.0);
    // The range not selected keeps its offset.
    QCOMPARE(device->channels()->at(2)->ranges[0]->first.b, 32768.0);
    QCOMPARE(device->convertData(), 0);
    // Once the offset equals the reading, every converted sample is zero, so the peak is zero.
    QCOMPARE(statisticsOf(device, 3)->peak, 0.0);
}

void TestCyusbDevice::coefficientAndInterleave()
{
    Bench bench;
    bench.attach(2);
    CyusbDevice *device = bench.device();
    // Positive, as the live conversion: ±10 V gives 20/65535 volts per count.
    QVERIFY(qAbs(device->coefficient(0) - 0.00030518) < 1e-8);
    device->channelSettings()->at(1)->range = device->channels()->at(1)->ranges[1];
    QVERIFY(qAbs(device->coefficient(1) - 0.000030518) < 1e-9);
    // The interleave counts how many channels are off, plus one: 1 with both channels on, 2 with
    // one off.
    QCOMPARE(device->interleave(), 1);
    device->channelSettings()->at(1)->on = 0;
    QCOMPARE(device->interleave(), 2);
}

void TestCyusbDevice::sensorsAreWrittenBack()
{
    Bench bench;
    SimulatedCyusbInstrument *instrument = bench.attach(2);
    CyusbDevice *device = bench.device();
    SensorRecord *sensor = bench.sensorTable.first();
    // The name is 21 characters long, and the block keeps only the first 20.
    sensor->name = QStringLiteral("Twenty-two characters");
    sensor->direction = 1; // 2.0 units per volt: 0.5 V per unit
    device->channelSettings()->at(1)->sensor = sensor;
    device->channels()->at(0)->ranges[1]->first.k = 0.75;
    instrument->clearLog();
    QCOMPARE(device->writeDim(), 0);
    // Writing the sensor block takes 88 requests; writeConfig below sends two more than that.
    QCOMPARE(instrument->requests().size(), 88);
    const CyusbSensorBlock written(instrument->memory(CyusbSensorBlock::kAddress, CyusbSensorBlock::kBytes));
    QVERIFY(written.isMarked());
    QCOMPARE(written.sensorName(1), QStringLiteral("Twenty-two character"));
    QCOMPARE(written.sensitivity(1), 0.5);
    QCOMPARE(written.unitText(1), QStringLiteral("cm/s"));
    QCOMPARE(written.rangeK(0, 1), 0.75);
    // Channel 1 keeps its default sensor name, since only channel 2 was given the table sensor.
    QCOMPARE(written.sensorName(0), QStringLiteral("Sen-01"));

    instrument->clearLog();
    QCOMPARE(device->writeConfig(), 0);
    QCOMPARE(instrument->requests().size(), 2 + 88);
    // The nine bytes at 0x1F00 are two marker bytes followed by the device name.
    QCOMPARE(instrument->memory(0x1F00, 9),
        QByteArray("\xAA\x55"
                   "CY16SIM",
            9));
    // Once every request fails, both writes report -1.
    instrument->failRequestsFrom(0);
    QCOMPARE(device->writeConfig(), -1);
    QCOMPARE(device->writeDim(), -1);
}

void TestCyusbDevice::runIsSavedAndReadsBackLikeTheDisplay()
{
    Bench bench;
    QTemporaryDir folder;
    SimulatedCyusbInstrument *instrument = bench.attach(4);
    // The simulated instrument returns at most 4096 bytes per bulk read, so one record arrives
    // over many transfers.
    instrument->setBulkReadLimit(4096); // the samples come in short transfers
    CyusbDevice *device = bench.device();
    chooseShortRecord(device);
    device->setSavePath(folder.path());
    device->setFileSuffix(QStringLiteral("rvd"));

    acqThread thread;
    StatusLog log;
    QObject::connect(&thread, &acqThread::statusChange, &log, &StatusLog::record);
    thread.setDevices(&bench.found);
    thread.startWork(2);
    // The wait is limited to 20 s, and the thread is stopped if it has not ended so it is not
    // destroyed while running.
    const bool ended = thread.wait(20000);
    if (!ended)
        thread.stop();
    QVERIFY(ended);
    // Delivers pending status signals to the log before its last line is read.
    QCoreApplication::processEvents();
    QCOMPARE(log.lines().last(), QStringLiteral("8|Done|100"));

    QStringList files;
    // The file is searched in subfolders too, and exactly one run file is expected.
    QDirIterator it(folder.path(), { QStringLiteral("*.rvd") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    QCOMPARE(files.size(), 1);

    // The display's conversion of the run is the reference.
    device->updateAxes();
    QCOMPARE(device->convertData(), 0);
    QVector<SensorRecord *> readerSensors;
    // The reader fills readerSensors with sensors it creates; the test deletes them at the end.
    FileBase saved(files.first(), &readerSensors);
    QCOMPARE(int(saved.fileTool().header().sampleBits), 16);
    QCOMPARE(saved.allocData(), 0);
    QCOMPARE(saved.loadData(), 0);
    saved.updateAxes();
    QCOMPARE(saved.convertData(), 0);
    const int samples = device->samplesPerChannel();
    QCOMPARE(saved.samplesPerChannel(), samples);
    for (int k = 0; k < 4; ++k) {
        // The simulated sine reaches its amplitude in counts at a quarter period.
        const double peak = instrument->amplitude(k) * kVoltsPerCount;
        QVERIFY(qAbs(statisticsOf(device, k)->peak - peak) < 1e-12);
        // The saved file is allowed a looser tolerance (1e-9) than the live peak (1e-12).
        QVERIFY(qAbs(statisticsOf(&saved, k)->peak - peak) < 1e-9);
        const double *live = firstSeries(device, k)->yValues();
        const double *back = firstSeries(&saved, k)->yValues();
        for (int j = 0; j < samples; ++j)
            if (qAbs(live[j] - back[j]) > 1e-9)
                QFAIL(qPrintable(QStringLiteral("channel %1 sample %2: %3 live, %4 saved")
                                     .arg(k + 1)
                                     .arg(j)
                                     .arg(live[j])
                                     .arg(back[j])));
    }
    qDeleteAll(readerSensors);
}
