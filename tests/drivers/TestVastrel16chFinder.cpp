/*
 * Checks how units of the multi-unit instrument are grouped into sets and found. Page heads built
 * from short "model:units:index" texts go straight into Vastrel16chUnitSets::group.
 * Vastrel16ch::find is run twice: once on a SimulatedBench bus, and once on a fake sysfs tree with
 * its own SimulatedScsiBus. A found set is then run once through acqThread, and its saved file is
 * read back with FileBase. Units are attached in shuffled order, so each check also shows that a
 * set is ordered by the index in its page and not by node name.
 */
#include "TestVastrel16chFinder.h"

#include "DataProviderAbstract.h"
#include "FileBase.h"
#include "SensorRecord.h"
#include "SimulatedBench.h"
#include "TDeviceStatisticsData.h"
#include "UnitPages.h"
#include "acquisition/acqThread.h"
#include "drivers/Vastrel16ch.h"
#include "drivers/Vastrel16chUnitSets.h"
#include "transport/SimulatedSetUnit.h"
#include "transport/SysfsUsbDriveListing.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A unit written as "model:units:index", or "none" for a page without a marker.
QByteArray pageOf(const QString &unit)
{
    const QStringList parts = unit.split(QLatin1Char(':'));
    if (parts.size() != 3)
        return QByteArray(ConfigPage::kBytes, '\0');
    // head.model points into this array, so the array must stay alive until headOnly has built the
    // page.
    const QByteArray model = parts.at(0).toLatin1();
    UnitPages::Head head;
    head.model = model.constData();
    head.units = parts.at(1).toInt();
    // Four channels per announced unit; for example, "A:4:2" announces a set of 16 channels.
    head.setChannels = 4 * head.units;
    head.index = parts.at(2).toInt();
    return UnitPages::headOnly(head);
}

// A source written as its paths joined by "|", then "#" and its count.
QString describe(const Vastrel16chUnitSets::Source &source)
{
    // For example, a set of four whose index-2 slot is empty gives "F|G||H#4".
    return source.paths.join(QLatin1Char('|')) + QLatin1Char('#') + QString::number(source.count);
}

void writeLine(const QString &path, const char *text)
{
    // A failed QVERIFY here records the failure and returns from this helper only; the caller goes
    // on.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.write("\n");
}

// A USB unit with its SCSI generic node in a fake sysfs and /dev, as the kernel lays them out.
void addSysfsUnit(const QString &root, const QString &port, const QString &sg)
{
    const QString usb = root + QStringLiteral("/sys/devices/pci0000:00/0000:00:14.0/usb1/") + port;
    const QString scsi = usb + QLatin1Char('/') + port + QStringLiteral(":1.0/host7/target7:0:0/7:0:0:0");
    const QString sgFolder = scsi + QStringLiteral("/scsi_generic/") + sg;
    QVERIFY(QDir().mkpath(sgFolder));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/sys/class/scsi_generic")));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/dev")));
    // The product text is the same one the bus tests attach their units with.
    writeLine(usb + QStringLiteral("/idVendor"), "5188");
    writeLine(usb + QStringLiteral("/idProduct"), "9190");
    writeLine(usb + QStringLiteral("/serial"), qPrintable(port));
    // Both entries are symlinks, as in a real tree: the class entry points at the sg folder, and
    // that folder's device link points back to the SCSI device under the USB port.
    QVERIFY(QFile::link(scsi, sgFolder + QStringLiteral("/device")));
    QVERIFY(QFile::link(sgFolder, root + QStringLiteral("/sys/class/scsi_generic/") + sg));
    // The /dev node is an empty file at the path the test later attaches to the bus.
    writeLine(root + QStringLiteral("/dev/") + sg, "");
}

Vastrel16ch *asSet(TDeviceAbstract *device)
{
    // Gives null for any other device type; callers QVERIFY the result before using it.
    return dynamic_cast<Vastrel16ch *>(device);
}

} // namespace

void TestVastrel16chFinder::groupingByPageHeads_data()
{
    QTest::addColumn<QStringList>("units");
    // Expected sources, in the order group returns them. Each set lists four slots in index order,
    // empty where no unit holds that index, followed by its count.
    QTest::addColumn<QStringList>("sources");
    // The units stand on the drives F, G, H and I in this order.
    QTest::newRow("four units shuffled") << QStringList { "A:4:2", "A:4:0", "A:4:3", "A:4:1" }
                                         << QStringList { "G|I|F|H#4" };
    // The unit with index 3 is on H, so slot 2 stays empty and the count is still the announced 4.
    QTest::newRow("index 2 missing") << QStringList { "A:4:0", "A:4:1", "A:4:3" } << QStringList { "F|G||H#4" };
    QTest::newRow("unit 0 missing") << QStringList { "A:4:1", "A:4:2", "A:4:3" } << QStringList { "|F|G|H#4" };
    // Both pages claim index 0: F takes the slot, and the later G becomes a lone source listed
    // before the set.
    QTest::newRow("same index twice") << QStringList { "A:4:0", "A:4:0" } << QStringList { "G#1", "F|||#4" };
    // Sets follow the order each model is first met: B on F comes before A on G. A set of two
    // still shows four slots.
    QTest::newRow("two models in order met")
        << QStringList { "B:2:0", "A:2:0", "A:2:1", "B:2:1" } << QStringList { "F|I||#2", "G|H||#2" };
    // The markerless page on G becomes a lone source, while F's announced set of one keeps four
    // slots.
    QTest::newRow("no marker, then a set of one") << QStringList { "A:1:0", "none" } << QStringList { "G#1", "F|||#1" };
    // Each of these heads is refused as a set and leaves a lone source: an index equal to the
    // count, a count of 200, and a count of 0.
    QTest::newRow("index 4 of 4") << QStringList { "A:4:4" } << QStringList { "F#1" };
    QTest::newRow("200 units announced") << QStringList { "A:200:3" } << QStringList { "F#1" };
    QTest::newRow("no units announced") << QStringList { "A:0:0" } << QStringList { "F#1" };
    // G announces 4 units with index 3, but F already opened a set of 2 for model A, so G stands
    // alone.
    QTest::newRow("index beyond the set opened") << QStringList { "A:2:0", "A:4:3" } << QStringList { "G#1", "F|||#2" };
    // Models are compared with case, so "a" and "A" open two separate sets.
    QTest::newRow("model texts differ in case")
        << QStringList { "a:2:0", "A:2:1" } << QStringList { "F|||#2", "|G||#2" };
}

void TestVastrel16chFinder::groupingByPageHeads()
{
    QFETCH(QStringList, units);
    QFETCH(QStringList, sources);
    QVector<Vastrel16chUnitSets::Unit> found;
    for (int i = 0; i < units.size(); ++i)
        found.append({ QString(QChar('F' + i)), pageOf(units.at(i)) });
    QStringList made;
    for (const Vastrel16chUnitSets::Source &source : Vastrel16chUnitSets::group(found))
        made << describe(source);
    // Comparing QStringLists checks the order of the sources as well as their contents.
    QCOMPARE(made, sources);
}

void TestVastrel16chFinder::findsSetsAndLoneUnitsOnTheBus()
{
    SimulatedBench bench;
    // Indices 2, 0, 3 and 1 sit on sg1 to sg4, so the set must come back as sg2, sg4, sg1, sg3.
    const int order[] = { 2, 0, 3, 1 };
    for (int i = 0; i < 4; ++i) {
        UnitPages::Head head;
        head.index = order[i];
        bench.bus.attach(QStringLiteral("/dev/sg%1").arg(i + 1), QStringLiteral("9190"))
            .setPage(UnitPages::withBody(head));
    }
    // Another kind of instrument, and a unit whose page cannot be read.
    bench.bus.attach(QStringLiteral("/dev/sg5"), QStringLiteral("9188"));
    // ReadPage is made to fail for this unit, yet it is still found as a lone source named
    // HESTRA12 with four channels.
    bench.bus.attach(QStringLiteral("/dev/sg6"), QStringLiteral("9190"))
        .injectFault(VendorOpcode::ReadPage, SimulatedFault::CheckCondition, 0, -1);

    QVector<TDeviceAbstract *> devices;
    QVector<SensorRecord *> sensors { new SensorRecord };
    // find returns the number of devices it appended: the lone unit first, then the set.
    QCOMPARE(Vastrel16ch::find(devices, &sensors), 2);
    QCOMPARE(devices.size(), 2);
    Vastrel16ch *lone = asSet(devices.at(0));
    QVERIFY(lone);
    QCOMPARE(lone->unitPaths(), QStringList { QStringLiteral("/dev/sg6") });
    QCOMPARE(lone->deviceName(), QStringLiteral("HESTRA12"));
    QCOMPARE(lone->deviceChannelCount(), 4);
    Vastrel16ch *set = asSet(devices.at(1));
    QVERIFY(set);
    QCOMPARE(set->unitPaths(), (QStringList { "/dev/sg2", "/dev/sg4", "/dev/sg1", "/dev/sg3" }));
    QCOMPARE(set->deviceChannelCount(), 16);
    // The set takes its path from its index-0 unit.
    QCOMPARE(set->devicePath(), QStringLiteral("/dev/sg2"));
    // Channel 9 is the first channel of the unit with index 2.
    QCOMPARE(set->channels()->at(8)->sensor->name, QStringLiteral("U2-0"));
    // The test owns both the found devices and the sensor list it passed in.
    qDeleteAll(devices);
    qDeleteAll(sensors);

    // Nothing of the kind plugged in: nothing found.
    bench.bus.detach(QStringLiteral("/dev/sg6"));
    for (int i = 1; i <= 4; ++i)
        bench.bus.detach(QStringLiteral("/dev/sg%1").arg(i));
    QVector<TDeviceAbstract *> none;
    // sg5 stays attached with its other product, so this also shows it is passed over; a null
    // sensor list is accepted.
    QCOMPARE(Vastrel16ch::find(none, nullptr), 0);
    QVERIFY(none.isEmpty());
}

void TestVastrel16chFinder::findsShuffledUnitsOnASysfsTree()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SimulatedScsiBus bus;
    // Ports 1-1 to 1-4 carry sg2 to sg5 with indices 3, 1, 0, 2. Index 0 is therefore sg4, index 1
    // is sg3, index 2 is sg5 and index 3 is sg2.
    const int order[] = { 3, 1, 0, 2 };
    for (int i = 0; i < 4; ++i) {
        const QString sg = QStringLiteral("sg%1").arg(i + 2);
        addSysfsUnit(dir.path(), QStringLiteral("1-%1").arg(i + 1), sg);
        UnitPages::Head head;
        head.index = order[i];
        bus.attach(dir.path() + QStringLiteral("/dev/") + sg, QStringLiteral("9190"))
            .setPage(UnitPages::withBody(head));
    }
    SysfsUsbDriveListing listing(dir.path() + QStringLiteral("/sys"), dir.path() + QStringLiteral("/dev"));
    // Confirms the fake tree lists all four drives before find relies on it.
    QCOMPARE(listing.listUsbDrives().size(), 4);
    InstrumentPlatform::install(&bus, &listing);

    QVector<TDeviceAbstract *> devices;
    const int found = Vastrel16ch::find(devices, nullptr);
    // Removed before any QCOMPARE can return from the test, so the local bus and listing are never
    // left installed.
    InstrumentPlatform::install(nullptr, nullptr);
    QCOMPARE(found, 1);
    // value(0) gives null on an empty vector, and the QVERIFY below catches that.
    Vastrel16ch *set = asSet(devices.value(0));
    QVERIFY(set);
    const QString dev = dir.path() + QStringLiteral("/dev/");
    QCOMPARE(set->unitPaths(), (QStringList { dev + "sg4", dev + "sg3", dev + "sg5", dev + "sg2" }));
    QCOMPARE(set->deviceChannelCount(), 16);
    qDeleteAll(devices);
}

void TestVastrel16chFinder::runOfAFoundSetReadsBack_data()
{
    QTest::addColumn<int>("units");
    for (int units = 1; units <= 4; ++units)
        QTest::addRow("%d units", units) << units;
}

void TestVastrel16chFinder::runOfAFoundSetReadsBack()
{
    QFETCH(int, units);
    SimulatedBench bench;
    for (int i = 0; i < units; ++i) {
        SimulatedFourChannelUnit::Identity identity;
        identity.model = "Sim/16"; // a name that is no safe folder name
        identity.units = units;
        identity.channels = 4 * units;
        // Reverse order: the unit on sg1 carries the highest index.
        identity.unitIndex = units - 1 - i;
        SimulatedSetUnit::install(
            bench.bus.attach(QStringLiteral("/dev/sg%1").arg(i + 1), QStringLiteral("9190")), identity);
    }
    QVector<TDeviceAbstract *> devices;
    QVector<SensorRecord *> sensors { new SensorRecord };
    QCOMPARE(Vastrel16ch::find(devices, &sensors), 1);
    // The unique_ptr frees the device, while devices keeps the raw pointer for the thread.
    std::unique_ptr<TDeviceAbstract> source(devices.first());
    QCOMPARE(source->channels()->size(), 4 * units);
    QTemporaryDir save;
    QVERIFY(save.isValid());
    source->setSavePath(save.path());
    source->setFileSuffix(QStringLiteral("rvd"));
    QCOMPARE(source->currentWorkMode()->name, QStringLiteral("Onece"));

    acqThread thread;
    thread.setDevices(&devices);
    thread.startWork(TDeviceWorkMode::Once);
    // Waits up to 30 s. On a timeout the thread is stopped before QVERIFY returns, so it is not
    // destroyed while still running.
    const bool ended = thread.wait(30000);
    if (!ended)
        thread.stop();
    QVERIFY(ended);
    QCOMPARE(source->status(), 0);

    // <save>/<safe name>/<yyyyMMdd>/<HHmmsszz>.rvd
    QStringList files;
    QDirIterator it(save.path(), { QStringLiteral("*.rvd") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(save.path()).relativeFilePath(it.next());
    QCOMPARE(files.size(), 1);
    QVERIFY2(QRegularExpression(QStringLiteral("^[^/]+/\\d{8}/\\d{8}\\.rvd$")).match(files.first()).hasMatch(),
        qPrintable(files.first()));
    // The slash in "Sim/16" must not become an extra folder level.
    QVERIFY(!files.first().startsWith(QLatin1String("Sim/")));

    FileBase file(save.filePath(files.first()), &sensors);
    QCOMPARE(file.allocData(nullptr), 0);
    QCOMPARE(file.loadData(), 0);
    QCOMPARE(file.channelSettings()->size(), 4 * units);
    // "10ms" at 4 MHz is 40000 samples, aligned to 512 samples per unit.
    const int align = 512 * units;
    // For 3 units the alignment is 1536 and (40000 + 1535) / 1536 = 27, giving 41472 samples; for
    // 1 unit the result is 40448.
    QCOMPARE(file.samplesPerChannel(nullptr), (40000 + align - 1) / align * align);
    file.setYUnit(2); // volts
    QCOMPARE(file.convertData(), 0);
    // 8388607 is 2^23 - 1, the largest positive 24-bit count.
    const double voltsPerCount = 12.0 / 8388607.0;
    for (int c = 0; c < 4 * units; ++c) {
        const TDeviceStatisticsData *stats = file.providers()->at(c)->statisticsList()->value(0);
        QVERIFY(stats);
        // c / 4 is the unit and c % 4 is its channel; a peak within one count of the simulated
        // amplitude passes.
        const double expected = SimulatedFourChannelUnit::amplitude(c / 4, c % 4) * voltsPerCount;
        if (qAbs(stats->peak - expected) > voltsPerCount)
            QFAIL(qPrintable(
                QStringLiteral("channel %1: peak %2 V, simulated %3 V").arg(c).arg(stats->peak).arg(expected)));
    }
    qDeleteAll(sensors);
}
