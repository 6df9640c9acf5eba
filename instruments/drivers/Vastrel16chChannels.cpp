// The channels of a multi-unit source: its sensor records, channels, channel
// settings and sample layout, and the writing of the channel records back
// into each unit's page.

#include "drivers/Vastrel16ch.h"

#include "SensorRecord.h"
#include "drivers/DriverOperations.h"
#include "drivers/Vastrel16chParamBlock.h"
#include "page/ConfigPage.h"

#include <cstring>

namespace {

QString latin1Text(const char *field, int bytes)
{
    return QString::fromLatin1(field, int(qstrnlen(field, uint(bytes))));
}

TDeviceRange *newRange(const QString &text, double maximum, double firstK)
{
    auto *range = new TDeviceRange;
    range->text = text;
    range->maximum = maximum;
    range->minimum = -maximum;
    range->first.k = firstK;
    range->first.b = 0.0;
    range->second.k = 1.0;
    range->second.b = 0.0;
    return range;
}

// A page text field: at most 20 Latin-1 characters, the rest of its 22 bytes zero.
void putPageText(char *field, const QString &text)
{
    std::memset(field, 0, 22);
    const QByteArray latin1 = text.toLatin1().left(20);
    std::memcpy(field, latin1.constData(), size_t(latin1.size()));
}

} // namespace

void Vastrel16ch::buildSensors()
{
    for (int c = 0; c < channelTotal; ++c) {
        auto *sensor = new SensorRecord;
        sensor->name = latin1Text(dimRecord.sensorNames[c], TDeviceDimRecord::kNameBytes);
        sensor->sensitivities = { dimRecord.sensitivities[c] };
        sensor->units = QStringList { latin1Text(dimRecord.sensorUnits[c], TDeviceDimRecord::kNameBytes) };
        sensor->direction = 0;
        sensor->currentIndex = 0;
        sensorList.append(sensor);
    }
}

void Vastrel16ch::fillAllChannelsTemplate(int count, QVector<SensorRecord *> *sharedSensors)
{
    TDeviceChannel *all = allChannels();
    qDeleteAll(all->ranges);
    all->ranges.clear();
    all->number = 0;
    all->name = QStringLiteral("CH%1").arg(count + 1);
    // The same input-type names as every channel, so the all-channels row applies to each.
    all->inputTypeCodes = { 1, 3 };
    all->inputTypeNames = QStringList { tr("DC"), tr("ICP") };
    all->ranges = { newRange(Vastrel16chParamBlock::fullRangeText(), 10.0, 1.0), newRange(tr("-1V ~ +1V"), 1.0, 1.0) };
    all->onOffChoices = { 1 };
    all->triggerChoices = { 1, 0 };
    SensorRecord *first = sharedSensors && !sharedSensors->isEmpty() ? sharedSensors->first() : nullptr;
    all->sensor = first;
    all->currentSensor = first;
}

void Vastrel16ch::buildChannels()
{
    const QStringList typeNames { tr("Fixed"), tr("DC"), tr("AC"), tr("ICP"), tr("Bridge") };
    for (int c = 0; c < channelTotal; ++c) {
        auto *channel = new TDeviceChannel;
        channel->number = c + 1;
        channel->name = QStringLiteral("CH%1").arg(c + 1);
        for (int bit = 0; bit < typeNames.size(); ++bit) {
            if (dimRecord.inputTypeMasks[c] & (1u << bit)) {
                channel->inputTypeCodes.append(bit);
                channel->inputTypeNames.append(typeNames.at(bit));
            }
        }
        channel->ranges = { newRange(Vastrel16chParamBlock::fullRangeText(), 10.0, dimRecord.rangeFactors[c][0]),
            newRange(tr("-1V ~ +1V"), 1.0, dimRecord.rangeFactors[c][1]) };
        // Every unit records all its channels: none can be switched off.
        channel->onOffChoices = { 1 };
        channel->triggerChoices = { 1, 0 };
        channel->sensor = sensorList.at(c);
        channel->currentSensor = sensorList.at(c);
        channels()->append(channel);
    }
}

void Vastrel16ch::buildChannelSettings()
{
    clearChannelSettings();
    DriverOperations::appendChannelSettings(*this, 1);
}

void Vastrel16ch::setSampleLayout()
{
    resizeCalibration(channelTotal);
    // Each sample is little-endian on the wire: most significant byte last.
    QVector<unsigned char> map(4 * qMax(1, channelTotal), 0);
    for (int c = 0; c < channelTotal; ++c) {
        map[4 * c] = static_cast<unsigned char>(3 * c + 2);
        map[4 * c + 1] = static_cast<unsigned char>(3 * c + 1);
        map[4 * c + 2] = static_cast<unsigned char>(3 * c);
        map[4 * c + 3] = 0;
    }
    setByteMap(channelTotal, map.constData());
    DriverOperations::setThreeByteSampleFormat(*this);
    acquisitionCount = 1;
    acquisitionCounter = 1;
}

int Vastrel16ch::writeDim()
{
    const int announcedUnits = deviceInfo()->values[2];
    for (int unit = 0; unit < announcedUnits && unit < unitCount(); ++unit)
        if (writeUnitDim(unit) != 0)
            return -1;
    return 0;
}

int Vastrel16ch::writeUnitDim(int unit)
{
    QByteArray page = readUnitPage(unit);
    // Only a page read from the unit may go back to it: anything else would
    // overwrite its identity and calibration with guesses.
    if (page.isEmpty())
        return -1;
    fillUnitChannels(unit, &page);
    return unitCommands(unit).writePage(reinterpret_cast<const unsigned char *>(page.constData()));
}

void Vastrel16ch::fillUnitChannels(int unit, QByteArray *bytes) const
{
    if (bytes->size() != ConfigPage::kBytes)
        return;
    char *body = bytes->data() + ConfigPage::kBodyOffset;
    body[0] = char(ConfigPage::kMarker & 0xFF);
    body[1] = char(ConfigPage::kMarker >> 8);
    const QVector<TDeviceChannel *> &all = *channels();
    const QVector<TDeviceChannelSetting *> &settings = *channelSettings();
    const int first = firstChannelOf(unit);
    ConfigPage page(*bytes);
    for (int k = 0; k < qMin(unitChannels[unit], int(ConfigPage::kChannels)); ++k) {
        const int c = first + k;
        if (c >= all.size())
            break;
        TDevicePageChannel record = page.channel(k);
        const TDeviceChannel *channel = all.at(c);
        if (channel->ranges.size() > 0)
            record.firstRangeK = channel->ranges.at(0)->first.k;
        if (channel->ranges.size() > 1)
            record.secondRangeK = channel->ranges.at(1)->first.k;
        const SensorRecord *sensor = c < settings.size() ? settings.at(c)->sensor : nullptr;
        if (sensor) {
            const double s = sensor->currentSensitivity();
            // The page holds volts per unit; a sensor may be given in units per volt.
            record.sensitivity = sensor->direction == 1 ? (s != 0.0 ? 1.0 / s : 0.0) : s;
            putPageText(record.sensorName, sensor->name);
            putPageText(record.sensorUnit, sensor->units.value(0));
        }
        page.setChannel(k, record);
    }
    *bytes = page.bytes();
}
