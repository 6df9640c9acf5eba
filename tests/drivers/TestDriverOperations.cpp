/*
 * Tests the 24-bit operations the drivers share, run on FrameSource, a bare source whose raw
 * buffer is filled directly with setRaw. le24 and frames build the samples: three little-endian
 * bytes per sample, one frame per row, channels in order. DriverOperations then converts,
 * calibrates or measures them, and the results are read back through each provider's first series
 * and statistics. Expected volts are counts times kVoltsPerCount at the default ±10 V range, after
 * subtracting the range's zero offset b and multiplying by its factor k. Whether off channels hold
 * a slot in each frame depends on FrameSource::recordsEveryChannel.
 */
#include "TestDriverOperations.h"

#include "FrameSource.h"
#include "SeriesStatistics.h"
#include "drivers/DriverOperations.h"

#include <QtTest>

#include <cmath>

namespace {

// 12 V per full-scale count at the ±10 V range, so 8388607 counts convert to exactly 12.0.
const double kVoltsPerCount = 12.0 / 8388607.0;

// One 24-bit little-endian sample.
QByteArray le24(qint32 value)
{
    // Masking keeps the low 24 bits of the two's-complement value, so -1 becomes FFFFFF and
    // -8388608 becomes 800000; anything wider wraps.
    const quint32 raw = quint32(value) & 0xFFFFFFu;
    return QByteArray() + char(raw & 0xFF) + char((raw >> 8) & 0xFF) + char((raw >> 16) & 0xFF);
}

// Frames of little-endian samples, one row per frame.
QByteArray frames(const QVector<QVector<qint32>> &rows)
{
    // There is no padding or header: a row of n values is 3n bytes, so each row's length must
    // match the channels the source records.
    QByteArray bytes;
    for (const QVector<qint32> &row : rows)
        for (qint32 value : row)
            bytes += le24(value);
    return bytes;
}

} // namespace

void TestDriverOperations::signExtends24Bits_data()
{
    QTest::addColumn<quint32>("raw");
    QTest::addColumn<qint32>("value");
    QTest::newRow("most negative") << 0x800000u << -8388608;
    QTest::newRow("most positive") << 0x7FFFFFu << 8388607;
    QTest::newRow("minus one") << 0xFFFFFFu << -1;
    QTest::newRow("one") << 0x000001u << 1;
    QTest::newRow("zero") << 0u << 0;
    // Only the low 24 bits count: the top byte AB is dropped and 000002 gives 2.
    QTest::newRow("high byte ignored") << 0xAB000002u << 2;
}

void TestDriverOperations::signExtends24Bits()
{
    QFETCH(quint32, raw);
    QFETCH(qint32, value);
    QCOMPARE(DriverOperations::signExtend24(raw), value);
}

void TestDriverOperations::convertsFramesThroughTheByteMap()
{
    FrameSource source(4, 1);
    // Bytes 0-2 of 00 00 80 and 3-5 of FF FF 7F, as the instrument sends them.
    source.setRaw(QByteArray::fromHex("000080FFFF7F010000FFFFFF"));
    QCOMPARE(DriverOperations::convertData(source), 0);
    QCOMPARE(source.series(0)->yValues()[0], -8388608.0 * kVoltsPerCount);
    // 8388607 counts times 12/8388607 is exactly 12 V.
    QCOMPARE(source.series(1)->yValues()[0], 12.0);
    QCOMPARE(source.series(2)->yValues()[0], kVoltsPerCount);
    QCOMPARE(source.series(3)->yValues()[0], -kVoltsPerCount);
    QCOMPARE(source.providers()->at(1)->yUnit(), QStringLiteral("V"));
    // yUnit 2 gives volts, and the x unit is taken from the first axis built by updateAxes.
    QCOMPARE(source.providers()->at(1)->xUnit(), source.axes().first()->unit);
}

void TestDriverOperations::subtractsZeroOffsetAndAppliesRangeAndFactor()
{
    FrameSource source(2, 2);
    // Zero offset b = 100 and factor k = 2 on channel 1: the first sample gives (1100 - 100)
    // counts times kVoltsPerCount times 2, and the second gives 100 - 100 = 0.
    source.setting(0)->range->first.b = 100.0;
    source.setting(0)->range->first.k = 2.0;
    source.setting(1)->range = source.channels()->at(1)->ranges.at(1); // +-1 V
    source.setRaw(frames({ { 1100, 8388607 }, { 100, -8388607 } }));
    QCOMPARE(DriverOperations::convertData(source), 0);
    QCOMPARE(source.series(0)->yValues()[0], 1000.0 * kVoltsPerCount * 2.0);
    QCOMPARE(source.series(0)->yValues()[1], 0.0);
    // At ±1 V the coefficient is a tenth, so 8388607 counts give 1.2 V; the comparison uses a
    // tolerance because a tenth is not exact in binary.
    QVERIFY(std::fabs(source.series(1)->yValues()[0] - 1.2) < 1e-12);
    QVERIFY(std::fabs(source.series(1)->yValues()[1] + 1.2) < 1e-12);
}

void TestDriverOperations::channelsThatAreOffGetEmptySeries()
{
    // An instrument that records every channel: the one that is off stays in the frames.
    FrameSource source(4, 2);
    // Every channel is recorded, so each frame holds four samples and channel 2 keeps its slot
    // although it is off; its series is left empty.
    source.recordsEveryChannel = true;
    source.setting(1)->on = 0;
    source.setRaw(frames({ { 1, 2, 3, 4 }, { 5, 6, 7, 8 } }));
    QCOMPARE(DriverOperations::convertData(source), 0);
    QCOMPARE(source.series(1)->count(), 0);
    QCOMPARE(source.series(2)->count(), 2);
    QCOMPARE(source.series(2)->yValues()[0], 3 * kVoltsPerCount);
    QCOMPARE(source.series(2)->yValues()[1], 7 * kVoltsPerCount);
    QCOMPARE(source.series(3)->yValues()[1], 8 * kVoltsPerCount);

    // One that records the channels that are on: frames of three, the
    // third and fourth channels in the second and third places.
    FrameSource packed(4, 2);
    packed.setting(1)->on = 0;
    // Frames of three: channel 2 has no slot, so the values 1, 3 and 4 belong to channels 1, 3 and
    // 4.
    packed.setRaw(frames({ { 1, 3, 4 }, { 5, 7, 8 } }));
    QCOMPARE(DriverOperations::convertData(packed), 0);
    QCOMPARE(packed.series(1)->count(), 0);
    QCOMPARE(packed.series(0)->yValues()[1], 5 * kVoltsPerCount);
    QCOMPARE(packed.series(2)->yValues()[0], 3 * kVoltsPerCount);
    QCOMPARE(packed.series(2)->yValues()[1], 7 * kVoltsPerCount);
    QCOMPARE(packed.series(3)->yValues()[1], 8 * kVoltsPerCount);

    // With one channel on, its samples follow one another.
    FrameSource one(4, 4);
    for (int c = 1; c < 4; ++c)
        one.setting(c)->on = 0;
    // With a single channel on, each frame is one sample: 10, 20, 30 and 40 counts.
    one.setRaw(frames({ { 10 }, { 20 }, { 30 }, { 40 } }));
    QCOMPARE(DriverOperations::convertData(one), 0);
    for (int s = 0; s < 4; ++s)
        QCOMPARE(one.series(0)->yValues()[s], (s + 1) * 10 * kVoltsPerCount);
}

void TestDriverOperations::readsNoFurtherThanTheSeriesHold()
{
    // Three frames for a record of two samples, then a record of four samples
    // from two frames and a stray byte: the series hold what was converted and zeros.
    FrameSource longBuffer(1, 2);
    longBuffer.setRaw(frames({ { 10 }, { 20 }, { 30 } }));
    // Three frames against a record of two: conversion stops at the series length and ignores the
    // third frame.
    QCOMPARE(DriverOperations::convertData(longBuffer), 0);
    QCOMPARE(longBuffer.series(0)->count(), 2);
    QCOMPARE(longBuffer.series(0)->yValues()[1], 20 * kVoltsPerCount);

    FrameSource shortBuffer(1, 4);
    // Two whole frames plus one stray byte for a four-sample record: the stray byte is not taken
    // as a sample, and the last two values stay 0.
    shortBuffer.setRaw(frames({ { 10 }, { 20 } }) + char(0x7F));
    QCOMPARE(DriverOperations::convertData(shortBuffer), 0);
    QCOMPARE(shortBuffer.series(0)->yValues()[1], 20 * kVoltsPerCount);
    QCOMPARE(shortBuffer.series(0)->yValues()[2], 0.0);
    QCOMPARE(shortBuffer.series(0)->yValues()[3], 0.0);
}

void TestDriverOperations::refusesWithoutSettingsOrBuffer()
{
    FrameSource noBuffer(2, 1);
    // With no raw buffer the conversion returns -1 and creates no series, so a refused conversion
    // leaves the providers untouched.
    QCOMPARE(DriverOperations::convertData(noBuffer), -1);
    QCOMPARE(noBuffer.providers()->at(0)->seriesList()->size(), 0);

    // Zero channels are refused by conversion and by calibration, even with a buffer present.
    FrameSource noSettings(0, 1);
    noSettings.setRaw(frames({ { 1 } }));
    QCOMPARE(DriverOperations::convertData(noSettings), -1);
    QCOMPARE(DriverOperations::zeroCalibrate(noSettings), -1);
}

void TestDriverOperations::statisticsTieGoesToMaximum()
{
    const double values[] = { 3.0, -3.0 };
    const double x[] = { 10.0, 20.0 };
    TDeviceStatisticsData stats;
    // 3 and -3 tie in magnitude; the peak takes the maximum and its x of 10. The RMS is sqrt((9 +
    // 9) / 2) = 3.
    computeSeriesStatistics(values, x, 2, &stats);
    QCOMPARE(stats.maximum, 3.0);
    QCOMPARE(stats.maximumX, 10.0);
    QCOMPARE(stats.minimum, -3.0);
    QCOMPARE(stats.minimumX, 20.0);
    QCOMPARE(stats.peak, 3.0);
    QCOMPARE(stats.peakX, 10.0);
    QCOMPARE(stats.rms, 3.0);

    const double larger[] = { 1.0, -4.0, 2.0 };
    const double at[] = { 0.0, 1.0, 2.0 };
    computeSeriesStatistics(larger, at, 3, &stats);
    QCOMPARE(stats.peak, 4.0);
    QCOMPARE(stats.peakX, 1.0);
    QCOMPARE(stats.maximum, 2.0);
    // sqrt((1 + 16 + 4) / 3), that is sqrt(7).
    QCOMPARE(stats.rms, std::sqrt(21.0 / 3.0));

    // Through the conversion, with the time axis as x (1 kHz in ms).
    FrameSource source(1, 3);
    source.setRaw(frames({ { 100 }, { -300 }, { 200 } }));
    QCOMPARE(DriverOperations::convertData(source), 0);
    QCOMPARE(source.statistics(0)->peak, 300 * kVoltsPerCount);
    // At 1 kHz with x in milliseconds the samples sit at x = 0, 1 and 2, so the -300 at x = 1 is
    // the peak and the 200 at x = 2 is the maximum.
    QCOMPARE(source.statistics(0)->peakX, 1.0);
    QCOMPARE(source.statistics(0)->maximumX, 2.0);
}

void TestDriverOperations::zeroCalibrationTruncatesTheMeanForEveryChannel()
{
    FrameSource source(4, 2);
    source.recordsEveryChannel = true;
    source.setting(2)->on = 0;
    source.setting(3)->range = source.channels()->at(3)->ranges.at(1);
    // Means: -2.5, 2.5, 1000000.5 (channel off, but recorded), -8388608.
    source.setRaw(frames({ { -2, 2, 1000000, -8388608 }, { -3, 3, 1000001, -8388608 } }));
    // Each offset is the channel's mean truncated toward zero: -2.5 gives -2, 2.5 gives 2,
    // 1000000.5 gives 1000000, and -8388608 stays as it is. Channel 3 is calibrated although it is
    // off, because it is recorded.
    QCOMPARE(DriverOperations::zeroCalibrate(source), 0);
    QCOMPARE(source.setting(0)->range->first.b, -2.0);
    QCOMPARE(source.setting(1)->range->first.b, 2.0);
    QCOMPARE(source.setting(2)->range->first.b, 1000000.0);
    QCOMPARE(source.setting(3)->range->first.b, -8388608.0);
    // The setting's range took it, not the channel's other range.
    QCOMPARE(source.channels()->at(3)->ranges.at(0)->first.b, 0.0);

    // A channel that is off and not recorded keeps its zero; the others
    // take their places in the frames.
    FrameSource packed(4, 2);
    packed.setting(2)->on = 0;
    packed.setting(2)->range->first.b = 77.0;
    // Frames of three: channel 3 has no slot, so the third value belongs to channel 4, and channel
    // 3 keeps its b of 77.
    packed.setRaw(frames({ { -2, 2, -8388608 }, { -3, 3, -8388608 } }));
    QCOMPARE(DriverOperations::zeroCalibrate(packed), 0);
    QCOMPARE(packed.setting(0)->range->first.b, -2.0);
    QCOMPARE(packed.setting(1)->range->first.b, 2.0);
    QCOMPARE(packed.setting(2)->range->first.b, 77.0);
    QCOMPARE(packed.setting(3)->range->first.b, -8388608.0);
}

void TestDriverOperations::zeroCalibrationRefusesWhatHoldsNoFrame()
{
    FrameSource source(4, 1);
    source.setting(0)->range->first.b = 7.0;
    QCOMPARE(DriverOperations::zeroCalibrate(source), -1); // no buffer
    // Four channels need 12 bytes per frame, so 11 bytes hold none; b is still 7 after both
    // refusals.
    source.setRaw(QByteArray(11, '\x01')); // less than one frame
    QCOMPARE(DriverOperations::zeroCalibrate(source), -1);
    QCOMPARE(source.setting(0)->range->first.b, 7.0);

    FrameSource tooMany(33, 1);
    tooMany.setRaw(QByteArray(99, '\0'));
    // 99 bytes are exactly one frame of 33 channels, yet a source of 33 channels is refused.
    QCOMPARE(DriverOperations::zeroCalibrate(tooMany), -1);
}

void TestDriverOperations::coefficientAndInterleave_data()
{
    QTest::addColumn<QVector<int>>("on");
    QTest::addColumn<int>("interleave");
    QTest::newRow("1 and 3 on") << QVector<int> { 1, 0, 1, 0 } << 1;
    QTest::newRow("only 1 on") << QVector<int> { 1, 0, 0, 0 } << 2;
    QTest::newRow("three on") << QVector<int> { 1, 1, 1, 0 } << 1;
    QTest::newRow("all on") << QVector<int> { 1, 1, 1, 1 } << 1;
    // For an empty source the interleave is 1, and writing the channel table still returns 0.
    QTest::newRow("none") << QVector<int> {} << 1;
}

void TestDriverOperations::coefficientAndInterleave()
{
    QFETCH(QVector<int>, on);
    QFETCH(int, interleave);
    FrameSource source(on.size(), 1);
    for (int i = 0; i < on.size(); ++i)
        source.setting(i)->on = on.at(i);
    // In these rows the interleave is 2 only when exactly one channel is on, and 1 otherwise.
    QCOMPARE(DriverOperations::interleave(source), interleave);
    QCOMPARE(DriverOperations::writeChannelTable(source), 0);
    if (on.isEmpty())
        return;
    // 12 V over 8388607 counts at +-10 V; a tenth of it at +-1 V; K plays no part.
    source.setting(0)->range->first.k = 5.0;
    // 12/8388607 is about 1.430511645e-6 V per count at ±10 V, unchanged by k = 5; at ±1 V it is a
    // tenth of that.
    QVERIFY(std::fabs(DriverOperations::coefficient(source, 0) - 1.430511645e-6) < 1e-15);
    source.setting(0)->range = source.channels()->at(0)->ranges.at(1);
    QVERIFY(std::fabs(DriverOperations::coefficient(source, 0) - 1.430511645e-7) < 1e-16);
}
