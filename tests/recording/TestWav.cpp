// The WAV reader: the test instrument's header it makes up, the carrier
// words it decodes, and the files it refuses.
#include "TestWav.h"

#include "FileTool.h"
#include "RecordHeader.h"
#include "RvdBytes.h"
#include "WavBytes.h"
#include "WavFormat.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

void TestWav::initTestCase()
{
    QVERIFY(dir.isValid());
}

// Writes the bytes over the one rec.wav and reads its header with the caller's tool, so one tool
// can read several files in turn; -100 marks a failed write, apart from the reader's own results.
int TestWav::read(const QByteArray &bytes, FileTool &tool)
{
    const QString file = dir.filePath(QStringLiteral("rec.wav"));
    if (!RvdBytes::writeFile(file, bytes))
        return -100;
    tool.setFileName(file);
    return tool.readHeader();
}

void TestWav::headerOfTestInstrument_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("samples");
    QTest::addColumn<int>("interleave");
    // With three channels, 3200 / 32 * 8 / 3 truncates to 266.
    QTest::newRow("two channels") << 2 << 400 << 1; // 3200 / 32 * 8 / 2
    QTest::newRow("one channel") << 1 << 800 << 2;
    QTest::newRow("three channels") << 3 << 266 << 1;
}

void TestWav::headerOfTestInstrument()
{
    QFETCH(int, channels);
    QFETCH(int, samples);
    QFETCH(int, interleave);
    WavBytes wav;
    wav.channels = quint16(channels);
    wav.extraBytes = 3200;
    FileTool tool;
    // The data part is the 3200 extra bytes after the 44-byte header.
    QCOMPARE(read(wav.build(), tool), 0);
    const RecordHeader &h = tool.header();
    QCOMPARE(tool.dataOffset(), 44);
    QCOMPARE(tool.dataSize(), 3200);
    QCOMPARE(h.deviceName(), QStringLiteral("SN TEST"));
    QCOMPARE(h.firmwareVersion(), QStringLiteral("V1.0"));
    QCOMPARE(h.hardwareVersion(), QStringLiteral("V1.0"));
    QCOMPARE(h.batteryVoltage(), 7.2);
    QCOMPARE(h.powerOffVoltage(), 6.8);
    QCOMPARE(h.batteryK(), 1.0);
    QCOMPARE(int(h.channelCount), channels);
    QCOMPARE(h.sampleBits, 32);
    QCOMPARE(h.samplesPerChannel(), samples);
    QCOMPARE(h.interleave(), interleave);
    QCOMPARE(h.sampleRate(), 100000.0);
    QCOMPARE(h.triggerSecond(), 1000);
    QCOMPARE(h.triggerThird(), -1000);
    QCOMPARE(h.triggerCode(1), 1);
    QCOMPARE(int(h.sampleFormat()), 1);
    QCOMPARE(int(h.bytesPerSample()), 3);
    for (int i = 0; i < channels; ++i) {
        QCOMPARE(h.channelName(i), QStringLiteral("CH%1").arg(i + 1));
        QCOMPARE(h.channelNumber(i), i + 1);
        QCOMPARE(h.channelEnabled(i), 1);
        QCOMPARE(h.rangeMaximum(i), 10.0);
        QCOMPARE(h.rangeMinimum(i), -10.0);
        QCOMPARE(h.channelK(i), 1.0);
        QCOMPARE(h.sensorName(i), h.channelName(i));
        QCOMPARE(h.sensorUnit(i), QStringLiteral("V"));
        QCOMPARE(h.sensitivity(i), 1.0);
        // Full scale, 8388607 counts, is 10 V.
        QCOMPARE(h.coefficients[i] * 8388607, 10.0);
    }
}

// The tenth name reads CH: instead of CH10, because ':' is the character after '9' in ASCII.
void TestWav::channelNamesCountOnInCharacterCodes()
{
    WavBytes wav;
    wav.channels = 10;
    FileTool tool;
    QCOMPARE(read(wav.build(), tool), 0);
    QCOMPARE(tool.header().channelName(8), QStringLiteral("CH9"));
    QCOMPARE(tool.header().channelName(9), QStringLiteral("CH:"));
}

// Three ways to be refused: no channels, 257 channels, and 43 bytes, one short of the 44-byte
// header.
void TestWav::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    WavBytes zero;
    zero.channels = 0;
    zero.extraBytes = 3200;
    WavBytes tooMany;
    tooMany.channels = 257;
    tooMany.extraBytes = 3200;
    WavBytes good;
    QTest::newRow("channel count 0") << zero.build();
    QTest::newRow("channel count 257") << tooMany.build();
    QTest::newRow("shorter than its header") << good.build().left(43);
}

// A good three-channel file is read first, so that after the -1 the tool can be seen to keep that
// header with its 3 channels.
void TestWav::refusedFiles()
{
    QFETCH(QByteArray, bytes);
    FileTool tool;
    WavBytes before;
    before.channels = 3;
    QCOMPARE(read(before.build(), tool), 0);
    QCOMPARE(read(bytes, tool), -1);
    QCOMPARE(int(tool.header().channelCount), 3);
}

// Two blocks of eight slot values with factors 1 to 8; each decoded value is its slot value times
// that slot's factor, e.g. block 0, slot 3 gives -8388608 × 4, and decode returns 2, the samples
// written per target.
void TestWav::decodesSlotsOfEachBlock()
{
    WavBytes wav;
    wav.blocks = { { { 1, -1, 8388607, -8388608, 0x123456, -0x123456, 2, -2 } },
        { { -3, 3, 0x7F0001, 0x010203, -7, 7, 0x400000, -0x400000 } } };
    // Only the bytes after the 44-byte header are passed to decode.
    const QByteArray bytes = wav.build().mid(44);
    QVector<double> values[8];
    QVector<double *> targets;
    QVector<double> factors;
    for (int t = 0; t < 8; ++t) {
        values[t].fill(-99.0, 2);
        targets.append(values[t].data());
        factors.append(t + 1.0);
    }
    QCOMPARE(WavFormat::decode(
                 reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size(), 2, targets, factors),
        2);
    for (int s = 0; s < 2; ++s)
        for (int t = 0; t < 8; ++t)
            QCOMPARE(values[t][s], wav.blocks[s][size_t(t)] * (t + 1.0));
}

// With one target only slot 0 of each block is kept; four samples are asked for, but the cut third
// block yields none, so decode returns 2 and the last two values stay -99.
void TestWav::dropsSlotsWithoutChannelAndStopsAtLastBlock()
{
    WavBytes wav;
    wav.blocks = { { { 5, 6, 7, 8, 9, 10, 11, 12 } }, { { -5, -6, -7, -8, -9, -10, -11, -12 } } };
    wav.extraBytes = 100; // a cut third block
    const QByteArray bytes = wav.build().mid(44);
    QVector<double> one(4, -99.0);
    QCOMPARE(WavFormat::decode(
                 reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size(), 4, { one.data() }, { 1.0 }),
        2);
    QCOMPARE(one, (QVector<double> { 5.0, -5.0, -99.0, -99.0 }));
}

// A tool with only a save name set returns -2 from save and creates no file.
void TestWav::neverWritten()
{
    FileTool tool;
    const QString target = dir.filePath(QStringLiteral("out.wav"));
    tool.setSaveFileName(target);
    QCOMPARE(tool.save(), -2);
    QVERIFY(!QFile::exists(target));
}
