/*
 * Checks the bytes that VendorCommands and UsbDriveDevice put on the wire and how they decode
 * replies, using ScriptedTransport. ScriptedTransport records each sent command's CDB, data and
 * transfer length, and answers data-in commands from its reply block with its result outcome.
 * Setting result.outcome to a failure midway makes the commands after it fail. The last test uses
 * SimulatedScsiBus instead, so that the node can be detached.
 */
#include "TestVendorCommands.h"

#include "ScriptedTransport.h"
#include "UsbDriveDevice.h"
#include "VendorCommands.h"
#include "transport/SimulatedScsiBus.h"

#include <QtTest>

namespace {
const QString kNode = QStringLiteral("/dev/sg3");

// Pads the hex bytes with zeros to one 512-byte block, the block size these commands exchange.
QByteArray block(const char *hexStart)
{
    QByteArray b = QByteArray::fromHex(hexStart);
    b.append(QByteArray(512 - b.size(), '\0'));
    return b;
}
} // namespace

void TestVendorCommands::setClockSendsBigEndianYear()
{
    ScriptedTransport bus;
    VendorCommands commands(kNode, &bus);
    // 2016-03-05 was a Saturday (6).
    const TDeviceClock clock = VendorCommands::clockFromDateTime(QDateTime(QDate(2016, 3, 5), QTime(14, 7, 9)));
    QCOMPARE(commands.setClock(clock), 0);
    QCOMPARE(bus.sent.size(), 1);
    QCOMPARE(quint8(bus.sent[0].cdb[0]), quint8(0xE1));
    // After two zero bytes comes the year 0x07E0 = 2016, high byte first. Then month 03, day 05,
    // weekday 06, and 0x0E = 14, 07, 09 for the time.
    QCOMPARE(bus.sent[0].data.toHex(' '), block("000007E00305060E0709").toHex(' '));
}

void TestVendorCommands::readClockDecodesTheReply()
{
    ScriptedTransport bus;
    // Reply: year 0x07E1 = 2017, then 0x0C = 12, 0x1F = 31, weekday 07, and 0x17 = 23, 0x3B = 59,
    // 0x3A = 58.
    bus.reply = block("000007E10C1F07173B3A");
    VendorCommands commands(kNode, &bus);
    TDeviceClock clock;
    QCOMPARE(commands.readClock(&clock), 0);
    QCOMPARE(clock.year, 2017);
    QCOMPARE(VendorCommands::dateTimeFromClock(clock), QDateTime(QDate(2017, 12, 31), QTime(23, 59, 58)));
    QCOMPARE(int(clock.dayOfWeek), 7);
}

void TestVendorCommands::failedClockReadKeepsTheRecord()
{
    ScriptedTransport bus;
    bus.reply = block("000007E10C1F07173B3A");
    bus.result.outcome = ScsiOutcome::CheckCondition;
    VendorCommands commands(kNode, &bus);
    TDeviceClock clock;
    clock.year = 1999;
    // A failed read returns -1 and leaves the record as it was: the year stays 1999 and the month
    // stays at its initial 0.
    QCOMPARE(commands.readClock(&clock), -1);
    QCOMPARE(clock.year, 1999);
    QCOMPARE(int(clock.month), 0);
    // testLink fails under the same outcome.
    QCOMPARE(commands.testLink(), -1);
}

void TestVendorCommands::counterBlocks()
{
    ScriptedTransport bus;
    VendorCommands commands(kNode, &bus);
    QCOMPARE(commands.setAcqCounter(5), 0);
    // Set commands write the value big-endian at the start of the block: 5 becomes 00 00 00 05.
    QCOMPARE(bus.sent.last().data, block("00000005"));
    QCOMPARE(quint8(bus.sent.last().cdb[0]), quint8(0xEC));
    QCOMPARE(commands.setSampleCount(0x01020304), 0);
    QCOMPARE(bus.sent.last().data, block("01020304"));
    QCOMPARE(quint8(bus.sent.last().cdb[0]), quint8(0xEB));

    bus.reply = block("05000000"); // ED answers little-endian
    QCOMPARE(commands.readAcqCounter(), 5);
}

void TestVendorCommands::bytesReadyDecoding_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("ready");
    // The reply's first four bytes are read little-endian: 00 F0 00 00 gives 0xF000 = 61440.
    QTest::newRow("61440") << QByteArray("00F00000") << 61440;
    QTest::newRow("none") << QByteArray("00000000") << 0;
    QTest::newRow("one byte") << QByteArray("01000000") << 1;
    // 2^31 and more read as negative: the caller takes it as a failure.
    QTest::newRow("2^31") << QByteArray("00000080") << int(0x80000000u);
}

void TestVendorCommands::bytesReadyDecoding()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, ready);
    ScriptedTransport bus;
    bus.reply = block(reply.constData());
    QCOMPARE(VendorCommands(kNode, &bus).dataAvailable(), ready);
    // dataAvailable sends the single command 0xE9.
    QCOMPARE(quint8(bus.sent[0].cdb[0]), quint8(0xE9));
}

void TestVendorCommands::statusByteAndSampleRead()
{
    ScriptedTransport bus;
    bus.reply = block("00C8FF");
    VendorCommands commands(kNode, &bus);
    // The status is the reply's second byte: 0xC8 = 200.
    QCOMPARE(commands.readStatus(), 200);

    QByteArray samples(1000, '\0');
    QCOMPARE(commands.readSamples(samples.data(), samples.size()), 1000);
    // A 1000-byte read asks for 1024, rounded up to whole 512-byte blocks, and returns 1000.
    QCOMPARE(bus.sent.last().transferLength, 1024);
    QCOMPARE(samples.left(3), QByteArray::fromHex("00C8FF"));

    bus.result.outcome = ScsiOutcome::ShortTransfer;
    QByteArray untouched(512, '\x42');
    // After a short transfer, readSamples returns -1 and leaves the buffer as it was; readStatus
    // and dataAvailable also give -1.
    QCOMPARE(commands.readSamples(untouched.data(), untouched.size()), -1);
    QCOMPARE(untouched, QByteArray(512, '\x42'));
    QCOMPARE(commands.readStatus(), -1);
    QCOMPARE(commands.dataAvailable(), -1);
}

void TestVendorCommands::kindsWithoutCounterSendNothing()
{
    ScriptedTransport bus;
    UsbDriveDevice device(kNode, UsbDriveDevice::WithoutCounter, &bus);
    // Without a counter the counter calls answer locally: sets succeed, the sample count stays 1,
    // the counter reads 0, the status text is empty, and nothing reaches the transport.
    QCOMPARE(device.hasAcqCounter(), 0);
    QCOMPARE(device.setSampleCount(9), 0);
    QCOMPARE(device.sampleCount(), 1);
    QCOMPARE(device.setAcqCounter(9), 0);
    QCOMPARE(device.readAcqCounter(), 0);
    QCOMPARE(device.statusText(), QString());
    QVERIFY(bus.sent.isEmpty());
}

void TestVendorCommands::kindsWithCounter()
{
    ScriptedTransport bus;
    // 0x29 = 41, read little-endian, so the status text shows 42.
    bus.reply = block("29000000");
    UsbDriveDevice device(kNode, UsbDriveDevice::WithCounter, &bus);
    QCOMPARE(device.hasAcqCounter(), 1);
    QCOMPARE(device.sampleCount(), 1);
    QCOMPARE(device.statusText(), QStringLiteral("42 acq,"));

    bus.result.outcome = ScsiOutcome::CheckCondition;
    // Under a check condition the set fails with -1.
    QCOMPARE(device.setSampleCount(3), -1);
    QCOMPARE(device.sampleCount(), 3); // kept although the instrument refused it
    // A failed counter read shows as the count 0.
    QCOMPARE(device.statusText(), QStringLiteral("0 acq,"));
}

void TestVendorCommands::unpluggedInstrumentFailsItsCheck()
{
    SimulatedScsiBus bus;
    bus.attach(kNode, QStringLiteral("9188"));
    UsbDriveDevice device(kNode, UsbDriveDevice::WithoutCounter, &bus);
    // testLink 0 goes with checkDevice 0. Once the node is detached the open fails, testLink
    // returns -1 and checkDevice returns 1.
    QCOMPARE(device.testLink(), 0);
    QCOMPARE(device.checkDevice(), 0);
    bus.detach(kNode);
    QCOMPARE(device.testLink(), -1);
    QCOMPARE(device.checkDevice(), 1);
    QCOMPARE(bus.log().last().outcome, ScsiOutcome::OpenFailed);
}
