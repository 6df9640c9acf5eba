/*
 * Presents one source device's channel settings as a six-column table and writes edited choices
 * straight back into that source's setting records. Row 0 is a bulk row that shows "--" and
 * applies an edit to every channel, while row n shows and edits channel n-1. data() formats each
 * cell through cellText(). setData() first decides which channels an edit reaches: all of them, or
 * the selected cells of the edited column, read from the parent view's selection model.
 * applyText() then matches the edited text against each channel's own choices.
 */
#include "dialogs/gChannelModel.h"

#include "SensorRecord.h"
#include "TDeviceAbstract.h"

#include <QItemSelectionModel>
#include <QTableView>

namespace {
// Six, one per Column value from OnOffColumn to CoefficientColumn; columnCount() and data() both
// rely on it.
const int kColumns = 6;
}

// With no source, rowCount() gives 0, and data() and setData() return before touching any record.
gChannelModel::gChannelModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

// Neither pointer is owned, and every read and edit goes through them, so both must outlive the
// model.
gChannelModel::gChannelModel(TDeviceAbstract *source, QVector<SensorRecord *> *sensors, QObject *parent)
    : QAbstractTableModel(parent)
    , sourceDevice(source)
    , sensorList(sensors)
{
}

// The position in the list is the stored state: 0 maps to Off and 1 to On. applyText() compares
// edited text with these translated words.
QStringList gChannelModel::offOnTexts()
{
    return tr("Off,On").split(QLatin1Char(','));
}

// Indexed by a setting's inputTypeCode in cellText(): code 3 shows as "ICP", and a code past the
// last entry shows as an empty string.
QStringList gChannelModel::inputTypeTexts()
{
    return tr("Fixed,DC,AC,ICP,Bridge").split(QLatin1Char(','));
}

int gChannelModel::channelCount() const
{
    if (!sourceDevice)
        return 0;
    // Every channel row needs its settings record; a source short of them shows fewer rows.
    return qMin(sourceDevice->channels()->size(), sourceDevice->channelSettings()->size());
}

int gChannelModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !sourceDevice)
        return 0;
    // One extra row on top for the bulk row. A source with 4 channels gives 5 rows, and a source
    // with none still shows the bulk row.
    return channelCount() + 1;
}

int gChannelModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant gChannelModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return QVariant();
    // Vertical section 0 labels the bulk row; section n reads CHn, so CH1 is channel index 0.
    if (orientation == Qt::Vertical)
        return section == 0 ? QString::fromUtf8("批量设置") : QStringLiteral("CH%1").arg(section);
    const QStringList headers { tr("On/Off"), tr("Trigger"), tr("Input"), tr("Range"), tr("Sensor"),
        tr("Coefficient") };
    // value() gives an empty string for a section past the six headers.
    return headers.value(section);
}

QVariant gChannelModel::data(const QModelIndex &index, int role) const
{
    // rowCount() is channelCount() + 1, so row == channelCount() is still the last channel.
    if (!index.isValid() || !sourceDevice || index.row() > channelCount())
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    if (index.column() >= kColumns)
        return QVariant();
    // The bulk row has no single value to show.
    if (index.row() == 0)
        return QStringLiteral("--");
    // Row r shows channel r-1: row 3 is the channel headed CH3, at index 2.
    return cellText(index.row() - 1, index.column());
}

QString gChannelModel::cellText(int channelIndex, int column) const
{
    const TDeviceChannelSetting *setting = sourceDevice->channelSettings()->at(channelIndex);
    switch (column) {
    case OnOffColumn:
        // value() turns a state outside 0 and 1 into an empty cell instead of an out-of-range
        // access.
        return offOnTexts().value(setting->on);
    case TriggerColumn:
        return offOnTexts().value(setting->trigger);
    case InputColumn:
        return inputTypeTexts().value(setting->inputTypeCode);
    case RangeColumn:
        // A setting without a range or sensor shows an empty cell, but the coefficient column
        // shows "--" instead.
        return setting->range ? setting->range->text : QString();
    case SensorColumn:
        return setting->sensor ? setting->sensor->name : QString();
    case CoefficientColumn:
        // The coefficient shown is the sensitivity picked by the sensor's currentIndex, so it
        // follows changes to that index or to the sensor's figures.
        return setting->sensor ? setting->sensor->sensitivityText(setting->sensor->currentIndex) : QStringLiteral("--");
    default:
        return QString();
    }
}

Qt::ItemFlags gChannelModel::flags(const QModelIndex &index) const
{
    // Every cell reports itself editable, including the bulk row and the coefficient column; an
    // edit to the coefficient column changes nothing, because applyText() has no case for it.
    return QAbstractTableModel::flags(index) | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

SensorRecord *gChannelModel::sensorNamed(const QString &name) const
{
    SensorRecord *found = nullptr;
    // A null list finds nothing, which makes setData() drop a sensor edit.
    if (sensorList)
        for (SensorRecord *sensor : qAsConst(*sensorList))
            if (sensor->name == name)
                found = sensor; // the last of equal names
    return found;
}

// The channels an edit in a channel row reaches: the selected cells of the
// edited column, in the order the selection model lists them.
QVector<int> gChannelModel::targetChannels(const QModelIndex &edited) const
{
    QVector<int> channels;
    // The view is found through the model's QObject parent, which gChannelTableView::attach()
    // sets. A model parented elsewhere reaches no channel from a channel-row edit.
    auto *view = qobject_cast<QTableView *>(QObject::parent());
    if (!view || !view->selectionModel())
        return channels;
    const QModelIndexList selected = view->selectionModel()->selectedIndexes();
    // Only cells in the edited column and on channel rows count. For example, if rows 2 and 4 are
    // selected in the Range column and row 2 is edited, channels 1 and 3 are set.
    for (const QModelIndex &cell : selected)
        if (cell.column() == edited.column() && cell.row() >= 1 && cell.row() <= channelCount())
            channels.append(cell.row() - 1);
    return channels;
}

bool gChannelModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Only EditRole writes; false tells the view the value was not taken.
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    // Edits that are out of range or have no source still report success, as unmatched edits below
    // do.
    if (!sourceDevice || index.row() > channelCount())
        return true;
    const QString text = value.toString();
    const int column = index.column();
    // The sensor is looked up once per edit, not once per channel. A name missing from the list
    // leaves every channel as it was.
    SensorRecord *sensor = column == SensorColumn ? sensorNamed(text) : nullptr;
    if (column == SensorColumn && !sensor)
        return true;
    // The bulk row reaches every channel and lets an Off edit clear triggers too. A channel row
    // reaches only the selected cells of its column, so an edited cell that is not selected
    // changes nothing.
    if (index.row() == 0) {
        for (int i = 0; i < channelCount(); ++i)
            applyText(i, column, text, true, sensor);
    } else {
        for (int i : targetChannels(index))
            applyText(i, column, text, false, sensor);
    }
    return true;
}

void gChannelModel::applyText(
    int channelIndex, int column, const QString &text, bool allChannelsRow, SensorRecord *sensor)
{
    const TDeviceChannel *channel = sourceDevice->channels()->at(channelIndex);
    TDeviceChannelSetting *setting = sourceDevice->channelSettings()->at(channelIndex);
    const QStringList offOn = offOnTexts();
    switch (column) {
    case OnOffColumn:
        // Each choice is a state code that offOnTexts() turns into a word. With choices {0, 1} and
        // the text "Off", on becomes 0 at j = 0, and on the bulk row trigger also takes
        // triggerChoices[0].
        for (int j = 0; j < channel->onOffChoices.size(); ++j) {
            const int choice = channel->onOffChoices.at(j);
            if (offOn.value(choice) != text)
                continue;
            setting->on = choice;
            // Switching every channel off also takes them out of the trigger.
            if (allChannelsRow && choice == 0 && j < channel->triggerChoices.size())
                setting->trigger = channel->triggerChoices.at(j);
        }
        break;
    case TriggerColumn:
        // Each match overwrites the previous one, so among duplicates the last wins. A text
        // matching none leaves the trigger unchanged.
        for (int choice : channel->triggerChoices)
            if (offOn.value(choice) == text)
                setting->trigger = choice;
        break;
    case InputColumn:
        // Codes and names are paired by position, and the loop stops at the shorter list so
        // neither list is read past its end.
        for (int j = 0; j < channel->inputTypeCodes.size() && j < channel->inputTypeNames.size(); ++j)
            if (channel->inputTypeNames.at(j) == text) {
                setting->inputTypeCode = channel->inputTypeCodes.at(j);
                setting->inputTypeName = channel->inputTypeNames.at(j);
            }
        break;
    case RangeColumn:
        // The setting points at the channel's own range record; null entries are passed over.
        for (TDeviceRange *range : channel->ranges)
            if (range && range->text == text)
                setting->range = range;
        break;
    case SensorColumn:
        // Already resolved by setData(), which returns early when no sensor of that name exists.
        setting->sensor = sensor;
        break;
    default:
        break;
    }
}
