#include "EigenValueModel.h"

#include "TRecordData.h"

namespace {
const int centred = Qt::AlignHCenter | Qt::AlignVCenter;

QVariant textOrNothing(const QString &text)
{
    return text.isNull() ? QVariant() : QVariant(text);
}
} // namespace

EigenValueModel::EigenValueModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void EigenValueModel::setRecord(TRecordData *record)
{
    beginResetModel();
    if (record)
        rows.take(*record);
    endResetModel();
}

int EigenValueModel::rowCount(const QModelIndex &) const
{
    return rows.rowCount();
}

int EigenValueModel::columnCount(const QModelIndex &) const
{
    return 3;
}

QVariant EigenValueModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0)
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return centred;
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    return textOrNothing(rows.cellText(index.row(), index.column()));
}

QVariant EigenValueModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (rows.isEmpty())
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return centred;
    if (role != Qt::DisplayRole)
        return QVariant();
    const QString text = orientation == Qt::Horizontal ? rows.headerText(section) : rows.rowHeaderText(section);
    return text.isEmpty() ? QVariant() : QVariant(text);
}
