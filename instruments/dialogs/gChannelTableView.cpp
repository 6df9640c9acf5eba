/*
 * Sets up the channel table so that one edit can reach several channels. attach() builds the model
 * and one delegate per row, and a double click adds the clicked cell to the selection the model
 * reads.
 */
#include "dialogs/gChannelTableView.h"

#include "TDeviceAbstract.h"
#include "dialogs/gChannelDelegate.h"
#include "dialogs/gChannelModel.h"

#include <QHeaderView>
#include <QItemSelectionModel>

gChannelTableView::gChannelTableView(QWidget *parent)
    : QTableView(parent)
{
    // A channel-row edit goes only to selected cells of its column, so the double-clicked cell is
    // added to the selection here.
    connect(this, &QTableView::doubleClicked, this, &gChannelTableView::doubleClickedSet);
    setEditTriggers(QAbstractItemView::DoubleClicked);
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    verticalHeader()->setStretchLastSection(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setStretchLastSection(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

gChannelModel *gChannelTableView::attach(
    TDeviceAbstract *source, QVector<SensorRecord *> *sensors, QVector<gChannelDelegate *> *delegates)
{
    // Without a source the view still gets a model, an empty one, and the delegate list is left
    // untouched.
    if (!source) {
        auto *empty = new gChannelModel(this);
        setModel(empty);
        return empty;
    }
    delegates->append(new gChannelDelegate(source->allChannels(), sensors));
    // The view becomes the model's parent, which is how the model finds the selection for
    // multi-channel edits.
    auto *model = new gChannelModel(source, sensors, this);
    for (TDeviceChannel *channel : qAsConst(*source->channels()))
        delegates->append(new gChannelDelegate(channel, sensors));
    // Row r takes delegates->at(r): the template delegate appended first serves the bulk row, and
    // channel n-1's delegate serves row n.
    for (int row = 0; row < delegates->size(); ++row)
        setItemDelegateForRow(row, delegates->at(row));
    setModel(model);
    return model;
}

void gChannelTableView::doubleClickedSet(const QModelIndex &index)
{
    if (selectionModel() && index.isValid())
        selectionModel()->select(index, QItemSelectionModel::Select);
}
