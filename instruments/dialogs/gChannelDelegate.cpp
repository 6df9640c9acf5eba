/*
 * Edits a channel-table cell with a combo box filled from the row's channel or from the shared
 * sensor list. The current cell text picks the starting item. The chosen item's text goes back to
 * the model, which interprets it. The coefficient column gets no editor.
 */
#include "dialogs/gChannelDelegate.h"

#include "SensorRecord.h"
#include "TDeviceRecords.h"
#include "dialogs/gChannelModel.h"

#include <QComboBox>

namespace {

// Fills a combo box with 0/1 choices shown as "Off"/"On" and picks the
// current state: 0 for a cell reading "Off", 1 for anything else.
void fillStates(QComboBox *box, const QVector<int> &choices, const QString &cellText)
{
    const QStringList offOn = gChannelModel::offOnTexts();
    // With choices {0, 1} and a cell reading "On", the state is 1, so index 1 is selected. If no
    // choice matches, index 0 is selected.
    const int state = cellText == offOn.value(0) ? 0 : 1;
    int current = -1;
    for (int j = 0; j < choices.size(); ++j) {
        box->addItem(choices.at(j) == 0 ? offOn.value(0) : offOn.value(1));
        if (current < 0 && choices.at(j) == state)
            current = j;
    }
    box->setCurrentIndex(qMax(current, 0));
}

// Fills a combo box with texts and picks the last that equals the cell, else the first.
void fillTexts(QComboBox *box, const QStringList &texts, const QString &cellText)
{
    box->addItems(texts);
    // lastIndexOf returns -1 when nothing matches, and qMax turns that into the first item.
    const int current = texts.lastIndexOf(cellText);
    box->setCurrentIndex(qMax(current, 0));
}

} // namespace

gChannelDelegate::gChannelDelegate(TDeviceChannel *channel, QVector<SensorRecord *> *sensors, QObject *parent)
    : QStyledItemDelegate(parent)
    , editedChannel(channel)
    , sensorList(sensors)
{
}

QWidget *gChannelDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    // Returning null means the view opens no editor for this column.
    if (index.column() == gChannelModel::CoefficientColumn)
        return nullptr;
    return new QComboBox(parent);
}

void gChannelDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *box = qobject_cast<QComboBox *>(editor);
    if (!box || index.column() == gChannelModel::CoefficientColumn)
        return;
    const QString cellText = index.data(Qt::EditRole).toString();
    // Clearing first keeps items from being added twice when the view calls setEditorData again on
    // an open editor.
    box->clear();
    if (!editedChannel)
        return;
    switch (index.column()) {
    case gChannelModel::OnOffColumn:
        fillStates(box, editedChannel->onOffChoices, cellText);
        break;
    case gChannelModel::TriggerColumn:
        fillStates(box, editedChannel->triggerChoices, cellText);
        break;
    case gChannelModel::InputColumn:
        fillTexts(box, editedChannel->inputTypeNames, cellText);
        break;
    case gChannelModel::RangeColumn: {
        QStringList texts;
        for (const TDeviceRange *range : qAsConst(editedChannel->ranges))
            texts << (range ? range->text : QString());
        fillTexts(box, texts, cellText);
        break;
    }
    // The sensor names come from the shared list, so every row offers the same sensors.
    case gChannelModel::SensorColumn: {
        QStringList names;
        if (sensorList)
            for (const SensorRecord *sensor : qAsConst(*sensorList))
                names << sensor->name;
        fillTexts(box, names, cellText);
        break;
    }
    default:
        break;
    }
}

void gChannelDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    // The box's text is written as it is shown, for example "On" rather than 1. The model converts
    // it.
    if (auto *box = qobject_cast<QComboBox *>(editor))
        model->setData(index, box->currentText(), Qt::EditRole);
}

void gChannelDelegate::updateEditorGeometry(
    QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}
