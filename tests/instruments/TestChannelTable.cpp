/*
 * Checks the channel table: its headers, the batch row 0 that applies a choice to every channel
 * offering it, the combo boxes each row's delegate offers from its channel, edits that reach only
 * selected cells of the edited column, and the texts shown for records it cannot display. The
 * Table fixture wires sensors, a fake source, a view and its delegates the way the dialogs do.
 * Every test builds its own fixture, so init and cleanup have nothing to do.
 */
#include "InstrumentTests.h"

#include "FakeSource.h"
#include "dialogs/gChannelDelegate.h"
#include "dialogs/gChannelModel.h"
#include "dialogs/gChannelTableView.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QStyleOptionViewItem>
#include <QtTest>

#include <memory>

namespace {

// Model column indices, in the order of the horizontal headers.
enum { OnOff, Trigger, Input, Range, Sensor, Coefficient };

// A table attached to a fake source the way the dialogs attach theirs.
struct Table
{
    // Two records share the name "geo", so the sensor tests can show which of equal names a choice
    // picks.
    QVector<SensorRecord *> sensors;
    std::unique_ptr<FakeSource> source;
    std::unique_ptr<gChannelTableView> view;
    // Filled by attach; the fixture deletes them after the view.
    QVector<gChannelDelegate *> delegates;
    gChannelModel *model = nullptr;

    Table()
    {
        sensors = { new SensorRecord { "sensor0", { 1.0, 0.001 }, { "V", "mV" }, 0, 0 },
            new SensorRecord { "geo", { 0.28 }, { "cm/s" }, 0, 0 },
            new SensorRecord { "geo", { 4.0 }, { "mm/s" }, 1, 0 } };
        source = std::make_unique<FakeSource>(&sensors);
        view = std::make_unique<gChannelTableView>();
        model = view->attach(source.get(), &sensors, &delegates);
    }
    // Teardown order matters: the view goes before the delegates it uses, and the source before
    // the sensor records its settings point to.
    ~Table()
    {
        view.reset();
        qDeleteAll(delegates);
        source.reset();
        qDeleteAll(sensors);
    }
    QString text(int row, int column) const { return model->index(row, column).data().toString(); }
    // Selection matters because a channel row's edit reaches only the selected cells of the edited
    // column.
    void select(int row, int column)
    {
        view->selectionModel()->select(model->index(row, column), QItemSelectionModel::Select);
    }
    // Opens the row's editor on a cell, picks a text and commits it, as the view does.
    QStringList editorItems(int row, int column, QString *current = nullptr)
    {
        QStyleOptionViewItem option;
        const QModelIndex index = model->index(row, column);
        QAbstractItemDelegate *delegate = view->itemDelegateForRow(row);
        std::unique_ptr<QWidget> editor(delegate->createEditor(view->viewport(), option, index));
        auto *box = qobject_cast<QComboBox *>(editor.get());
        if (!box)
            return {};
        delegate->setEditorData(box, index);
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        if (current)
            *current = box->currentText();
        return items;
    }
    // Fails the test if the cell has no combo box or the text is not among its items, since
    // setCurrentText leaves a non-editable box unchanged on an unknown text.
    void choose(int row, int column, const QString &text)
    {
        QStyleOptionViewItem option;
        const QModelIndex index = model->index(row, column);
        QAbstractItemDelegate *delegate = view->itemDelegateForRow(row);
        std::unique_ptr<QWidget> editor(delegate->createEditor(view->viewport(), option, index));
        auto *box = qobject_cast<QComboBox *>(editor.get());
        QVERIFY(box);
        delegate->setEditorData(box, index);
        box->setCurrentText(text);
        QCOMPARE(box->currentText(), text);
        delegate->setModelData(box, model, index);
    }
};

} // namespace

void TestChannelTable::init() { }

void TestChannelTable::cleanup() { }

void TestChannelTable::rowsHeadersAndAllChannelsRow()
{
    Table t;
    // The batch row comes first, then CH1 to CH4. Asking for header 6, one past the last column,
    // gives an empty text.
    QCOMPARE(t.model->rowCount(), 5);
    QCOMPARE(t.model->columnCount(), 6);
    QStringList rows;
    for (int r = 0; r < 5; ++r)
        rows << t.model->headerData(r, Qt::Vertical).toString();
    QCOMPARE(rows, (QStringList { QString::fromUtf8("批量设置"), "CH1", "CH2", "CH3", "CH4" }));
    QStringList columns;
    for (int c = 0; c < 7; ++c)
        columns << t.model->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(columns, (QStringList { "On/Off", "Trigger", "Input", "Range", "Sensor", "Coefficient", "" }));
    // The batch row shows "--" in every column.
    for (int c = 0; c < 6; ++c)
        QCOMPARE(t.text(0, c), QStringLiteral("--"));
    QCOMPARE(t.text(1, OnOff), QStringLiteral("On"));
    QCOMPARE(t.text(1, Input), QStringLiteral("DC"));
    QCOMPARE(t.text(1, Range), QStringLiteral("-10V ~ +10V"));
    QCOMPARE(t.text(1, Sensor), QStringLiteral("sensor0"));
    // The coefficient is the sensitivity with nine decimals, then the unit and "/V": 1.0 and "V"
    // give "1.000000000V/V".
    QCOMPARE(t.text(1, Coefficient), QStringLiteral("1.000000000V/V"));
    QCOMPARE(t.model->index(1, 0).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    QVERIFY(t.model->flags(t.model->index(0, Coefficient)) & Qt::ItemIsEditable);
    QCOMPARE(t.view->editTriggers(), QAbstractItemView::DoubleClicked);
    QCOMPARE(t.view->selectionMode(), QAbstractItemView::ExtendedSelection);
    // A model without a source has no rows.
    gChannelModel empty(nullptr);
    QCOMPARE(empty.rowCount(), 0);
}

void TestChannelTable::allChannelsOffRespectsChoices()
{
    Table t;
    // A batch-row edit needs no selection. Off is written, with its trigger, to each channel that
    // offers it.
    t.choose(0, OnOff, "Off");
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(t.source->setting(i)->on, 0);
        QCOMPARE(t.source->setting(i)->trigger, 0); // the trigger choice beside the 0
    }
    QCOMPARE(t.source->setting(3)->on, 1); // channel 4 offers only "On"
    QCOMPARE(t.source->setting(3)->trigger, 1);
    QCOMPARE(t.text(1, OnOff), QStringLiteral("Off"));
    QCOMPARE(t.text(1, Trigger), QStringLiteral("Off"));
}

void TestChannelTable::channelRowOffKeepsTrigger()
{
    Table t;
    // Only row 2, which is channel index 1, is selected and edited. Unlike the batch Off, its
    // trigger stays 1.
    t.select(2, OnOff);
    t.choose(2, OnOff, "Off");
    QCOMPARE(t.source->setting(1)->on, 0);
    QCOMPARE(t.source->setting(1)->trigger, 1);
    QCOMPARE(t.source->setting(0)->on, 1);
    QString current;
    t.editorItems(2, OnOff, &current);
    QCOMPARE(current, QStringLiteral("Off"));
    t.editorItems(1, OnOff, &current);
    QCOMPARE(current, QStringLiteral("On"));
}

void TestChannelTable::editReachesSelectedCellsOfItsColumn()
{
    Table t;
    for (int row : { 1, 2, 3 })
        t.select(row, Range);
    t.select(4, Sensor);
    // Rows 1 to 3 are selected in the Range column, so all three take the chosen range. Row 4 is
    // selected only in the Sensor column, so it keeps its range and its sensor.
    t.choose(2, Range, "-1V ~ +1V");
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(t.source->setting(i)->range, t.source->channel(i)->ranges.at(1)); // the channel's own range
        QCOMPARE(t.text(i + 1, Range), QStringLiteral("-1V ~ +1V"));
    }
    QCOMPARE(t.source->setting(3)->range->text, QStringLiteral("-10V ~ +10V"));
    QCOMPARE(t.source->setting(3)->sensor->name, QStringLiteral("sensor0"));

    // A cell edited without being selected changes nothing; a double click selects it.
    Table u;
    // The cell is not selected, so the edit is dropped. After doubleClickedSet selects it, the
    // same edit takes effect.
    u.choose(1, Trigger, "Off");
    QCOMPARE(u.source->setting(0)->trigger, 1);
    u.view->doubleClickedSet(u.model->index(1, Trigger));
    u.choose(1, Trigger, "Off");
    QCOMPARE(u.source->setting(0)->trigger, 0);
}

void TestChannelTable::rangeNotOfferedLeavesChannel()
{
    Table t;
    // Batch text is applied by matching it among each channel's own ranges. Channel 4 has no such
    // range, so it keeps its 10V one.
    t.choose(0, Range, "-1V ~ +1V");
    for (int i = 0; i < 3; ++i)
        QCOMPARE(t.source->setting(i)->range->text, QStringLiteral("-1V ~ +1V"));
    QCOMPARE(t.source->setting(3)->range->text, QStringLiteral("-10V ~ +10V"));
    t.choose(0, Input, "ICP"); // only channel 1 offers ICP
    // The input type's code and name are both stored; channel 2, which lacks ICP, keeps code 1.
    QCOMPARE(t.source->setting(0)->inputTypeCode, 3);
    QCOMPARE(t.source->setting(0)->inputTypeName, QStringLiteral("ICP"));
    QCOMPARE(t.source->setting(1)->inputTypeCode, 1);
}

void TestChannelTable::sensorOfferedFromTableLastOfEqualNames()
{
    Table t;
    // The sensor editor lists every record's name in table order, duplicates included.
    QCOMPARE(t.editorItems(1, Sensor), (QStringList { "sensor0", "geo", "geo" }));
    // Of the two "geo" records, the last one, index 2, is the one taken, so every channel shows
    // its 4.0 mm/s coefficient.
    t.choose(0, Sensor, "geo");
    for (int i = 0; i < 4; ++i)
        QCOMPARE(t.source->setting(i)->sensor, t.sensors.at(2));
    QCOMPARE(t.text(1, Coefficient), QStringLiteral("4.000000000mm/s/V"));
    t.sensors[2]->currentIndex = 5; // a dimension the sensor does not have
    // An index outside the sensor's lists shows "--" instead of a coefficient.
    QCOMPARE(t.text(1, Coefficient), QStringLiteral("--"));
}

void TestChannelTable::editorsOfferChannelChoices()
{
    Table t;
    QString current;
    // The Input editor lists the channel's types in its own order, and the current type starts
    // selected.
    QCOMPARE(t.editorItems(1, Input, &current), (QStringList { "DC", "ICP", "Fixed", "AC", "Bridge" }));
    QCOMPARE(current, QStringLiteral("DC"));
    t.source->setting(0)->inputTypeCode = 3;
    QCOMPARE(t.text(1, Input), QStringLiteral("ICP")); // by code, whatever the channel's order
    QCOMPARE(t.editorItems(4, OnOff), QStringList { "On" });
    QCOMPARE(t.editorItems(4, Range), QStringList { "-10V ~ +10V" });
    QCOMPARE(t.editorItems(0, Range, &current), (QStringList { "-10V ~ +10V", "-1V ~ +1V", "-0.1V ~ +0.1V" }));
    QCOMPARE(current, QStringLiteral("-10V ~ +10V")); // "--" matches nothing: the first
    t.editorItems(0, OnOff, &current);
    QCOMPARE(current, QStringLiteral("On"));
}

void TestChannelTable::coefficientHasNoEditorAndUnmatchedTextIsAccepted()
{
    Table t;
    QStyleOptionViewItem option;
    // The Coefficient column has no editor: createEditor returns null.
    QVERIFY(!t.view->itemDelegateForRow(1)->createEditor(t.view->viewport(), option, t.model->index(1, Coefficient)));
    t.select(1, Range);
    // Text that matches no range is accepted, yet the channel keeps its range; a sensor name that
    // matches nothing is handled the same way.
    QVERIFY(t.model->setData(t.model->index(1, Range), "no such range", Qt::EditRole));
    QCOMPARE(t.source->setting(0)->range->text, QStringLiteral("-10V ~ +10V"));
    QVERIFY(t.model->setData(t.model->index(0, Sensor), "nobody", Qt::EditRole));
    QCOMPARE(t.source->setting(0)->sensor->name, QStringLiteral("sensor0"));
    // Only EditRole writes, and an invalid index is refused.
    QVERIFY(!t.model->setData(t.model->index(1, Range), "-1V ~ +1V", Qt::DisplayRole));
    QVERIFY(!t.model->setData(QModelIndex(), "x", Qt::EditRole));
}

void TestChannelTable::guardsRecordsItCannotShow()
{
    Table t;
    // Null range and sensor pointers, and an on value other than 0 or 1, are shown as empty text
    // rather than read through.
    t.source->setting(0)->range = nullptr;
    t.source->setting(0)->sensor = nullptr;
    t.source->setting(0)->on = 7;
    QCOMPARE(t.text(1, Range), QString());
    QCOMPARE(t.text(1, Sensor), QString());
    QCOMPARE(t.text(1, Coefficient), QStringLiteral("--"));
    QCOMPARE(t.text(1, OnOff), QString());
    // A model whose parent is no table view edits nothing in channel rows.
    gChannelModel orphan(t.source.get(), &t.sensors, nullptr);
    // The orphan model still reports success, but the channel's switch is not touched.
    QVERIFY(orphan.setData(orphan.index(2, OnOff), "Off", Qt::EditRole));
    QCOMPARE(t.source->setting(1)->on, 1);
}
