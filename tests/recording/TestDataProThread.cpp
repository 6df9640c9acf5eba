// The reading thread end to end: calibration, units, the shared record and
// what a failed read leaves behind.
#include "TestDataProThread.h"

#include "DataProThread.h"
#include "LargeArray.h"
#include "LoadedRecordPart.h"
#include "RvdBytes.h"
#include "TRecordData.h"

#include <QFile>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

// Every channel carries a 50 Hz tone of 1000 counts around 100, plus its own index c, so channels
// differ; at 1000 Hz one period is 20 samples.
RvdBytes recording(int channels, int samples, double rate = 1000.0)
{
    RvdBytes layout;
    layout.rate = rate;
    for (int c = 0; c < channels; ++c) {
        layout.channels.append({ QStringLiteral("C%1").arg(c), 0.5, 100, 2e-3, 0.1 });
        QVector<qint32> counts(samples);
        for (int s = 0; s < samples; ++s)
            counts[s] = 100 + qint32(std::lround(1000.0 * std::sin(2 * M_PI * 50.0 * s / rate))) + c;
        layout.counts.append(counts);
    }
    return layout;
}

// Points the record at the path and starts the thread; true only if exactly one completeRead
// arrives within 10 s and its first argument is true, false on a timeout.
bool readInto(DataProThread &thread, TRecordData &record, const QString &path)
{
    QSignalSpy spy(&thread, &DataProThread::completeRead);
    record.filePath = path;
    thread.start();
    if (!spy.wait(10000))
        return false;
    return spy.size() == 1 && spy.at(0).at(0).toBool();
}

} // namespace

QString TestDataProThread::path(const QString &name) const
{
    return dir.filePath(name);
}

void TestDataProThread::init()
{
    QVERIFY(dir.isValid());
}

void TestDataProThread::calibratesIntoTheChosenUnit_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("factor");
    QTest::newRow("cm/s") << 0 << 1.0;
    // The factor converts from cm/s: 10 cm/s is 100 mm/s, or 3.937008 inch/s.
    QTest::newRow("mm/s") << 1 << 10.0;
    QTest::newRow("inch/s") << 2 << 0.3937008;
}

void TestDataProThread::calibratesIntoTheChosenUnit()
{
    QFETCH(int, unit);
    QFETCH(double, factor);
    RvdBytes layout = recording(4, 1000);
    // Sample 0 of channel 0: (1100 - 100) * (2e-3 * 0.5) / 0.1 = 10 cm/s.
    layout.counts[0][0] = 1100;
    // The pre-trigger of -20000 us puts sample 0 at -20 ms, where channel 0's raised first sample
    // gives the peak time.
    layout.preTriggerUs = -20000.0;
    QVERIFY(RvdBytes::writeFile(path("four.rvd"), layout.build()));

    TRecordData record;
    record.velocityUnit = unit;
    DataProThread thread;
    thread.setData(&record);
    QVERIFY(readInto(thread, record, path("four.rvd")));
    QCOMPARE(record.header.channelCount, qint16(4));
    QCOMPARE(record.samplesPerChannel(), 1000);
    QCOMPARE(record.headerLength, RvdBytes::headerLength(4));
    QVERIFY(qAbs(record.samples[0][0] - 10.0 * factor) < 1e-9);
    QCOMPARE(record.loadedVelocityUnitName(), record.velocityUnitNames[unit]);
    // The sound channel stays in Pa and is high-passed: a 50 Hz tone of
    // 1000 counts * 0.01 = 10 Pa remains (its mean of 0.03 Pa goes).
    QVERIFY(qAbs(record.soundValues[3].peakPa - 10.0) < 0.05);
    QVERIFY(record.soundLevel[3]);
    // The 50 Hz tone gives the main frequency.
    QCOMPARE(record.values[1].fftMainHz, 50.0);
    QVERIFY(record.timeAxis);
    QCOMPARE(record.values[0].peakTimeMs, -20.0);
}

void TestDataProThread::samplesAreAlwaysFourBytes()
{
    RvdBytes layout = recording(2, 300);
    // Three-byte 24-bit samples must still give all 300 samples per channel.
    layout.sampleFormat = 1;
    layout.bytesPerSample = 3;
    layout.sampleBits = 24;
    QVERIFY(RvdBytes::writeFile(path("three.rvd"), layout.build()));
    TRecordData record;
    DataProThread thread;
    thread.setData(&record);
    QVERIFY(readInto(thread, record, path("three.rvd")));
    QCOMPARE(record.samplesPerChannel(), 300);
}

void TestDataProThread::incompleteLastFrameIsIgnored()
{
    // The 5 extra bytes are fewer than one frame of two channels, so only the 100 full frames are
    // read.
    QVERIFY(RvdBytes::writeFile(path("tail.rvd"), recording(2, 100).build() + QByteArray(5, '\x7f')));
    TRecordData record;
    DataProThread thread;
    thread.setData(&record);
    QVERIFY(readInto(thread, record, path("tail.rvd")));
    QCOMPARE(record.samplesPerChannel(), 100);
}

void TestDataProThread::failedReadKeepsThePreviousRecording()
{
    QVERIFY(RvdBytes::writeFile(path("good.rvd"), recording(4, 500).build()));
    QByteArray truncated = recording(8, 500).build();
    // The int32 written at 183 claims a header 10 bytes longer than the whole file.
    RvdBytes::putInt32(truncated, 183, truncated.size() + 10); // header past the end
    QVERIFY(RvdBytes::writeFile(path("bad.rvd"), truncated));

    TRecordData record;
    DataProThread thread;
    thread.setData(&record);
    QVERIFY(readInto(thread, record, path("good.rvd")));
    // The sample pointer, the first value and the first 187 header bytes are kept to show that the
    // failed read changes none of them.
    double *samples = record.samples[0];
    const double first = samples[0];
    const QByteArray head(reinterpret_cast<const char *>(record.header.head), 187);

    QVERIFY(!readInto(thread, record, path("bad.rvd")));
    QVERIFY(!thread.lastError().isEmpty());
    // The path stays as it was set for the failed read; only the data of the good file remain.
    QCOMPARE(record.filePath, path("bad.rvd"));
    QCOMPARE(record.header.channelCount, qint16(4));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(record.header.head), 187), head);
    QCOMPARE(record.samples[0], samples);
    QCOMPARE(record.samples[0][0], first);
    // A file that does not exist also fails and keeps the 500 samples.
    QVERIFY(!readInto(thread, record, path("missing.rvd")));
    QCOMPARE(record.samplesPerChannel(), 500);
}

void TestDataProThread::secondStartWhileReadingIsIgnored()
{
    // 8 channels of 131072 samples at 51.2 kHz take long enough to read that the thread is still
    // busy when the second start comes.
    QVERIFY(RvdBytes::writeFile(path("long.rvd"), recording(8, 1 << 17, 51200.0).build()));
    QVERIFY(RvdBytes::writeFile(path("other.rvd"), recording(4, 100).build()));
    TRecordData record;
    DataProThread thread;
    thread.setData(&record);
    QSignalSpy spy(&thread, &DataProThread::completeRead);
    record.filePath = path("long.rvd");
    thread.start();
    QVERIFY(thread.isBusy());
    record.filePath = path("other.rvd");
    thread.start();
    QVERIFY(spy.wait(20000));
    // The extra 50 ms lets a second completeRead arrive and be counted if one was sent.
    QTest::qWait(50);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(record.header.channelCount, qint16(8));
    QVERIFY(!thread.isBusy());
}

void TestDataProThread::fewerChannelsLeaveLaterSlots()
{
    QVERIFY(RvdBytes::writeFile(path("eight.rvd"), recording(8, 200).build()));
    QVERIFY(RvdBytes::writeFile(path("three.rvd"), recording(3, 100).build()));
    TRecordData record;
    DataProThread thread;
    thread.setData(&record);
    QVERIFY(readInto(thread, record, path("eight.rvd")));
    // The pointers of slots 3 to 7 are kept to show that a read of three channels leaves later
    // slots as they were.
    double *slot5 = record.samples[5];
    double *level7 = record.soundLevel[7];
    QVERIFY(readInto(thread, record, path("three.rvd")));
    QCOMPARE(record.samples[5], slot5);
    QCOMPARE(record.soundLevel[7], level7);
    QCOMPARE(record.samplesPerChannel(), 100);
}

namespace {

// Reads VmHWM, the peak resident size in kB, from /proc; -1 where the file or the line is missing,
// and the memory check below is then skipped.
long peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

} // namespace

// A file that claims a header of nearly 1 GiB (the file is sparse, so it
// costs no disk) must not make the reader allocate or read that much.
void TestDataProThread::hugeClaimedHeaderIsRefusedWithoutReadingIt()
{
    const qint64 size = qint64(1) << 30;
    QByteArray bytes = recording(4, 100).build();
    // The claimed header equals the whole 1 GiB size, which leaves no sample bytes.
    RvdBytes::putInt32(bytes, 183, qint32(size)); // every byte of the file is header
    QFile file(path("huge.rvd"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
    // Resizing makes the file 1 GiB long; the bytes after the written part are never written, so
    // they take no disk.
    QVERIFY(file.resize(size));
    file.close();
    QVERIFY(RvdBytes::writeFile(path("control.rvd"), recording(4, 100).build()));

    const long before = peakResidentKb();
    LoadedRecordPart control;
    // The control file shows that a normal read works before the huge one is tried.
    QVERIFY(DataProThread::loadInto(path("control.rvd"), 0, 1.0, control));
    LoadedRecordPart part;
    TranslatableText error;
    QVERIFY(!DataProThread::loadInto(path("huge.rvd"), 0, 1.0, part, &error));
    // The exact refusal text for a record with no sample data.
    QCOMPARE(error.text(), QString::fromUtf8("记录中没有采样数据"));
    if (before > 0)
        QVERIFY2(peakResidentKb() - before < 64 * 1024, "the claimed header was read into memory");
}

// Running out of memory at any allocation of a read (samples, time axis,
// levels, transform work) refuses that read with a reason and keeps the
// recording shown before; the same read succeeds once memory is there.
void TestDataProThread::exhaustedMemoryRefusesTheRead()
{
    QVERIFY(RvdBytes::writeFile(path("first.rvd"), recording(4, 300).build()));
    QVERIFY(RvdBytes::writeFile(path("eight.rvd"), recording(8, 4096, 51200.0).build()));
    int refused = 0;
    // failing chooses which allocation fails, starting from the first; the loop raises it until
    // the read succeeds, and every read before that must be refused.
    for (int failing = 0; failing < 100; ++failing) {
        // A fresh record and thread each round, with the four-channel file shown first.
        TRecordData record;
        DataProThread thread;
        thread.setData(&record);
        QVERIFY(readInto(thread, record, path("first.rvd")));
        const double *shown = record.samples[0];

        LargeArray::failAllocationForTesting(failing);
        const bool ok = readInto(thread, record, path("eight.rvd"));
        // Reset before any check, so a check that fails and returns does not leave later
        // allocations failing.
        LargeArray::failAllocationForTesting(-1);
        if (ok) {
            QCOMPARE(record.header.channelCount, qint16(8));
            break;
        }
        ++refused;
        const QString why = thread.lastError().text();
        // The reason must contain the out-of-memory text, and the four-channel recording must stay
        // in place.
        QVERIFY2(why.contains(QString::fromUtf8("内存不足")), qPrintable(why));
        QCOMPARE(record.header.channelCount, qint16(4));
        QCOMPARE(record.samples[0], shown);
        QCOMPARE(record.samplesPerChannel(), 300);
    }
    // Eight sample arrays, the time axis, two levels and the work memory.
    QVERIFY2(refused >= 11, qPrintable(QString::number(refused)));
}
