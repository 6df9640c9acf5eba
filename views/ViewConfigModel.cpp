/*
 * Presents the wave and spectrum copies as one table. Row 0 is a Set All row, and each row from 1
 * to n shows record row-1: the name column from the wave list, and each colour column from its own
 * list. The row count follows the wave list only. Edits go straight into the records, and a colour
 * set on row 0 goes to every record of that column.
 */
#include "ViewConfigModel.h"

#include "ViewConfig.h"

#include <QColor>

ViewConfigModel::ViewConfigModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void ViewConfigModel::setConfig(QVector<ViewConfig *> *waveCopy, QVector<ViewConfig *> *spectrumCopy)
{
    if (!waveCopy || !spectrumCopy)
        return;
    beginResetModel();
    wave = waveCopy;
    spectrum = spectrumCopy;
    endResetModel();
}

int ViewConfigModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !wave)
        return 0;
    // The extra row is the Set All row.
    return wave->size() + 1;
}

int ViewConfigModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

ViewConfig *ViewConfigModel::record(const QVector<ViewConfig *> *list, int index) const
{
    if (!list || index < 0 || index >= list->size())
        return nullptr;
    return list->at(index);
}

QVariant ViewConfigModel::displayValue(int row, int column) const
{
    if (column == NameColumn) {
        if (row == 0)
            return QStringLiteral("--");
        const ViewConfig *config = record(wave, row - 1);
        return config ? QVariant(config->displayText()) : QVariant();
    }
    // The "Set All" row shows the colours of the first channel.
    const int recordIndex = row == 0 ? 0 : row - 1;
    // Example: row 3 in the spectrum column shows spectrum record 2; a shorter spectrum list
    // leaves that cell empty.
    const ViewConfig *config = record(column == WaveColourColumn ? wave : spectrum, recordIndex);
    return config ? QVariant(config->colour) : QVariant();
}

QVariant ViewConfigModel::data(const QModelIndex &index, int role) const
{
    // The last valid row is wave->size(), the last channel.
    if (!index.isValid() || !wave || !spectrum || index.row() > wave->size() || index.column() >= 3)
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return displayValue(index.row(), index.column());
    return QVariant();
}

void ViewConfigModel::setAllColours(QVector<ViewConfig *> *list, const QColor &colour)
{
    for (ViewConfig *config : *list)
        config->colour = colour;
}

bool ViewConfigModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole)
        return false;
    // Without lists the edit is dropped but still reported as taken.
    if (!index.isValid() || !wave || !spectrum)
        return true;

    const QColor colour = value.value<QColor>(); // invalid when it does not convert
    const int row = index.row();
    if (row == 0) {
        // On the Set All row a colour goes to every record of its list; the name cell of that row
        // takes no edit.
        if (index.column() == WaveColourColumn)
            setAllColours(wave, colour);
        else if (index.column() == SpectrumColourColumn)
            setAllColours(spectrum, colour);
        else
            return true;
        // Every channel row of that column changed.
        emit dataChanged(this->index(0, index.column()), this->index(wave->size(), index.column()));
        return true;
    }

    // Names are edited on wave records only, matching what the name column shows.
    if (index.column() == NameColumn) {
        if (ViewConfig *config = record(wave, row - 1))
            config->text = value.toString();
    } else {
        QVector<ViewConfig *> *list = index.column() == WaveColourColumn ? wave : spectrum;
        if (ViewConfig *config = record(list, row - 1))
            config->colour = colour;
    }
    // Also emitted when the row has no record in that list.
    emit dataChanged(index, index);
    return true;
}

QVariant ViewConfigModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return section == 0 ? QStringLiteral("Set All") : QStringLiteral("CH%1").arg(section);
    switch (section) {
    case NameColumn:
        return tr("Name");
    case WaveColourColumn:
        return tr("Curve Color");
    case SpectrumColourColumn:
        return tr("Fft Curve Color");
    default:
        return QVariant();
    }
}

Qt::ItemFlags ViewConfigModel::flags(const QModelIndex &index) const
{
    // Every cell is editable, including the Set All name cell, whose edits setData ignores.
    return QAbstractTableModel::flags(index) | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}
