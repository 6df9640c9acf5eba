/*
 * Drives SimulatedScsiBus instruments and checks both what the caller gets back and what the
 * simulated instrument stored. Each test builds its own bus and attaches one or more instruments
 * by node path and product id. It sets the record size, poll step or injected faults on the
 * returned instrument. It then reaches the instrument through UsbDriveDevice, VendorCommands,
 * scsiCommand or the drive listing. Failures are read from the bus log, whose last entry holds the
 * outcome of the most recent command. The last test installs the bus as the platform so that the
 * free listing function goes through it.
 */
#include "TestSimulatedInstrument.h"

#include "UsbDriveDevice.h"
#include "UsbInstrumentIds.h"
#include "transport/InstrumentPlatform.h"
#include "transport/ScsiCommand.h"
#include "transport/SimulatedScsiBus.h"

#include <QtTest>

namespace {
// Node path shared by most tests; a device opened on it reaches the instrument attached under the
// same path.
const QString kNode = QStringLiteral("sim/sg0");
}

void TestSimulatedInstrument::runDeliversTheWholeRecord()
{
    SimulatedScsiBus bus;
    SimulatedInstrument &instrument = bus.attach(kNode, QStringLiteral("9190"));
    // 2 channels x 1024 samples x 3 bytes, ready in steps of 2048 bytes.
    const int record = 2 * 1024 * 3;
    // A 6144-byte record, made ready 2048 bytes per poll, so the loop below needs exactly three
    // polls.
    instrument.setRecordBytes(record);
    instrument.setBytesPerPoll(2048);
    UsbDriveDevice device(kNode, UsbDriveDevice::WithCounter, &bus);

    QCOMPARE(device.dataAvailable(), 0); // nothing before the start
    QCOMPARE(device.prepareAcq(), 0);
    QCOMPARE(device.startAcq(), 0);
    // prepareAcq on a WithCounter device reaches the instrument with the parameter 1.
    QCOMPARE(instrument.lastPrepareParameter(), 1);
    QByteArray received;
    QVector<int> readySeen;
    // Polls until the whole record has arrived; the cap of 100 polls ends the loop if the
    // instrument stops producing.
    for (int polls = 0; received.size() < record && polls < 100; ++polls) {
        const int ready = device.dataAvailable();
        readySeen.append(ready);
        QVERIFY(ready >= 0);
        // Reads only whole 512-byte blocks: a report of 1000 would read 512 and leave the rest for
        // a later poll.
        if (ready >= 512) {
            QByteArray chunk(ready / 512 * 512, '\0');
            QCOMPARE(device.readSamples(chunk.data(), chunk.size()), chunk.size());
            received += chunk;
        }
    }
    // A report counts bytes that are ready and not yet read. Each 2048 is read before the next
    // poll, so the three reports stay at 2048 instead of growing.
    QCOMPARE(readySeen, (QVector<int> { 2048, 2048, 2048 }));
    QCOMPARE(received.size(), record);
    // Compares every 97th byte (0, 97, 194, …) with the instrument's pattern, which covers all
    // three chunks.
    for (int i = 0; i < record; i += 97)
        QCOMPARE(quint8(received[i]), SimulatedInstrument::patternByte(i));
    // With the record fully read, nothing is left to report.
    QCOMPARE(device.dataAvailable(), 0);
}

void TestSimulatedInstrument::readingAheadOfTheReadyBytesIsRefused()
{
    SimulatedScsiBus bus;
    bus.attach(kNode, QStringLiteral("9188")).setRecordBytes(4096);
    UsbDriveDevice device(kNode, UsbDriveDevice::WithoutCounter, &bus);
    device.startAcq();
    QByteArray chunk(512, '\0');
    QCOMPARE(device.readSamples(chunk.data(), chunk.size()), -1); // no poll yet
    // The first poll reports the whole 4096-byte record, and only after it may a 512-byte block be
    // read.
    QCOMPARE(device.dataAvailable(), 4096);
    QCOMPARE(device.readSamples(chunk.data(), chunk.size()), 512);
}

void TestSimulatedInstrument::pageAndParameterBlocksAreKeptAsBytes()
{
    SimulatedScsiBus bus;
    SimulatedInstrument &instrument = bus.attach(kNode, QStringLiteral("9191"));
    QByteArray page(1024, '\0');
    // Byte i holds i*13 cut to 8 bits, e.g. 20*13 = 260 → 4, so a shifted or partial copy would
    // show.
    for (int i = 0; i < page.size(); ++i)
        page[i] = char(i * 13);
    VendorCommands commands(kNode, &bus);
    QCOMPARE(commands.writePage(reinterpret_cast<const unsigned char *>(page.constData())), 0);
    // The instrument keeps the page byte for byte, and readPage returns the same 1024 bytes.
    QCOMPARE(instrument.page(), page);
    QByteArray back(1024, '\0');
    QCOMPARE(commands.readPage(reinterpret_cast<unsigned char *>(back.data())), 0);
    QCOMPARE(back, page);

    const QByteArray parameters = QByteArray::fromHex("AA55010203");
    QCOMPARE(
        commands.writeParameters(reinterpret_cast<const unsigned char *>(parameters.constData()), parameters.size()),
        0);
    // The five parameter bytes travel in a 512-byte block: they come first and the other 507 bytes
    // are zero.
    QCOMPARE(instrument.parameterBlock().size(), 512);
    QCOMPARE(instrument.parameterBlock().left(5), parameters);
    QCOMPARE(instrument.parameterBlock().mid(5), QByteArray(507, '\0'));
}

void TestSimulatedInstrument::clockAndCountersRoundTrip()
{
    SimulatedScsiBus bus;
    SimulatedInstrument &instrument = bus.attach(kNode, QStringLiteral("9192"));
    UsbDriveDevice device(kNode, UsbDriveDevice::WithCounter, &bus);
    // The clock is built from a date and time, and the instrument stores the year as the number
    // 2016.
    TDeviceClock clock = VendorCommands::clockFromDateTime(QDateTime(QDate(2016, 3, 5), QTime(14, 7, 9)));
    QCOMPARE(device.setClock(&clock), 0);
    QCOMPARE(instrument.clock().year, 2016);
    TDeviceClock back;
    QCOMPARE(device.readClock(&back), 0);
    QCOMPARE(VendorCommands::dateTimeFromClock(back), QDateTime(QDate(2016, 3, 5), QTime(14, 7, 9)));
    // dayOfWeek is filled from the date: 5 March 2016 gives 6.
    QCOMPARE(int(back.dayOfWeek), 6);

    QCOMPARE(device.setAcqCounter(41), 0);
    QCOMPARE(instrument.acqCounter(), 41u);
    QCOMPARE(device.readAcqCounter(), 41);
    // The status text shows the counter plus one: 41 is set and "42 acq," is shown.
    QCOMPARE(device.statusText(), QStringLiteral("42 acq,"));
    QCOMPARE(device.setSampleCount(7), 0);
    QCOMPARE(instrument.sampleCount(), 7u);
}

void TestSimulatedInstrument::bytesReadyFailingMidRun()
{
    SimulatedScsiBus bus;
    SimulatedInstrument &instrument = bus.attach(kNode, QStringLiteral("9188"));
    instrument.setRecordBytes(8192);
    instrument.setBytesPerPoll(1024);
    // With these arguments the first two bytes-ready commands (0xE9) succeed and the third and
    // fourth fail with a check condition.
    instrument.injectFault(0xE9, SimulatedFault::CheckCondition, 2, -1);
    UsbDriveDevice device(kNode, UsbDriveDevice::WithoutCounter, &bus);
    device.startAcq();
    QCOMPARE(device.dataAvailable(), 1024);
    // Nothing is read between polls, so the ready count grows by 1024 each time: 1024, then 2048.
    QCOMPARE(device.dataAvailable(), 2048);
    // A refused poll returns -1 instead of a count.
    QCOMPARE(device.dataAvailable(), -1);
    QCOMPARE(device.dataAvailable(), -1);
    QCOMPARE(bus.log().last().outcome, ScsiOutcome::CheckCondition);
}

void TestSimulatedInstrument::checkConditionAndShortDataIn()
{
    SimulatedScsiBus bus;
    SimulatedInstrument &instrument = bus.attach(kNode, QStringLiteral("9188"));
    instrument.injectFault(0xE0, SimulatedFault::CheckCondition);
    instrument.injectFault(0xE2, SimulatedFault::ShortDataIn);
    QByteArray clock(512, '\0');
    QCOMPARE(scsiCommand(bus, kNode, 0xE0, clock.data(), clock.size()), -1);
    // The refused command leaves the caller's buffer untouched, still all zero.
    QCOMPARE(clock, QByteArray(512, '\0'));
    QCOMPARE(scsiCommand(bus, kNode, 0xE0, clock.data(), clock.size()), 512); // one refusal only
    // The successful read copies the instrument's clock block into the buffer.
    QCOMPARE(clock.left(4), QByteArray::fromHex("000007E4"));

    QByteArray page(1024, '\0');
    // A data-in shorter than the 1024 bytes asked for counts as a failure: it returns -1, leaves
    // the buffer unchanged and is logged as ShortTransfer.
    QCOMPARE(scsiCommand(bus, kNode, 0xE2, page.data(), page.size()), -1);
    QCOMPARE(page, QByteArray(1024, '\0'));
    QCOMPARE(bus.log().last().outcome, ScsiOutcome::ShortTransfer);
}

void TestSimulatedInstrument::nodeThatCannotBeOpened()
{
    SimulatedScsiBus bus;
    bus.attach(QStringLiteral("sim/sg0"), QStringLiteral("9188"));
    // Opcode -1 with CannotOpen makes the node fail when it is opened, not on a command, so the
    // listing cannot query it.
    bus.attach(QStringLiteral("sim/sg1"), QStringLiteral("9191")).injectFault(-1, SimulatedFault::CannotOpen, 0, -1);
    const QVector<UsbDriveEntry> drives = bus.listUsbDrives();
    // The listing goes on past sg1: only sg0 is listed, and sg1 is reported as skipped with an
    // entry that starts with its node path.
    QCOMPARE(drives.size(), 1);
    QCOMPARE(drives[0].devicePath, QStringLiteral("sim/sg0"));
    QCOMPARE(bus.skippedNodes().size(), 1);
    QVERIFY(bus.skippedNodes()[0].startsWith(QStringLiteral("sim/sg1")));
    unsigned char block[512] = {};
    // Commands to the node that cannot be opened fail as well and are logged as OpenFailed.
    QCOMPARE(scsiCommand(bus, QStringLiteral("sim/sg1"), 0xE0, block, 512), -1);
    QCOMPARE(bus.log().last().outcome, ScsiOutcome::OpenFailed);
}

void TestSimulatedInstrument::productIdsInTheListing()
{
    SimulatedScsiBus bus;
    const QStringList products { QStringLiteral("9188"), QStringLiteral("9190"), QStringLiteral("9191"),
        QStringLiteral("9192") };
    for (int i = 0; i < products.size(); ++i)
        bus.attach(QStringLiteral("sim/sg%1").arg(i), products[i], QStringLiteral("SN%1").arg(i));
    // Installing the bus routes the free function findUsbDrives through it.
    InstrumentPlatform::install(&bus);
    QVector<UsbDriveEntry> drives;
    const int found = findUsbDrives(&drives);
    // Uninstalled before any assert: a failing QCOMPARE returns from the function and would leave
    // the platform pointing at the destroyed local bus.
    InstrumentPlatform::install(nullptr, nullptr);
    QCOMPARE(found, 4);
    // The parent id combines the vendor 5188 with the product and serial given to attach.
    QCOMPARE(drives[1].parentId, QStringLiteral("USB\\VID_5188&PID_9190\\SN1"));
    // Each listed drive matches its own product id and none of the other three.
    for (int i = 0; i < products.size(); ++i)
        for (int j = 0; j < products.size(); ++j)
            QCOMPARE(matchesInstrumentId(drives[i].parentId, products[j]), i == j);
}
