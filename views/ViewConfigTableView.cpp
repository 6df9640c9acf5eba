/*
 * Configures the channel table: editing begins on the current cell, one cell is selected at a
 * time, rows fit their content and columns share the width.
 */
#include "ViewConfigTableView.h"

#include <QHeaderView>

ViewConfigTableView::ViewConfigTableView(QWidget *parent)
    : QTableView(parent)
{
    setEditTriggers(
        QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    verticalHeader()->setStretchLastSection(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setStretchLastSection(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
}
