#pragma once

#include <QTableView>
#include <QVector>

class TDeviceAbstract;
class gChannelDelegate;
class gChannelModel;
struct SensorRecord;

// The channel settings table: a double click opens a cell's editor and adds
// the cell to the selection, so one choice can go to several channels.
class gChannelTableView : public QTableView
{
    Q_OBJECT
public:
    explicit gChannelTableView(QWidget *parent = nullptr);

    // Shows the source's channels: one delegate per row (the template
    // channel's for row 0), appended to delegates, which the caller owns; the
    // model returned belongs to this view.
    gChannelModel *attach(
        TDeviceAbstract *source, QVector<SensorRecord *> *sensors, QVector<gChannelDelegate *> *delegates);

public slots:
    void doubleClickedSet(const QModelIndex &index);
};
