/*
 * Implements the shared table behaviour over three pure hooks: setRecord resets the model around
 * takeRows, rowCount and data forward to rowTotal and cellText, and cells and headers are centred.
 */
#include "RecordRowsModel.h"

#include "TRecordData.h"

namespace {
// Every table of this kind has three columns.
constexpr int kColumns = 3;
}

RecordRowsModel::RecordRowsModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

QVariant RecordRowsModel::centred()
{
    return int(Qt::AlignHCenter | Qt::AlignVCenter);
}

void RecordRowsModel::setRecord(TRecordData *record)
{
    // The reset is signalled even for a null record, so views reread the unchanged rows.
    beginResetModel();
    if (record)
        takeRows(*record);
    endResetModel();
}

int RecordRowsModel::rowCount(const QModelIndex &) const
{
    return rowTotal();
}

int RecordRowsModel::columnCount(const QModelIndex &) const
{
    return kColumns;
}

QVariant RecordRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount() || index.column() < 0)
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return centred();
    // Only display and edit roles carry text; a null text gives an invalid variant, which leaves
    // the cell empty.
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    const QString text = cellText(index.row(), index.column());
    return text.isNull() ? QVariant() : QVariant(text);
}

QVariant RecordRowsModel::headerData(int section, Qt::Orientation, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return centred();
    // Both orientations are numbered from 1: section 0 reads "1".
    if (role == Qt::DisplayRole)
        return QStringLiteral("%1").arg(section + 1);
    return QVariant();
}
