/*
 * Runs simulated products through the failure modes a long recording meets. A table-driven test
 * reads a continuous stream straight through the device's read calls, well past where it used to
 * end. Another runs two instruments on one acqThread while the first stalls, and a third swaps in
 * a transport that denies access, then swaps the bus back. attachKind and finderOf map a product
 * code to its simulated unit and its finder, and Devices deletes what the finders created. cleanup
 * clears the installed transports after each test.
 */
#include "TestLongRuns.h"

#include "DriverSelection.h"
#include "RunToEnd.h"
#include "acquisition/acqThread.h"
#include "drivers/BlastNewTenvor.h"
#include "drivers/McLowSpeed.h"
#include "drivers/Vastrel16ch.h"
#include "drivers/VastrelDevice.h"
#include "transport/InstrumentPlatform.h"
#include "transport/SimulatedFourChannelUnit.h"
#include "transport/SimulatedMcLowSpeedUnit.h"
#include "transport/SimulatedScsiBus.h"
#include "transport/SimulatedSetUnit.h"
#include "transport/SimulatedVastrelUnit.h"

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

using Finder = int (*)(QVector<TDeviceAbstract *> &, QVector<SensorRecord *> *);

// The four kinds of the simulated bench, each on its own node.
void attachKind(SimulatedScsiBus &bus, const QString &product, const QString &node)
{
    // The product is attached to the node first and the simulated unit is installed on it; any
    // code other than 9188, 9190 or 9191 gets the four-channel unit.
    SimulatedInstrument &unit = bus.attach(node, product);
    if (product == QLatin1String("9188"))
        SimulatedVastrelUnit::install(unit);
    else if (product == QLatin1String("9190"))
        SimulatedSetUnit::install(unit, {});
    else if (product == QLatin1String("9191"))
        SimulatedMcLowSpeedUnit::install(unit);
    else
        SimulatedFourChannelUnit::install(unit);
}

// Must stay paired with attachKind: the same product codes choose the finder, so a code added to
// one needs adding to the other, or a unit would meet the four-channel finder.
Finder finderOf(const QString &product)
{
    if (product == QLatin1String("9188"))
        return &VastrelDevice::find;
    if (product == QLatin1String("9190"))
        return &Vastrel16ch::find;
    if (product == QLatin1String("9191"))
        return &McLowSpeed::find;
    return &BlastNewTenvor::find;
}

// The devices a finder makes, deleted with the list.
struct Devices
{
    QVector<TDeviceAbstract *> list;
    QVector<SensorRecord *> sensors;
    // Deleting in the destructor frees the devices even when a QCOMPARE or QVERIFY returns early
    // from the test; the sensor records are not deleted here.
    ~Devices() { qDeleteAll(list); }
};

} // namespace

void TestLongRuns::cleanup()
{
    // Clears the bus each test installs, which is a local and gone once the test returns.
    InstrumentPlatform::install(nullptr, nullptr);
}

void TestLongRuns::continuousStreamOutlastsItsOldEnd_data()
{
    QTest::addColumn<QString>("product");
    // Where each kind's continuous stream used to end, in bytes: 2^20 frames
    // of 6 bytes, 2^18 frames of 8 x 3 bytes, one block of 4096 bytes.
    QTest::addColumn<qint64>("oldEnd");
    // 6 × 2^20 = 6291456 bytes; the low-speed row reaches the same 6291456 as 24 × 2^18.
    QTest::newRow("two-channel 9188") << QStringLiteral("9188") << qint64(1 << 20) * 6;
    QTest::newRow("low-speed 9191") << QStringLiteral("9191") << qint64(1 << 18) * 24;
    QTest::newRow("four-channel 9192") << QStringLiteral("9192") << qint64(4096);
    QTest::newRow("unit set 9190") << QStringLiteral("9190") << qint64(4096);
}

void TestLongRuns::continuousStreamOutlastsItsOldEnd()
{
    QFETCH(QString, product);
    QFETCH(qint64, oldEnd);
    SimulatedScsiBus bus;
    InstrumentPlatform::install(&bus);
    attachKind(bus, product, QStringLiteral("sim/sg0"));
    Devices devices;
    QCOMPARE(finderOf(product)(devices.list, &devices.sensors), 1);
    TDeviceAbstract &device = *devices.list.first();
    TDeviceWorkMode *continuous = modeOf(device, TDeviceWorkMode::Continuous);
    QVERIFY(continuous);
    device.setCurrentWorkMode(continuous);
    // Parameters are written, the acquisition prepared and then started, each returning 0, before
    // anything is read.
    QCOMPARE(device.writeWorkParam(nullptr), 0);
    QCOMPARE(device.prepareAcq(), 0);
    QCOMPARE(device.startAcq(), 0);

    // Read on as the acquisition thread does, well past the old end.
    QByteArray chunk(device.readChunkBytes(), '\0');
    qint64 read = 0;
    // The loop stops once past twice the old end plus one chunk, e.g. 2 × 4096 bytes plus a chunk
    // for the 9192 and 9190 rows. Every pass first demands a full chunk ready, so a stream that
    // stops short fails and prints how much had been read.
    while (read < 2 * oldEnd + chunk.size()) {
        const int ready = device.dataAvailable();
        QVERIFY2(ready >= chunk.size(), qPrintable(QStringLiteral("%1 bytes ready after %2").arg(ready).arg(read)));
        QCOMPARE(device.readSamples(chunk.data(), chunk.size()), chunk.size());
        read += chunk.size();
    }
}

void TestLongRuns::stalledInstrumentIsGivenUpByNameWhileAnotherGoesOn()
{
    SimulatedScsiBus bus;
    InstrumentPlatform::install(&bus);
    attachKind(bus, QStringLiteral("9188"), QStringLiteral("sim/sg0"));
    attachKind(bus, QStringLiteral("9191"), QStringLiteral("sim/sg1"));
    // The two-channel unit hangs after its first 6144 bytes; commands still succeed.
    bus.instrument(QStringLiteral("sim/sg0"))->stallAfter(6144);
    Devices devices;
    // Both finders append to one list, and between them they must find exactly two devices.
    QCOMPARE(VastrelDevice::find(devices.list, &devices.sensors) + McLowSpeed::find(devices.list, &devices.sensors), 2);
    for (TDeviceAbstract *device : qAsConst(devices.list))
        device->setCurrentWorkMode(modeOf(*device, TDeviceWorkMode::Continuous));
    TDeviceAbstract *stalled = devices.list.at(0);
    TDeviceAbstract *healthy = devices.list.at(1);
    // The stall has to fall inside the record, or the device would finish before it hangs.
    QVERIFY(stalled->dataBytes() > 6144);

    acqThread thread;
    thread.setDevices(&devices.list);
    thread.setStallMargin(500);
    QStringList reports;
    QVERIFY(runToEnd(thread, TDeviceWorkMode::Continuous, &reports));

    // Status 2 and a position short of the end show the stalled device stopped part way. The
    // healthy one ends at status 0 with all its data read, and the run still ends with "8|Done".
    QCOMPARE(stalled->status(), 2);
    QVERIFY(stalled->dataPos() < stalled->dataSize());
    QCOMPARE(healthy->status(), 0);
    QCOMPARE(healthy->dataPos(), healthy->dataSize());
    // The error report starts with code 6, the stalled device's name and its node. It must not
    // mention sg1, so the failure is pinned to the one device.
    const QString named = QStringLiteral("6|Device error. %1 (sim/sg0)：记录在").arg(stalled->deviceName());
    const auto error = std::find_if(
        reports.cbegin(), reports.cend(), [&named](const QString &report) { return report.startsWith(named); });
    QVERIFY2(error != reports.cend(), qPrintable(reports.join(QLatin1Char('\n'))));
    QVERIFY2(!error->contains(QLatin1String("sim/sg1")), qPrintable(*error));
    QCOMPARE(reports.last(), QStringLiteral("8|Done"));
}

void TestLongRuns::deniedNodeNamesTheUdevRuleInTheReport()
{
    SimulatedScsiBus bus;
    InstrumentPlatform::install(&bus);
    attachKind(bus, QStringLiteral("9188"), QStringLiteral("sim/sg0"));
    Devices devices;
    QCOMPARE(VastrelDevice::find(devices.list, &devices.sensors), 1);
    QTemporaryDir saveFolder;
    QVERIFY(saveFolder.isValid());
    devices.list.first()->setSavePath(saveFolder.path());
    devices.list.first()->setFileSuffix(QStringLiteral("rvd"));

    // The node turns out not to be ours to open, as without the udev rule.
    struct DeniedNodes : ScsiTransport
    {
        ScsiResult execute(const ScsiRequest &) override
        {
            return { ScsiOutcome::AccessDenied, QStringLiteral("Permission denied") };
        }
    } denied;
    InstrumentPlatform::install(&denied, &bus);
    acqThread thread;
    thread.setDevices(&devices.list);
    QStringList reports;
    QVERIFY(runToEnd(thread, TDeviceWorkMode::Once, &reports));
    // With the only device failing, the report carries code 7 and ends with the node and the udev
    // rule file to install.
    const QString expected
        = QStringLiteral("7|All device error. %1 (sim/sg0)：无权读写 sim/sg0：请按 README 安装 udev 规则 "
                         "tools/udev/60-brantel-instruments.rules")
              .arg(devices.list.first()->deviceName());
    QVERIFY2(reports.contains(expected), qPrintable(reports.join(QLatin1Char('\n'))));

    // The same run with the node open again: no reason is left over.
    InstrumentPlatform::install(&bus);
    reports.clear();
    QVERIFY(runToEnd(thread, TDeviceWorkMode::Once, &reports));
    QVERIFY2(
        !reports.join(QLatin1Char('\n')).contains(QLatin1String("udev")), qPrintable(reports.join(QLatin1Char('\n'))));
}
