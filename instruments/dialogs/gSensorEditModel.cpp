/*
 * Shows the shared sensor list as five read-only columns per sensor, reading each record whenever
 * a cell is asked for. Rows are announced rather than stored. The caller changes the list first,
 * then calls insertRows() or removeRows() so attached views catch up.
 */
#include "dialogs/gSensorEditModel.h"

#include "SensorRecord.h"

namespace {
const int kSensorColumns = 5;
}

gSensorEditModel::gSensorEditModel(QVector<SensorRecord *> *sensors, QObject *parent)
    : QAbstractTableModel(parent)
    , sensorList(sensors)
{
}

int gSensorEditModel::rowCount(const QModelIndex &parent) const
{
    return (parent.isValid() || !sensorList) ? 0 : sensorList->size();
}

int gSensorEditModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kSensorColumns;
}

QVariant gSensorEditModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !sensorList || index.row() >= sensorList->size())
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    const SensorRecord *sensor = sensorList->at(index.row());
    switch (index.column()) {
    case 0:
        return sensor->name;
    case 1:
        // Direction 0 reads V/Unit; any other value reads Unit/V.
        return tr("V/Unit,Unit/V").split(QLatin1Char(',')).value(sensor->direction == 0 ? 0 : 1);
    case 2:
    case 3:
    case 4:
        // Columns 2 to 4 show the sensitivities of dimensions 0 to 2.
        return sensor->sensitivityText(index.column() - 2);
    default:
        return QVariant();
    }
}

QVariant gSensorEditModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return QStringLiteral("%1").arg(section + 1);
    const QStringList headers { tr("Name"), tr("Unit Dir"), tr("Dim1"), tr("Dim2"), tr("Dim3") };
    return headers.value(section);
}

bool gSensorEditModel::insertRows(int row, int, const QModelIndex &parent)
{
    // The list must already hold the new record here, as the editor's save ensures by appending it
    // first.
    beginInsertRows(parent, row, row);
    endInsertRows();
    return true;
}

bool gSensorEditModel::removeRows(int row, int, const QModelIndex &parent)
{
    // The record must already be out of the list, as the editor's delete ensures by removing it
    // first.
    beginRemoveRows(parent, row, row);
    endRemoveRows();
    return true;
}

Qt::ItemFlags gSensorEditModel::flags(const QModelIndex &index) const
{
    // No ItemIsEditable flag: changes come only from the editor fields above the table.
    return QAbstractTableModel::flags(index) | Qt::ItemIsSelectable;
}
