#pragma once

#include <QAbstractTableModel>

class TDeviceAbstract;
class TDeviceCalData;

// The calibration pairs of a device's ranges: a row per channel, two columns
// (K and B of the first pair) per range of the all-channels template. A cell
// is live when the channel has that range under the template's text.
class gCalDataViewModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit gCalDataViewModel(QObject *parent = nullptr);

    void setDevice(TDeviceAbstract *device);
    QModelIndexList selectedIndexes() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    // The pair a cell stands for; null for a cell that is not live.
    TDeviceCalData *pairAt(const QModelIndex &index) const;

    TDeviceAbstract *calibratedDevice = nullptr;
};
