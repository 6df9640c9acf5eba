/*
 * Checks the CyUSB protocol classes in two ways. Calls go through a CyusbProtocol wired to a
 * SimulatedCyusbInstrument, and the tests read back its request log, memory and injected failures.
 * The packet, control-word, sensor-block and information-record builders are instead checked
 * against bytes laid out by hand. The anonymous-namespace helpers compare logged setup packets
 * field by field and read or write little-endian words and doubles at byte offsets, so each layout
 * check names an exact offset. Each test that talks to an instrument builds its own, so logs and
 * failures never carry over from one test to the next.
 */
#include "TestCyusbProtocol.h"

#include "TDeviceRecords.h"
#include "drivers/CyusbControlWords.h"
#include "drivers/CyusbInfoRecord.h"
#include "drivers/CyusbParamPacket.h"
#include "drivers/CyusbProtocol.h"
#include "drivers/CyusbSensorBlock.h"
#include "usb/SimulatedCyusbInstrument.h"

#include <QtEndian>
#include <QtTest>

#include <cstring>

namespace {

// Expected values of one logged control request, in the order the braced initialisers below give
// them: request type, request, value, index and length.
struct Expected
{
    int requestType;
    int request;
    int value;
    int index;
    int length;
};

// Casts each setup field to int so unsigned fields compare with the table's ints. A mismatch
// records the failure and returns from this helper only, so the calling test still runs its later
// checks.
void compareRequest(const SimulatedUsbRequest &got, const Expected &want)
{
    QCOMPARE(int(got.setup.requestType), want.requestType);
    QCOMPARE(int(got.setup.request), want.request);
    QCOMPARE(int(got.setup.value), want.value);
    QCOMPARE(int(got.setup.index), want.index);
    QCOMPARE(int(got.setup.length), want.length);
}

// Reads the two bytes at offset as a little-endian word, whatever the host's byte order: bytes
// 0x34, 0x12 give 0x1234. The offset must leave two bytes inside the array.
quint16 wordAt(const QByteArray &packet, int offset)
{
    return qFromLittleEndian<quint16>(packet.constData() + offset);
}

// Reads eight little-endian bytes into an integer and copies its bits into a double. This reads
// doubles at any offset, including the ones in the sensor records that are not multiples of 8,
// without an unaligned or type-punned load.
double doubleAt(const QByteArray &bytes, int offset)
{
    double value;
    quint64 bits = qFromLittleEndian<quint64>(bytes.constData() + offset);
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Writes the low byte first, the inverse of wordAt: 0x55AA puts 0xAA at at and 0x55 at at + 1.
void setWord(QByteArray &bytes, int at, quint16 value)
{
    bytes[at] = char(value & 0xFF);
    bytes[at + 1] = char(value >> 8);
}

// Builds a length of the microseconds kind; its other fields keep their defaults.
TDeviceLength microseconds(double value)
{
    TDeviceLength length;
    length.kind = TDeviceLength::Microseconds;
    length.value = value;
    return length;
}

} // namespace

// Each row gives a transfer and what its log must show: one request per started 32-byte chunk,
// plus the value and length of the last request. A request's value carries its chunk's address.
void TestCyusbProtocol::memoryTransfersGoInChunksOf32_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("requests");
    QTest::addColumn<int>("lastValue");
    QTest::addColumn<int>("lastLength");
    // 37 bytes are a full chunk at 0x1F00 and a 5-byte chunk at 0x1F00 + 32 = 0x1F20.
    QTest::newRow("information record") << 0x1F00 << 37 << 2 << 0x1F20 << 5;
    // 2806 = 87 x 32 + 22, so 88 requests, the last one 22 bytes long at 0x1200 + 2784.
    QTest::newRow("sensor block") << 0x1200 << 2806 << 88 << 0x1200 + 87 * 32 << 22;
    QTest::newRow("one whole chunk") << 0x0100 << 32 << 1 << 0x0100 << 32;
    // Zero bytes send nothing; the last two columns are never checked, because the test returns
    // before comparing requests.
    QTest::newRow("nothing") << 0x1F00 << 0 << 0 << 0 << 0;
}

void TestCyusbProtocol::memoryTransfersGoInChunksOf32()
{
    QFETCH(int, address);
    QFETCH(int, length);
    QFETCH(int, requests);
    QFETCH(int, lastValue);
    QFETCH(int, lastLength);
    SimulatedCyusbInstrument instrument;
    // Bytes of i x 7 + 3 differ from their neighbours, so a chunk landing at the wrong address
    // changes the comparison.
    QByteArray pattern(length, '\0');
    for (int i = 0; i < length; ++i)
        pattern[i] = char(i * 7 + 3);
    CyusbProtocol protocol(instrument.connect());

    QCOMPARE(protocol.writeMemory(address, length, reinterpret_cast<const uchar *>(pattern.constData())), 0);
    QCOMPARE(instrument.requests().size(), requests);
    QCOMPARE(instrument.memory(address, length), pattern);
    // Emptying the log lets the read's requests be counted on their own.
    instrument.clearLog();

    QByteArray back(length, '\0');
    QCOMPARE(protocol.readMemory(address, length, reinterpret_cast<uchar *>(back.data())), 0);
    QCOMPARE(back, pattern);
    const QVector<SimulatedUsbRequest> log = instrument.requests();
    QCOMPARE(log.size(), requests);
    if (requests == 0)
        return;
    // The first chunk starts at the address and is at most 32 bytes long. Both ends share type,
    // request and index; only value and length change.
    compareRequest(log.first(), { 0xC0, 0xAC, address, 0x5101, qMin(32, length) });
    compareRequest(log.last(), { 0xC0, 0xAC, lastValue, 0x5101, lastLength });
}

void TestCyusbProtocol::fixedRequestsAndReadyFlag()
{
    SimulatedCyusbInstrument instrument;
    // The noisy reply fills bytes past the first word, so the 0 result shows that only the first
    // word decides readiness.
    instrument.setNoisyReadyReply(true);
    CyusbProtocol protocol(instrument.connect());
    // Later bytes of the reply are set, but the first word is 0: not ready.
    QCOMPARE(protocol.queryDataReady(), 0);
    QCOMPARE(protocol.start(), 0);
    QCOMPARE(protocol.queryDataReady(), 1);

    const QVector<SimulatedUsbRequest> log = instrument.requests();
    QCOMPARE(log.size(), 3);
    // The log order is query, start, query. The ready query reads 32 bytes, and start sends 32
    // zero bytes host to device.
    compareRequest(log[0], { 0xC0, 0xAD, 0, 0, 32 });
    compareRequest(log[1], { 0x40, 0xAE, 0, 0, 32 });
    QCOMPARE(log[1].data, QByteArray(32, '\0'));
    compareRequest(log[2], { 0xC0, 0xAD, 0, 0, 32 });

    // With no connection, isOpen is false and each call returns -1.
    CyusbProtocol closed(nullptr);
    QVERIFY(!closed.isOpen());
    QCOMPARE(closed.queryDataReady(), -1);
    QCOMPARE(closed.start(), -1);
    uchar byte = 0;
    QCOMPARE(closed.readMemory(0x1F00, 1, &byte), -1);
}

void TestCyusbProtocol::replyNeverOverrunsTheCallersBuffer()
{
    SimulatedCyusbInstrument instrument;
    instrument.setMemory(0x1F00, QByteArray(64, char(0x11)));
    // The instrument claims 200 bytes per reply, yet a 37-byte read writes only 37 bytes, and the
    // 16 bytes of 0xEE after them stay.
    instrument.setOverReport(200);
    CyusbProtocol protocol(instrument.connect());
    QByteArray buffer(37 + 16, char(0xEE));
    QCOMPARE(protocol.readMemory(0x1F00, 37, reinterpret_cast<uchar *>(buffer.data())), 0);
    QCOMPARE(buffer.left(37), QByteArray(37, char(0x11)));
    QCOMPARE(buffer.mid(37), QByteArray(16, char(0xEE)));
}

void TestCyusbProtocol::failedChunkEndsTheTransfer()
{
    SimulatedCyusbInstrument instrument;
    instrument.setMemory(0x1200, QByteArray(96, char(0x22)));
    // Requests from the second one on fail, so the first chunk goes through and the second fails.
    instrument.failRequestsFrom(1);
    CyusbProtocol protocol(instrument.connect());
    QByteArray buffer(96, '\0');
    QCOMPARE(protocol.readMemory(0x1200, 96, reinterpret_cast<uchar *>(buffer.data())), -1);
    // Two requests are logged: the failing chunk is logged, and nothing after it is sent.
    QCOMPARE(instrument.requests().size(), 2);
    // The chunk read before the failure stays in the caller's buffer.
    QCOMPARE(buffer.left(32), QByteArray(32, char(0x22)));

    // Writing behaves the same way: the first 32 bytes reach memory, the 64 after them keep the
    // instrument's zeros, and the call returns -1.
    SimulatedCyusbInstrument writable;
    writable.failRequestsFrom(1);
    CyusbProtocol writer(writable.connect());
    const QByteArray ones(96, char(0x33));
    QCOMPARE(writer.writeMemory(0x1200, 96, reinterpret_cast<const uchar *>(ones.constData())), -1);
    QCOMPARE(writable.requests().size(), 2);
    QCOMPARE(writable.memory(0x1200, 32), QByteArray(32, char(0x33)));
    QCOMPARE(writable.memory(0x1220, 64), QByteArray(64, '\0'));
}

void TestCyusbProtocol::lastBulkEndpointOfEachDirectionServes()
{
    SimulatedCyusbInstrument instrument;
    CyusbProtocol protocol(instrument.connect());
    // Samples come in on 0x86, whose top bit marks device-to-host, and parameters go out on 0x02.
    // A 512-byte parameter packet arrives whole, as one packet.
    QCOMPARE(int(protocol.sampleEndpoint()), 0x86);
    QCOMPARE(int(protocol.parameterEndpoint()), 0x02);
    QCOMPARE(protocol.sendParameterPacket(QByteArray(512, char(1))), 0);
    QCOMPARE(instrument.parameterPackets(), QVector<QByteArray> { QByteArray(512, char(1)) });
}

void TestCyusbProtocol::shortBulkReadReportsTheBytesMoved()
{
    SimulatedCyusbInstrument instrument(2);
    CyusbProtocol protocol(instrument.connect());
    QByteArray buffer(1000, '\0');
    // Nothing armed: the transfer fails rather than reporting stale bytes.
    QCOMPARE(protocol.readSamples(buffer.data(), buffer.size()), -1);
    // readSamples returns the bytes actually moved. Before start it gives -1; after start a full
    // read gives 1000, a bulk limit of 100 makes the same call return 100, and a failing bulk
    // transfer gives -1.
    QCOMPARE(protocol.start(), 0);
    QCOMPARE(protocol.readSamples(buffer.data(), buffer.size()), 1000);
    instrument.setBulkReadLimit(100);
    QCOMPARE(protocol.readSamples(buffer.data(), buffer.size()), 100);
    instrument.setBulkFails(true);
    QCOMPARE(protocol.readSamples(buffer.data(), buffer.size()), -1);
}

// Each row gives a channel count and the indexes of the requests writeControlWords sends, one
// request per word that wordCount gives.
void TestCyusbProtocol::controlWordRequests_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<QVector<int>>("indexes");
    // One or two channels need only the first word, at index 0x2501.
    QTest::newRow("one channel") << 1 << QVector<int> { 0x2501 };
    QTest::newRow("two channels") << 2 << QVector<int> { 0x2501 };
    // Four or more channels, and a count of 0, take all three words, at indexes 0x2501, 0x2601 and
    // 0x2701.
    QTest::newRow("four channels") << 4 << QVector<int> { 0x2501, 0x2601, 0x2701 };
    QTest::newRow("sixteen channels") << 16 << QVector<int> { 0x2501, 0x2601, 0x2701 };
    QTest::newRow("no channel count") << 0 << QVector<int> { 0x2501, 0x2601, 0x2701 };
}

void TestCyusbProtocol::controlWordRequests()
{
    QFETCH(int, channels);
    QFETCH(QVector<int>, indexes);
    SimulatedCyusbInstrument instrument;
    CyusbProtocol protocol(instrument.connect());
    const CyusbControlWords::Words words { 0x1234, 0x5678, 0x9ABC };
    QCOMPARE(protocol.writeControlWords(words, CyusbControlWords::wordCount(channels)), 0);
    const QVector<SimulatedUsbRequest> log = instrument.requests();
    QCOMPARE(log.size(), indexes.size());
    for (int i = 0; i < log.size(); ++i) {
        compareRequest(log[i], { 0x40, 0xAC, 0, indexes[i], 2 });
        // The simulated instrument keeps each word it is sent, so words[i] must come back at
        // position i.
        QCOMPARE(instrument.controlWord(i), words[size_t(i)]);
    }
    // The first failure ends the writing.
    SimulatedCyusbInstrument failing;
    // With the second request failing, writing stops there, returns -1 and logs two requests.
    failing.failRequestsFrom(1);
    CyusbProtocol broken(failing.connect());
    QCOMPARE(broken.writeControlWords(words, 3), -1);
    QCOMPARE(failing.requests().size(), 2);
}

// A Channel's first field set to 3 sets that channel's ICP bit, and set to 1 its DC bit; its flag
// sets the range bit. The icp, dc and range masks below show this, and {0, false} sets nothing.
void TestCyusbProtocol::controlWordBits()
{
    using Channel = CyusbControlWords::Channel;
    // Channel 1 on the ±10 V range with ICP input: word 2 bits 15 and 13.
    QVector<Channel> sixteen(16, Channel { 0, false });
    // Channel 1 as {3, true} sets its ICP bit 15 and range bit 13, both in word 2. The other
    // fifteen channels at {0, false} add nothing.
    sixteen[0] = Channel { 3, true };
    CyusbControlWords::Words words = CyusbControlWords::build(sixteen);
    QCOMPARE(int(words[2]), (1 << 15) | (1 << 13));
    QCOMPARE(int(words[0]), 0);
    QCOMPARE(int(words[1]), 0);

    // Every one of the 48 bits belongs to exactly one channel: ICP, DC
    // and range bits of all channels are disjoint and fill the three words.
    const CyusbControlWords::Words icp = CyusbControlWords::build(QVector<Channel>(16, Channel { 3, false }));
    const CyusbControlWords::Words dc = CyusbControlWords::build(QVector<Channel>(16, Channel { 1, false }));
    const CyusbControlWords::Words range = CyusbControlWords::build(QVector<Channel>(16, Channel { 0, true }));
    for (size_t w = 0; w < 3; ++w) {
        QCOMPARE(int(icp[w] & dc[w]), 0);
        QCOMPARE(int(icp[w] & range[w]), 0);
        QCOMPARE(int(dc[w] & range[w]), 0);
        QCOMPARE(int(icp[w] | dc[w] | range[w]), 0xFFFF);
    }
    // Channel 11's range bit is word 1 bit 9; channel 14's DC bit word 1 bit 0.
    QVector<Channel> some(16, Channel { 0, false });
    some[10] = Channel { 0, true };
    some[13] = Channel { 1, false };
    words = CyusbControlWords::build(some);
    QCOMPARE(int(words[1]), (1 << 9) | (1 << 0));

    // One or two channels: word 0 alone, channel 1 on bits 3 to 5, channel 2 on 0 to 2.
    words = CyusbControlWords::build({ Channel { 1, false }, Channel { 3, true } });
    // Channel 1 as {1, false} sets its DC bit 4, and channel 2 as {3, true} sets its ICP bit 2 and
    // range bit 0: 16 + 1 + 4 = 21.
    QCOMPARE(int(words[0]), (1 << 4) | (1 << 0) | (1 << 2));
    QCOMPARE(int(words[1]), 0);
    QCOMPARE(int(words[2]), 0);
}

// Builds the packet for rate code 80, a 4,000,000 µs length, a -1000 µs pre-trigger and four
// channels with the third one off, then checks each word by offset.
void TestCyusbProtocol::parameterPacketOfTheWorkedExample()
{
    const TDeviceLength length = microseconds(4000000);
    const TDeviceLength preTrigger = microseconds(-1000);
    CyusbParamPacket::Settings settings;
    settings.modeId = 2;
    settings.triggerType = 2;
    settings.triggerLevel = 1.0;
    settings.rateCode = 80;
    settings.rate = 1e6;
    settings.length = &length;
    settings.preTrigger = &preTrigger;
    // Default Channel entries count as on: with only index 2 switched off, the mask at offset 74
    // is 0b1011.
    settings.channels = QVector<CyusbParamPacket::Channel>(4);
    settings.channels[2].on = false;
    const QByteArray packet = CyusbParamPacket::build(settings);
    QCOMPARE(packet.size(), 512);
    QCOMPARE(wordAt(packet, 0), quint16(0x5A5A));
    QCOMPARE(wordAt(packet, 2), quint16(0x5A5A));
    QCOMPARE(wordAt(packet, 4), quint16(0x1234));
    QCOMPARE(wordAt(packet, 6), quint16(0x1234));
    QCOMPARE(wordAt(packet, 72), quint16(80));
    // Bit k of word 74 is set when channel k is on.
    QCOMPARE(wordAt(packet, 74), quint16(0b1011));
    // 4,000,000 + 511 = 4,000,511 = 61 x 65536 + 2815.
    QCOMPARE(wordAt(packet, 76), quint16(2815));
    QCOMPARE(wordAt(packet, 78), quint16(61));
    // The -1000 µs pre-trigger is stored as 1000 with a high word of 0, so the packet keeps the
    // size without the sign.
    QCOMPARE(wordAt(packet, 80), quint16(1000));
    QCOMPARE(wordAt(packet, 82), quint16(0));
    QCOMPARE(packet.mid(84), QByteArray(512 - 84, '\0'));
    // Positions past the instrument's channels are left alone.
    QCOMPARE(wordAt(packet, 8 + 4 * 4), quint16(0));
    QCOMPARE(wordAt(packet, 10 + 4 * 4), quint16(0));
}

// Each row sets the mode, the trigger type, the channels' trigger flag and their zero. It expects
// the lower and upper threshold every channel gets, at offsets 8 + 4k and 10 + 4k.
void TestCyusbProtocol::triggerThresholds_data()
{
    QTest::addColumn<int>("modeId");
    QTest::addColumn<int>("triggerType");
    QTest::addColumn<bool>("triggerFlag");
    QTest::addColumn<double>("zero");
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    // 1 % of 65535 x 0.5 = 327.675, taken as 327.
    QTest::newRow("once, inside and external") << 2 << 2 << true << 32768.0 << 32441 << 33095;
    // A zero of 33000 moves the band with it: 33000 - 327 = 32673 and 33000 + 327 = 33327.
    QTest::newRow("multiple, other zero") << 1 << 2 << true << 33000.0 << 32673 << 33327;
    // A channel that does not trigger, and trigger type 0, both open the band to the full range 0
    // to 0xFFFF.
    QTest::newRow("channel not triggering") << 2 << 2 << false << 32768.0 << 0 << 0xFFFF;
    QTest::newRow("external trigger only") << 2 << 0 << true << 32768.0 << 0 << 0xFFFF;
    // Modes 3 and 4 put both thresholds at 0x8000, whatever the zero.
    QTest::newRow("continuous") << 3 << 2 << true << 32768.0 << 0x8000 << 0x8000;
    QTest::newRow("zero cal") << 4 << 2 << true << 32768.0 << 0x8000 << 0x8000;
}

void TestCyusbProtocol::triggerThresholds()
{
    QFETCH(int, modeId);
    QFETCH(int, triggerType);
    QFETCH(bool, triggerFlag);
    QFETCH(double, zero);
    QFETCH(int, lower);
    QFETCH(int, upper);
    CyusbParamPacket::Settings settings;
    settings.modeId = modeId;
    settings.triggerType = triggerType;
    settings.triggerLevel = 1.0;
    // Every channel is on and shares the row's trigger flag and zero, so all sixteen threshold
    // pairs must match.
    settings.channels = QVector<CyusbParamPacket::Channel>(16, CyusbParamPacket::Channel { true, triggerFlag, zero });
    const QByteArray packet = CyusbParamPacket::build(settings);
    for (int k = 0; k < 16; ++k) {
        QCOMPARE(int(wordAt(packet, 8 + 4 * k)), lower);
        QCOMPARE(int(wordAt(packet, 10 + 4 * k)), upper);
    }
    // No length entries: 512 and 1, as the instrument expects.
    QCOMPARE(wordAt(packet, 76), quint16(512));
    QCOMPARE(wordAt(packet, 80), quint16(1));
}

// The default block for sixteen channels: three header doubles, the channel count at 24, 16 bytes
// of 1 at 100, one record every 168 bytes from 138, and the marker 0x55AA at 2804.
void TestCyusbProtocol::freshSensorBlockLayout()
{
    const QByteArray block = CyusbSensorBlock::fresh(16).bytes();
    QCOMPARE(block.size(), 2806);
    QCOMPARE(doubleAt(block, 0), 6.8);
    QCOMPARE(doubleAt(block, 8), 1.0);
    QCOMPARE(doubleAt(block, 16), 0.0);
    QCOMPARE(wordAt(block, 24), quint16(16));
    QCOMPARE(block.mid(26, 74), QByteArray(74, '\0'));
    QCOMPARE(block.mid(100, 16), QByteArray(16, char(1)));
    QCOMPARE(block.mid(116, 22), QByteArray(22, '\0'));
    QCOMPARE(wordAt(block, 2804), quint16(0x55AA));
    for (int i : { 0, 15 }) {
        // The first and the sixteenth record carry the same defaults except the name, which
        // numbers the channel from 1.
        const int at = 138 + 168 * i;
        QCOMPARE(wordAt(block, at), quint16(10));
        QCOMPARE(block.mid(at + 2, 12), QByteArray("-10V ~ +10V\0", 12));
        QCOMPARE(doubleAt(block, at + 24), 10.0);
        QCOMPARE(doubleAt(block, at + 32), -10.0);
        QCOMPARE(doubleAt(block, at + 40), 1.0);
        QCOMPARE(block.mid(at + 48, 10), QByteArray("-1V ~ +1V\0", 10));
        QCOMPARE(doubleAt(block, at + 70), 1.0);
        QCOMPARE(doubleAt(block, at + 78), -1.0);
        QCOMPARE(doubleAt(block, at + 86), 1.0);
        QCOMPARE(block.mid(at + 94, 22), QByteArray(i == 0 ? "Sen-01" : "Sen-16").leftJustified(22, '\0'));
        QCOMPARE(doubleAt(block, at + 116), 1.0);
        QCOMPARE(block.mid(at + 124, 22), QByteArray("MPa").leftJustified(22, '\0'));
    }
    // Channels past the count stay empty.
    const QByteArray two = CyusbSensorBlock::fresh(2).bytes();
    // Record 3 starts at 138 + 336 = 474. Fourteen strides less 22 bytes reach 2804, where the
    // marker word begins, so the check stops there.
    QCOMPARE(two.mid(138 + 168 * 2, 168 * 14 - 22), QByteArray(168 * 14 - 22, '\0'));
    // Channel indexes are zero-based: index 1 holds the second channel's name, read back from raw
    // bytes.
    QCOMPARE(CyusbSensorBlock(two).sensorName(1), QStringLiteral("Sen-02"));
}

// Texts written into a record are cut to 20 characters and padded with NULs to the 22-byte field,
// and the marker survives the write.
void TestCyusbProtocol::sensorTextsAreCutAndPadded()
{
    CyusbSensorBlock block = CyusbSensorBlock::fresh(16);
    block.setSensorName(15, QStringLiteral("A very long sensor name indeed"));
    block.setUnitText(15, QStringLiteral("m/s"));
    const QByteArray bytes = block.bytes();
    const int at = 138 + 168 * 15;
    // "A very long sensor n" is the first 20 characters, which leaves two NULs.
    QCOMPARE(bytes.mid(at + 94, 22), QByteArray("A very long sensor n\0\0", 22));
    QCOMPARE(bytes.mid(at + 124, 22), QByteArray("m/s").leftJustified(22, '\0'));
    QCOMPARE(wordAt(bytes, 2804), quint16(0x55AA));
    // A field without its NUL ends at the field's end.
    QByteArray raw = bytes;
    raw.replace(at + 94, 22, QByteArray(22, 'x'));
    // With no NUL in the field, the read takes all 22 bytes.
    QCOMPARE(CyusbSensorBlock(raw).sensorName(15), QString(22, QLatin1Char('x')));
    // A block too short to reach offset 2804 has no marker.
    QCOMPARE(CyusbSensorBlock(raw.left(100)).isMarked(), false);
    // Index 16 is past the last channel and reads as an empty string.
    QCOMPARE(block.sensorName(16), QString());
}

// Builds a 37-byte record by hand: the marker at 0, the name text from 2 and the channel count
// word at 31. Each variant breaks one part.
void TestCyusbProtocol::informationRecordDefaults_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("readOk");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("channels");
    QByteArray record(37, '\0');
    setWord(record, 0, 0x55AA);
    record.replace(2, 9, QByteArray("KLM-2024\0", 9));
    setWord(record, 31, 4);
    QByteArray unmarked = record;
    unmarked[0] = 0;
    QByteArray noChannels = record;
    setWord(noChannels, 31, 0);
    QByteArray tooMany = record;
    setWord(tooMany, 31, 17);
    QTest::newRow("as read") << record << true << QStringLiteral("KLM-2024") << 4;
    // A failed read ignores even good bytes and gives the default name and 16 channels.
    QTest::newRow("read failed") << record << false << QStringLiteral("Kelmor24") << 16;
    QTest::newRow("unmarked") << unmarked << true << QStringLiteral("Kelmor24") << 16;
    // 30 bytes stop before the count word at 31, so the defaults apply as if no record were read.
    QTest::newRow("short") << record.left(30) << true << QStringLiteral("Kelmor24") << 16;
    // A count of 0, or of 17, keeps the name that was read but falls back to 16 channels.
    QTest::newRow("no channels") << noChannels << true << QStringLiteral("KLM-2024") << 16;
    QTest::newRow("seventeen channels") << tooMany << true << QStringLiteral("KLM-2024") << 16;
}

void TestCyusbProtocol::informationRecordDefaults()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, readOk);
    QFETCH(QString, name);
    QFETCH(int, channels);
    const TDeviceInfo info = CyusbInfoRecord::decode(bytes, readOk);
    // The marker is 0x55AA even when the defaults replaced the bytes.
    QCOMPARE(int(info.marker), 0x55AA);
    QCOMPARE(QString::fromLatin1(info.modelAndSerial), name);
    QCOMPARE(CyusbInfoRecord::channelCount(info), channels);
    // Encoding and decoding again keeps values[1], so a decoded record, defaults included,
    // survives being written back.
    const TDeviceInfo again = CyusbInfoRecord::decode(CyusbInfoRecord::encode(info), true);
    QCOMPARE(int(again.values[1]), int(info.values[1]));
}
