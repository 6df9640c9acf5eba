#pragma once

#include <QAbstractTableModel>

struct TRecordData;

// What the left panel's read-only tables share: three centred columns of
// texts that a table of rows takes from the loaded record. Each table says
// how it takes the record, what its cells hold and what its headers say.
class RecordRowsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Takes the record as it is now; a null record keeps the rows shown.
    void setRecord(TRecordData *record);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Numbers the sections from 1, centred; a table with headers of its own
    // says them instead.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    explicit RecordRowsModel(QObject *parent);

    static QVariant centred();

private:
    virtual void takeRows(const TRecordData &record) = 0;
    virtual int rowTotal() const = 0;
    // A null text leaves the cell empty.
    virtual QString cellText(int row, int column) const = 0;
};

// The table over one kind of rows: Rows takes the record (take) and gives
// the row count (rowCount) and the cell texts (cellText).
template <class Rows>
class RecordRowsModelOf : public RecordRowsModel
{
protected:
    using RecordRowsModel::RecordRowsModel;

    Rows rows;

private:
    void takeRows(const TRecordData &record) override { rows.take(record); }
    int rowTotal() const override { return rows.rowCount(); }
    QString cellText(int row, int column) const override { return rows.cellText(row, column); }
};
