#include "DeviceInfoModel.h"

#include "TRecordData.h"

namespace {
const int centred = Qt::AlignHCenter | Qt::AlignVCenter;
}

DeviceInfoModel::DeviceInfoModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void DeviceInfoModel::setRecord(TRecordData *record)
{
    beginResetModel();
    if (record)
        rows.take(*record);
    endResetModel();
}

int DeviceInfoModel::rowCount(const QModelIndex &) const
{
    return rows.rowCount();
}

int DeviceInfoModel::columnCount(const QModelIndex &) const
{
    return 3;
}

QVariant DeviceInfoModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return centred;
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    const QString text = rows.cellText(index.row(), index.column());
    return text.isNull() ? QVariant() : QVariant(text);
}

QVariant DeviceInfoModel::headerData(int section, Qt::Orientation, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return centred;
    if (role == Qt::DisplayRole)
        return QStringLiteral("%1").arg(section + 1);
    return QVariant();
}
