/*
 * Drives the sensor configuration page through its child widgets, looked up by object name, and
 * checks three places at once: the in-memory list the page edits, its table model, and the
 * sensor.dim file the page writes. Each test builds an Editor that owns both the list and the
 * page. Buttons are pressed through a ModalCloser, whose collected messages and titles the tests
 * then compare. init moves the current directory into a fresh temporary folder so the relative
 * "sensor.dim" the page saves lands there, and cleanup moves back before the folder is destroyed.
 */
#include "InstrumentTests.h"

#include "ModalCloser.h"
#include "SensorRecord.h"
#include "dialogs/gSensorEditModel.h"
#include "dialogs/gSensorEditView.h"
#include "dialogs/gSensorEditWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Shared by init and cleanup. cleanup restores the old current directory before resetting this, so
// the process is not left inside a removed folder.
std::unique_ptr<QTemporaryDir> workDir;

// The page on its own list, with handles on its fields.
struct Editor
{
    // The list the page edits through a pointer. It is declared before the page, so it still
    // exists while the page is destroyed.
    QVector<SensorRecord *> sensors;
    // "Delete" only takes a record out of the list (channels may still point at it): the test frees it.
    QVector<SensorRecord *> given;
    std::unique_ptr<gSensorEditWidget> page;
    ModalCloser closer;

    // With no start records, defaultSensors fills the list with the one default sensor, "sensor0".
    // Tests that pass records hand their ownership to this Editor through given.
    explicit Editor(const QVector<SensorRecord *> &start = {})
        : given(start)
    {
        sensors = start;
        if (sensors.isEmpty())
            gSensorEditWidget::defaultSensors(&sensors);
        // The page holds a pointer to sensors, so every save or delete shows up directly in
        // e.sensors.
        page = std::make_unique<gSensorEditWidget>(&sensors);
    }
    // The page goes first so nothing refers to the records any more. Then each given record the
    // page dropped from the list is freed, and then whatever the list still holds. A deleted
    // record is no longer in sensors, so none is freed twice.
    ~Editor()
    {
        page.reset();
        for (SensorRecord *record : qAsConst(given))
            if (!sensors.contains(record))
                delete record;
        qDeleteAll(sensors);
    }
    // Fields are named edit0 to edit6: 0 is the name, 1 to 3 the units and 4 to 6 the scales. So
    // scale(1) is edit4 and unit(2) is edit2.
    QLineEdit *edit(int i) const { return page->findChild<QLineEdit *>(QStringLiteral("edit%1").arg(i)); }
    QLineEdit *name() const { return edit(0); }
    QLineEdit *unit(int d) const { return edit(d); }
    QLineEdit *scale(int d) const { return edit(3 + d); }
    QCheckBox *dim(int d) const { return page->findChild<QCheckBox *>(QStringLiteral("dim%1Check").arg(d)); }
    QComboBox *direction() const { return page->findChild<QComboBox *>(QStringLiteral("directionBox")); }
    QAbstractItemModel *model() const { return page->view()->model(); }
    QString cell(int row, int column) const { return model()->index(row, column).data().toString(); }
    void choose(int row) { page->view()->selectRow(row); }
    void press(const char *button)
    {
        // The click runs inside closer.run, so the messages it records belong to this press.
        closer.run([&] { page->findChild<QPushButton *>(QLatin1String(button))->click(); });
    }
    void fill(const QString &n, int dir, const QString &u1, const QString &s1)
    {
        name()->setText(n);
        direction()->setCurrentIndex(dir);
        unit(1)->setText(u1);
        scale(1)->setText(s1);
    }
};

// Field order is name, sensitivities, units, direction, current index, with the index always 0.
// The caller owns the record until it is passed to an Editor.
SensorRecord *sensor(const QString &name, QVector<double> s, QStringList u, int dir)
{
    return new SensorRecord { name, s, u, dir, 0 };
}

} // namespace

// oldDir is a member of the test class, kept so that cleanup can return to it.
void TestSensorEditor::init()
{
    workDir = std::make_unique<QTemporaryDir>();
    oldDir = QDir::currentPath();
    QDir::setCurrent(workDir->path());
}

void TestSensorEditor::cleanup()
{
    QDir::setCurrent(oldDir);
    workDir.reset();
}

// Figures show nine decimals followed by "unit/unit". For example, the default 0.001 with unit
// "mV" reads "0.001000000V/mV", and an unused dimension reads "--". Row headers count from 1. The
// name field takes at most eight characters. Dimension 3 stays disabled while dimension 2 is
// unchecked.
void TestSensorEditor::tableShowsDefaultRow()
{
    Editor e;
    QCOMPARE(e.page->windowTitle(), QStringLiteral("Sensors config"));
    QCOMPARE(e.model()->rowCount(), 1);
    const QStringList row { e.cell(0, 0), e.cell(0, 1), e.cell(0, 2), e.cell(0, 3), e.cell(0, 4) };
    QCOMPARE(row, (QStringList { "sensor0", "V/Unit", "1.000000000V/V", "0.001000000V/mV", "--" }));
    QStringList headers;
    for (int c = 0; c < 5; ++c)
        headers << e.model()->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(headers, (QStringList { "Name", "Unit Dir", "Dim1", "Dim2", "Dim3" }));
    QCOMPARE(e.model()->headerData(0, Qt::Vertical).toString(), QStringLiteral("1"));
    // Dimensions 2 and 3 start switched off.
    QVERIFY(!e.dim(2)->isChecked());
    QVERIFY(!e.scale(2)->isEnabled());
    QVERIFY(!e.dim(3)->isEnabled());
    QCOMPARE(e.name()->maxLength(), 8);
    QCOMPARE(e.page->currentSensor(), nullptr);
}

// Direction 0 shows the figure as V per unit and direction 1 as unit per V. In both cases the
// stored number is the typed one, not a converted one.
void TestSensorEditor::newSensorIsStoredAsTyped_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("volts per unit") << 0 << "0.5" << 0.5 << "0.500000000V/mm";
    QTest::newRow("units per volt") << 1 << "4" << 4.0 << "4.000000000mm/V";
}

void TestSensorEditor::newSensorIsStoredAsTyped()
{
    QFETCH(int, direction);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QFETCH(QString, shown);
    Editor e;
    e.fill("geo", direction, "mm", typed);
    e.press("saveButton");
    QVERIFY2(e.closer.messages.isEmpty(), qPrintable(e.closer.messages.join('|')));
    QCOMPARE(e.sensors.size(), 2);
    QCOMPARE(e.sensors[1]->sensitivities, QVector<double> { stored });
    QCOMPARE(e.sensors[1]->direction, direction);
    QCOMPARE(e.model()->rowCount(), 2);
    QCOMPARE(e.cell(1, 2), shown);
    e.choose(1);
    // The field shows the stored double formatted with nine decimals, so 4.0 reads "4.000000000".
    QCOMPARE(e.scale(1)->text(), QString::number(stored, 'f', 9)); // shown back as typed
    // The file holds the same figures.
    QVector<SensorRecord *> read;
    // loadSensors returns 0 on success. read is a separate list, freed by the test.
    QCOMPARE(gSensorEditWidget::loadSensors("sensor.dim", &read), 0);
    QCOMPARE(read.size(), 2);
    QCOMPARE(read[1]->sensitivities, QVector<double> { stored });
    qDeleteAll(read);
}

void TestSensorEditor::existingDirectionOneSensorKeepsTypedFigures()
{
    // Saving over an existing name stores the typed figures as they are, as a new name does.
    Editor e;
    e.fill("geo", 1, "mm", "4");
    e.press("saveButton");
    // The pointer is kept to prove the second save updates this same record rather than appending
    // a new one.
    SensorRecord *geo = e.sensors[1];
    e.fill("geo", 1, "mm", "8");
    e.press("saveButton");
    QCOMPARE(e.sensors.size(), 2);
    QCOMPARE(e.sensors[1], geo);
    QCOMPARE(geo->sensitivities, QVector<double> { 8.0 });
    QCOMPARE(e.cell(1, 2), QStringLiteral("8.000000000mm/V"));
}

// Neither 1/3 nor 2/3 has an exact nine-decimal text. The exact vector compare below therefore
// passes only if saving unchanged fields keeps the stored doubles instead of re-reading the shown
// text. Both directions are run.
void TestSensorEditor::showingAndSavingAgainKeepsValues()
{
    for (int dir : { 0, 1 }) {
        Editor e({ sensor("first", { 1.0 }, { "V" }, 0), sensor("third", { 1.0 / 3, 2.0 / 3 }, { "a", "b" }, dir) });
        e.choose(1);
        QCOMPARE(e.name()->text(), QStringLiteral("third"));
        QVERIFY(e.dim(2)->isChecked());
        e.press("saveButton");
        QCOMPARE(e.sensors[1]->sensitivities, (QVector<double> { 1.0 / 3, 2.0 / 3 }));
        QCOMPARE(e.sensors[1]->direction, dir);
    }
}

void TestSensorEditor::savingExistingNameChangesRowInPlace()
{
    Editor e;
    SensorRecord *first = e.sensors[0];
    // The default sensor has two dimensions, so index 1 is valid until dimension 2 is switched
    // off.
    first->currentIndex = 1;
    e.choose(0);
    e.dim(2)->setChecked(false); // one dimension left: the index must follow
    e.scale(1)->setText("2");
    e.press("saveButton");
    QCOMPARE(e.sensors.size(), 1);
    QCOMPARE(e.sensors[0], first);
    QCOMPARE(first->sensitivities, QVector<double> { 2.0 });
    QCOMPARE(first->currentIndex, 0);
    QCOMPARE(e.cell(0, 2), QStringLiteral("2.000000000V/V"));
    QCOMPARE(e.cell(0, 3), QStringLiteral("--"));
    QCOMPARE(e.page->currentSensor(), first);
}

// Switching direction replaces each enabled scale with its reciprocal: 0.5 becomes 2.000000000. A
// zero is not inverted but shown as 1.000000000. An empty field stays empty.
void TestSensorEditor::directionSwitchConvertsScales()
{
    Editor e;
    e.scale(1)->setText("0.5");
    e.direction()->setCurrentIndex(1);
    QCOMPARE(e.scale(1)->text(), QStringLiteral("2.000000000"));
    e.scale(1)->setText("0");
    e.direction()->setCurrentIndex(0);
    QCOMPARE(e.scale(1)->text(), QStringLiteral("1.000000000"));
    e.scale(1)->clear();
    e.scale(2)->setText("0.5"); // dimension 2 is off: untouched
    e.direction()->setCurrentIndex(1);
    QVERIFY(e.scale(1)->text().isEmpty());
    QCOMPARE(e.scale(2)->text(), QStringLiteral("0.5"));
    QCOMPARE(e.sensors[0]->direction, 0); // the sensor itself is not changed
}

// Each row changes one field of a valid set through with() and states which dimensions are on. An
// empty scale, a lone "-" and "0.000000000" all count as zero and get the zero message. An empty
// name or unit gets the empty message. A field of a switched-off dimension is not checked at all.
void TestSensorEditor::inputCheckRefuses_data()
{
    QTest::addColumn<QStringList>("fields"); // name, unit1..3, scale1..3
    QTest::addColumn<bool>("dim2");
    QTest::addColumn<bool>("dim3");
    QTest::addColumn<QString>("message");
    const QString empty = "Input can not be empty!";
    const QString zero = "Parameters can not be zero!";
    const QStringList good { "new", "u1", "u2", "u3", "1", "1", "1" };
    auto with = [&](int i, const QString &text) {
        QStringList f = good;
        f[i] = text;
        return f;
    };
    QTest::newRow("control") << good << true << true << QString();
    QTest::newRow("empty name") << with(0, "") << false << false << empty;
    QTest::newRow("scale 1 zero") << with(4, "0") << false << false << zero;
    QTest::newRow("scale 1 lone minus") << with(4, "-") << false << false << zero;
    QTest::newRow("dim 2 scale empty") << with(5, "") << true << false << zero;
    QTest::newRow("dim 2 unit empty") << with(2, "") << true << false << empty;
    QTest::newRow("dim 3 off ignores its fields") << with(6, "") << true << false << QString();
    QTest::newRow("dim 3 unit empty") << with(3, "") << true << true << empty;
    QTest::newRow("dim 3 scale zero") << with(6, "0") << true << true << zero;
    QTest::newRow("tiny figure shown as zero") << with(4, "0.000000000") << false << false << zero;
}

void TestSensorEditor::inputCheckRefuses()
{
    QFETCH(QStringList, fields);
    QFETCH(bool, dim2);
    QFETCH(bool, dim3);
    QFETCH(QString, message);
    Editor e;
    e.dim(2)->setChecked(dim2);
    e.dim(3)->setChecked(dim3);
    for (int i = 0; i < fields.size(); ++i)
        e.edit(i)->setText(fields[i]);
    e.press("saveButton");
    if (message.isEmpty()) {
        QVERIFY(e.closer.messages.isEmpty());
        QCOMPARE(e.sensors.size(), 2);
        // An accepted save appends one record with one figure per enabled dimension: 1, 2, or 3
        // when both extra dimensions are on.
        QCOMPARE(e.sensors[1]->sensitivities.size(), dim2 ? (dim3 ? 3 : 2) : 1);
    } else {
        QCOMPARE(e.closer.messages, QStringList { message });
        QCOMPARE(e.closer.titles, QStringList { "Notice" });
        // A refused save changes nothing: the list still holds only the default sensor and no file
        // is written in the fresh folder.
        QCOMPARE(e.sensors.size(), 1);
        QVERIFY(!QFile::exists("sensor.dim"));
    }
}

void TestSensorEditor::deleteRemovesEveryNamedSensor()
{
    // Two neighbours of one name, as a hand-made file may hold: both go.
    Editor e({ sensor("a", { 1 }, { "V" }, 0), sensor("x", { 2 }, { "V" }, 0), sensor("x", { 3 }, { "V" }, 0),
        sensor("b", { 4 }, { "V" }, 0) });
    e.choose(0); // the selected row is not what is deleted
    e.name()->setText("x");
    // Delete removes every record whose name matches the name field and rewrites the file, which
    // the reload below counts.
    e.press("deleteButton");
    QStringList names;
    for (SensorRecord *s : e.sensors)
        names << s->name;
    QCOMPARE(names, (QStringList { "a", "b" }));
    QCOMPARE(e.model()->rowCount(), 2);
    // Afterwards the page selects and shows "b", the record now in the row where the removed ones
    // began.
    QCOMPARE(e.page->currentSensor()->name, QStringLiteral("b"));
    QCOMPARE(e.name()->text(), QStringLiteral("b"));
    QVector<SensorRecord *> read;
    QCOMPARE(gSensorEditWidget::loadSensors("sensor.dim", &read), 0);
    QCOMPARE(read.size(), 2);
    qDeleteAll(read);
}

void TestSensorEditor::deleteKeepsLastSensor()
{
    // The only sensor cannot be deleted, and since nothing changed no file is written.
    Editor single;
    single.name()->setText("sensor0");
    single.press("deleteButton");
    QCOMPARE(single.sensors.size(), 1);
    QVERIFY(!QFile::exists("sensor.dim"));

    Editor same({ sensor("x", { 1 }, { "V" }, 0), sensor("x", { 2 }, { "V" }, 0) });
    same.name()->setText("x");
    same.press("deleteButton");
    QCOMPARE(same.sensors.size(), 1); // never an empty table
    QCOMPARE(same.model()->rowCount(), 1);

    // A name that matches nothing deletes nothing and raises no message.
    Editor none({ sensor("a", { 1 }, { "V" }, 0), sensor("b", { 2 }, { "V" }, 0) });
    none.name()->setText("zz");
    none.press("deleteButton");
    QCOMPARE(none.sensors.size(), 2);
    QVERIFY(none.closer.messages.isEmpty());
}

void TestSensorEditor::failedWriteIsReported()
{
    // A file already sits where the table goes but is not of the table's kind.
    QFile foreign("sensor.dim");
    QVERIFY(foreign.open(QIODevice::WriteOnly));
    foreign.write("someone else's file");
    foreign.close();
    Editor e;
    e.fill("new", 0, "mm", "1");
    e.press("saveButton");
    // The save is refused for the file and reported once, with the path in the message. The file's
    // bytes are left as they were.
    QCOMPARE(e.closer.messages.size(), 1);
    QVERIFY(e.closer.messages.first().contains("sensor.dim"));
    QCOMPARE(e.sensors.size(), 2); // the change holds in memory
    QVERIFY(foreign.open(QIODevice::ReadOnly));
    QCOMPARE(foreign.readAll(), QByteArray("someone else's file"));
}
