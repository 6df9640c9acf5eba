/*
 * Builds a fake sysfs and dev tree under a temporary folder with FakeSysfs and runs
 * SysfsUsbDriveListing over it. It checks which sg nodes become drive entries, which are reported
 * as skipped, and the parent id each entry carries. A data table then feeds ids straight into
 * isUsbDeviceId and matchesInstrumentId.
 */
#include "TestUsbListing.h"

#include "FakeSysfs.h"
#include "UsbInstrumentIds.h"
#include "transport/SysfsUsbDriveListing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

void TestUsbListing::fakeTreeListsTheInstrumentOnly()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    FakeSysfs tree(dir.path());
    // A built-in SATA disk: its sg node has no USB device above it.
    const QString ata = tree.sys() + QStringLiteral("/devices/pci0000:00/0000:00:17.0/ata1");
    QDir().mkpath(ata);
    // The last argument of addSgNode sets whether the node can be opened; this one can be, yet it
    // is still left out.
    tree.addSgNode(ata, QStringLiteral("0:0:0:0"), QStringLiteral("sg0"), true);
    // The instrument, with a second logical unit: one entry for it.
    const QString instrument = tree.addUsbDevice(QStringLiteral("1-2"), "5188", "9188", "0123ABCD");
    QDir().mkpath(instrument + QStringLiteral("/1-2:1.0"));
    tree.addSgNode(instrument + QStringLiteral("/1-2:1.0"), QStringLiteral("4:0:0:0"), QStringLiteral("sg2"), true);
    // Only sg2 is listed for this device; sg3 gets no entry of its own.
    tree.addSgNode(instrument + QStringLiteral("/1-2:1.0"), QStringLiteral("4:0:0:1"), QStringLiteral("sg3"), true);
    // Another vendor's stick: listed, but its node is not even opened.
    const QString stick = tree.addUsbDevice(QStringLiteral("1-3"), "0781", "5567", "STICK1");
    // This node cannot be opened, yet it is missing from the skipped nodes below, because a
    // foreign vendor's node is listed without being opened.
    tree.addSgNode(stick + QStringLiteral("/1-3:1.0"), QStringLiteral("5:0:0:0"), QStringLiteral("sg10"), false);
    // An instrument whose node cannot be opened; the listing goes on past it.
    const QString locked = tree.addUsbDevice(QStringLiteral("1-4"), "5188", "9191", "LOCKED");
    tree.addSgNode(locked + QStringLiteral("/1-4:1.0"), QStringLiteral("6:0:0:0"), QStringLiteral("sg4"), false);
    // The instrument without serial, listed after the node that failed.
    const QString plain = tree.addUsbDevice(QStringLiteral("1-5"), "5188", "9192", nullptr);
    tree.addSgNode(plain + QStringLiteral("/1-5:1.0"), QStringLiteral("7:0:0:0"), QStringLiteral("sg5"), true);

    SysfsUsbDriveListing listing(tree.sys(), tree.dev());
    const QVector<UsbDriveEntry> drives = listing.listUsbDrives();
    // Three entries, sg2, sg5 and sg10; the ATA disk, sg3 and the locked sg4 are missing.
    QCOMPARE(drives.size(), 3);
    QCOMPARE(drives[0].devicePath, tree.dev() + QStringLiteral("/sg2"));
    QCOMPARE(drives[0].parentId, QStringLiteral("USB\\VID_5188&PID_9188\\0123ABCD"));
    QCOMPARE(drives[1].devicePath, tree.dev() + QStringLiteral("/sg5"));
    QCOMPARE(drives[1].parentId, QStringLiteral("USB\\VID_5188&PID_9192\\"));
    QCOMPARE(drives[2].devicePath, tree.dev() + QStringLiteral("/sg10"));
    QCOMPARE(drives[2].parentId, QStringLiteral("USB\\VID_0781&PID_5567\\STICK1"));
    // Only sg4 is reported as skipped, and its text names the node.
    QCOMPARE(listing.skippedNodes().size(), 1);
    QVERIFY(listing.skippedNodes()[0].contains(QStringLiteral("sg4")));

    // The filter takes the instrument and leaves the stick.
    QVERIFY(matchesInstrumentId(drives[0].parentId, UsbInstrumentId::kVastrel));
    QVERIFY(matchesInstrumentId(drives[1].parentId, UsbInstrumentId::kBlastNewTenvor));
    for (const QLatin1String product : { UsbInstrumentId::kVastrel, UsbInstrumentId::kVastrelUnit,
             UsbInstrumentId::kMcLowSpeed, UsbInstrumentId::kBlastNewTenvor })
        QVERIFY(!matchesInstrumentId(drives[2].parentId, product));
}

void TestUsbListing::missingClassFolderListsNothing()
{
    QTemporaryDir dir;
    // A class folder that does not exist yields no drives and no skipped nodes.
    SysfsUsbDriveListing listing(dir.path() + QStringLiteral("/nothing"), dir.path());
    QVERIFY(listing.listUsbDrives().isEmpty());
    QVERIFY(listing.skippedNodes().isEmpty());
}

void TestUsbListing::idFilter_data()
{
    // Columns: the id, the product to match, whether the id counts as a USB device id, and whether
    // it matches.
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("product");
    QTest::addColumn<bool>("usb");
    QTest::addColumn<bool>("matches");
    QTest::newRow("instrument") << "USB\\VID_5188&PID_9188\\5&1A2B"
                                << "9188" << true << true;
    // Matching ignores case.
    QTest::newRow("lower case") << "usb\\vid_5188&pid_9191\\x"
                                << "9191" << true << true;
    QTest::newRow("other product") << "USB\\VID_5188&PID_9190\\x"
                                   << "9188" << true << false;
    QTest::newRow("other vendor") << "USB\\VID_0781&PID_9188\\x"
                                  << "9188" << true << false;
    // The id is 21 characters once the escape is read. An id with no serial part still matches,
    // while one character less with product 918 does not.
    QTest::newRow("exactly 21 characters") << "USB\\VID_5188&PID_9188"
                                           << "9188" << true << true;
    QTest::newRow("too short") << "USB\\VID_5188&PID_918"
                               << "918" << true << false;
    // This is not a USB id, yet it matches: the product match does not depend on isUsbDeviceId.
    QTest::newRow("not usb") << "PCI\\VEN_5188&DEV_9188\\x"
                             << "9188" << false << true;
    // An empty id is neither a USB id nor a match.
    QTest::newRow("empty") << ""
                           << "9188" << false << false;
}

void TestUsbListing::idFilter()
{
    QFETCH(QString, id);
    QFETCH(QString, product);
    QFETCH(bool, usb);
    QFETCH(bool, matches);
    QCOMPARE(isUsbDeviceId(id), usb);
    QCOMPARE(matchesInstrumentId(id, product), matches);
}
