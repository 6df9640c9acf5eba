#include "DirFileTableModel.h"

#include <QBrush>
#include <QColor>
#include <QDir>
#include <QFileInfo>

#include "OneLineName.h"

namespace {
const int centred = Qt::AlignHCenter | Qt::AlignVCenter;
}

DirFileTableModel::DirFileTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void DirFileTableModel::setDirPath(const QString &path)
{
    const QDir folder(path, QString(), QDir::Name | QDir::IgnoreCase, QDir::Files);
    folderPath = path;
    beginResetModel();
    names.clear();
    sizes.clear();
    // Regular files only (links to them included): a folder, a named pipe or
    // a device of a recording's name holds no recording, and previous and
    // next must not stop on one.
    for (const QFileInfo &entry : folder.entryInfoList({ QStringLiteral("*.b2s"), QStringLiteral("*.rvd") })) {
        if (!entry.isFile())
            continue;
        names.append(entry.fileName());
        sizes.append(entry.size());
    }
    // A shorter listing must not leave the current row past its end.
    if (current >= names.size())
        current = 0;
    endResetModel();
}

void DirFileTableModel::selectFile(const QString &name)
{
    const int row = rowOf(name);
    if (row < 0) {
        current = 0;
        return;
    }
    beginResetModel();
    current = row;
    endResetModel();
}

void DirFileTableModel::markNone()
{
    beginResetModel();
    current = -1;
    endResetModel();
}

QString DirFileTableModel::fileNameAt(int row) const
{
    return (row >= 0 && row < names.size()) ? names.at(row) : QString();
}

QString DirFileTableModel::stepTo(int row)
{
    beginResetModel();
    current = row;
    endResetModel();
    return names.at(current);
}

QString DirFileTableModel::nextFileName()
{
    if (names.isEmpty())
        return QString();
    return stepTo(current + 1 >= names.size() ? 0 : current + 1);
}

QString DirFileTableModel::previousFileName()
{
    if (names.isEmpty())
        return QString();
    return stepTo(current <= 0 || current > names.size() ? names.size() - 1 : current - 1);
}

QString DirFileTableModel::sizeText(qint64 bytes)
{
    const double s = double(bytes);
    if (s > 1048576.0)
        return QStringLiteral("%1 M").arg(s / 1024 / 1024, 0, 'f', 3, QLatin1Char(' '));
    if (s > 1024.0)
        return QStringLiteral("%1 k").arg(s / 1024, 0, 'f', 3, QLatin1Char(' '));
    // Whole bytes: the general format with no digits wrote 1000 as "1e+03".
    return QStringLiteral("%1 bytes").arg(bytes);
}

int DirFileTableModel::rowCount(const QModelIndex &) const
{
    return names.size();
}

int DirFileTableModel::columnCount(const QModelIndex &) const
{
    return 2;
}

// A row is one line: a name's line breaks, tabs and other control
// characters are shown escaped, as the export and the report write them.
QString DirFileTableModel::shownName(int row) const
{
    return oneLineName(names.at(row));
}

QVariant DirFileTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= names.size())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (index.column() == 0)
            return role == Qt::DisplayRole ? shownName(index.row()) : names.at(index.row());
        if (index.column() == 1)
            return sizeText(sizes.at(index.row()));
        return QVariant();
    case Qt::ToolTipRole:
        // The panel is narrow and cuts long names; the tooltip gives them whole.
        if (index.column() == 0)
            return shownName(index.row());
        return QVariant();
    case Qt::TextAlignmentRole:
        return centred;
    case Qt::BackgroundRole:
        if (index.row() == current)
            return QBrush(QColor(128, 195, 66, 255));
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant DirFileTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return centred;
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return QStringLiteral("%1").arg(section + 1);
    if (section == 0)
        return tr("文件名");
    if (section == 1)
        return tr("大小");
    return QString();
}
