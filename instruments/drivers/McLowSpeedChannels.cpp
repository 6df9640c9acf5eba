// The channels, sensors, providers and sample side of McLowSpeed.
#include "drivers/McLowSpeed.h"

#include "SensorRecord.h"
#include "drivers/DriverOperations.h"
#include "drivers/McLowSpeedParameterBlock.h"
#include "rawProvider.h"

#include <QDialog>

namespace {

// One range a channel offers: its code, which becomes the range text, and its limit; the minimum
// is the negated maximum.
struct RangeRow
{
    int code; // the text's range code
    double maximum; // volts
};

// The channels' ranges in the order they offer them.
const RangeRow kChannelRanges[] = { { 0, 20.0 }, { 1, 10.0 }, { 3, 2.5 }, { 4, 1.25 }, { 6, 0.3125 }, { 5, 0.625 },
    { 7, 0.15625 }, { 8, 0.078125 }, { 9, 0.0390625 }, { 10, 0.01953 } };
// Code 5, the 0.625 V range, is offered only by the single channels, so each of them lists ten
// ranges and the all-channels row lists nine.
constexpr int kHalfVoltCode = 5; // the one range the all-channels row leaves out

struct InputType
{
    int code;
    const char *name;
};
// Each code is a bit number in a channel's input type mask.
const InputType kInputTypes[] = { { 0, "Fixed" }, { 1, "DC" }, { 2, "AC" }, { 3, "ICP" }, { 4, "Bridge" } };

void addRanges(TDeviceChannel *channel, bool withHalfVolt)
{
    for (const RangeRow &row : kChannelRanges) {
        if (!withHalfVolt && row.code == kHalfVoltCode)
            continue;
        auto *range = new TDeviceRange;
        range->text = McLowSpeedParameterBlock::rangeCodeText(row.code);
        range->maximum = row.maximum;
        range->minimum = -row.maximum;
        channel->ranges.append(range);
    }
}

} // namespace

// Makes one sensor per channel from the settings record's name, sensitivity and unit at that
// index; the driver owns these sensors.
void McLowSpeed::buildSensors()
{
    for (int i = 0; i < channelCount(); ++i) {
        auto *sensor = new SensorRecord;
        sensor->name = QString::fromLatin1(settingsRecord.sensorNames[i]);
        sensor->sensitivities = { settingsRecord.sensitivities[i] };
        sensor->units = QStringList { QString::fromLatin1(settingsRecord.sensorUnits[i]) };
        sensor->direction = 0;
        sensor->currentIndex = 0;
        sensorList.append(sensor);
    }
}

void McLowSpeed::buildChannels(QVector<SensorRecord *> *sensors)
{
    TDeviceChannel *all = allChannels();
    all->number = 0;
    all->name = QStringLiteral("CH1");
    // The all-channels row always offers DC and ICP, whatever the masks of the single channels
    // say.
    all->inputTypeCodes = { 1, 3 };
    all->inputTypeNames = QStringList { tr("DC"), tr("ICP") };
    qDeleteAll(all->ranges);
    all->ranges.clear();
    addRanges(all, false);
    all->onOffChoices = { 1, 0 };
    all->triggerChoices = { 1, 0 };
    // It takes the first sensor of the caller's table, or none when that table is null or empty.
    all->sensor = sensors && !sensors->isEmpty() ? sensors->first() : nullptr;
    all->currentSensor = all->sensor;

    for (int i = 0; i < channelCount(); ++i) {
        auto *channel = new TDeviceChannel;
        channel->number = i + 1;
        channel->name = QStringLiteral("CH%1").arg(i + 1);
        for (const InputType &type : kInputTypes) {
            // Mask 10 (binary 1010) sets bits 1 and 3, which gives the codes 1 and 3, DC and ICP;
            // a zero mask leaves the channel with no input type.
            if (settingsRecord.inputTypeMasks[i] & (1u << type.code)) {
                channel->inputTypeCodes.append(type.code);
                channel->inputTypeNames.append(tr(type.name));
            }
        }
        addRanges(channel, true);
        // CH1 offers only the value 1 for on/off, while the other channels offer both 1 and 0.
        channel->onOffChoices = i == 0 ? QVector<int> { 1 } : QVector<int> { 1, 0 };
        channel->triggerChoices = { 1, 0 };
        channel->sensor = sensorList.value(i);
        channel->currentSensor = channel->sensor;
        channels()->append(channel);
    }
}

void McLowSpeed::buildChannelSettings()
{
    clearChannelSettings();
    DriverOperations::appendChannelSettings(*this, 1);
}

void McLowSpeed::buildProviders()
{
    clearProviders();
    for (int i = 0; i < channelCount(); ++i) {
        auto *provider = new rawProvider;
        // Each provider gets a new dialog of its own, and there is one provider per channel.
        provider->setOwnerDialog(new QDialog);
        providers()->append(provider);
    }
}

void McLowSpeed::buildByteMap()
{
    // Channel c's sample is bytes 3c to 3c + 2 of a frame, least significant first.
    QVector<unsigned char> map;
    // Each channel adds four entries, most significant byte first and then a 0: channel 1 gives 5,
    // 4, 3, 0.
    for (int c = 0; c < channelCount(); ++c)
        map << (unsigned char)(3 * c + 2) << (unsigned char)(3 * c + 1) << (unsigned char)(3 * c) << 0;
    setByteMap(channelCount(), map.constData());
}

int McLowSpeed::convertData()
{
    return DriverOperations::convertData(*this, 10.0);
}

int McLowSpeed::zeroCalibrate()
{
    return DriverOperations::zeroCalibrate(*this);
}

double McLowSpeed::coefficient(int channel) const
{
    const TDeviceChannelSetting *setting = channelSettings()->value(channel);
    // A channel with no setting, or with no range chosen, gives 0.0.
    if (!setting || !setting->range)
        return 0.0;
    // The two factors of 10 cancel, which leaves the range maximum over 8388607, the largest
    // positive 24-bit count. On the 10 V range, one count is about 1.19e-6 V.
    return 10.0 / 8388607.0 * setting->range->maximum / 10.0;
}

int McLowSpeed::interleave() const
{
    return DriverOperations::interleave(*this);
}

QVector<int> McLowSpeed::recordedChannels() const
{
    return McLowSpeedParameterBlock::recordedChannels(*channelSettings(), channelCount());
}

int McLowSpeed::writeChannelTable()
{
    return DriverOperations::writeChannelTable(*this);
}
