/*
 * Tests the two drivers' finders and a whole acquisition against simulated instruments. The
 * finders run first against a fake sysfs tree, whose listing and bus are installed as the
 * instrument platform, and then against a bus alone, where what they find must follow attach
 * order. The data-driven run finds one simulated unit and has the acquisition thread record it. It
 * then reloads the saved file through FileBase and compares each channel's peak with the unit's
 * known amplitude. Platform objects live on each test's stack, and cleanup clears the installed
 * platform after every test.
 */
#include "TestDriveRuns.h"

#include "DataProviderAbstract.h"
#include "DriveBench.h"
#include "FakeSysfs.h"
#include "FileBase.h"
#include "acquisition/acqThread.h"
#include "dataSeries.h"
#include "drivers/McLowSpeed.h"
#include "drivers/VastrelDevice.h"
#include "transport/SimulatedMcLowSpeedUnit.h"
#include "transport/SimulatedVastrelUnit.h"
#include "transport/SysfsUsbDriveListing.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// The device search's first two finders, in its order.
int searchDrives(QVector<TDeviceAbstract *> &devices, QVector<SensorRecord *> *sensors)
{
    // Both finders append to the same vector, so Vastrel devices always come before low-speed
    // ones, and the indices the tests check depend on that order; the result is the sum of both
    // counts.
    return VastrelDevice::find(devices, sensors) + McLowSpeed::find(devices, sensors);
}

// Largest absolute value in the provider's first series; because it starts from zero, an empty
// series gives 0.
double largestMagnitude(const DataProviderAbstract *provider)
{
    const dataSeries *series = const_cast<DataProviderAbstract *>(provider)->seriesList()->first();
    double largest = 0.0;
    for (int i = 0; i < series->count(); ++i)
        largest = std::max(largest, std::abs(series->yValues()[i]));
    return largest;
}

} // namespace

void TestDriveRuns::cleanup()
{
    // Runs after every test, including one that stopped at a failed check, so the platform never
    // keeps pointers to a bus or listing that lived on that test's stack.
    InstrumentPlatform::install(nullptr, nullptr);
}

void TestDriveRuns::findersTakeTheirKindFromTheSysfsTree()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    FakeSysfs tree(dir.path());
    // The stick added last shares product 9188 with this device but differs in its first id, and
    // the test expects it to be skipped, so matching on the product alone would not be enough.
    const QString vastrel = tree.addUsbDevice(QStringLiteral("1-2"), "5188", "9188", "VX0001");
    tree.addSgNode(vastrel + QStringLiteral("/1-2:1.0"), QStringLiteral("4:0:0:0"), QStringLiteral("sg2"), true);
    const QString unit = tree.addUsbDevice(QStringLiteral("1-3"), "5188", "9190", "U0001");
    tree.addSgNode(unit + QStringLiteral("/1-3:1.0"), QStringLiteral("5:0:0:0"), QStringLiteral("sg3"), true);
    const QString lowSpeed = tree.addUsbDevice(QStringLiteral("1-4"), "5188", "9191", "MC0001");
    tree.addSgNode(lowSpeed + QStringLiteral("/1-4:1.0"), QStringLiteral("6:0:0:0"), QStringLiteral("sg4"), true);
    const QString stick = tree.addUsbDevice(QStringLiteral("1-5"), "0781", "9188", "STICK");
    tree.addSgNode(stick + QStringLiteral("/1-5:1.0"), QStringLiteral("7:0:0:0"), QStringLiteral("sg5"), true);

    // The nodes answer through a simulated bus at the tree's /dev paths.
    SimulatedScsiBus bus;
    SimulatedVastrelUnit::install(bus.attach(tree.dev() + QStringLiteral("/sg2"), QStringLiteral("9188")));
    // sg3 gets no simulated unit installed; the log check below shows that neither finder
    // addressed it.
    bus.attach(tree.dev() + QStringLiteral("/sg3"), QStringLiteral("9190"));
    SimulatedMcLowSpeedUnit::install(bus.attach(tree.dev() + QStringLiteral("/sg4"), QStringLiteral("9191")));
    SysfsUsbDriveListing listing(tree.sys(), tree.dev());
    InstrumentPlatform::install(&bus, &listing);

    QVector<SensorRecord *> sensors;
    QVector<TDeviceAbstract *> devices;
    // Only sg2 and sg4 count: the 9190 unit and the stick are left out.
    QCOMPARE(searchDrives(devices, &sensors), 2);
    QCOMPARE(devices.size(), 2);
    QVERIFY(dynamic_cast<VastrelDevice *>(devices[0]));
    QCOMPARE(devices[0]->devicePath(), tree.dev() + QStringLiteral("/sg2"));
    QCOMPARE(devices[0]->deviceName(), QStringLiteral("VX2-SIM"));
    QVERIFY(dynamic_cast<McLowSpeed *>(devices[1]));
    QCOMPARE(devices[1]->devicePath(), tree.dev() + QStringLiteral("/sg4"));
    QCOMPARE(devices[1]->deviceName(), QStringLiteral("MCL-SIM"));
    // Nothing was sent to the other vendor's stick or the unit of another kind.
    for (const SimulatedScsiBus::LoggedCommand &command : bus.log())
        QVERIFY(command.devicePath.endsWith(QLatin1String("sg2")) || command.devicePath.endsWith(QLatin1String("sg4")));
    // The finders hand ownership of what they create to the caller, so the test deletes the
    // devices.
    qDeleteAll(devices);
}

void TestDriveRuns::findersKeepListingOrderOnTheBus()
{
    DriveBench bench;
    QVector<SensorRecord *> sensors;
    QVector<TDeviceAbstract *> devices;
    // An empty bus finds nothing and leaves the vector empty, so the paths collected below come
    // only from the later finds.
    QCOMPARE(searchDrives(devices, &sensors), 0);

    SimulatedVastrelUnit::install(
        bench.bus.attach(QStringLiteral("/dev/sg7"), QStringLiteral("9188")), QStringLiteral("SECOND"));
    SimulatedMcLowSpeedUnit::install(bench.bus.attach(QStringLiteral("/dev/sg1"), QStringLiteral("9191")));
    SimulatedVastrelUnit::install(
        bench.bus.attach(QStringLiteral("/dev/sg3"), QStringLiteral("9188")), QStringLiteral("THIRD"));
    bench.bus.attach(QStringLiteral("/dev/sg4"), QStringLiteral("9192"));
    // The Vastrel finder returns sg7 and then sg3, the order they were attached rather than path
    // order; the 9192 unit at sg4 is taken by neither finder.
    QCOMPARE(VastrelDevice::find(devices, &sensors), 2);
    QCOMPARE(McLowSpeed::find(devices, &sensors), 1);
    QStringList paths;
    for (TDeviceAbstract *device : devices)
        paths << device->devicePath();
    QCOMPARE(
        paths, (QStringList { QStringLiteral("/dev/sg7"), QStringLiteral("/dev/sg3"), QStringLiteral("/dev/sg1") }));
    // The label passed to install becomes the device name.
    QCOMPARE(devices[1]->deviceName(), QStringLiteral("THIRD"));
    qDeleteAll(devices);
}

void TestDriveRuns::onceRunSavesWhatTheInstrumentMeasured_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QVector<double>>("amplitudes");
    // Volts per count at the default range: 12 V or 10 V per 8388607 counts
    // at a full scale of 10 V, times the range's full scale / 10.
    QTest::addColumn<double>("voltsPerCount");
    // For 9188 this is 12/8388607 times 10/10, about 1.43e-6 V per count; for 9191 it is
    // 10/8388607 times 20/10, about 2.38e-6.
    QTest::newRow("9188") << QStringLiteral(
        "9188") << 2 << QVector<double> { SimulatedVastrelUnit::kAmplitudes[0], SimulatedVastrelUnit::kAmplitudes[1] }
                          << 12.0 / 8388607.0 * 10.0 / 10.0;
    QVector<double> lowSpeed;
    for (int c = 0; c < 8; ++c)
        lowSpeed << SimulatedMcLowSpeedUnit::amplitude(c);
    QTest::newRow("9191") << QStringLiteral("9191") << 8 << lowSpeed << 10.0 / 8388607.0 * 20.0 / 10.0;
}

void TestDriveRuns::onceRunSavesWhatTheInstrumentMeasured()
{
    QFETCH(QString, product);
    QFETCH(int, channels);
    QFETCH(QVector<double>, amplitudes);
    QFETCH(double, voltsPerCount);
    DriveBench bench;
    QTemporaryDir save;
    QVERIFY(save.isValid());
    SimulatedInstrument &unit = bench.bus.attach(QStringLiteral("/dev/sg2"), product);
    // The label holds a slash and a colon, and the save-path checks below require both to stay out
    // of the folder name.
    if (product == QLatin1String("9188"))
        SimulatedVastrelUnit::install(unit, QStringLiteral("VX/2:run"));
    else
        SimulatedMcLowSpeedUnit::install(unit, channels, QStringLiteral("MC/LS"));
    unit.setBytesPerPoll(4096);

    QVector<SensorRecord *> sensors;
    QVector<TDeviceAbstract *> devices;
    QCOMPARE(searchDrives(devices, &sensors), 1);
    // The unique_ptr owns the found device and is declared before the thread, so the thread is
    // destroyed first; devices.clear() at the end only drops the raw pointer.
    std::unique_ptr<TDeviceAbstract> device(devices.first());
    device->setSavePath(save.path());
    device->setFileSuffix(QStringLiteral("rvd"));
    QCOMPARE(device->currentWorkMode()->name, QStringLiteral("Onece"));

    acqThread thread;
    thread.setDevices(&devices);
    thread.startWork(2);
    // The thread runs in the background; if the bounded wait runs out, the test fails instead of
    // hanging.
    QVERIFY(thread.wait(30000));
    QCOMPARE(device->status(), 0);
    // Exactly one start command reached the unit during the run.
    QCOMPARE(unit.startCount(), 1);

    // <save>/<safe name>/<yyyyMMdd>/<HHmmsszz>.rvd
    const QString path = device->saveFileName();
    const QString pattern = QRegularExpression::escape(save.path())
        + QStringLiteral("/[^/]+/%1/\\d{8}\\.rvd$").arg(device->startDate().toString(QStringLiteral("yyyyMMdd")));
    QVERIFY2(QRegularExpression(pattern).match(path).hasMatch(), qPrintable(path));
    // The first path component under the save folder must hold no colon, although the device label
    // had one; the pattern above already rules out a slash.
    QVERIFY(!path.mid(save.path().size() + 1).section(QLatin1Char('/'), 0, 0).contains(QLatin1Char(':')));
    QVERIFY(QFileInfo::exists(path));

    FileBase file(path, &sensors);
    QCOMPARE(file.channelSettings()->size(), channels);
    // The file must be allocated and fully loaded before its counts can be converted; each step
    // returns 0 on success.
    QCOMPARE(file.allocData(), 0);
    QCOMPARE(file.loadData(), 0);
    file.setYUnit(2); // volts: the instrument's counts times the stored coefficient
    file.updateAxes();
    QCOMPARE(file.convertData(), 0);
    for (int c = 0; c < channels; ++c) {
        const double peak = largestMagnitude(file.providers()->at(c));
        // The expected peak is the unit's amplitude in counts times volts per count. The check
        // allows a difference of one count, about 2.38e-6 V for 9191.
        const double expected = std::abs(amplitudes[c]) * voltsPerCount;
        QVERIFY2(std::abs(peak - expected) <= voltsPerCount,
            qPrintable(QStringLiteral("channel %1: %2 against %3").arg(c + 1).arg(peak).arg(expected)));
    }
    // Only the vector is cleared; the device itself is freed by the unique_ptr.
    devices.clear();
}
