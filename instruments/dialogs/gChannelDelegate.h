#pragma once

#include <QStyledItemDelegate>
#include <QVector>

class TDeviceChannel;
struct SensorRecord;

// The editor of one row of the channel table: a combo box of what the row's
// channel offers (on/off and trigger choices, input types, ranges) or of the
// sensors of the shared table. The coefficient column has no editor.
class gChannelDelegate : public QStyledItemDelegate
{
public:
    gChannelDelegate(TDeviceChannel *channel, QVector<SensorRecord *> *sensors, QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(
        QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    TDeviceChannel *editedChannel = nullptr;
    QVector<SensorRecord *> *sensorList = nullptr;
};
