#ifndef EIGENVALUEMODEL_H
#define EIGENVALUEMODEL_H

#include <QAbstractTableModel>

#include "EigenValueRows.h"

struct TRecordData;

// Read-only table of the characteristic values of the last successful read.
class EigenValueModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit EigenValueModel(QObject *parent = nullptr);

    // Takes the record's values as they are now (called after each read).
    void setRecord(TRecordData *record);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    EigenValueRows rows;
};

#endif
