// The B2S reader: its translation of the big-endian header into the .rvd
// header image, and the files it refuses.
#include "TestB2s.h"

#include "B2sBytes.h"
#include "FileTool.h"
#include "RecordHeader.h"
#include "RvdBytes.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

void TestB2s::initTestCase()
{
    // The folder is made along with the test object; if it is invalid, every read below would
    // fail.
    QVERIFY(dir.isValid());
}

// Returns -100 when the file cannot be written, which no readHeader result in these tests uses;
// otherwise it returns the readHeader result (0 for read, -1 for refused).
int TestB2s::read(const QByteArray &bytes, FileTool &tool, const QString &name)
{
    const QString file = dir.filePath(name);
    if (!RvdBytes::writeFile(file, bytes))
        return -100;
    tool.setFileName(file);
    return tool.readHeader();
}

void TestB2s::twoChannelHeader()
{
    B2sBytes b2s;
    b2s.rangeCode = 1;
    b2s.zero1 = -123456;
    b2s.zero2 = 654321;
    b2s.frames.resize(1000);
    FileTool tool;
    QCOMPARE(read(b2s.build(), tool), 0);
    const RecordHeader &h = tool.header();

    // The header takes 3072 bytes; 6000 = 1000 frames * 2 channels * 3 bytes.
    QCOMPARE(tool.dataOffset(), 3072);
    QCOMPARE(tool.dataSize(), 6000);
    // The translated image carries no date text.
    QCOMPARE(h.dateTimeText(), QString());
    QCOMPARE(h.deviceName(), QStringLiteral("HX-B2S01"));
    QCOMPARE(h.hardwareVersion(), QStringLiteral("H1.2"));
    QCOMPARE(h.firmwareVersion(), QStringLiteral("F3.4"));
    QCOMPARE(h.batteryVoltage(), 7.2);
    QCOMPARE(h.powerOffVoltage(), 6.5);
    QCOMPARE(h.batteryK(), 1.25);
    QCOMPARE(h.batteryB(), -0.5);

    QCOMPARE(int(h.channelCount), 2);
    // The 24-bit samples are 3 bytes each, which matches bytesPerSample below.
    QCOMPARE(h.sampleBits, 24);
    QCOMPARE(h.channelName(0), QStringLiteral("CH1"));
    QCOMPARE(h.channelName(1), QStringLiteral("CH2"));
    QCOMPARE(h.channelNumber(1), 2);
    QCOMPARE(h.channelEnabled(1), 1);
    QCOMPARE(h.rangeMaximum(0), 1.0);
    QCOMPARE(h.rangeMinimum(1), -1.0);
    // Factor table entry r + n (k - 1): entries 1 and 3 for range code 1.
    QCOMPARE(h.channelK(0), 1.02);
    QCOMPARE(h.channelK(1), 1.04);
    QCOMPARE(h.zeroOffset(0), -123456);
    QCOMPARE(h.zeroOffset(1), 654321);
    QCOMPARE(h.sensorName(0), QStringLiteral("SENSA"));
    QCOMPARE(h.sensorName(1), QStringLiteral("SENSB"));
    QCOMPARE(h.sensorUnit(1), QStringLiteral("Mpa"));
    QCOMPARE(h.sensitivity(0), 0.5);
    QCOMPARE(h.sensitivity(1), 0.25);

    QCOMPARE(h.workMode(), 1);
    QCOMPARE(h.triggerLevel(), 1.0); // code 3
    QCOMPARE(h.triggerSecond(), 8388); // 1 * 838868 / 100, truncated
    QCOMPARE(h.triggerThird(), -8388);
    QCOMPARE(h.triggerCode(1), 1);
    // One sample per channel for each of the 1000 frames.
    QCOMPARE(h.samplesPerChannel(), 1000);
    QCOMPARE(h.preTriggerUs(), -5000.0); // code 2
    QCOMPARE(h.sampleRate(), 1000000.0); // code 1

    QCOMPARE(int(h.sampleFormat()), 1);
    QCOMPARE(int(h.bytesPerSample()), 3);
    QCOMPARE(int(h.formatFlag()), 0);
    QCOMPARE(h.interleave(), 1);
    const unsigned char first[4] = { 3, 0, 1, 0 }, second[4] = { 4, 5, 2, 0 };
    QVERIFY(std::memcmp(h.byteMap[0], first, 4) == 0);
    QVERIFY(std::memcmp(h.byteMap[1], second, 4) == 0);
}

void TestB2s::oneChannelHeader()
{
    B2sBytes b2s;
    // The second channel is switched off; the frame size stays the same.
    b2s.secondChannel = 0;
    b2s.rangeCode = 11; // the last factor entry a one-channel file may use
    b2s.frames.resize(1000);
    FileTool tool;
    QCOMPARE(read(b2s.build(), tool), 0);
    const RecordHeader &h = tool.header();
    QCOMPARE(int(h.channelCount), 1);
    // The same 1000 frames give 2000 samples with interleave 2, so both sample slots of a frame
    // belong to the one channel.
    QCOMPARE(h.samplesPerChannel(), 2000);
    QCOMPARE(h.interleave(), 2);
    QCOMPARE(h.channelK(0), 1.12);
    // Entry 1 still carries the second name and sensor; the count hides it.
    QCOMPARE(h.channelName(1), QStringLiteral("CH2"));
    QCOMPARE(h.sensorName(1), QStringLiteral("SENSB"));
    // Channel number 0 marks the second entry as unused even though its texts remain.
    QCOMPARE(h.channelNumber(1), 0);
}

void TestB2s::rateCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("rate");
    QTest::newRow("0") << 0 << 4000000.0;
    QTest::newRow("1") << 1 << 1000000.0;
    QTest::newRow("2") << 2 << 250000.0;
    QTest::newRow("3") << 3 << 100000.0;
    QTest::newRow("0x80") << 0x80 << 625000.0;
    // Codes 4 and 0xFF have no rate: the file is still read (result 0), and the rate is 0.
    QTest::newRow("4 unknown") << 4 << 0.0;
    QTest::newRow("0xFF unknown") << 0xFF << 0.0;
}

void TestB2s::rateCodes()
{
    QFETCH(int, code);
    QFETCH(double, rate);
    B2sBytes b2s;
    b2s.rateCode = quint8(code);
    FileTool tool;
    QCOMPARE(read(b2s.build(), tool), 0);
    QCOMPARE(tool.header().sampleRate(), rate);
}

void TestB2s::rangeCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("coefficient");
    // The coefficient is 1.2 * maximum / 8388607, and 8388607 is 2^23 - 1, the largest signed
    // 24-bit count.
    QTest::newRow("0") << 0 << 10.0 << 12.0 / 8388607;
    QTest::newRow("1") << 1 << 1.0 << 1.2 / 8388607;
    QTest::newRow("2") << 2 << 0.1 << 0.12 / 8388607;
    // Code 9 gives the same values as code 2.
    QTest::newRow("9") << 9 << 0.1 << 0.12 / 8388607;
}

void TestB2s::rangeCodes()
{
    QFETCH(int, code);
    QFETCH(double, maximum);
    QFETCH(double, coefficient);
    B2sBytes b2s;
    b2s.rangeCode = quint8(code);
    FileTool tool;
    QCOMPARE(read(b2s.build(), tool), 0);
    const RecordHeader &h = tool.header();
    for (int c = 0; c < 2; ++c) {
        QCOMPARE(h.rangeMaximum(c), maximum);
        QCOMPARE(h.rangeMinimum(c), -maximum);
        QCOMPARE(h.coefficients[c], coefficient);
    }
}

void TestB2s::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    B2sBytes good;
    good.frames.resize(4);
    // Each refused row is a copy of the four-frame good file with one change, built afresh.
    auto with = [&good](std::function<void(B2sBytes &)> change) {
        B2sBytes b = good;
        change(b);
        return b.build();
    };
    // 3071 bytes is one short of the 3072-byte header.
    QTest::newRow("shorter than its header") << good.build().left(3071);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("trigger code 10") << with([](B2sBytes &b) { b.triggerCode = 10; });
    QTest::newRow("trigger code 255") << with([](B2sBytes &b) { b.triggerCode = 255; });
    QTest::newRow("pre-trigger code 7") << with([](B2sBytes &b) { b.preTriggerCode = 7; });
    // Two channels refuse range code 10, while one channel accepts up to 11 and refuses 12.
    QTest::newRow("two channels, range code 10") << with([](B2sBytes &b) { b.rangeCode = 10; });
    QTest::newRow("one channel, range code 12") << with([](B2sBytes &b) {
        b.secondChannel = 0;
        b.rangeCode = 12;
    });
}

void TestB2s::refusedFiles()
{
    QFETCH(QByteArray, bytes);
    // A refused file leaves the image of the file read before.
    B2sBytes before;
    before.deviceName = "BEFORE";
    FileTool tool;
    // A good file is read first so the check below can show that the refused read did not replace
    // its header image.
    QCOMPARE(read(before.build(), tool, QStringLiteral("before.b2s")), 0);
    QCOMPARE(read(bytes, tool), -1);
    QCOMPARE(tool.header().deviceName(), QStringLiteral("BEFORE"));
}

void TestB2s::neverWritten()
{
    FileTool tool;
    const QString target = dir.filePath(QStringLiteral("out.b2s"));
    tool.setSaveFileName(target);
    // Saving to a .b2s name reports 0 yet creates no file.
    QCOMPARE(tool.save(), 0);
    QVERIFY(!QFile::exists(target));
}
