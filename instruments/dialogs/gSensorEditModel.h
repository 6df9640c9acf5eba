#pragma once

#include <QAbstractTableModel>
#include <QVector>

struct SensorRecord;

// The sensor table as five columns: name, direction and the three dimensions.
// It reads the shared list directly and never changes it; the editor page
// announces the rows it adds and removes.
class gSensorEditModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit gSensorEditModel(QVector<SensorRecord *> *sensors, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Announce one row, the row given, whatever the count; the list is the page's business.
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QVector<SensorRecord *> *sensorList = nullptr;
};
