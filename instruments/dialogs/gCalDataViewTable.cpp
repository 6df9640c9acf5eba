/*
 * Sets up the calibration table's headers so rows fit their labels and columns share the width.
 * Multi-row selection is allowed. After every model change or reset, the view hides column 1 and
 * row 1.
 */
#include "dialogs/gCalDataViewTable.h"

#include <QHeaderView>
#include <QItemSelectionModel>

gCalDataViewTable::gCalDataViewTable(QWidget *parent)
    : QTableView(parent)
{
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    verticalHeader()->setStretchLastSection(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setStretchLastSection(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    hideSecondSections();
}

// The model's reset signal is connected so that the sections are hidden again after each reset.
void gCalDataViewTable::setModel(QAbstractItemModel *model)
{
    QTableView::setModel(model);
    // A header hides only sections it has, so hiding follows every reset.
    if (model)
        connect(model, &QAbstractItemModel::modelReset, this, &gCalDataViewTable::hideSecondSections);
    hideSecondSections();
}

void gCalDataViewTable::hideSecondSections()
{
    // Column 1 is the B column of the first range, and row 1 is CH2.
    horizontalHeader()->hideSection(1);
    verticalHeader()->hideSection(1);
}

void gCalDataViewTable::doubleClickedSet(const QModelIndex &index)
{
    // Adds the cell to the selection without clearing what was already selected.
    if (selectionModel() && index.isValid())
        selectionModel()->select(index, QItemSelectionModel::Select);
}

void gCalDataViewTable::tableDataChange(const QItemSelection &, const QItemSelection &) { }
