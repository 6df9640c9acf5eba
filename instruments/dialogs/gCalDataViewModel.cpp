/*
 * Exposes a device's calibration pairs as a table for the calibration view. The rows follow the
 * device's channel list, and the columns follow the ranges of the all-channels template. pairAt
 * maps a cell to the first pair of the matching range, and data, setData and flags all rely on it.
 * Non-live cells show "--" and cannot be selected or edited.
 */
#include "dialogs/gCalDataViewModel.h"

#include "TDeviceAbstract.h"

#include <QItemSelectionModel>
#include <QTableView>

gCalDataViewModel::gCalDataViewModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

// A null device is ignored. Otherwise the reset makes attached views re-read row and column
// counts.
void gCalDataViewModel::setDevice(TDeviceAbstract *device)
{
    if (!device)
        return;
    beginResetModel();
    calibratedDevice = device;
    endResetModel();
}

// Works only when the model's QObject parent is a QTableView, as in gCalDataWidget, where the
// table is the parent. Otherwise the list is empty.
QModelIndexList gCalDataViewModel::selectedIndexes() const
{
    auto *view = qobject_cast<QTableView *>(QObject::parent());
    if (!view || !view->selectionModel())
        return {};
    return view->selectionModel()->selectedIndexes();
}

int gCalDataViewModel::rowCount(const QModelIndex &parent) const
{
    return (parent.isValid() || !calibratedDevice) ? 0 : calibratedDevice->channels()->size();
}

int gCalDataViewModel::columnCount(const QModelIndex &parent) const
{
    // Two columns per template range: three ranges give six columns.
    return (parent.isValid() || !calibratedDevice) ? 0 : 2 * calibratedDevice->allChannels()->ranges.size();
}

// Column 5 gives r = 2, the third range. The cell is live only if the channel's range at that
// position has the same text as the template's range there.
TDeviceCalData *gCalDataViewModel::pairAt(const QModelIndex &index) const
{
    if (!calibratedDevice || index.row() < 0 || index.row() >= calibratedDevice->channels()->size())
        return nullptr;
    const int r = index.column() / 2;
    const TDeviceChannel *channel = calibratedDevice->channels()->at(index.row());
    const QVector<TDeviceRange *> &templateRanges = calibratedDevice->allChannels()->ranges;
    if (!channel || r >= channel->ranges.size() || r >= templateRanges.size())
        return nullptr;
    TDeviceRange *range = channel->ranges.at(r);
    if (!range || !templateRanges.at(r) || range->text != templateRanges.at(r)->text)
        return nullptr;
    return &range->first;
}

QVariant gCalDataViewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !calibratedDevice || index.row() >= calibratedDevice->channels()->size())
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    const TDeviceCalData *pair = pairAt(index);
    if (!pair)
        return QStringLiteral("--");
    // Even columns show K and odd columns show B, with six significant digits: 1.23456789 shows as
    // "1.23457".
    return QString::number(index.column() % 2 == 0 ? pair->k : pair->b, 'g', 6);
}

bool gCalDataViewModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || !calibratedDevice || index.row() >= calibratedDevice->channels()->size()
        || (role != Qt::DisplayRole && role != Qt::EditRole))
        return false;
    if (TDeviceCalData *pair = pairAt(index)) {
        const double number = value.toString().toDouble(); // 0 for text that is no number
        (index.column() % 2 == 0 ? pair->k : pair->b) = number;
    }
    return true;
}

QVariant gCalDataViewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!calibratedDevice)
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return QVariant();
    // Rows are numbered from one: section 0 reads "CH1".
    if (orientation == Qt::Vertical)
        return QStringLiteral("CH%1").arg(section + 1);
    const QVector<TDeviceRange *> &ranges = calibratedDevice->allChannels()->ranges;
    const int r = section / 2;
    if (section < 0 || r >= ranges.size() || !ranges.at(r))
        return QVariant();
    // Section 3 reads the second range's text followed by "(B)".
    return ranges.at(r)->text + (section % 2 == 0 ? QStringLiteral("(K)") : QStringLiteral("(B)"));
}

Qt::ItemFlags gCalDataViewModel::flags(const QModelIndex &index) const
{
    if (!pairAt(index))
        return Qt::NoItemFlags;
    return QAbstractTableModel::flags(index) | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}
