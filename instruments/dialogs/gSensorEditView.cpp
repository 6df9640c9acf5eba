/*
 * Configures the sensor table so the only interaction is picking one whole row, with columns
 * stretched across the width and rows sized to their contents.
 */
#include "dialogs/gSensorEditView.h"

#include <QHeaderView>

gSensorEditView::gSensorEditView(QWidget *parent)
    : QTableView(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    verticalHeader()->setStretchLastSection(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setStretchLastSection(true);
}
