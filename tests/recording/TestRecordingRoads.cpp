#include "TestRecordingRoads.h"

#include "DataProThread.h"
#include "DataProviderAbstract.h"
#include "FileBase.h"
#include "FileTool.h"
#include "LoadedRecordPart.h"
#include "PackedSource.h"
#include "RecordHeader.h"
#include "RvdBytes.h"
#include "RvdRecordReader.h"
#include "SensorRecord.h"
#include "TDeviceRecords.h"
#include "TDeviceStatisticsData.h"
#include "dataSeries.h"

#include <QtTest>

#include <cmath>

namespace {

constexpr double kRate = 1024.0;
// Channel c carries a sine of (c + 1) × 16 Hz: at 1024 Hz a whole number of
// periods in every record below, and channel 1's peak falls on a sample.
constexpr double kMainHz = 16.0;
constexpr qint32 kAmplitude = 20000;

// The file source's road as the acquisition's read-back takes it.
bool readBack(FileBase &source)
{
    if (source.allocData() != 0 || source.loadData() != 0)
        return false;
    source.updateAxes();
    return source.convertData() == 0;
}

const double *readBackSeries(FileBase &source, int channel)
{
    return source.providers()->at(channel)->seriesList()->first()->yValues();
}

bool near(double value, double expected)
{
    return std::fabs(value - expected) <= 1e-12 * std::fabs(expected) + 1e-15;
}

} // namespace

QString TestRecordingRoads::path(const QString &name) const
{
    return dir.filePath(name);
}

void TestRecordingRoads::init()
{
    QVERIFY(dir.isValid());
}

void TestRecordingRoads::writtenRecordingReadsAlikeOnBothRoads_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("interleave");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("frames"); // stored
    QTest::addColumn<int>("counted"); // by the header
    QTest::newRow("16-bit") << 16 << 1 << 4 << 1024 << 1024;
    QTest::newRow("24-bit") << 24 << 1 << 4 << 1024 << 1024;
    QTest::newRow("32-bit") << 32 << 1 << 4 << 1024 << 1024;
    QTest::newRow("24-bit, one channel in groups of two") << 24 << 2 << 1 << 1024 << 1024;
    // A group of 2^30 frames would take 3 GiB: the record is one part of it.
    QTest::newRow("24-bit, groups far wider than the record") << 24 << (1 << 30) << 1 << 1024 << 1024;
    // An instrument's record is read in whole units: the frames past the
    // count pad it, as in the 60,000-sample record stored in 60,416 frames.
    QTest::newRow("24-bit, padded past its count") << 24 << 1 << 2 << 1024 << 1000;
    QTest::newRow("16-bit, padded past its count") << 16 << 1 << 16 << 1024 << 1000;
    // So short a record holds as many bytes as its count of 32-bit words.
    QTest::newRow("24-bit, short record") << 24 << 1 << 2 << 512 << 100;
    QTest::newRow("16-bit, short record") << 16 << 1 << 4 << 512 << 100;
}

void TestRecordingRoads::writtenRecordingReadsAlikeOnBothRoads()
{
    QFETCH(int, bits);
    QFETCH(int, interleave);
    QFETCH(int, channels);
    QFETCH(int, frames);
    QFETCH(int, counted);
    // 16-bit samples are unsigned around their zero offset.
    const qint32 zero = bits == 16 ? 32768 : 100;
    // Each channel with a calibration factor K of its own: 1.125, 1.25, ...
    QVector<PackedSource::Channel> calibration;
    for (int c = 0; c < channels; ++c)
        calibration.append({ 2e-6, 0.5, zero, 1.0 + 0.125 * (c + 1) });
    PackedSource written(bits, interleave, kRate, frames, calibration);
    written.currentWorkMode()->setting->length->value = counted;
    QVector<QVector<qint32>> counts(channels);
    for (int c = 0; c < channels; ++c)
        for (int s = 0; s < frames; ++s)
            counts[c] << zero + qint32(std::lround(kAmplitude * std::sin(2 * M_PI * kMainHz * (c + 1) * s / kRate)));
    written.setCounts(counts);
    FileTool writer;
    writer.setDevice(&written);
    writer.setSaveFileName(path(QStringLiteral("written.rvd")));
    QCOMPARE(writer.save(), 0);
    const QString file = writer.saveFileName();

    // Both roads show every stored frame.
    QVector<SensorRecord *> sensors;
    FileBase source(file, &sensors);
    QVERIFY(readBack(source));
    QCOMPARE(source.samplesPerChannel(), frames);
    LoadedRecordPart part;
    TranslatableText error;
    QVERIFY2(RvdRecordReader::read(file, 0, 1.0, part, &error), qPrintable(error.text()));
    QCOMPARE(part.samplesPerChannel, frames);
    QCOMPARE(part.channelCount, channels);

    // Sample by sample: the counts written × their calibration, on both roads.
    for (int c = 0; c < channels; ++c) {
        const double *back = readBackSeries(source, c);
        for (int s = 0; s < frames; ++s) {
            const double expected = written.expectedValue(c, counts[c][s]);
            if (!near(part.samples[c][s], expected) || !near(back[s], expected))
                QFAIL(qPrintable(QStringLiteral("channel %1 sample %2: %3 on the file road, %4 read back, %5 written")
                                     .arg(c + 1)
                                     .arg(s)
                                     .arg(part.samples[c][s])
                                     .arg(back[s])
                                     .arg(expected)));
        }
    }

    // What the user reads off channel 1: its peak and main frequency.
    LoadedRecordPart shown;
    QVERIFY(DataProThread::loadInto(file, 0, 1.0, shown, &error));
    const double peak = kAmplitude * 2e-6 * 1.125 / 0.5;
    QVERIFY2(near(shown.values[0].peak, peak), qPrintable(QString::number(shown.values[0].peak)));
    QCOMPARE(shown.values[0].fftMainHz, kMainHz);
    QVERIFY(near(source.providers()->at(0)->statisticsList()->first()->peak, peak));
}

void TestRecordingRoads::wordsFileWithNarrowFormatFieldStaysWords_data()
{
    QTest::addColumn<int>("counted");
    QTest::addColumn<int>("largestCount");
    QTest::addColumn<int>("samplesShown");
    // 300 frames of two 32-bit words under a header that says 24-bit samples
    // of 3 bytes: its data hold the counted samples as words.
    QTest::newRow("counts its frames") << 300 << 8388607 << 300;
    QTest::newRow("counts fewer than its frames") << 200 << 8388607 << 300;
    QTest::newRow("counts none") << 0 << 8388607 << 300;
    // Words that no 24-bit sample can be are narrower samples run together:
    // read at the header's width, 300 × 8 bytes make 400 frames of 6,
    // whatever the count says.
    QTest::newRow("counts fewer, words past 24 bits") << 200 << 2000000000 << 400;
    QTest::newRow("counts none, words past 24 bits") << 0 << 2000000000 << 400;
    QTest::newRow("counts its frames, words past 24 bits") << 300 << 2000000000 << 400;
    QTest::newRow("counts more than both, words past 24 bits") << 500 << 2000000000 << 400;
}

// The format field of a file of 32-bit words may name a narrower sample:
// the file is still read as words while they can be its samples.
void TestRecordingRoads::wordsFileWithNarrowFormatFieldStaysWords()
{
    QFETCH(int, counted);
    QFETCH(int, largestCount);
    QFETCH(int, samplesShown);
    RvdBytes layout;
    layout.rate = kRate;
    layout.sampleFormat = 1;
    layout.bytesPerSample = 3;
    layout.sampleBits = 24;
    layout.samplesPerChannel = counted;
    for (int c = 0; c < 2; ++c) {
        RvdBytes::Channel channel;
        channel.name = QStringLiteral("C%1").arg(c + 1);
        channel.zero = 7;
        channel.coefficient = 2e-6;
        channel.sensitivity = 0.5;
        // Where 24-bit samples of 3 bytes would lie, least significant byte first.
        channel.byteMap = QByteArray::fromHex(c == 0 ? "020100" : "050403");
        layout.channels << channel;
        QVector<qint32> words;
        for (int s = 0; s < 300; ++s)
            words << (s == 150 ? largestCount : (s * 37 + c) % 1000 - 500);
        layout.counts << words;
    }
    QVERIFY(RvdBytes::writeFile(path(QStringLiteral("words.rvd")), layout.build()));

    LoadedRecordPart part;
    TranslatableText error;
    QVERIFY2(RvdRecordReader::read(path(QStringLiteral("words.rvd")), 0, 1.0, part, &error), qPrintable(error.text()));
    QCOMPARE(part.samplesPerChannel, samplesShown);
    if (samplesShown == 300) {
        for (int c = 0; c < 2; ++c)
            for (int s = 0; s < 300; ++s)
                QVERIFY(near(part.samples[c][s], (layout.counts[c][s] - 7) * 2e-6 / 0.5));
        return;
    }
    // Read at its width, it reads as the file source decodes it.
    QVector<SensorRecord *> sensors;
    FileBase source(path(QStringLiteral("words.rvd")), &sensors);
    QVERIFY(readBack(source));
    QCOMPARE(source.samplesPerChannel(), samplesShown);
    for (int c = 0; c < 2; ++c)
        for (int s = 0; s < samplesShown; ++s)
            QVERIFY(near(part.samples[c][s], readBackSeries(source, c)[s]));
}

namespace {

// The instruments' narrow layouts, built here byte by byte. `Vx2`: two
// 24-bit samples P and Q in a 6-byte frame, P's bytes at 3 (most
// significant), 0, 1 and Q's at 4, 5, 2; with one channel P and Q are two
// consecutive samples of it. `Little`: 24-bit samples least significant
// byte first, one after another. `Unsigned16`: 16-bit samples 0 to 65535,
// least significant byte first.
enum class Layout { Vx2, Little, Unsigned16 };

struct NarrowFile
{
    Layout layout = Layout::Vx2;
    int channels = 2;
    int interleave = 1;
    bool laterSlotEntries = true; // the map entries of group slot 1 are stored
    int frames = 0; // of one sample per channel
    int counted = 0;
    std::function<qint32(int, int)> count; // channel, sample
    qint32 zero = 0;

    QByteArray mapEntry(int e) const
    {
        switch (layout) {
        case Layout::Vx2:
            return QByteArray::fromHex(e % 2 == 0 ? "03000100" : "04050200");
        case Layout::Little:
            return QByteArray(1, char(3 * e + 2)) + char(3 * e + 1) + char(3 * e) + '\0';
        case Layout::Unsigned16:
            return QByteArray(1, char(2 * e + 1)) + char(2 * e) + '\0' + '\0';
        }
        return QByteArray(4, '\0');
    }

    // Sample s of every channel, in the frame order the layout gives.
    QByteArray samples() const
    {
        const int width = layout == Layout::Unsigned16 ? 2 : 3;
        // Both VX2 slots of a 6-byte unit: two channels of one frame, or
        // two frames of one channel.
        const int unit = layout == Layout::Vx2 ? 2 : 1;
        // Built in whole 6-byte units, then cut to the frames stored.
        QByteArray bytes((frames * channels + unit) * width, '\0');
        for (int at = 0; at < frames * channels; ++at) {
            const int s = at / channels, c = at % channels;
            const quint32 v = quint32(count(c, s));
            const QByteArray map = mapEntry(layout == Layout::Vx2 ? at % unit : 0);
            const int base = layout == Layout::Vx2 ? (at / unit) * 6 : at * width;
            for (int i = 0; i < width; ++i)
                bytes[base + quint8(map[i])] = char((v >> (8 * (width - 1 - i))) & 0xFF);
        }
        return bytes.left(frames * channels * width);
    }

    QByteArray build() const
    {
        RvdBytes file;
        file.rate = kRate;
        file.sampleFormat = layout == Layout::Unsigned16 ? 2 : 1;
        file.bytesPerSample = layout == Layout::Unsigned16 ? 2 : 3;
        file.sampleBits = layout == Layout::Unsigned16 ? 16 : 24;
        file.interleave = interleave;
        file.samplesPerChannel = counted;
        for (int c = 0; c < channels; ++c) {
            RvdBytes::Channel channel;
            channel.name = QStringLiteral("C%1").arg(c + 1);
            channel.zero = zero;
            channel.coefficient = 2e-6;
            channel.sensitivity = 0.5;
            channel.byteMap = mapEntry(c);
            file.channels << channel;
        }
        if (interleave > 1 && laterSlotEntries)
            for (int e = channels; e < channels * interleave; ++e)
                file.laterSlotMap += mapEntry(e);
        file.rawSamples = samples();
        return file.build();
    }

    double value(int c, int s) const { return (double(count(c, s)) - zero) * 2e-6 / 0.5; }
};

qint32 sine(int c, int s)
{
    return qint32(std::lround(kAmplitude * (c + 1) * std::sin(2 * M_PI * kMainHz * s / kRate)));
}

} // namespace

void TestRecordingRoads::narrowRecordingReadsAtItsWidthHoweverItEnds_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("interleave");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("counted");
    QTest::addColumn<int>("signal"); // 0 sine, 1 zeros until frame 140 then the sine, 2 raw 0xFFFF
    QTest::addColumn<int>("shown");
    const int vx2 = int(Layout::Vx2), little = int(Layout::Little), u16 = int(Layout::Unsigned16);
    // Control: the instrument's whole record, padded past its count.
    QTest::newRow("two channels, whole") << vx2 << 2 << 1 << 60416 << 60000 << 0 << 60416;
    // A broken copy: neither way do the data hold the count.
    QTest::newRow("two channels, cut by 30,000 bytes") << vx2 << 2 << 1 << 55416 << 60000 << 0 << 55416;
    QTest::newRow("two channels, cut by one frame") << vx2 << 2 << 1 << 999 << 1000 << 0 << 999;
    QTest::newRow("two channels, count of 0") << vx2 << 2 << 1 << 1000 << 0 << 0 << 1000;
    // Short records hold their count both ways: all of the words decide.
    QTest::newRow("two channels, 100 counted, zeros then a burst") << vx2 << 2 << 1 << 512 << 100 << 1 << 512;
    QTest::newRow("16-bit, 100 counted, raw 0xFFFF") << u16 << 1 << 1 << 512 << 100 << 2 << 512;
    // One channel in groups of two: a last group cut in half holds slot 0
    // only where its bytes lie in the half.
    QTest::newRow("one channel in pairs, 1,001 frames") << vx2 << 1 << 2 << 1001 << 1001 << 0 << 1000;
    QTest::newRow("one channel in pairs, little-endian, 1,001 frames") << little << 1 << 2 << 1001 << 1001 << 0 << 1001;
    QTest::newRow("one channel in pairs, whole") << vx2 << 1 << 2 << 60416 << 60000 << 0 << 60416;
}

// A file whose header names 24- or 16-bit samples reads at that width
// unless every word of it is a sample of the header's kind (the words
// reading is kept for such files): its values are the counts written, as
// far as its whole frames go, whatever its count says.
void TestRecordingRoads::narrowRecordingReadsAtItsWidthHoweverItEnds()
{
    QFETCH(int, layout);
    QFETCH(int, channels);
    QFETCH(int, interleave);
    QFETCH(int, frames);
    QFETCH(int, counted);
    QFETCH(int, signal);
    QFETCH(int, shown);
    NarrowFile narrow;
    narrow.layout = Layout(layout);
    narrow.channels = channels;
    narrow.interleave = interleave;
    narrow.frames = frames;
    narrow.counted = counted;
    narrow.zero = narrow.layout == Layout::Unsigned16 ? 32768 : 7;
    narrow.count = [signal, &narrow](int c, int s) {
        if (signal == 2)
            return qint32(0xFFFF);
        if (signal == 1 && s < 140)
            return qint32(0);
        return sine(c, s) + (narrow.layout == Layout::Unsigned16 ? 32768 : 0);
    };
    const QString file = path(QStringLiteral("narrow.rvd"));
    QVERIFY(RvdBytes::writeFile(file, narrow.build()));

    LoadedRecordPart part;
    TranslatableText error;
    QVERIFY2(RvdRecordReader::read(file, 0, 1.0, part, &error), qPrintable(error.text()));
    QCOMPARE(part.samplesPerChannel, shown);
    for (int c = 0; c < channels; ++c)
        for (int s = 0; s < shown; ++s)
            if (!near(part.samples[c][s], narrow.value(c, s)))
                QFAIL(qPrintable(QStringLiteral("channel %1 sample %2: %3, written %4")
                                     .arg(c + 1)
                                     .arg(s)
                                     .arg(part.samples[c][s])
                                     .arg(narrow.value(c, s))));
    if (signal == 2)
        QCOMPARE(part.samples[0][0], (65535 - 32768) * 2e-6 / 0.5); // positive: 16-bit samples are unsigned

    // What the user reads off channel 1: its peak.
    LoadedRecordPart evaluated;
    QVERIFY(DataProThread::loadInto(file, 0, 1.0, evaluated, &error));
    double peak = 0.0;
    for (int s = 0; s < shown; ++s)
        peak = qMax(peak, std::fabs(narrow.value(0, s)));
    QVERIFY2(near(evaluated.values[0].peak, peak),
        qPrintable(QStringLiteral("peak %1, written %2").arg(evaluated.values[0].peak).arg(peak)));

    // Where the header's count fits the stored frames, the read-back agrees.
    if (counted > 0 && counted <= shown) {
        QVector<SensorRecord *> sensors;
        FileBase source(file, &sensors);
        QVERIFY(readBack(source));
        QCOMPARE(source.samplesPerChannel(), shown);
        for (int s = 0; s < shown; ++s)
            QVERIFY(near(readBackSeries(source, 0)[s], narrow.value(0, s)));
    }
}

// A group slot whose map entry is not stored is taken to lie a frame after
// the slot before, where that places every byte inside its group once (a
// file of an earlier writer of consecutive little-endian samples); where it
// does not, the file is refused on both roads and the reason says why, in
// the language of the moment.
void TestRecordingRoads::interleaveWithoutItsMapEntriesIsRefused()
{
    NarrowFile narrow;
    narrow.channels = 1;
    narrow.interleave = 2;
    narrow.laterSlotEntries = false;
    narrow.frames = 1024;
    narrow.counted = 1024;
    narrow.count = [](int c, int s) { return sine(c, s); };

    narrow.layout = Layout::Little;
    const QString placed = path(QStringLiteral("placed.rvd"));
    QVERIFY(RvdBytes::writeFile(placed, narrow.build()));
    LoadedRecordPart part;
    TranslatableText error;
    QVERIFY2(RvdRecordReader::read(placed, 0, 1.0, part, &error), qPrintable(error.text()));
    QCOMPARE(part.samplesPerChannel, 1024);
    for (int s = 0; s < 1024; ++s)
        QVERIFY(near(part.samples[0][s], narrow.value(0, s)));

    narrow.layout = Layout::Vx2;
    const QString unplaced = path(QStringLiteral("unplaced.rvd"));
    QVERIFY(RvdBytes::writeFile(unplaced, narrow.build()));
    LoadedRecordPart refused;
    QVERIFY(!RvdRecordReader::read(unplaced, 0, 1.0, refused, &error));
    QCOMPARE(error.text(), QString::fromUtf8("记录的字节映射缺少交错 2 所需的条目，无法确定采样的位置"));
    QVector<SensorRecord *> sensors;
    FileBase source(unplaced, &sensors);
    QVERIFY(!readBack(source));
    QCOMPARE(source.fileTool().status().message(), error.text());
}

// A file whose second channel entry has no samples stored (its enabled
// flag clear) under a header that names 24-bit samples: its 32-bit words are
// read as they stand while each can be a 24-bit sample; otherwise it is
// refused, not shown as words that run across narrower samples.
void TestRecordingRoads::unstoredChannelEntryReadsOnlyAsWords()
{
    for (const bool wordsAreSamples : { true, false }) {
        RvdBytes layout;
        layout.rate = kRate;
        layout.sampleFormat = 1;
        layout.bytesPerSample = 3;
        layout.sampleBits = 24;
        layout.samplesPerChannel = 300;
        for (int c = 0; c < 2; ++c) {
            RvdBytes::Channel channel;
            channel.name = QStringLiteral("C%1").arg(c + 1);
            channel.byteMap = QByteArray::fromHex(c == 0 ? "020100" : "050403");
            layout.channels << channel;
            QVector<qint32> words;
            for (int s = 0; s < 300; ++s)
                words << (wordsAreSamples ? sine(c, s) : sine(c, s) * 1000);
            layout.counts << words;
        }
        QByteArray bytes = layout.build();
        bytes[RvdBytes::channelTableOffset() + RecordHeader::kEntriesStart + 100 + RecordHeader::kEntryEnabled] = 0;
        const QString file = path(QStringLiteral("unstored.rvd"));
        QVERIFY(RvdBytes::writeFile(file, bytes));
        LoadedRecordPart part;
        TranslatableText error;
        const bool read = RvdRecordReader::read(file, 0, 1.0, part, &error);
        QCOMPARE(read, wordsAreSamples);
        if (!read) {
            QCOMPARE(error.text(), QString::fromUtf8("记录中并非每个通道条目都存有采样，而其采样又不是 32 位字"));
            continue;
        }
        QCOMPARE(part.samplesPerChannel, 300);
        for (int s = 0; s < 300; ++s)
            QVERIFY(near(part.samples[1][s], double(layout.counts[1][s])));
    }
}

// A source in frame groups of two frames gives a map entry for each slot of
// a group; the writer stores them all, the later ones in the calibration
// block's reserved bytes right after the channels' own, and the readers
// take them from there.
void TestRecordingRoads::writerStoresTheMapEntriesOfEveryGroupSlot()
{
    PackedSource written(24, 2, kRate, 1024, { { 2e-6, 0.5, 0, 1.0 } });
    QVector<qint32> counts;
    for (int s = 0; s < 1024; ++s)
        counts << sine(0, s);
    written.setChannelCounts(0, counts);
    FileTool writer;
    writer.setDevice(&written);
    writer.setSaveFileName(path(QStringLiteral("pairs.rvd")));
    QCOMPARE(writer.save(), 0);
    QFile file(writer.saveFileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const int calibration = RvdBytes::calibrationOffset(1);
    QCOMPARE(bytes.mid(calibration + 7 + 8, 4), QByteArray::fromHex("02010000"));
    QCOMPARE(bytes.mid(calibration + 7 + 12, 4), QByteArray::fromHex("05040300"));
    QCOMPARE(bytes.mid(calibration + 7 + 16, 112 - 7 - 16), QByteArray(112 - 7 - 16, '\0'));

    QVector<SensorRecord *> sensors;
    FileBase source(writer.saveFileName(), &sensors);
    QVERIFY(readBack(source));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(source.fileTool().header().byteMap[1]), 4),
        QByteArray::fromHex("05040300"));
    LoadedRecordPart part;
    TranslatableText error;
    QVERIFY2(RvdRecordReader::read(writer.saveFileName(), 0, 1.0, part, &error), qPrintable(error.text()));
    QCOMPARE(part.samplesPerChannel, 1024);
    for (int s = 0; s < 1024; ++s) {
        QVERIFY(near(part.samples[0][s], written.expectedValue(0, counts[s])));
        QVERIFY(near(readBackSeries(source, 0)[s], written.expectedValue(0, counts[s])));
    }
}
