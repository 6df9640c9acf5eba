/*
 * Tests scsiCommand, which turns an opcode and a buffer into a ten-byte command block sent through
 * a ScsiTransport, and the SG_IO transport beneath it. A ScriptedTransport records what is sent
 * and returns a scripted reply and result. The tests read back the command block, direction,
 * padded transfer length and data, and check that failures return -1 without touching the caller's
 * buffer. judgeSgioReply is fed hand-set reply fields to check how each status maps to an outcome.
 * Failures leave a kind and a text in InstrumentFailure, which the tests clear before the calls
 * they check.
 */
#include "TestScsiCommand.h"

#include "ByteSwap.h"
#include "ScriptedTransport.h"
#include "transport/InstrumentFailure.h"
#include "transport/InstrumentPlatform.h"
#include "transport/ScsiCommand.h"
#include "transport/SgioReply.h"
#include "transport/SgioScsiTransport.h"
#include "transport/SimulatedScsiBus.h"

#include <QTemporaryDir>
#include <QtTest>

// Lets the two enums serve as QTest data columns.
Q_DECLARE_METATYPE(ScsiOutcome)
Q_DECLARE_METATYPE(InstrumentFailure::Kind)

namespace {
// The node path passed to every command; it reappears in the failure texts.
const QString kNode = QStringLiteral("/dev/sg7");

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}
} // namespace

void TestScsiCommand::commandBlockOfEveryOpcode_data()
{
    QTest::addColumn<int>("opcode");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("dataIn");
    QTest::addColumn<int>("transfer");
    // The table of the command set: direction and block of each opcode.
    QTest::newRow("E0 clock") << 0xE0 << 512 << true << 512;
    QTest::newRow("E1 set clock") << 0xE1 << 512 << false << 512;
    QTest::newRow("E2 page") << 0xE2 << 1024 << true << 1024;
    QTest::newRow("E3 write page") << 0xE3 << 1024 << false << 1024;
    QTest::newRow("E4 start") << 0xE4 << 512 << true << 512;
    QTest::newRow("E5 samples") << 0xE5 << 61440 << true << 61440;
    QTest::newRow("E6 status") << 0xE6 << 512 << true << 512;
    QTest::newRow("E8 block") << 0xE8 << 512 << false << 512;
    QTest::newRow("E9 bytes ready") << 0xE9 << 512 << true << 512;
    QTest::newRow("EA parameters") << 0xEA << 512 << false << 512;
    QTest::newRow("EB sample count") << 0xEB << 512 << false << 512;
    QTest::newRow("EC set counter") << 0xEC << 512 << false << 512;
    QTest::newRow("ED counter") << 0xED << 512 << true << 512;
}

void TestScsiCommand::commandBlockOfEveryOpcode()
{
    QFETCH(int, opcode);
    QFETCH(int, length);
    QFETCH(bool, dataIn);
    QFETCH(int, transfer);
    ScriptedTransport bus;
    QByteArray buffer(length, '\x5A');
    // A command that succeeds returns the caller's length.
    QCOMPARE(scsiCommand(bus, kNode, opcode, buffer.data(), length), length);
    QCOMPARE(bus.sent.size(), 1);
    // The expected block has the opcode in byte 0, 1 in byte 8, and zeros elsewhere.
    QByteArray expected(10, '\0');
    expected[0] = char(opcode);
    expected[8] = 1;
    QCOMPARE(bus.sent[0].cdb.toHex(' '), expected.toHex(' '));
    QCOMPARE(bus.sent[0].direction == ScsiDirection::In, dataIn);
    QCOMPARE(bus.sent[0].transferLength, transfer);
}

// Opcode 0xE7 puts the buffer's first byte into byte 8 in place of the fixed 1, and is sent as
// data-in.
void TestScsiCommand::prepareCarriesItsParameter()
{
    ScriptedTransport bus;
    unsigned char block[512] = { 1 };
    QCOMPARE(scsiCommand(bus, kNode, 0xE7, block, 512), 512);
    QCOMPARE(bus.sent[0].cdb, hex("E7000000000000000100"));
    QVERIFY(bus.sent[0].direction == ScsiDirection::In);

    block[0] = 0x2B;
    scsiCommand(bus, kNode, 0xE7, block, 512);
    QCOMPARE(bus.sent[1].cdb, hex("E7000000000000002B00"));
}

void TestScsiCommand::dataOutIsFilledToWholeBlocks()
{
    ScriptedTransport bus;
    QByteArray block(700, '\x11');
    // 700 bytes go out as two whole 512-byte blocks: the transfer is 1024, with 324 zero bytes
    // after the caller's data. The call still returns 700.
    QCOMPARE(scsiCommand(bus, kNode, 0xEA, block.data(), block.size()), 700);
    QCOMPARE(bus.sent[0].transferLength, 1024);
    QCOMPARE(bus.sent[0].data.left(700), block);
    QCOMPARE(bus.sent[0].data.mid(700), QByteArray(324, '\0'));
}

void TestScsiCommand::dataInCopiesOnlyTheCallersLength()
{
    ScriptedTransport bus;
    bus.reply = QByteArray(1024, '\x77');
    QByteArray destination(1100, '\0');
    // The transfer rounds 1000 up to 1024, but only 1000 bytes reach the destination; the 100
    // bytes after them stay zero.
    QCOMPARE(scsiCommand(bus, kNode, 0xE5, destination.data(), 1000), 1000);
    QCOMPARE(bus.sent[0].transferLength, 1024);
    QCOMPARE(destination.left(1000), QByteArray(1000, '\x77'));
    QCOMPARE(destination.mid(1000), QByteArray(100, '\0'));
}

// Only Done copies the reply. Every other outcome gives -1 and leaves the buffer's zeros in place.
void TestScsiCommand::failedCommandLeavesCallerBufferAlone_data()
{
    QTest::addColumn<ScsiOutcome>("outcome");
    QTest::addColumn<int>("expected");
    QTest::newRow("good: control") << ScsiOutcome::Done << 512;
    QTest::newRow("check condition") << ScsiOutcome::CheckCondition << -1;
    QTest::newRow("short data-in") << ScsiOutcome::ShortTransfer << -1;
    QTest::newRow("transport error") << ScsiOutcome::TransportFailed << -1;
    QTest::newRow("node not opened") << ScsiOutcome::OpenFailed << -1;
}

void TestScsiCommand::failedCommandLeavesCallerBufferAlone()
{
    QFETCH(ScsiOutcome, outcome);
    QFETCH(int, expected);
    ScriptedTransport bus;
    bus.reply = QByteArray(512, '\xEE'); // what a refusal may leave in the transfer
    bus.result.outcome = outcome;
    QByteArray clock(512, '\0');
    QCOMPARE(scsiCommand(bus, kNode, 0xE0, clock.data(), clock.size()), expected);
    const QByteArray expectedBytes = expected < 0 ? QByteArray(512, '\0') : QByteArray(512, '\xEE');
    QCOMPARE(clock, expectedBytes);
}

// Opcodes outside 0xE0 to 0xED, a negative or huge length, and 0xE7 with no byte to carry are
// refused before anything reaches the transport.
void TestScsiCommand::opcodesOutsideTheSetAreNotSent_data()
{
    QTest::addColumn<int>("opcode");
    QTest::addColumn<int>("length");
    QTest::newRow("below E0") << 0xDF << 512;
    QTest::newRow("above ED") << 0xEE << 512;
    QTest::newRow("read(10)") << 0x28 << 512;
    QTest::newRow("negative length") << 0xE0 << -1;
    QTest::newRow("huge length") << 0xE5 << 0x7FFFFFFF;
    QTest::newRow("prepare without its parameter") << 0xE7 << 0;
}

void TestScsiCommand::opcodesOutsideTheSetAreNotSent()
{
    QFETCH(int, opcode);
    QFETCH(int, length);
    ScriptedTransport bus;
    QByteArray buffer(512, '\0');
    QCOMPARE(scsiCommand(bus, kNode, opcode, buffer.data(), length), -1);
    QVERIFY(bus.sent.isEmpty());
}

// The swaps reverse bytes in place. The memcpy checks read the result in host order, which assumes
// a little-endian host. A second swap16 restores the original order.
void TestScsiCommand::byteSwaps()
{
    unsigned char two[2] = { 0x12, 0x34 };
    swap16(two);
    quint16 v16;
    memcpy(&v16, two, 2);
    QCOMPARE(v16, quint16(0x1234));
    swap16(two);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(two), 2), hex("1234"));

    unsigned char four[4] = { 0x00, 0x00, 0x07, 0xE0 };
    swap32(four);
    qint32 v32;
    memcpy(&v32, four, 4);
    QCOMPARE(v32, 2016);

    unsigned char eight[8] = { 1, 2, 3, 4, 5, 6, 7, 8 };
    swap64(eight);
    quint64 v64;
    memcpy(&v64, eight, 8);
    QCOMPARE(v64, Q_UINT64_C(0x0102030405060708));
}

// After install, the scsiCommand overload without a transport argument goes through the simulated
// bus. install(nullptr, nullptr) then puts back another transport, which the last check shows is
// not the bus.
void TestScsiCommand::installedTransportCarriesTheCommands()
{
    SimulatedScsiBus bus;
    bus.attach(kNode, QStringLiteral("9188"));
    InstrumentPlatform::install(&bus);
    unsigned char block[512] = {};
    const int sent = scsiCommand(kNode, 0xE0, block, 512);
    InstrumentPlatform::install(nullptr, nullptr);
    QCOMPARE(sent, 512);
    QCOMPARE(bus.log().size(), 1);
    QVERIFY(&InstrumentPlatform::scsiTransport() != static_cast<ScsiTransport *>(&bus));
}

// An empty regular file opens but does not answer SG_IO, giving TransportFailed. A path that does
// not exist fails at the open, giving OpenFailed. scsiCommand turns both into -1.
void TestScsiCommand::sgioSideFailsOnWhatIsNoSgNode()
{
    QTemporaryDir dir;
    const QString plainFile = dir.filePath(QStringLiteral("sg0"));
    QFile file(plainFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    SgioScsiTransport sgio;
    unsigned char block[512] = {};
    // Unplugged: the node is gone, the command fails at the open.
    QCOMPARE(scsiCommand(sgio, dir.filePath(QStringLiteral("sg9")), 0xE0, block, 512), -1);
    // A node that does not speak SG_IO fails in the request.
    QCOMPARE(scsiCommand(sgio, plainFile, 0xE0, block, 512), -1);
    ScsiRequest request;
    request.devicePath = plainFile;
    request.cdb[0] = 0xE0;
    request.data = block;
    request.transferLength = 512;
    QCOMPARE(sgio.execute(request).outcome, ScsiOutcome::TransportFailed);
    request.devicePath = dir.filePath(QStringLiteral("sg9"));
    QCOMPARE(sgio.execute(request).outcome, ScsiOutcome::OpenFailed);
}

// Each row gives the raw reply fields and the expected outcome, sense key, ASC, ASCQ and missing
// bytes. A -1 means no sense value was found.
void TestScsiCommand::sgioReplyIsJudged_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("hostStatus");
    QTest::addColumn<int>("driverStatus");
    QTest::addColumn<int>("info");
    QTest::addColumn<int>("residual");
    QTest::addColumn<QByteArray>("sense");
    QTest::addColumn<bool>("dataIn");
    QTest::addColumn<ScsiOutcome>("outcome");
    QTest::addColumn<int>("senseKey");
    QTest::addColumn<int>("asc");
    QTest::addColumn<int>("ascq");
    QTest::addColumn<int>("missing");
    const QByteArray none;
    // Fixed-format sense: ILLEGAL REQUEST (5), invalid field in CDB (24h/00h).
    const QByteArray fixed = hex("700005000000000a00000000240000000000");
    // Descriptor format: UNIT ATTENTION (6), power on or reset (29h/00h).
    const QByteArray descriptor = hex("7206290000000000");
    QTest::newRow("good") << 0 << 0 << 0 << 0 << 0 << none << true << ScsiOutcome::Done << -1 << -1 << -1 << 0;
    // A timeout wins over a residual and an info flag set in the same reply.
    QTest::newRow("host timed out") << 0 << 0x03 << 0 << 1 << 512 << none << true << ScsiOutcome::TimedOut << -1 << -1
                                    << -1 << 0;
    QTest::newRow("driver timed out") << 0 << 0 << 0x06 << 1 << 0 << none << true << ScsiOutcome::TimedOut << -1 << -1
                                      << -1 << 0;
    // A host status of 0x01, with nothing timed out, is a transport failure.
    QTest::newRow("host gone") << 0 << 0x01 << 0 << 1 << 0 << none << true << ScsiOutcome::TransportFailed << -1 << -1
                               << -1 << 0;
    QTest::newRow("fixed sense") << 2 << 0 << 0x08 << 1 << 0 << fixed << true << ScsiOutcome::CheckCondition << 5
                                 << 0x24 << 0 << 0;
    QTest::newRow("descriptor sense") << 2 << 0 << 0x08 << 1 << 0 << descriptor << false << ScsiOutcome::CheckCondition
                                      << 6 << 0x29 << 0 << 0;
    // An eight-byte fixed sense gives its key but ends before the ASC and ASCQ, which stay -1.
    QTest::newRow("fixed sense cut before ASC") << 2 << 0 << 0 << 0 << 0 << hex("7000020000000000") << true
                                                << ScsiOutcome::CheckCondition << 2 << -1 << -1 << 0;
    // Status 2 with no sense bytes, or sense bytes with status 0, still count as a refusal.
    QTest::newRow("status without sense")
        << 2 << 0 << 0 << 0 << 0 << none << true << ScsiOutcome::CheckCondition << -1 << -1 << -1 << 0;
    QTest::newRow("sense of no known format")
        << 0 << 0 << 0 << 0 << 0 << hex("0102030405") << true << ScsiOutcome::CheckCondition << -1 << -1 << -1 << 0;
    // On data-in, the residual is the missing byte count, capped at the 512-byte transfer; on
    // data-out it is ignored.
    QTest::newRow("short read") << 0 << 0 << 0 << 0 << 100 << none << true << ScsiOutcome::ShortTransfer << -1 << -1
                                << -1 << 100;
    QTest::newRow("residual past the transfer")
        << 0 << 0 << 0 << 0 << 9999 << none << true << ScsiOutcome::ShortTransfer << -1 << -1 << -1 << 512;
    QTest::newRow("residual of a write") << 0 << 0 << 0 << 0 << 100 << none << false << ScsiOutcome::Done << -1 << -1
                                         << -1 << 0;
    // The info flag alone marks the command as a transport failure.
    QTest::newRow("not completed") << 0 << 0 << 0 << 1 << 0 << none << true << ScsiOutcome::TransportFailed << -1 << -1
                                   << -1 << 0;
}

void TestScsiCommand::sgioReplyIsJudged()
{
    QFETCH(int, status);
    QFETCH(int, hostStatus);
    QFETCH(int, driverStatus);
    QFETCH(int, info);
    QFETCH(int, residual);
    QFETCH(QByteArray, sense);
    QFETCH(bool, dataIn);
    SgioReply reply;
    reply.status = status;
    // SG_IO reports the masked status as the status shifted right by one, so status 2 gives 1.
    reply.maskedStatus = status >> 1;
    reply.hostStatus = hostStatus;
    reply.driverStatus = driverStatus;
    reply.info = unsigned(info);
    reply.residual = residual;
    reply.sense = sense;
    reply.direction = dataIn ? ScsiDirection::In : ScsiDirection::Out;
    reply.transferLength = 512;
    const ScsiResult result = judgeSgioReply(reply);
    QTEST(result.outcome, "outcome");
    QTEST(result.senseKey, "senseKey");
    QTEST(result.additionalSense, "asc");
    QTEST(result.additionalQualifier, "ascq");
    QTEST(result.missingBytes, "missing");
}

// Each outcome maps to a failure kind and a text naming the node and the opcode. Refusals add the
// sense key with its name and, when set, the ASC and ASCQ. Short transfers add the missing count,
// and OpenFailed adds the transport's detail.
void TestScsiCommand::failedCommandKeepsItsReason_data()
{
    QTest::addColumn<ScsiOutcome>("outcome");
    QTest::addColumn<int>("senseKey");
    QTest::addColumn<int>("additionalSense");
    QTest::addColumn<int>("additionalQualifier");
    QTest::addColumn<InstrumentFailure::Kind>("kind");
    QTest::addColumn<QString>("says");
    // An access refusal tells the user to install the udev rule.
    QTest::newRow("access refused") << ScsiOutcome::AccessDenied << -1 << -1 << -1
                                    << InstrumentFailure::Kind::AccessDenied
                                    << QStringLiteral("无权读写 /dev/sg7：请按 README 安装 udev 规则 "
                                                      "tools/udev/60-brantel-instruments.rules");
    QTest::newRow("unplugged") << ScsiOutcome::OpenFailed << -1 << -1 << -1 << InstrumentFailure::Kind::NotFound
                               << QStringLiteral("无法打开 /dev/sg7：No such file or directory");
    // The timeout text gives 20 seconds.
    QTest::newRow("timed out") << ScsiOutcome::TimedOut << -1 << -1 << -1 << InstrumentFailure::Kind::TimedOut
                               << QStringLiteral("/dev/sg7 上的仪器未在 20 秒内应答命令 0xE9");
    QTest::newRow("refused with sense") << ScsiOutcome::CheckCondition << 5 << -1 << -1
                                        << InstrumentFailure::Kind::Refused
                                        << QStringLiteral(
                                               "/dev/sg7 上的仪器拒绝了命令 0xE9（检测键 5 ILLEGAL REQUEST）");
    // With the additional sense code and qualifier (INVALID FIELD IN CDB).
    QTest::newRow("refused with sense and its code")
        << ScsiOutcome::CheckCondition << 5 << 0x24 << 0x00 << InstrumentFailure::Kind::Refused
        << QStringLiteral("/dev/sg7 上的仪器拒绝了命令 0xE9（检测键 5 ILLEGAL REQUEST，附加检测码 0x24/0x00）");
    QTest::newRow("refused") << ScsiOutcome::CheckCondition << -1 << -1 << -1 << InstrumentFailure::Kind::Refused
                             << QStringLiteral("/dev/sg7 上的仪器拒绝了命令 0xE9");
    QTest::newRow("short") << ScsiOutcome::ShortTransfer << -1 << -1 << -1 << InstrumentFailure::Kind::ShortTransfer
                           << QStringLiteral("/dev/sg7 上的仪器对命令 0xE9 少送了 256 字节");
}

void TestScsiCommand::failedCommandKeepsItsReason()
{
    QFETCH(ScsiOutcome, outcome);
    QFETCH(int, senseKey);
    QFETCH(int, additionalSense);
    QFETCH(int, additionalQualifier);
    ScriptedTransport transport;
    transport.result.outcome = outcome;
    transport.result.detail = QStringLiteral("No such file or directory");
    transport.result.senseKey = senseKey;
    transport.result.additionalSense = additionalSense;
    transport.result.additionalQualifier = additionalQualifier;
    transport.result.missingBytes = 256;
    unsigned char block[512] = {};
    // Clearing first makes last() show only this command's failure.
    InstrumentFailure::clear();
    QCOMPARE(scsiCommand(transport, kNode, 0xE9, block, 512), -1);
    QTEST(InstrumentFailure::last().kind(), "kind");
    QTEST(InstrumentFailure::last().text(), "says");

    // A command that goes through leaves no reason of its own.
    InstrumentFailure::clear();
    // A default ScsiResult succeeds. Because the record was cleared first, this shows only that a
    // success adds no failure of its own.
    transport.result = ScsiResult();
    QCOMPARE(scsiCommand(transport, kNode, 0xE9, block, 512), 512);
    QCOMPARE(InstrumentFailure::last().kind(), InstrumentFailure::Kind::None);
}
