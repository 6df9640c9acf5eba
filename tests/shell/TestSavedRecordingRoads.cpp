#include "TestSavedRecordingRoads.h"
#include "OncePass.h"
#include "SimulatedInstrumentKind.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <functional>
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
#include "TRecordData.h"
#include "dataSeries.h"
#include "dialogs/gSensorEditWidget.h"
#include "drivers/BlastNewTenvor.h"
#include "transport/ScsiCommand.h"

using Acquisition::RunMode;

namespace {

const int kWatchdogMs = 30000;

const double *shownValues(TDeviceAbstract *source, int channel)
{
    return source->providers()->at(channel)->seriesList()->first()->yValues();
}

// Whether values[s] equals what another road showed, for every s.
QString differenceFromShown(const double *values, const double *shown, int samples)
{
    for (int s = 0; s < samples; ++s)
        if (std::fabs(values[s] - shown[s]) > 1e-9 * std::fabs(shown[s]) + 1e-12)
            return QStringLiteral("sample %1: %2, the other road showed %3").arg(s).arg(values[s]).arg(shown[s]);
    return QString();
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
    QTest::addColumn<int>("mode");
    const int once = Acquisition::code(RunMode::Once);
    const int zeroCal = Acquisition::code(RunMode::ZeroCal);
    const int multiple = Acquisition::code(RunMode::Multiple);
    QTest::newRow("VX2-SIM, 24-bit, 2 channels") << int(Kind::TwoChannel) << 2 << 24 << false << once;
    QTest::newRow("MCL-SIM, 24-bit, 8 channels") << int(Kind::LowSpeed) << 8 << 24 << false << once;
    QTest::newRow("four-channel unit, 24-bit") << int(Kind::FourChannel) << 4 << 24 << false << once;
    QTest::newRow("16-channel set, 24-bit") << int(Kind::UnitSet) << 16 << 24 << false << once;
    QTest::newRow("CyUSB, 16-bit, 16 channels") << int(Kind::Cyusb) << 16 << 16 << false << once;
    // Its header counts only what it read before the failure.
    QTest::newRow("VX2-SIM, record cut by a failed read") << int(Kind::TwoChannel) << 2 << 24 << true << once;
    // The other recording modes: the pass's new zero offsets, the second
    // record of a run.
    QTest::newRow("VX2-SIM, Zero Cal") << int(Kind::TwoChannel) << 2 << 24 << false << zeroCal;
    QTest::newRow("four-channel unit, Zero Cal") << int(Kind::FourChannel) << 4 << 24 << false << zeroCal;
    QTest::newRow("MCL-SIM, Multiple") << int(Kind::LowSpeed) << 8 << 24 << false << multiple;
    QTest::newRow("CyUSB, Multiple") << int(Kind::Cyusb) << 16 << 16 << false << multiple;
}

void TestSavedRecordingRoads::savedRecordingOpensAsTheReadBackShowedIt()
{
    QFETCH(int, kind);
    QFETCH(int, channels);
    QFETCH(int, sampleBits);
    QFETCH(bool, cut);
    QFETCH(int, mode);
    SimulatedInstrumentKind bus { Kind(kind) };
    OncePass pass { Kind(kind) };
    QVERIFY(pass.choose(RunMode(mode)));
    const QVector<double> ks = pass.giveEachChannelItsOwnCalibration(pass.run.selectedDevices().first());
    QCOMPARE(ks.size(), channels);
    if (cut)
        bus.scsi.instrument(QStringLiteral("sim/sg0"))
            ->injectFault(VendorOpcode::ReadSamples, SimulatedFault::CheckCondition, 1, -1);
    // The pass's recording was read back and shown, and the run has ended
    // ("Multiple" with the stop as its first recording is shown).
    pass.stopWhenShown = RunMode(mode) == RunMode::Multiple;
    QVERIFY(RunMode(mode) == RunMode::ZeroCal ? pass.run.startZeroCal() : pass.run.start(-1));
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
        // Every channel's own calibration reached the file.
        QCOMPARE(part.header.channelK(c), ks[c]);
        QCOMPARE(part.header.sensitivity(c), 0.25 + 0.0625 * c);
        const QString difference = differenceFromShown(shownValues(saved, c), part.samples[c].get(), samples);
        QVERIFY2(difference.isEmpty(),
            qPrintable(QStringLiteral("channel %1, read back against the file road: %2").arg(c + 1).arg(difference)));
    }
    // What the user reads off each vibration channel: its peak (a sound
    // channel's is taken after its high-pass on the file road).
    LoadedRecordPart opened;
    QVERIFY(DataProThread::loadInto(path, 0, 1.0, opened, &error));
    for (int c = 0; c < channels; ++c) {
        if (TRecordData::isSoundChannel(c))
            continue;
        const double peak = saved->providers()->at(c)->statisticsList()->first()->peak;
        QVERIFY2(std::fabs(opened.values[c].peak - peak) <= 1e-9 * peak,
            qPrintable(QStringLiteral("channel %1: peak %2 on the file road, %3 read back")
                           .arg(c + 1)
                           .arg(opened.values[c].peak)
                           .arg(peak)));
    }
}

namespace {

// The count the simulated instrument of a kind gives channel c at sample s.
qint64 simulatedCount(Kind kind, SimulatedInstrumentKind &bus, int c, qint64 s, double rate)
{
    switch (kind) {
    case Kind::TwoChannel:
        return SimulatedVastrelUnit::sample(c, s, rate);
    case Kind::FourChannel:
        return SimulatedFourChannelUnit::sample(0, c, s);
    case Kind::LowSpeed:
        return SimulatedMcLowSpeedUnit::sample(c, s, rate);
    case Kind::Cyusb:
        return bus.cyusb->sampleAt(c, s);
    case Kind::UnitSet:
        break;
    }
    return 0;
}

// Whether values[s] = factor x (count(s) - zero) for one factor over all s.
QString differenceFromCounts(const double *values, int samples, const std::function<qint64(qint64)> &count, double zero)
{
    int widest = 0;
    for (int s = 1; s < samples; ++s)
        if (std::fabs(count(s) - zero) > std::fabs(count(widest) - zero))
            widest = s;
    const double factor = values[widest] / (count(widest) - zero);
    const double tolerance = 1e-9 * std::fabs(values[widest]);
    for (int s = 0; s < samples; ++s)
        if (std::fabs(values[s] - factor * (count(s) - zero)) > tolerance)
            return QStringLiteral("sample %1: %2, the instrument's count %3 gives %4")
                .arg(s)
                .arg(values[s])
                .arg(count(s))
                .arg(factor * (count(s) - zero));
    return QString();
}

// The fastest sample rate that both work modes offer; 0 when none.
double fastestRateOfBoth(TDeviceAbstract *device, RunMode first, RunMode second)
{
    const TDeviceWorkMode *one = workModeOf(device, first);
    const TDeviceWorkMode *other = workModeOf(device, second);
    double fastest = 0.0;
    if (one == nullptr || other == nullptr)
        return fastest;
    for (const TDeviceRate *a : one->rates)
        for (const TDeviceRate *b : other->rates)
            if (a->rate == b->rate)
                fastest = qMax(fastest, a->rate);
    return fastest;
}

bool chooseRate(TDeviceWorkMode *mode, double rate)
{
    for (TDeviceRate *each : mode->rates)
        if (each->rate == rate) {
            mode->setting->rate = each;
            return true;
        }
    return false;
}

// Sets channel c to its range of the given full-scale volts.
bool chooseRange(TDeviceAbstract *device, int c, double maximum)
{
    const TDeviceChannel *channel = device->channels()->value(c);
    if (!channel || c >= device->channelSettings()->size())
        return false;
    for (TDeviceRange *range : channel->ranges)
        if (range->maximum == maximum) {
            device->channelSettings()->at(c)->range = range;
            return true;
        }
    return false;
}

} // namespace

void TestSavedRecordingRoads::someChannelsShowTheInstrumentsSamples_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVector<int>>("on"); // channels, from 0
    // The full-scale volts of each channel's range, from channel 1; empty:
    // the instrument's own choice for every channel.
    QTest::addColumn<QVector<double>>("ranges");
    const QVector<double> same;
    QTest::newRow("VX2-SIM, channel 1 alone") << int(Kind::TwoChannel) << QVector<int> { 0 } << same;
    QTest::newRow("four-channel unit, channel 1 alone") << int(Kind::FourChannel) << QVector<int> { 0 } << same;
    QTest::newRow("MCL-SIM, channel 1 alone") << int(Kind::LowSpeed) << QVector<int> { 0 } << same;
    QTest::newRow("CyUSB, channel 1 alone") << int(Kind::Cyusb) << QVector<int> { 0 } << same;
    // The unit records all four when three are on; the file keeps the three.
    QTest::newRow("four-channel unit, three channels") << int(Kind::FourChannel) << QVector<int> { 0, 1, 3 } << same;
    // The low-speed unit records its group of eight; the file keeps two.
    QTest::newRow("MCL-SIM, channels 1 and 3") << int(Kind::LowSpeed) << QVector<int> { 0, 2 } << same;
    QTest::newRow("CyUSB, channels 1, 6 and 16") << int(Kind::Cyusb) << QVector<int> { 0, 5, 15 } << same;

    // A channel that is off before others that are on, at another range:
    // each stored channel keeps its own range's scale.
    QTest::newRow("CyUSB, channels 1 and 3, channel 2 off at 10 V, 3 at 1 V")
        << int(Kind::Cyusb) << QVector<int> { 0, 2 } << QVector<double> { 10.0, 10.0, 1.0 };
    QTest::newRow("CyUSB, channels 2 off at 1 V, 5 and 9 at 10 V")
        << int(Kind::Cyusb) << QVector<int> { 0, 4, 8 }
        << QVector<double> { 1.0, 1.0, 1.0, 1.0, 10.0, 1.0, 1.0, 1.0, 10.0 };
    QTest::newRow("MCL-SIM, channels 1 and 3, channel 2 off at 20 V, 3 at 10 V")
        << int(Kind::LowSpeed) << QVector<int> { 0, 2 } << QVector<double> { 2.5, 20.0, 10.0 };
    QTest::newRow("four-channel unit, channel 3 off at 1 V, 4 at 10 V")
        << int(Kind::FourChannel) << QVector<int> { 0, 1, 3 } << QVector<double> { 10.0, 1.0, 1.0, 10.0 };
    // Controls: every channel on, at ranges that differ from one to the next.
    QTest::newRow("CyUSB, every channel on, 10 V and 1 V by turns")
        << int(Kind::Cyusb) << QVector<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 }
        << QVector<double> { 10.0, 1.0, 10.0, 1.0, 10.0, 1.0, 10.0, 1.0, 10.0, 1.0, 10.0, 1.0, 10.0, 1.0, 10.0, 1.0 };
    QTest::newRow("MCL-SIM, every channel on, four ranges")
        << int(Kind::LowSpeed) << QVector<int> { 0, 1, 2, 3, 4, 5, 6, 7 }
        << QVector<double> { 20.0, 10.0, 2.5, 1.25, 20.0, 10.0, 2.5, 1.25 };
}

// Whatever channels are on, what the instrument's conversion shows of a
// pass, what the pass's read-back shows and what the file road reads of its
// recording are the instrument's samples of those channels.
void TestSavedRecordingRoads::someChannelsShowTheInstrumentsSamples()
{
    QFETCH(int, kind);
    QFETCH(QVector<int>, on);
    QFETCH(QVector<double>, ranges);
    SimulatedInstrumentKind bus { Kind(kind) };
    OncePass pass { Kind(kind) };
    QVERIFY(pass.chooseOnce());
    TDeviceAbstract *device = pass.run.selectedDevices().first();
    QVector<TDeviceChannelSetting *> &settings = *device->channelSettings();
    for (int c = 0; c < settings.size(); ++c)
        settings[c]->on = on.contains(c) ? 1 : 0;
    for (int c = 0; c < ranges.size(); ++c)
        QVERIFY2(chooseRange(device, c, ranges[c]), qPrintable(QStringLiteral("no %1 V range").arg(ranges[c])));
    const QVector<double> ks = pass.giveEachChannelItsOwnCalibration(device);
    QCOMPARE(ks.size(), settings.size());
    QCOMPARE(device->interleave(), on.size() == 1 ? 2 : 1);
    QVERIFY(pass.run.start(-1));
    QVERIFY(QTest::qWaitFor([&] { return pass.shown > 0 && !pass.run.isRunning(); }, kWatchdogMs));
    QVERIFY2(pass.failures.isEmpty(), qPrintable(pass.failures.join(QLatin1Char('\n'))));
    const double rate = device->currentWorkMode()->setting->rate->rate;

    // What the instrument's own conversion shows of its buffer.
    QCOMPARE(device->convertData(), 0);
    const int held = device->samplesPerChannel();
    auto *saved = static_cast<FileBase *>(pass.run.currentSources()->first());
    QCOMPARE(saved->channelSettings()->size(), on.size());
    const int samples = saved->samplesPerChannel();
    QVERIFY(samples >= held);
    LoadedRecordPart part;
    TranslatableText error;
    QVERIFY2(RvdRecordReader::read(saved->fileName(), 0, 1.0, part, &error), qPrintable(error.text()));
    QCOMPARE(part.samplesPerChannel, samples);
    QCOMPARE(part.channelCount, on.size());

    for (int k = 0; k < on.size(); ++k) {
        const int c = on[k];
        const double zero = settings[c]->range->first.b;
        auto count = [&](qint64 s) { return simulatedCount(Kind(kind), bus, c, s, rate); };
        const QString where = QStringLiteral("channel %1, ").arg(c + 1);
        const QString shown = differenceFromCounts(shownValues(device, c), held, count, zero);
        QVERIFY2(shown.isEmpty(), qPrintable(where + QStringLiteral("shown: ") + shown));
        const QString readBack = differenceFromCounts(shownValues(saved, k), samples, count, zero);
        QVERIFY2(readBack.isEmpty(), qPrintable(where + QStringLiteral("read back: ") + readBack));
        const QString file = differenceFromCounts(part.samples[k].get(), samples, count, zero);
        QVERIFY2(file.isEmpty(), qPrintable(where + QStringLiteral("file road: ") + file));

        // Not only the shape: each road shows the very values the
        // instrument's own conversion shows ("Continuous"), each channel
        // with its own calibration factor K.
        QCOMPARE(part.header.channelK(k), ks[c]);
        const QString backScale = differenceFromShown(shownValues(saved, k), shownValues(device, c), held);
        QVERIFY2(backScale.isEmpty(), qPrintable(where + QStringLiteral("read back: ") + backScale));
        const QString fileScale = differenceFromShown(part.samples[k].get(), shownValues(device, c), held);
        QVERIFY2(fileScale.isEmpty(), qPrintable(where + QStringLiteral("file road: ") + fileScale));
    }
}

void TestSavedRecordingRoads::recordingPassShowsWhatContinuousShowsLive_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("mode");
    const int once = Acquisition::code(RunMode::Once);
    QTest::newRow("VX2-SIM, Onece") << int(Kind::TwoChannel) << once;
    QTest::newRow("MCL-SIM, Onece") << int(Kind::LowSpeed) << once;
    QTest::newRow("four-channel unit, Onece") << int(Kind::FourChannel) << once;
    QTest::newRow("16-channel set, Onece") << int(Kind::UnitSet) << once;
    QTest::newRow("CyUSB, Onece") << int(Kind::Cyusb) << once;
    QTest::newRow("VX2-SIM, Multiple") << int(Kind::TwoChannel) << Acquisition::code(RunMode::Multiple);
    // The two-channel instrument calibrates its zero at 4 MHz only, a rate
    // "Continuous" does not offer.
    QTest::newRow("CyUSB, Zero Cal") << int(Kind::Cyusb) << Acquisition::code(RunMode::ZeroCal);
}

// With every channel at a calibration of its own (K, zero offset,
// sensitivity), what a recording pass shows right after it, what the file
// road reads of its recording and what a "Continuous" pass then shows live
// of the same samples are the same values.
void TestSavedRecordingRoads::recordingPassShowsWhatContinuousShowsLive()
{
    QFETCH(int, kind);
    QFETCH(int, mode);
    SimulatedInstrumentKind bus { Kind(kind) };
    OncePass pass { Kind(kind) };
    const RunMode recording = RunMode(mode);
    QVERIFY(pass.choose(recording));
    TDeviceAbstract *device = pass.run.selectedDevices().first();
    const QVector<double> ks = pass.giveEachChannelItsOwnCalibration(device);
    const int channels = device->channelSettings()->size();
    QCOMPARE(ks.size(), channels);
    // Both passes at one rate, the fastest that both modes offer.
    const double recordingRate = fastestRateOfBoth(device, recording, RunMode::Continuous);
    QVERIFY(recordingRate > 0.0);
    QVERIFY(chooseRate(device->currentWorkMode(), recordingRate));

    // Each run stops as its first pass is shown: what is on show is that
    // pass's, not a later one's.
    pass.stopWhenShown = true;
    QVERIFY(recording == RunMode::ZeroCal ? pass.run.startZeroCal() : pass.run.start(-1));
    QVERIFY(QTest::qWaitFor([&] { return pass.shown > 0 && !pass.run.isRunning(); }, kWatchdogMs));
    QVERIFY2(pass.failures.isEmpty(), qPrintable(pass.failures.join(QLatin1Char('\n'))));

    // What is on show right after the pass, against the file road.
    auto *saved = static_cast<FileBase *>(pass.run.currentSources()->first());
    QCOMPARE(saved->channelSettings()->size(), channels);
    const int samples = saved->samplesPerChannel();
    QVERIFY(samples > 0);
    LoadedRecordPart part;
    TranslatableText error;
    QVERIFY2(RvdRecordReader::read(saved->fileName(), 0, 1.0, part, &error), qPrintable(error.text()));
    QCOMPARE(part.samplesPerChannel, samples);
    QVector<QVector<double>> readBack(channels);
    for (int c = 0; c < channels; ++c) {
        QCOMPARE(part.header.channelK(c), ks[c]);
        const double *shown = shownValues(saved, c);
        const QString file = differenceFromShown(shown, part.samples[c].get(), samples);
        QVERIFY2(file.isEmpty(), qPrintable(QStringLiteral("channel %1, file road: %2").arg(c + 1).arg(file)));
        readBack[c] = QVector<double>(shown, shown + samples); // the next pass lets go of it
    }

    // A "Continuous" pass at the same rate: its first record holds the
    // same samples, converted live by the instrument.
    QVERIFY(pass.choose(RunMode::Continuous));
    QVERIFY(chooseRate(device->currentWorkMode(), recordingRate));
    const int shownBefore = pass.shown;
    QVERIFY(pass.run.start(-1));
    QVERIFY(QTest::qWaitFor([&] { return pass.shown > shownBefore && !pass.run.isRunning(); }, kWatchdogMs));
    QVERIFY2(pass.failures.isEmpty(), qPrintable(pass.failures.join(QLatin1Char('\n'))));
    for (int c = 0; c < channels; ++c) {
        const dataSeries *series = device->providers()->at(c)->seriesList()->first();
        const int both = qMin(series->count(), samples);
        QVERIFY(both > 0);
        const QString difference = differenceFromShown(readBack[c].constData(), series->yValues(), both);
        QVERIFY2(difference.isEmpty(),
            qPrintable(QStringLiteral("channel %1, read back against Continuous: %2").arg(c + 1).arg(difference)));
    }
}
