// A run of the CyUSB instrument: arming, data-ready queries, sample reads,
// conversion of the 16-bit frames and the zero calibration.
#include "drivers/CyusbDevice.h"

#include "DataProviderAbstract.h"
#include "SeriesStatistics.h"
#include "dataSeries.h"
#include "drivers/CyusbControlWords.h"
#include "drivers/CyusbParamPacket.h"
#include "drivers/CyusbProtocol.h"

#include <QtEndian>

namespace {

constexpr double kCyusbCountsToVolts = 20.0 / 65535.0;
constexpr double kDefaultZero = 32768.0;

} // namespace

TDeviceRange *CyusbDevice::selectedRange(int channel) const
{
    if (channel < 0 || channel >= channelSettings()->size())
        return nullptr;
    return channelSettings()->at(channel)->range;
}

int CyusbDevice::readyState() const
{
    // Before the first run there is no buffer to fill: nothing is asked.
    if (!protocol->isOpen() || !data())
        return 0;
    const int ready = protocol->queryDataReady();
    if (ready < 0)
        return -1;
    return ready ? kReadyBytes : 0;
}

int CyusbDevice::dataAvailable()
{
    return readyState();
}

int CyusbDevice::testLink()
{
    return readyState() == -1 ? -1 : 0;
}

int CyusbDevice::checkDevice() const
{
    return readyState() == -1 ? 1 : 0;
}

int CyusbDevice::startAcq()
{
    if (!protocol->isOpen() || !data())
        return -1;
    return protocol->start();
}

int CyusbDevice::readSamples(char *buffer, int length)
{
    return protocol->readSamples(buffer, length);
}

int CyusbDevice::writeWorkParam(TDeviceWorkMode *mode)
{
    if (!mode)
        mode = currentWorkMode();
    const TDeviceWorkSetting *setting = mode ? mode->setting : nullptr;
    if (!setting)
        return -1;
    CyusbParamPacket::Settings packet;
    packet.modeId = mode->id;
    packet.triggerType = setting->trigger ? setting->trigger->codes[0] : 0;
    packet.triggerLevel = setting->trigger ? setting->trigger->level : 0.0;
    packet.rateCode = setting->rate ? setting->rate->code : 0;
    packet.rate = setting->rate ? setting->rate->rate : 0.0;
    packet.length = setting->length;
    packet.preTrigger = setting->preTrigger;
    const int n = qMin(channelTotal, channelSettings()->size());
    for (int k = 0; k < n; ++k) {
        const TDeviceChannelSetting *channel = channelSettings()->at(k);
        CyusbParamPacket::Channel entry;
        entry.on = channel->on == 1;
        entry.trigger = channel->trigger == 1;
        entry.zeroOffset = channel->range ? channel->range->first.b : kDefaultZero;
        packet.channels.append(entry);
    }
    if (protocol->sendParameterPacket(CyusbParamPacket::build(packet)) != 0)
        return -1;
    return writeControlWords(mode) == 0 ? 0 : 1;
}

int CyusbDevice::writeControlWords(TDeviceWorkMode *)
{
    QVector<CyusbControlWords::Channel> switches;
    const int n = qMin(channelTotal, channelSettings()->size());
    for (int k = 0; k < n; ++k) {
        const TDeviceChannelSetting *channel = channelSettings()->at(k);
        CyusbControlWords::Channel entry;
        entry.inputType = channel->inputTypeCode;
        entry.tenVoltRange = channel->range && channel->range->text == tr("-10V ~ +10V");
        switches.append(entry);
    }
    return protocol->writeControlWords(CyusbControlWords::build(switches), CyusbControlWords::wordCount(channelTotal));
}

int CyusbDevice::convertData()
{
    QVector<TDeviceChannelSetting *> &settings = *channelSettings();
    QVector<DataProviderAbstract *> &sources = *providers();
    if (settings.isEmpty() || !data() || sources.size() < settings.size())
        return -1;
    const int c = settings.size();
    const int samples = samplesPerChannel(nullptr);
    const TDeviceAxis *time = axes().at(0);
    QVector<double> factors(c, 0.0);
    QVector<double> zeros(c, kDefaultZero);
    for (int k = 0; k < c; ++k) {
        const bool on = settings[k]->on == 1;
        sources[k]->setSize(on ? samples : 0, 1);
        sources[k]->setXUnit(time->unit);
        applyYUnit(k);
        if (const TDeviceRange *range = selectedRange(k)) {
            factors[k] = kCyusbCountsToVolts * range->maximum / 10.0 * range->first.k * yUnitFactor(k);
            zeros[k] = range->first.b;
        }
    }
    // Frames hold the channels the instrument records (those that are on,
    // by the enable mask), in channel order; a partial frame at the end is
    // not used, nor is a frame past the samples a series has room for.
    const QVector<int> recorded = recordedChannels();
    const int recordedCount = recorded.size();
    const auto *raw = reinterpret_cast<const uchar *>(data());
    const int frames = recordedCount > 0 ? qMin((dataSize() / recordedCount) / 2, samples) : 0;
    for (int k = 0; k < c; ++k) {
        const int slot = recorded.indexOf(k);
        if (slot < 0 || sources[k]->seriesList()->isEmpty())
            continue;
        dataSeries *series = sources[k]->seriesList()->first();
        double *y = series->yValues();
        if (!y)
            continue;
        for (int j = 0; j < frames; ++j)
            y[j] = (double(qFromLittleEndian<quint16>(raw + 2 * (qint64(recordedCount) * j + slot))) - zeros[k]) * factors[k];
        const double *x = time->count >= samples ? time->values : nullptr;
        if (x)
            series->setXValues(const_cast<double *>(x));
        computeSeriesStatistics(y, x, samples, sources[k]->statisticsList()->value(0, nullptr));
    }
    return 0;
}

int CyusbDevice::zeroCalibrate()
{
    if (!data())
        return -1;
    // Each recorded channel gets the mean of its slot; a channel that is
    // off was not recorded and keeps its zero.
    const QVector<int> recorded = recordedChannels();
    const int recordedCount = recorded.size();
    if (recordedCount == 0)
        return 0;
    const int frames = (dataSize() / recordedCount) / 2;
    if (frames == 0)
        return 0; // nothing recorded: the offsets stay as they were
    const auto *raw = reinterpret_cast<const uchar *>(data());
    for (int slot = 0; slot < recordedCount; ++slot) {
        qint64 sum = 0;
        for (int j = 0; j < frames; ++j)
            sum += qFromLittleEndian<quint16>(raw + 2 * (qint64(recordedCount) * j + slot));
        if (TDeviceRange *range = selectedRange(recorded[slot]))
            range->first.b = double(sum / frames);
    }
    return 0;
}

double CyusbDevice::coefficient(int channel) const
{
    // Positive, as the live conversion counts: a saved run reads back with
    // the sign and the values the display showed.
    const TDeviceRange *range = selectedRange(channel);
    return kCyusbCountsToVolts * (range ? range->maximum : 10.0) / 10.0;
}

int CyusbDevice::interleave() const
{
    int on = 0;
    for (const TDeviceChannelSetting *setting : qAsConst(*channelSettings()))
        if (setting->on != 0)
            ++on;
    return on == 1 ? 2 : 1;
}
