/*
 * Checks the drive finder against a simulated SCSI bus installed as the platform transport. Each
 * case attaches drives with a model string, calls find for one model, and checks how many drivers
 * it appended, their paths and order, and that listing sent no command. FoundSource is the driver
 * type the finder builds here, and it keeps the sensor table pointer so the test can see it was
 * handed through. cleanup uninstalls the bus after every case.
 */
#include "TestUsbDriveFinder.h"

#include "FrameSource.h"
#include "drivers/UsbDriveFinder.h"
#include "transport/InstrumentPlatform.h"
#include "transport/SimulatedScsiBus.h"

#include <QtTest>

#include <memory>

namespace {

// A finder's driver that remembers its drive and the sensor table it was given.
class FoundSource : public FrameSource
{
public:
    // Keeps the table pointer exactly as given, so the test can compare it with the address it
    // passed to find.
    FoundSource(const QString &path, QVector<SensorRecord *> *table)
        : FrameSource(4, 1)
        , sensors(table)
    {
        setDevicePath(path);
    }
    QVector<SensorRecord *> *sensors;
};

// Collects paths in vector order, so one comparison checks both which drivers exist and their
// order.
QStringList pathsOf(const QVector<TDeviceAbstract *> &devices)
{
    QStringList paths;
    for (TDeviceAbstract *device : devices)
        paths << device->devicePath();
    return paths;
}

} // namespace

void TestUsbDriveFinder::cleanup()
{
    // Each case installs the address of a bus that lives on its own stack, so the install must be
    // undone before that bus is destroyed.
    InstrumentPlatform::install(nullptr, nullptr);
}

void TestUsbDriveFinder::makesOneDriverPerMatchingDriveInListingOrder()
{
    SimulatedScsiBus bus;
    bus.attach(QStringLiteral("/dev/sg4"), QStringLiteral("9190"), QStringLiteral("A"));
    bus.attach(QStringLiteral("/dev/sg2"), QStringLiteral("9192"), QStringLiteral("B"));
    bus.attach(QStringLiteral("/dev/sg3"), QStringLiteral("9188"), QStringLiteral("C"));
    bus.attach(QStringLiteral("/dev/sg1"), QStringLiteral("9190"), QStringLiteral("D"));
    InstrumentPlatform::install(&bus);

    QVector<SensorRecord *> sensors;
    // The driver already in the vector must stay first: find is expected to append and not clear,
    // and its path /dev/frames opens the expected list.
    TDeviceAbstract *earlier = new FrameSource(1, 1);
    QVector<TDeviceAbstract *> devices { earlier };
    // Two drives report 9190, sg4 and sg1, and they are expected in attach order rather than
    // sorted by path.
    QCOMPARE(UsbDriveFinder::find<FoundSource>(devices, &sensors, QStringLiteral("9190")), 2);
    QCOMPARE(pathsOf(devices),
        (QStringList { QStringLiteral("/dev/frames"), QStringLiteral("/dev/sg4"), QStringLiteral("/dev/sg1") }));
    QCOMPARE(static_cast<FoundSource *>(devices.at(1))->sensors, &sensors);
    // The 9192 drive is appended after the three drivers already held.
    QCOMPARE(UsbDriveFinder::find<FoundSource>(devices, &sensors, QStringLiteral("9192")), 1);
    QCOMPARE(devices.last()->devicePath(), QStringLiteral("/dev/sg2"));
    // Listing sends no command to any instrument.
    QVERIFY(bus.log().isEmpty());
    // The vector holds every driver, the earlier one included, and each is freed here.
    qDeleteAll(devices);
}

void TestUsbDriveFinder::findsNothingWithoutDrivesOrMatch()
{
    SimulatedScsiBus bus;
    InstrumentPlatform::install(&bus);
    QVector<TDeviceAbstract *> devices;
    QCOMPARE(UsbDriveFinder::find<FoundSource>(devices, nullptr, QStringLiteral("9190")), 0);
    bus.attach(QStringLiteral("/dev/sg1"), QStringLiteral("9191"));
    QCOMPARE(UsbDriveFinder::find<FoundSource>(devices, nullptr, QStringLiteral("9190")), 0);
    // Even with a matching drive, the overload given nullptr as its last argument is expected to
    // add nothing.
    QCOMPARE(UsbDriveFinder::find(devices, nullptr, QStringLiteral("9191"), nullptr), 0);
    QVERIFY(devices.isEmpty());
}

void TestUsbDriveFinder::leavesOutDrivesThatCannotBeOpened()
{
    SimulatedScsiBus bus;
    // sg1 matches the model but cannot be opened, so only sg2 should produce a driver.
    bus.attach(QStringLiteral("/dev/sg1"), QStringLiteral("9192")).injectFault(-1, SimulatedFault::CannotOpen, 0, -1);
    bus.attach(QStringLiteral("/dev/sg2"), QStringLiteral("9192"));
    InstrumentPlatform::install(&bus);
    QVector<TDeviceAbstract *> devices;
    QCOMPARE(UsbDriveFinder::find<FoundSource>(devices, nullptr, QStringLiteral("9192")), 1);
    QCOMPARE(devices.first()->devicePath(), QStringLiteral("/dev/sg2"));
    qDeleteAll(devices);
}
