#ifndef DEVICEINFOMODEL_H
#define DEVICEINFOMODEL_H

#include <QAbstractTableModel>

#include "DeviceInfoRows.h"

struct TRecordData;

// Read-only table of what the loaded recording says about its instrument.
class DeviceInfoModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit DeviceInfoModel(QObject *parent = nullptr);

    // Takes the record's instrument information as it is now.
    void setRecord(TRecordData *record);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    DeviceInfoRows rows;
};

#endif
