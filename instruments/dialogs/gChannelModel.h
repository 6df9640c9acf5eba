#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

class TDeviceAbstract;
class TDeviceChannel;
struct TDeviceChannelSetting;
struct SensorRecord;

// The channel settings of one source: row 0 sets a column for every channel,
// row n is channel n-1. Edits go straight into the source's setting records;
// the model keeps no copy. Its parent must be the table view that shows it:
// an edit in a channel row goes to every selected cell of its column.
class gChannelModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { OnOffColumn, TriggerColumn, InputColumn, RangeColumn, SensorColumn, CoefficientColumn };

    explicit gChannelModel(QObject *parent = nullptr);
    gChannelModel(TDeviceAbstract *source, QVector<SensorRecord *> *sensors, QObject *parent);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // "Off" and "On", indexed by a state or flag.
    static QStringList offOnTexts();
    static QStringList inputTypeTexts();

private:
    QString cellText(int channelIndex, int column) const;
    QVector<int> targetChannels(const QModelIndex &edited) const;
    void applyText(int channelIndex, int column, const QString &text, bool allChannelsRow, SensorRecord *sensor);
    SensorRecord *sensorNamed(const QString &name) const;
    int channelCount() const;

    TDeviceAbstract *sourceDevice = nullptr;
    QVector<SensorRecord *> *sensorList = nullptr;
};
