/*
 * Header texts of the characteristic-value table come from the copied rows; before any read has
 * been taken over there are no headers at all, and blank texts become null values.
 */
#include "EigenValueModel.h"

EigenValueModel::EigenValueModel(QObject *parent)
    : RecordRowsModelOf(parent)
{
}

QVariant EigenValueModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (rows.isEmpty())
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return centred();
    if (role != Qt::DisplayRole)
        return QVariant();
    const QString text = orientation == Qt::Horizontal ? rows.headerText(section) : rows.rowHeaderText(section);
    return text.isEmpty() ? QVariant() : QVariant(text);
}
