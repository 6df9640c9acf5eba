#include "TestRecordingRoads.h"

#include "DataProThread.h"
#include "DataProviderAbstract.h"
#include "FileBase.h"
#include "FileTool.h"
#include "LoadedRecordPart.h"
#include "PackedSource.h"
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
    const QVector<PackedSource::Channel> calibration(channels, { 2e-6, 0.5, zero, 1.0 });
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
    const double peak = kAmplitude * 2e-6 / 0.5;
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
