// Decoding of raw sample frames by format code, byte map and interleave.
#include "TestSampleDecoder.h"

#include "RecordHeader.h"
#include "SampleDecoder.h"

#include <QtTest>

namespace {

RecordHeader header(int channels, quint8 format, quint8 bytesPerSample, qint32 bits, qint32 interleave)
{
    RecordHeader h;
    h.channelCount = qint16(channels);
    h.sampleBits = bits;
    for (int c = 0; c < channels; ++c)
        h.channels[c][23] = 1;
    h.calibration[0] = format;
    h.calibration[1] = bytesPerSample;
    le::writeInt32(h.calibration + 3, interleave);
    return h;
}

void setMap(RecordHeader &h, int entry, std::initializer_list<int> bytes)
{
    int i = 0;
    for (int b : bytes)
        h.byteMap[entry][i++] = static_cast<unsigned char>(b);
}

} // namespace

void TestSampleDecoder::decodes24BitThroughTheByteMap()
{
    // Two channels, frame of 6 bytes; channel 1's bytes come first, little-endian.
    RecordHeader h = header(2, 1, 3, 24, 1);
    setMap(h, 0, { 3, 4, 5 }); // channel 0: big-endian at 3..5
    setMap(h, 1, { 2, 1, 0 }); // channel 1: little-endian at 0..2
    le::writeInt32(h.channels[0] + 48, 10); // zero offset
    const unsigned char raw[] = { 0xFE, 0xFF, 0xFF, 0x00, 0x01, 0x00, // ch1 = -2, ch0 = 256
        0x00, 0x00, 0x80, 0x7F, 0xFF, 0xFF }; // ch1 = -8388608, ch0 = 8388607
    double ch0[2] = {}, ch1[2] = {};
    QCOMPARE(SampleDecoder(h).decode(raw, sizeof raw, 2, { ch0, ch1 }, { 0.5, 2.0 }), 0);
    QCOMPARE(ch0[0], (256 - 10) * 0.5);
    QCOMPARE(ch0[1], (8388607 - 10) * 0.5);
    QCOMPARE(ch1[0], -4.0);
    QCOMPARE(ch1[1], -8388608 * 2.0);
}

void TestSampleDecoder::interleavedGroupsUseLaterMapEntries()
{
    // One channel, interleave 2: groups of 6 bytes give two samples each,
    // from map entries 0 and 1.
    RecordHeader h = header(1, 1, 3, 24, 2);
    setMap(h, 0, { 0, 1, 2 });
    setMap(h, 1, { 3, 4, 5 });
    const unsigned char raw[] = { 0, 0, 1, 0, 0, 2, 0, 0, 3, 0, 0, 4 };
    double y[4] = {};
    QCOMPARE(SampleDecoder(h).decode(raw, sizeof raw, 4, { y }, { 1.0 }), 0);
    QCOMPARE(y[0], 1.0);
    QCOMPARE(y[1], 2.0);
    QCOMPARE(y[2], 3.0);
    QCOMPARE(y[3], 4.0);
}

void TestSampleDecoder::decodes16BitAsUnsigned()
{
    RecordHeader h = header(1, 2, 2, 16, 1);
    setMap(h, 0, { 0, 1 });
    le::writeInt32(h.channels[0] + 48, 32768);
    const unsigned char raw[] = { 0xFF, 0xFF, 0x00, 0x00 };
    double y[2] = {};
    QCOMPARE(SampleDecoder(h).decode(raw, sizeof raw, 2, { y }, { 0.25 }), 0);
    QCOMPARE(y[0], 32767 * 0.25);
    QCOMPARE(y[1], -32768 * 0.25);
}

void TestSampleDecoder::decodes32BitIgnoringTheMap()
{
    RecordHeader h = header(2, 5, 4, 32, 1);
    setMap(h, 0, { 9, 9, 9 });
    const unsigned char raw[] = { 0x01, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x01, 0, 0, 0, 0, 0, 0x80 };
    double a[2] = {}, b[2] = {};
    QCOMPARE(SampleDecoder(h).decode(raw, sizeof raw, 2, { a, b }, { 1.0, 1.0 }), 0);
    QCOMPARE(a[0], 1.0);
    QCOMPARE(b[0], -1.0);
    QCOMPARE(a[1], 256.0);
    QCOMPARE(b[1], -2147483648.0);
}

void TestSampleDecoder::refusesMismatchedBits_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("bits");
    QTest::newRow("24 bits with the 16-bit code") << 2 << 24;
    QTest::newRow("16 bits with the 24-bit code") << 1 << 16;
    QTest::newRow("24 bits with the 32-bit code") << 5 << 24;
    QTest::newRow("unknown code") << 3 << 24;
    QTest::newRow("negative bits") << 1 << -8;
}

void TestSampleDecoder::refusesMismatchedBits()
{
    QFETCH(int, format);
    QFETCH(int, bits);
    RecordHeader h = header(1, quint8(format), 3, bits, 1);
    const unsigned char raw[16] = {};
    double y[4] = {};
    QCOMPARE(SampleDecoder(h).decode(raw, sizeof raw, 4, { y }, { 1.0 }), -1);
}

void TestSampleDecoder::convertsOnlyWholeFrames()
{
    // A map that points far beyond the frame and a buffer shorter than N
    // frames: nothing past the buffer is read (the sanitizer build checks),
    // and the conversion does not claim samples it could not decode.
    RecordHeader h = header(1, 1, 3, 24, 1);
    setMap(h, 0, { 0, 1, 200 });
    QByteArray raw(30, '\x01');
    QVector<double> y(100, -7.0);
    QCOMPARE(SampleDecoder(h).decode(
                 reinterpret_cast<const unsigned char *>(raw.constData()), raw.size(), 100, { y.data() }, { 1.0 }),
        -1);
    QCOMPARE(y[0], -7.0);

    RecordHeader plain = header(2, 5, 4, 32, 1);
    QByteArray frames(8 * 3 + 5, '\0');
    QVector<double> a(10, -1.0), b(10, -1.0);
    QCOMPARE(SampleDecoder(plain).decode(reinterpret_cast<const unsigned char *>(frames.constData()), frames.size(), 10,
                 { a.data(), b.data() }, { 1.0, 1.0 }),
        -1);
    QCOMPARE(a[2], 0.0);
    QCOMPARE(a[3], -1.0);
}

void TestSampleDecoder::interleavedLastGroup_data()
{
    // One channel, interleave 2, one stored map entry: slot 1 of a group is
    // the entry moved on by one 3-byte frame. Samples 1, 2, 3, 4 in turn.
    QTest::addColumn<int>("samples");
    QTest::addColumn<int>("rawBytes");
    QTest::addColumn<int>("result");
    QTest::addColumn<QVector<double>>("expected"); // -7: left untouched
    QTest::newRow("whole groups") << 4 << 12 << 0 << QVector<double> { 1, 2, 3, 4 };
    QTest::newRow("last group's derived slot past the data") << 4 << 9 << -1 << QVector<double> { 1, 2, 3, -7 };
    QTest::newRow("odd count, all inside the data") << 3 << 9 << 0 << QVector<double> { 1, 2, 3, -7 };
}

void TestSampleDecoder::interleavedLastGroup()
{
    QFETCH(int, samples);
    QFETCH(int, rawBytes);
    QFETCH(int, result);
    QFETCH(QVector<double>, expected);
    RecordHeader h = header(1, 1, 3, 24, 2);
    setMap(h, 0, { 0, 1, 2 });
    const unsigned char raw[] = { 0, 0, 1, 0, 0, 2, 0, 0, 3, 0, 0, 4 };
    QVector<double> y(4, -7.0);
    QCOMPARE(SampleDecoder(h).decode(raw, rawBytes, samples, { y.data() }, { 1.0 }), result);
    QCOMPARE(y, expected);
}

void TestSampleDecoder::mainRoadReadsWordsWhateverTheFormat()
{
    // One header that says 16-bit samples, two channels, little-endian
    // pairs; its calibration gives factor 1 × 2 / 4 (× 10 for vibration).
    RecordHeader h = header(2, 2, 2, 16, 1);
    setMap(h, 0, { 1, 0 });
    setMap(h, 1, { 3, 2 });
    for (int c = 0; c < 2; ++c) {
        h.coefficients[c] = 1.0;
        le::writeDouble(h.channels[c] + RecordHeader::kEntryK, 2.0);
        le::writeDouble(h.sensors[c] + 44, 4.0);
    }
    le::writeInt32(h.channels[1] + RecordHeader::kEntryZeroOffset, 3);
    const unsigned char raw[] = { 0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04, 0x00 };

    // The file source honours the format: two frames of two 16-bit samples.
    double a[2] = {}, b[2] = {};
    QCOMPARE(SampleDecoder(h).decode(raw, sizeof raw, 2, { a, b }, { 1.0, 1.0 }), 0);
    QCOMPARE(a[0], 1.0);
    QCOMPARE(a[1], 3.0);
    QCOMPARE(b[0], 2.0 - 3);
    QCOMPARE(b[1], 4.0 - 3);

    // The main road reads the same bytes as one frame of two 32-bit words.
    SampleDecoder words(h);
    int frames = 0;
    QCOMPARE(words.mainRoadSamples(sizeof raw - 1, false, &frames).kind, SampleDecoder::Refusal::NoWholeFrame);
    QVERIFY(!words.mainRoadSamples(sizeof raw, false, &frames).refused());
    QCOMPARE(frames, 1);
    QVERIFY(!words.readsAtHeaderWidth());
    // The header counts no samples: the words decide, and these are no
    // 16-bit samples (0 to 65535), so the reader takes the header's width.
    QCOMPARE(words.mainRoadReading(sizeof raw), SampleLayout::MainRoadReading::WordsIfSamples);
    QVERIFY(!words.wordsAreSamples(raw, sizeof raw));
    QVERIFY(!words.calibrateMainRoad(10.0).refused());
    double x = 0.0, y = 0.0, magnitude[2] = {};
    double *targets[2] = { &x, &y };
    QVERIFY(!words.decodeMainRoad(raw, sizeof raw, 1, targets, magnitude).refused());
    QCOMPARE(x, 0x00020001 * 5.0);
    QCOMPARE(y, (0x00040003 - 3) * 5.0);
    QCOMPARE(magnitude[1], (0x00040003 - 3) * 5.0);
    QVERIFY(!words.magnitudeRefusal(magnitude).refused());

    // A channel without a usable sensitivity is refused by its number.
    le::writeDouble(h.sensors[1] + 44, 0.0);
    const SampleDecoder::Refusal refusal = SampleDecoder(h).calibrateMainRoad(10.0);
    QCOMPARE(refusal.kind, SampleDecoder::Refusal::NoCalibration);
    QCOMPARE(SampleDecoder(h).reason(refusal).text(), QString::fromUtf8("通道 2 没有可用的标定"));
}
