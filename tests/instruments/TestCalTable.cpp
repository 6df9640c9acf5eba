/*
 * Checks the calibration page against a fake source. With no device the page is empty. With a
 * device, its cells and header visibility follow the template's ranges, matched by text, and edits
 * go through the delegate into each range's K and B coefficients. Each test builds its own
 * FakeSource and gCalDataWidget, so no state carries between tests.
 */
#include "InstrumentTests.h"

#include "FakeSource.h"
#include "dialogs/gCalDataViewDelegate.h"
#include "dialogs/gCalDataViewModel.h"
#include "dialogs/gCalDataViewTable.h"
#include "dialogs/gCalDataWidget.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QtTest>

#include <memory>

void TestCalTable::pageWithoutDeviceIsEmpty()
{
    // A null source still builds the page: the model has no rows or columns, and even header 0 has
    // no value.
    gCalDataWidget page(nullptr);
    QCOMPARE(page.windowTitle(), QStringLiteral("Data Cal"));
    QCOMPARE(page.model()->rowCount(), 0);
    QCOMPARE(page.model()->columnCount(), 0);
    QVERIFY(!page.model()->headerData(0, Qt::Horizontal).isValid());
    QStringList buttons;
    for (QPushButton *b : page.findChildren<QPushButton *>())
        buttons << b->text();
    // Sorting makes the check independent of the order in which findChildren returns the buttons.
    buttons.sort();
    QCOMPARE(buttons, (QStringList { "Read Cal", "Write Cal" }));
    QVERIFY(page.model()->selectedIndexes().isEmpty());
}

void TestCalTable::liveCellsFollowTemplateRanges()
{
    QVector<SensorRecord *> sensors;
    FakeSource source(&sensors);
    // Cells are matched to the template by range text at each position, so renaming channel 2's
    // second range makes that cell dead while its K stays untouched.
    source.channel(1)->ranges.at(1)->text = QStringLiteral("-2V ~ +2V"); // not the template's range 1
    source.channel(0)->ranges.at(1)->first.k = 1.23456789;
    gCalDataWidget page(&source);
    gCalDataViewModel *model = page.model();
    // Four channels give four rows, and the template's three ranges give a K and a B column each,
    // six in all; the third range's pair is columns 4 and 5.
    QCOMPARE(model->rowCount(), 4);
    QCOMPARE(model->columnCount(), 6);
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("-10V ~ +10V(K)"));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("-10V ~ +10V(B)"));
    QCOMPARE(model->headerData(3, Qt::Vertical).toString(), QStringLiteral("CH4"));
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("1"));
    // The stored 1.23456789 is shown with six significant digits.
    QCOMPARE(model->index(0, 2).data().toString(), QStringLiteral("1.23457"));
    QCOMPARE(model->index(1, 2).data().toString(), QStringLiteral("--")); // other text at position 1
    QCOMPARE(model->index(3, 2).data().toString(), QStringLiteral("--")); // channel 4 has one range
    QCOMPARE(model->index(0, 4).data().toString(), QStringLiteral("--")); // nobody has the third
    // A dead cell has no flags at all, so it can be neither selected nor edited.
    QCOMPARE(model->flags(model->index(3, 2)), Qt::NoItemFlags);
    QVERIFY(model->flags(model->index(0, 1)) & Qt::ItemIsEditable);
    QVERIFY(page.table()->horizontalHeader()->isSectionHidden(1));
    QVERIFY(page.table()->verticalHeader()->isSectionHidden(1));
    QVERIFY(!page.table()->horizontalHeader()->isSectionHidden(0));
}

void TestCalTable::editStoresIntoRange()
{
    QVector<SensorRecord *> sensors;
    FakeSource source(&sensors);
    gCalDataWidget page(&source);
    gCalDataViewModel *model = page.model();
    QAbstractItemDelegate *delegate = page.table()->itemDelegate();
    QStyleOptionViewItem option;
    // Column 0 is the K and column 1 the B of the first range, both edited on channel 3 through a
    // validating line edit.
    for (int column : { 0, 1 }) {
        const QModelIndex cell = model->index(2, column);
        std::unique_ptr<QWidget> editor(delegate->createEditor(page.table()->viewport(), option, cell));
        auto *edit = qobject_cast<QLineEdit *>(editor.get());
        QVERIFY(edit);
        QVERIFY(edit->validator());
        delegate->setEditorData(edit, cell);
        edit->setText("2.5");
        delegate->setModelData(edit, model, cell);
        QCOMPARE(cell.data().toString(), QStringLiteral("2.5"));
    }
    QCOMPARE(source.channel(2)->ranges.at(0)->first.k, 2.5);
    QCOMPARE(source.channel(2)->ranges.at(0)->first.b, 2.5);
    // Text that is not a number is still accepted, and the coefficient becomes 0.0.
    QVERIFY(model->setData(model->index(2, 0), "abc", Qt::EditRole));
    QCOMPARE(source.channel(2)->ranges.at(0)->first.k, 0.0);
    QVERIFY(model->setData(model->index(3, 2), "9", Qt::EditRole)); // not live: left alone
    // Only EditRole writes; any other role is refused.
    QVERIFY(!model->setData(model->index(2, 0), "1", Qt::ToolTipRole));
    // A double click selects the cell, so the model's selection then holds exactly one index.
    page.table()->doubleClickedSet(model->index(0, 0));
    QCOMPARE(model->selectedIndexes().size(), 1);
}
