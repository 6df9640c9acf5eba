/*
 * Exercises the sensor table file through the static loadSensors, saveSensors and defaultSensors
 * of gSensorEditWidget, which return 0 or -1, and through SensorTableFile::loadAtStartUp, which
 * returns a notice that is empty when there is nothing to tell. Test tables are built by hand with
 * QDataStream, so damaged, cut and foreign-kind files can be fed in and the exact bytes of a save
 * compared. The tests also check direction conversion in SensorFigures and that FileTool writes
 * every sensor into a recording's header in volts per unit. Each test gets a fresh temporary
 * folder from init.
 */
#include "InstrumentTests.h"

#include "../common/NamedPipe.h"

#include "FakeSource.h"
#include "FileTool.h"
#include "SensorFigures.h"
#include "SensorRecord.h"
#include "SensorTableFile.h"
#include "dialogs/gSensorEditWidget.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Owns the records a test loads.
struct SensorList
{
    // Frees the loaded records when the test leaves scope, including an early return from a failed
    // QCOMPARE.
    QVector<SensorRecord *> items;
    ~SensorList() { qDeleteAll(items); }
};

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty bytes, so a missing file compares equal to an
    // empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failing check here returns only from this helper. The failure is still recorded against
    // the running test.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// A table header followed by whatever the case adds, written by hand.
QByteArray table(qint32 count, const std::function<void(QDataStream &)> &records)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // QDataStream writes big-endian, so the kind number and count come out in the same byte order
    // as the expected hex tables. The kind number is the same one the file check looks for.
    out << qint64(0x0000000454D0B5E6LL) << count;
    records(out);
    return bytes;
}

// Replaced at each init, which destroys the previous folder and its files.
std::unique_ptr<QTemporaryDir> folder;

QString path(const QString &name)
{
    return folder->filePath(name);
}

} // namespace

void TestSensorFile::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
}

void TestSensorFile::defaultTableIsWrittenByteForByte()
{
    SensorList list;
    QCOMPARE(gSensorEditWidget::loadSensors(path("sensor.dim"), &list.items), -1); // no file yet
    QCOMPARE(gSensorEditWidget::defaultSensors(&list.items), 0);
    QCOMPARE(gSensorEditWidget::saveSensors(path("sensor.dim"), &list.items), 0);
    // QString is stored as a byte length followed by UTF-16: "sensor0" is 7 characters, so its
    // length is 14 (0x0e). The total is 8+4, plus 4+14 for the name, 4 for the dimension count,
    // 8+4+2 and 8+4+4 for the two dimensions, and 4+4 for direction and index, which gives 72.
    const QByteArray expected = QByteArray::fromHex("0000000454d0b5e6" // kind number
                                                    "00000001" // one sensor
                                                    "0000000e00730065006e0073006f00720030" // "sensor0"
                                                    "00000002" // two dimensions
                                                    "3ff0000000000000"
                                                    "000000020056" // 1.0, "V"
                                                    "3f50624dd2f1a9fc"
                                                    "00000004006d0056" // 0.001, "mV"
                                                    "00000000"
                                                    "00000000"); // direction 0, index 0
    QCOMPARE(expected.size(), 72);
    QCOMPARE(readAll(path("sensor.dim")), expected);
    QCOMPARE(gSensorEditWidget::defaultSensors(nullptr), -1);
}

void TestSensorFile::savedTableReadsBack()
{
    SensorList written;
    auto *a = new SensorRecord { QStringLiteral("geo1"), { 0.28, 0.028, 2.8 }, { "cm/s", "mm/s", "m/s" }, 1, 2 };
    // A null name and zero dimensions must survive the round trip; the name reads back empty.
    auto *b = new SensorRecord { QString(), {}, {}, 0, 0 }; // a null name and no dimension
    written.items = { a, b };
    QCOMPARE(gSensorEditWidget::saveSensors(path("t.dim"), &written.items), 0);
    SensorList read;
    QCOMPARE(gSensorEditWidget::loadSensors(path("t.dim"), &read.items), 0);
    QCOMPARE(read.items.size(), 2);
    QCOMPARE(read.items[0]->name, a->name);
    QCOMPARE(read.items[0]->sensitivities, a->sensitivities);
    QCOMPARE(read.items[0]->units, a->units);
    QCOMPARE(read.items[0]->direction, 1);
    QCOMPARE(read.items[0]->currentIndex, 2);
    QVERIFY(read.items[1]->name.isEmpty());
    QVERIFY(read.items[1]->sensitivities.isEmpty());
}

void TestSensorFile::damagedFilesLoadWithoutHarm_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("sensors"); // records appended
    QTest::addColumn<int>("currentIndex"); // of the first record, when one is read

    // Writes one record that claims dims dimensions but carries at most three, and none for a
    // negative count. The stated count can then be far larger than the data that follows.
    auto oneSensor = [](qint32 dims, qint32 index) {
        return [dims, index](QDataStream &out) {
            out << QStringLiteral("s") << dims;
            for (int d = 0; d < qMin(dims, 3); ++d)
                out << 1.0 << QStringLiteral("V");
            out << qint32(0) << index;
        };
    };
    QTest::newRow("control") << table(1, oneSensor(2, 1)) << 0 << 1 << 1;
    // The count promises far more records than the file holds. Loading stops at the end of the
    // data, keeps the one whole record and still returns 0.
    QTest::newRow("huge count") << table(0x7fffffff, oneSensor(1, 0)) << 0 << 1 << 0;
    QTest::newRow("negative count") << table(-5, oneSensor(1, 0)) << -1 << 0 << 0;
    QTest::newRow("count zero") << table(0, [](QDataStream &) {}) << -1 << 0 << 0;
    // The stated dimension count is refused outright: no record is kept and the load fails.
    QTest::newRow("huge dimension count") << table(1, oneSensor(0x7ffffff0, 0)) << -1 << 0 << 0;
    QTest::newRow("negative dimension count") << table(1, oneSensor(-1, 0)) << -1 << 0 << 0;
    // An out-of-range current index, too high or negative, is read as 0 rather than failing the
    // load.
    QTest::newRow("index past the list") << table(1, oneSensor(2, 7)) << 0 << 1 << 0;
    QTest::newRow("negative index") << table(1, oneSensor(1, -3)) << 0 << 1 << 0;
    // Only a name length, with no characters behind it, so the record cannot be read.
    QTest::newRow("huge name length") << table(1, [](QDataStream &out) { out << quint32(0x7ffffffe); }) << -1 << 0 << 0;
    const QByteArray two = table(2, [&](QDataStream &out) {
        oneSensor(1, 0)(out);
        oneSensor(3, 2)(out);
    });
    // Cutting three bytes spoils only the second record. The first is kept and the load still
    // returns 0.
    QTest::newRow("second record cut") << two.left(two.size() - 3) << 0 << 1 << 0;
    QTest::newRow("cut in the header") << two.left(10) << -1 << 0 << 0;
    QTest::newRow("another kind") << QByteArray::fromHex("0000000000001234000000010000") << -1 << 0 << 0;
    QTest::newRow("empty file") << QByteArray() << -1 << 0 << 0;
}

void TestSensorFile::damagedFilesLoadWithoutHarm()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, result);
    QFETCH(int, sensors);
    QFETCH(int, currentIndex);
    writeAll(path("sensor.dim"), bytes);
    SensorList list;
    QCOMPARE(gSensorEditWidget::loadSensors(path("sensor.dim"), &list.items), result);
    QCOMPARE(list.items.size(), sensors);
    if (sensors > 0) {
        QCOMPARE(list.items.first()->currentIndex, currentIndex);
        // Whatever the file held, the index stays below the dimension count, or at 0 when there
        // are no dimensions.
        QVERIFY(list.items.first()->currentIndex < qMax(1, list.items.first()->sensitivities.size()));
    }
    QCOMPARE(readAll(path("sensor.dim")), bytes); // loading never writes
}

void TestSensorFile::loadAppendsAndLeavesListOnFailure()
{
    SensorList list;
    gSensorEditWidget::defaultSensors(&list.items);
    QCOMPARE(gSensorEditWidget::saveSensors(path("a.dim"), &list.items), 0);
    // Loading appends after the records already in the list, so one default plus one loaded record
    // gives two.
    QCOMPARE(gSensorEditWidget::loadSensors(path("a.dim"), &list.items), 0);
    QCOMPARE(list.items.size(), 2); // appended after what was there
    writeAll(path("b.dim"), QByteArray("not a sensor table at all"));
    // A failed load leaves the list as it was.
    QCOMPARE(gSensorEditWidget::loadSensors(path("b.dim"), &list.items), -1);
    QCOMPARE(list.items.size(), 2);
    QCOMPARE(gSensorEditWidget::loadSensors(path("a.dim"), nullptr), -1);
}

void TestSensorFile::saveReplacesShorterTableWhole()
{
    SensorList list;
    // Each call appends one default record, so the table holds three.
    for (int i = 0; i < 3; ++i)
        gSensorEditWidget::defaultSensors(&list.items);
    QCOMPARE(gSensorEditWidget::saveSensors(path("s.dim"), &list.items), 0);
    delete list.items.takeLast();
    delete list.items.takeLast();
    QCOMPARE(gSensorEditWidget::saveSensors(path("s.dim"), &list.items), 0);
    // Writing one record after three must truncate the file. Its size is then exactly the 72 bytes
    // of a one-sensor table.
    QCOMPARE(readAll(path("s.dim")).size(), 72); // no tail of the longer table
}

void TestSensorFile::saveLeavesFileOfAnotherKind()
{
    const QByteArray foreign = QByteArray::fromHex("00000000000012340000000100");
    writeAll(path("sensor.dim"), foreign);
    SensorList list;
    gSensorEditWidget::defaultSensors(&list.items);
    // A file of another kind is not overwritten: the save returns -1 and the bytes stay as they
    // were.
    QCOMPARE(gSensorEditWidget::saveSensors(path("sensor.dim"), &list.items), -1);
    QCOMPARE(readAll(path("sensor.dim")), foreign);
    QCOMPARE(gSensorEditWidget::saveSensors(path("sensor.dim"), nullptr), -1);
}

void TestSensorFile::saveReportsFailedWrite()
{
    SensorList list;
    gSensorEditWidget::defaultSensors(&list.items);
    QCOMPARE(gSensorEditWidget::saveSensors(path("no/such/folder/sensor.dim"), &list.items), -1);
    QVERIFY(QDir(path("ro")).mkpath("."));
    // Owner read and execute only, so no file can be created inside the folder.
    QFile::setPermissions(path("ro"), QFile::ReadOwner | QFile::ExeOwner);
    if (QFile(path("ro/probe")).open(QIODevice::WriteOnly))
        QSKIP("the folder stays writable (running as root)");
    QCOMPARE(gSensorEditWidget::saveSensors(path("ro/sensor.dim"), &list.items), -1);
}

void TestSensorFile::startUpSetsAsideAFileOfAnotherKind()
{
    const QByteArray foreign = QByteArray::fromHex("00000000000012340000000100");
    const QByteArray older = QByteArray("an earlier file set aside");
    writeAll(path("sensor.dim"), foreign);
    // A file already set aside earlier holds the plain ".unknown-kind" name.
    writeAll(path("sensor.dim.unknown-kind"), older);
    SensorList list;
    const QString notice = SensorTableFile::loadAtStartUp(path("sensor.dim"), &list.items);

    // A fresh table with the one default sensor, written as any table is.
    QCOMPARE(list.items.size(), 1);
    QCOMPARE(list.items.first()->name, QStringLiteral("sensor0"));
    SensorList reread;
    QCOMPARE(gSensorEditWidget::loadSensors(path("sensor.dim"), &reread.items), 0);
    QCOMPARE(reread.items.size(), 1);
    // The unknown file is kept whole, beside the earlier one it did not replace.
    const QString aside = path("sensor.dim.unknown-kind.2");
    QCOMPARE(readAll(aside), foreign);
    QCOMPARE(readAll(path("sensor.dim.unknown-kind")), older);
    // The notice names both the set-aside copy and the table by absolute path.
    QVERIFY2(notice.contains(QFileInfo(aside).absoluteFilePath()), qPrintable(notice));
    QVERIFY2(notice.contains(QFileInfo(path("sensor.dim")).absoluteFilePath()), qPrintable(notice));
    // Later saves go through; the user is told once only.
    QCOMPARE(gSensorEditWidget::saveSensors(path("sensor.dim"), &list.items), 0);
    SensorList next;
    // The file is now our kind, so the second start has nothing to report and returns an empty
    // notice.
    QCOMPARE(SensorTableFile::loadAtStartUp(path("sensor.dim"), &next.items), QString());
    QCOMPARE(next.items.size(), 1);
}

// A named pipe of the table's name held the start in open() for good. It is
// said, the default sensor serves, and the pipe is not replaced by a save.
void TestSensorFile::startUpOnAPipeNeitherWaitsNorReplacesIt()
{
    const QString table = path("sensor.dim");
    QVERIFY(NamedPipe::make(table));
    SensorList list;
    QString notice;
    // The start-up load runs through NamedPipe::finishesUnaided, and the check fails if that load
    // waited in open().
    QVERIFY2(NamedPipe::finishesUnaided(
                 table, [&] { return SensorTableFile::loadAtStartUp(table, &list.items); }, &notice),
        "the start waited in open()");
    QCOMPARE(list.items.size(), 1);
    QCOMPARE(list.items.first()->name, QStringLiteral("sensor0"));
    // The whole notice text is compared, with the pipe's absolute path filled in.
    QCOMPARE(notice,
        QString::fromUtf8("“%1”不是传感器表（这是命名管道，不是普通文件）：本次使用默认传感器，传感器的修改不会保存")
            .arg(QFileInfo(table).absoluteFilePath()));
    // The save refuses the pipe, which afterwards still exists and is still not a regular file.
    // The test removes it itself.
    QCOMPARE(gSensorEditWidget::saveSensors(table, &list.items), -1);
    QVERIFY(QFileInfo::exists(table) && !QFileInfo(table).isFile());
    QVERIFY(QFile::remove(table));
}

void TestSensorFile::startUpOnMissingOrOwnDamagedTable()
{
    // Missing: the default table is written at once, nothing to tell.
    SensorList fresh;
    QCOMPARE(SensorTableFile::loadAtStartUp(path("sensor.dim"), &fresh.items), QString());
    QCOMPARE(fresh.items.size(), 1);
    // The default table is written right away, so the file holds the 72 bytes of one sensor.
    QCOMPARE(readAll(path("sensor.dim")).size(), 72);

    // Our kind, but no whole record: left as it is for this session.
    const QByteArray damaged = table(3, [](QDataStream &out) { out << qint32(7); });
    writeAll(path("sensor.dim"), damaged);
    SensorList list;
    // The default sensor serves this session with no notice. The damaged file is neither rewritten
    // nor set aside.
    QCOMPARE(SensorTableFile::loadAtStartUp(path("sensor.dim"), &list.items), QString());
    QCOMPARE(list.items.size(), 1);
    QCOMPARE(readAll(path("sensor.dim")), damaged);
    QVERIFY(!QFileInfo::exists(path("sensor.dim.unknown-kind")));
}

// Direction 1 stores units per volt and the helpers take the reciprocal: 4 units per volt gives
// 0.25 volts per unit, and 0.25 gives 4. Asking for a dimension the record lacks gives 0.0. The
// text form follows the stored direction, shown as "mm/V" or "V/mm".
void TestSensorFile::directionOneFiguresAreUnitsPerVolt()
{
    // 0.25 V per unit and 4 units per volt are the same sensor.
    const SensorRecord voltsPerUnit { QStringLiteral("a"), { 0.25 }, { "mm" }, 0, 0 };
    const SensorRecord unitsPerVolt { QStringLiteral("b"), { 4.0 }, { "mm" }, 1, 0 };
    QCOMPARE(SensorFigures::voltsPerUnit(voltsPerUnit, 0), 0.25);
    QCOMPARE(SensorFigures::voltsPerUnit(unitsPerVolt, 0), 0.25);
    QCOMPARE(SensorFigures::unitsPerVolt(voltsPerUnit, 0), 4.0);
    QCOMPARE(SensorFigures::unitsPerVolt(unitsPerVolt, 0), 4.0);
    QCOMPARE(SensorFigures::voltsPerUnit(unitsPerVolt, 1), 0.0);
    QCOMPARE(unitsPerVolt.sensitivityText(0), QStringLiteral("4.000000000mm/V"));
    QCOMPARE(voltsPerUnit.sensitivityText(0), QStringLiteral("0.250000000V/mm"));
}

void TestSensorFile::recordStatesSensorsInVoltsPerUnit()
{
    // A recording's header gives every sensor in volts per unit, whichever way it was entered.
    QVector<SensorRecord *> sensors { new SensorRecord { "a", { 0.25 }, { "mm/s" }, 0, 0 },
        new SensorRecord { "b", { 8.0, 4.0 }, { "cm/s", "mm/s" }, 1, 1 } };
    // Channel 0 uses sensor a and channel 1 uses sensor b. The sample buffer is zeroed so that the
    // save writes defined data.
    FakeSource source(&sensors);
    source.setting(0)->sensor = sensors[0];
    source.setting(1)->sensor = sensors[1];
    source.allocData();
    memset(source.data(), 0, size_t(source.dataSize()));
    {
        FileTool writer;
        writer.setDevice(&source);
        writer.setSaveFileName(path("r.rvd"));
        QCOMPARE(writer.save(), 0);
    }
    FileTool reader;
    reader.setFileName(path("r.rvd"));
    QCOMPARE(reader.readHeader(), 0);
    QCOMPARE(reader.header().sensitivity(0), 0.25);
    // Sensor b has direction 1 and current index 1, whose figure is 4 units per volt. The header
    // states it as 1/4 = 0.25 volts per unit, with the unit of that same index.
    QCOMPARE(reader.header().sensitivity(1), 0.25); // 4 units per volt at its current index
    QCOMPARE(reader.header().sensorUnit(1), QStringLiteral("mm/s"));
    // The test owns the records passed to FakeSource and frees them here.
    qDeleteAll(sensors);
}
