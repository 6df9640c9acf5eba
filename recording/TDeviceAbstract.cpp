/*
 * Holds the state every instrument driver shares: owned lists of channels, work modes, channel
 * settings and providers, the raw sample buffer, and calibration coefficients with their byte map.
 * Buffer sizes follow one chain: samplesPerChannel, from a mode's length and the active mode's
 * rate, times frameBytes, from the channel settings that are on, gives dataBytes, which allocData
 * allocates. updateAxes derives the time and frequency axes from the same count and rate. Most
 * setters ignore zero, negative, null or empty input, keeping the earlier value.
 */
#include "TDeviceAbstract.h"

#include "DataProviderAbstract.h"
#include "SafeFileName.h"
#include "SensorRecord.h"
#include "TimeAxis.h"
#include "platform/BrantelPlatform.h"
#include "platform/SourceDialogFactory.h"

#include <QDialog>
#include <QDir>
#include <QSet>

#include <climits>
#include <cmath>
#include <cstring>
#include <new>

TDeviceAbstract::TDeviceAbstract(const QString &path)
    : deviceLocation(path)
{
    // Both constructors run init, so every list pointer exists before any other method
    // dereferences it without a check.
    init();
}

TDeviceAbstract::TDeviceAbstract(int kind, const QString &path)
    : deviceKind(kind)
    , deviceLocation(path)
{
    init();
}

void TDeviceAbstract::init()
{
    powerOffSetting = new TDevicePowerOff;
    channelList = new QVector<TDeviceChannel *>;
    workModeList = new QVector<TDeviceWorkMode *>;
    channelSettingList = new QVector<TDeviceChannelSetting *>;
    providerList = new QVector<DataProviderAbstract *>;
    channelArray = new TDeviceChannel;
    // Index 0 is the time axis and index 1 the frequency axis, as updateAxes fills them.
    deviceAxes = { new TDeviceAxis, new TDeviceAxis };
}

TDeviceAbstract::~TDeviceAbstract()
{
    qDeleteAll(deviceAxes);
    delete ipAddress;
    delete powerOffSetting;
    delete channelArray;
    // The lists are emptied before they are deleted, because emptying them dereferences each list.
    clearChannels();
    delete channelList;
    clearWorkModes();
    delete workModeList;
    clearChannelSettings();
    delete channelSettingList;
    delete channelSettingsDialog;
    delete factorySettingsDialog;
    clearProviders();
    delete providerList;
    freeData();
}

void TDeviceAbstract::clearWorkModes()
{
    // Several modes may share one setting or trigger; collecting them into sets first deletes each
    // one exactly once.
    QSet<TDeviceWorkSetting *> settings;
    QSet<TDeviceTrigger *> triggers;
    for (TDeviceWorkMode *mode : qAsConst(*workModeList)) {
        if (mode->setting) {
            settings.insert(mode->setting);
            if (mode->setting->trigger)
                triggers.insert(mode->setting->trigger);
        }
    }
    qDeleteAll(triggers);
    qDeleteAll(settings);
    qDeleteAll(*workModeList);
    workModeList->clear();
    // Cleared because it pointed into the list just deleted.
    activeWorkMode = nullptr;
}

void TDeviceAbstract::clearChannels()
{
    qDeleteAll(*channelList);
    channelList->clear();
}

void TDeviceAbstract::clearChannelSettings()
{
    qDeleteAll(*channelSettingList);
    channelSettingList->clear();
}

void TDeviceAbstract::clearProviders()
{
    qDeleteAll(*providerList);
    providerList->clear();
}

void TDeviceAbstract::freeData()
{
    delete[] rawData;
    rawData = nullptr;
    rawDataSize = 0;
    rawDataPos = 0;
}

TDeviceLength TDeviceAbstract::defaultLength()
{
    TDeviceLength length;
    length.kind = TDeviceLength::Microseconds;
    length.label = tr("100ms  ");
    // 100000 microseconds, the 100 ms of the label; used whenever no mode or length is set.
    length.value = 100000;
    return length;
}

TDeviceLength TDeviceAbstract::maxLength() const
{
    if (!activeWorkMode || activeWorkMode->lengths.isEmpty())
        return defaultLength();
    // The last listed length is taken as the largest.
    return *activeWorkMode->lengths.last();
}

TDeviceLength TDeviceAbstract::currentLength() const
{
    if (!activeWorkMode || !activeWorkMode->setting || !activeWorkMode->setting->length)
        return defaultLength();
    return *activeWorkMode->setting->length;
}

void TDeviceAbstract::setDeviceInfo(const TDeviceInfo *info)
{
    if (!info)
        return;
    // Copies exactly 8 bytes and terminates at the ninth, so the source need not be terminated.
    auto copyText = [](char *to, const char *from) {
        std::memcpy(to, from, 8);
        to[8] = '\0';
    };
    copyText(infoBlock.modelAndSerial, info->modelAndSerial);
    copyText(infoBlock.hardwareVersion, info->hardwareVersion);
    copyText(infoBlock.softwareVersion, info->softwareVersion);
    std::memcpy(infoBlock.values, info->values, sizeof infoBlock.values);
    infoBlock.marker = kDeviceInfoMarker;
}

void TDeviceAbstract::setSampleBytes(int bytes)
{
    if (bytes > 0)
        sampleByteCount = bytes;
}

int TDeviceAbstract::samplesPerChannel(TDeviceWorkMode *mode) const
{
    // Example: a rate of 51200 Hz and 100000 µs give ceil(5120.0) = 5120 samples; with an align of
    // 3 this rounds up to 5121.
    const int align = qMax(1, lengthAlign());
    if (!mode)
        mode = activeWorkMode;
    const TDeviceLength length
        = (mode && mode->setting && mode->setting->length) ? *mode->setting->length : defaultLength();
    // The rate always comes from the current mode.
    const TDeviceWorkSetting *current = activeWorkMode ? activeWorkMode->setting : nullptr;
    const double rate = (current && current->rate) ? current->rate->rate : 0.0;

    // Lengths of any other kind give one sample. A rate of 0 gives 0 samples, and a NaN fails the
    // test below; both return 0.
    double samples = 1.0;
    if (length.kind == TDeviceLength::Microseconds)
        samples = std::ceil(rate / 1e6 * length.value);
    else if (length.kind == TDeviceLength::Points)
        samples = std::ceil(length.value);
    if (!(samples > 0.0))
        return 0;
    // Clamped below INT_MAX by the align, so rounding up to a multiple cannot overflow.
    const double limit = double(INT_MAX - align);
    if (samples > limit)
        samples = limit;
    const int s = int(samples);
    return ((align - 1 + s) / align) * align;
}

int TDeviceAbstract::storedBitsPerSample() const
{
    // Bits rounded up to whole bytes: 24 gives 3, 12 gives 2.
    return (sampleBits() + 7) / 8;
}

QVector<int> TDeviceAbstract::storedChannels() const
{
    QVector<int> stored;
    // Only an on value of exactly 1 counts; the result holds the indexes of the channel settings.
    for (int i = 0; i < channelSettingList->size(); ++i)
        if (channelSettingList->at(i)->on == 1)
            stored.append(i);
    return stored;
}

QVector<int> TDeviceAbstract::recordedChannels() const
{
    // Here the recorded channels are the stored ones, so frameBytes and storedFrameBytes agree.
    return storedChannels();
}

int TDeviceAbstract::frameBytes() const
{
    return recordedChannels().size() * storedBitsPerSample();
}

int TDeviceAbstract::storedFrameBytes() const
{
    return storedChannels().size() * storedBitsPerSample();
}

int TDeviceAbstract::dataBytes(TDeviceWorkMode *mode) const
{
    const qint64 bytes = qint64(frameBytes()) * samplesPerChannel(mode);
    // A size beyond int reads as 0, which allocData then treats as nothing to allocate.
    return bytes > INT_MAX ? 0 : int(bytes);
}

int TDeviceAbstract::allocData(TDeviceWorkMode *mode)
{
    freeData();
    const int size = dataBytes(mode);
    // The nothrow form returns null instead of throwing on failure, and the () zero-fills the
    // buffer.
    if (size > 0)
        rawData = new (std::nothrow) char[size]();
    rawDataSize = rawData ? size : 0;
    rawDataPos = 0;
    // Returns 0 when a buffer was allocated or none was needed, and -1 when the allocation failed,
    // leaving the size at 0.
    return rawData || size == 0 ? 0 : -1;
}

double TDeviceAbstract::coefficient(int channel) const
{
    // Any channel without a coefficient is scaled by 1.0.
    if (channel < 0 || channel >= coefficients.size())
        return 1.0;
    return coefficients.at(channel);
}

void TDeviceAbstract::setIpAddr(TIPAddr *address)
{
    // Takes ownership. Passing the address already held is ignored, so it is not deleted while
    // still in use.
    if (!address || address == ipAddress)
        return;
    delete ipAddress;
    ipAddress = address;
}

void TDeviceAbstract::setCurrentWorkMode(TDeviceWorkMode *mode)
{
    if (mode)
        activeWorkMode = mode;
}

TDeviceWorkMode *TDeviceAbstract::zeroCalMode() const
{
    TDeviceWorkMode *found = nullptr;
    // If several modes have the ZeroCal id, the last one wins.
    for (TDeviceWorkMode *mode : qAsConst(*workModeList))
        if (mode->id == TDeviceWorkMode::ZeroCal)
            found = mode;
    return found;
}

void TDeviceAbstract::setDialogs(QDialog *channelDialog, QDialog *factoryDialog)
{
    // The dialogs are owned: a new one replaces and deletes the old, and the same pointer is kept
    // as is.
    if (channelDialog != channelSettingsDialog) {
        delete channelSettingsDialog;
        channelSettingsDialog = channelDialog;
    }
    if (factoryDialog != factorySettingsDialog) {
        delete factorySettingsDialog;
        factorySettingsDialog = factoryDialog;
    }
}

void TDeviceAbstract::createDialogs(QVector<SensorRecord *> *sensors)
{
    const SourceDialogFactory *factory = BrantelPlatform::sourceDialogFactory();
    // Without an installed factory, both dialogs are deleted and set to null.
    if (!factory) {
        setDialogs(nullptr, nullptr);
        return;
    }
    setDialogs(factory->createChannelDialog(this, sensors), factory->createFactoryDialog(this, sensors));
}

void TDeviceAbstract::setData(char *data)
{
    if (data)
        rawData = data;
}

double TDeviceAbstract::yUnitFactor(int channel) const
{
    // Codes 0, 1 and 2 scale volts to µV, mV and V; any other code converts through the channel's
    // sensor.
    switch (yUnitCode) {
    case 0:
        return 1e6;
    case 1:
        return 1000.0;
    case 2:
        return 1.0;
    default:
        break;
    }
    if (channel < 0 || channel >= channelSettingList->size())
        return 1.0;
    const SensorRecord *sensor = channelSettingList->at(channel)->sensor;
    if (!sensor)
        return 1.0;
    const double s = sensor->currentSensitivity();
    // A sensitivity of 0 (or none at all) gives no way from volts to the
    // sensor's unit: no factor, rather than values left in volts under the
    // sensor's unit. Callers refuse such a channel.
    if (s == 0.0 || !std::isfinite(s))
        return std::nan("");
    // Direction 0 holds volts per unit, so its inverse is taken: 0.01 V/g gives 100 g per volt.
    // Otherwise the sensitivity is already units per volt.
    return sensor->direction == 0 ? 1.0 / s : s;
}

QString TDeviceAbstract::xUnitName() const
{
    switch (xUnitCode) {
    case 0:
        return tr("us");
    case 1:
        return tr("ms");
    case 2:
        return tr("s");
    default:
        return QString();
    }
}

void TDeviceAbstract::applyYUnit(int channel)
{
    if (channel < 0 || channel >= providerList->size())
        return;
    QString unit;
    switch (yUnitCode) {
    case 0:
        unit = tr("uV");
        break;
    case 1:
        unit = tr("mV");
        break;
    case 2:
        unit = tr("V");
        break;
    // Matches yUnitFactor's codes; a channel without a sensor gets an empty unit.
    default:
        if (channel < channelSettingList->size() && channelSettingList->at(channel)->sensor)
            unit = channelSettingList->at(channel)->sensor->currentUnit();
        break;
    }
    providerList->at(channel)->setYUnit(unit);
}

void TDeviceAbstract::updateAxes()
{
    const int n = samplesPerChannel(nullptr);
    double unitFactor = 1.0;
    // Code 2 (seconds) keeps a factor of 1. Example: 1000 Hz with code 1 gives a step of 1 ms.
    if (xUnitCode == 0)
        unitFactor = 1e6;
    else if (xUnitCode == 1)
        unitFactor = 1000.0;
    const TDeviceWorkSetting *setting = activeWorkMode ? activeWorkMode->setting : nullptr;
    const double rate = (setting && setting->rate) ? setting->rate->rate : 0.0;

    TDeviceAxis *time = deviceAxes[0];
    time->resize(n);
    if (rate > 0.0) {
        const double step = (1.0 / rate) * unitFactor;
        const double preTrigger = (setting && setting->preTrigger) ? setting->preTrigger->value : 0.0;
        // The pre-trigger value is in microseconds and is converted to the axis unit; with code 2,
        // 500 becomes 0.0005 s.
        const double start = (unitFactor / 1e6) * preTrigger;
        time->start = start;
        time->step = step;
        // The values are refilled only when their first value or first gap differs from the new
        // start and step.
        const bool stale = time->count > 0
            && (time->values[0] != start || (time->count > 1 && time->values[1] - time->values[0] != step));
        if (stale)
            TimeAxis::fill(time->values, time->count, start, step);
    }
    time->unit = xUnitName();

    TDeviceAxis *frequency = deviceAxes[1];
    frequency->resize(n);
    if (rate > 0.0 && n > 0) {
        // Bins of rate over count: 51200 Hz over 5120 samples gives 10 Hz per bin.
        const double step = rate / n;
        frequency->start = 0.0;
        frequency->step = step;
        for (int i = 0; i < frequency->count; ++i)
            frequency->values[i] = i * step;
    }
    frequency->unit = tr("Hz");
}

void TDeviceAbstract::setSavePath(const QString &path)
{
    if (!path.isEmpty())
        savePath = path;
}

void TDeviceAbstract::setFileSuffix(const QString &suffix)
{
    if (!suffix.isEmpty())
        fileSuffix = suffix;
}

void TDeviceAbstract::makeSaveFileName()
{
    const bool dated = activeWorkMode && activeWorkMode->setting && activeWorkMode->setting->saveFlag == 1;
    // The name comes from the instrument: it must stay one folder below the save path.
    QString folder
        = savePath + QLatin1Char('/') + safeFileNamePart(deviceName(), QStringLiteral("device")) + QLatin1Char('/');
    QString name;
    if (dated) {
        folder += startDate().toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('/');
        // HHmmsszzz cut to 8 characters keeps hours through seconds plus the first two millisecond
        // digits: 14:03:27.456 gives "14032745".
        name = startTime().toString(QStringLiteral("HHmmsszzz")).left(8);
    } else {
        name = tr("temp");
    }
    // Creates every missing folder on the path; its result is not checked.
    QDir().mkpath(folder);
    saveFilePath = folder + name + QLatin1Char('.') + fileSuffix;
}

void TDeviceAbstract::setSampleBits(int bits)
{
    if (bits > 0)
        sampleBitCount = bits;
}

void TDeviceAbstract::resizeCalibration(int channelCount)
{
    if (channelCount <= 0)
        return;
    coefficients.resize(channelCount);
    // Four map bytes per channel entry.
    channelByteMap.resize(4 * channelCount);
}

void TDeviceAbstract::setCoefficient(int channel, double value)
{
    if (channel >= 0 && channel < coefficients.size())
        coefficients[channel] = value;
}

void TDeviceAbstract::setByteMap(int entries, const unsigned char *map)
{
    if (!map || entries < 1)
        return;
    // The map grows to fit the entries given but never shrinks here.
    if (entries > byteMapEntryCount())
        channelByteMap.resize(4 * entries);
    std::memcpy(channelByteMap.data(), map, size_t(4 * entries));
}

void TDeviceAbstract::byteMap(int entries, unsigned char *map) const
{
    // Copies only when that many entries are held; otherwise map is left as it was.
    if (!map || entries < 1 || entries > byteMapEntryCount())
        return;
    std::memcpy(map, channelByteMap.constData(), size_t(4 * entries));
}

void TDeviceAbstract::setBytesPerSample(quint8 bytes)
{
    // A width of 0 is ignored, so the earlier width stays.
    if (bytes != 0)
        storedSampleWidth = bytes;
}

void TDeviceAbstract::setInterleave(int interleave)
{
    if (interleave > 0)
        channelInterleave = interleave;
}
