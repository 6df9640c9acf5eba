#include "TDeviceAbstract.h"

#include "DataProviderAbstract.h"
#include "SensorRecord.h"
#include "SourceDialogFactory.h"

#include <QDialog>
#include <QDir>
#include <QSet>

#include <climits>
#include <cmath>
#include <cstring>
#include <new>

TDeviceAbstract::TDeviceAbstract(const QString &path) : m_path(path)
{
    init();
}

TDeviceAbstract::TDeviceAbstract(int kind, const QString &path) : m_kind(kind), m_path(path)
{
    init();
}

void TDeviceAbstract::init()
{
    m_powerOff = new TDevicePowerOff;
    m_channels = new QVector<TDeviceChannel *>;
    m_workModes = new QVector<TDeviceWorkMode *>;
    m_channelSettings = new QVector<TDeviceChannelSetting *>;
    m_providers = new QVector<DataProviderAbstract *>;
    m_allChannels = new TDeviceChannel;
    m_axes = {new TDeviceAxis, new TDeviceAxis};
}

TDeviceAbstract::~TDeviceAbstract()
{
    qDeleteAll(m_axes);
    delete m_address;
    delete m_powerOff;
    delete m_allChannels;
    clearChannels();
    delete m_channels;
    clearWorkModes();
    delete m_workModes;
    clearChannelSettings();
    delete m_channelSettings;
    delete m_channelDialog;
    delete m_factoryDialog;
    clearProviders();
    delete m_providers;
    freeData();
}

void TDeviceAbstract::clearWorkModes()
{
    QSet<TDeviceWorkSetting *> settings;
    QSet<TDeviceTrigger *> triggers;
    for (TDeviceWorkMode *mode : qAsConst(*m_workModes)) {
        if (mode->setting) {
            settings.insert(mode->setting);
            if (mode->setting->trigger)
                triggers.insert(mode->setting->trigger);
        }
    }
    qDeleteAll(triggers);
    qDeleteAll(settings);
    qDeleteAll(*m_workModes);
    m_workModes->clear();
    m_currentWorkMode = nullptr;
}

void TDeviceAbstract::clearChannels()
{
    qDeleteAll(*m_channels);
    m_channels->clear();
}

void TDeviceAbstract::clearChannelSettings()
{
    qDeleteAll(*m_channelSettings);
    m_channelSettings->clear();
}

void TDeviceAbstract::clearProviders()
{
    qDeleteAll(*m_providers);
    m_providers->clear();
}

void TDeviceAbstract::freeData()
{
    delete[] m_data;
    m_data = nullptr;
    m_dataSize = 0;
    m_dataPos = 0;
}

TDeviceLength TDeviceAbstract::defaultLength()
{
    TDeviceLength length;
    length.kind = TDeviceLength::Microseconds;
    length.label = tr("100ms  ");
    length.value = 100000;
    return length;
}

TDeviceLength TDeviceAbstract::maxLength() const
{
    if (!m_currentWorkMode || m_currentWorkMode->lengths.isEmpty())
        return defaultLength();
    return *m_currentWorkMode->lengths.last();
}

TDeviceLength TDeviceAbstract::currentLength() const
{
    if (!m_currentWorkMode || !m_currentWorkMode->setting || !m_currentWorkMode->setting->length)
        return defaultLength();
    return *m_currentWorkMode->setting->length;
}

void TDeviceAbstract::setDeviceInfo(const TDeviceInfo *info)
{
    if (!info)
        return;
    auto copyText = [](char *to, const char *from) {
        std::memcpy(to, from, 8);
        to[8] = '\0';
    };
    copyText(m_deviceInfo.modelAndSerial, info->modelAndSerial);
    copyText(m_deviceInfo.hardwareVersion, info->hardwareVersion);
    copyText(m_deviceInfo.softwareVersion, info->softwareVersion);
    std::memcpy(m_deviceInfo.values, info->values, sizeof m_deviceInfo.values);
    m_deviceInfo.marker = kDeviceInfoMarker;
}

void TDeviceAbstract::setSampleBytes(int bytes)
{
    if (bytes > 0)
        m_sampleBytes = bytes;
}

int TDeviceAbstract::samplesPerChannel(TDeviceWorkMode *mode) const
{
    const int align = qMax(1, lengthAlign());
    if (!mode)
        mode = m_currentWorkMode;
    const TDeviceLength length = (mode && mode->setting && mode->setting->length) ? *mode->setting->length
                                                                                   : defaultLength();
    // The rate always comes from the current mode.
    const TDeviceWorkSetting *current = m_currentWorkMode ? m_currentWorkMode->setting : nullptr;
    const double rate = (current && current->rate) ? current->rate->rate : 0.0;

    double samples = 1.0;
    if (length.kind == TDeviceLength::Microseconds)
        samples = std::ceil(rate / 1e6 * length.value);
    else if (length.kind == TDeviceLength::Points)
        samples = std::ceil(length.value);
    if (!(samples > 0.0))
        return 0;
    const double limit = double(INT_MAX - align);
    if (samples > limit)
        samples = limit;
    const int s = int(samples);
    return ((align - 1 + s) / align) * align;
}

int TDeviceAbstract::storedBitsPerSample() const
{
    return (sampleBits() + 7) / 8;
}

int TDeviceAbstract::dataBytes(TDeviceWorkMode *mode) const
{
    qint64 enabled = 0;
    for (const TDeviceChannelSetting *setting : qAsConst(*m_channelSettings))
        if (setting->on == 1)
            ++enabled;
    const qint64 bytes = enabled * samplesPerChannel(mode) * storedBitsPerSample();
    return bytes > INT_MAX ? 0 : int(bytes);
}

int TDeviceAbstract::allocData(TDeviceWorkMode *mode)
{
    freeData();
    const int size = dataBytes(mode);
    if (size > 0)
        m_data = new (std::nothrow) char[size]();
    m_dataSize = m_data ? size : 0;
    m_dataPos = 0;
    return m_data || size == 0 ? 0 : -1;
}

double TDeviceAbstract::coefficient(int channel) const
{
    if (channel < 0 || channel >= m_coefficients.size())
        return 1.0;
    return m_coefficients.at(channel);
}

void TDeviceAbstract::setIpAddr(TIPAddr *address)
{
    if (!address || address == m_address)
        return;
    delete m_address;
    m_address = address;
}

void TDeviceAbstract::setCurrentWorkMode(TDeviceWorkMode *mode)
{
    if (mode)
        m_currentWorkMode = mode;
}

TDeviceWorkMode *TDeviceAbstract::zeroCalMode() const
{
    TDeviceWorkMode *found = nullptr;
    for (TDeviceWorkMode *mode : qAsConst(*m_workModes))
        if (mode->id == TDeviceWorkMode::ZeroCal)
            found = mode;
    return found;
}

void TDeviceAbstract::setDialogs(QDialog *channelDialog, QDialog *factoryDialog)
{
    if (channelDialog != m_channelDialog) {
        delete m_channelDialog;
        m_channelDialog = channelDialog;
    }
    if (factoryDialog != m_factoryDialog) {
        delete m_factoryDialog;
        m_factoryDialog = factoryDialog;
    }
}

void TDeviceAbstract::createDialogs(QVector<SensorRecord *> *sensors)
{
    const SourceDialogFactory *factory = SourceDialogFactory::installed();
    if (!factory) {
        setDialogs(nullptr, nullptr);
        return;
    }
    setDialogs(factory->createChannelDialog(this, sensors), factory->createFactoryDialog(this, sensors));
}

void TDeviceAbstract::setData(char *data)
{
    if (data)
        m_data = data;
}

double TDeviceAbstract::yUnitFactor(int channel) const
{
    switch (m_yUnit) {
    case 0: return 1e6;
    case 1: return 1000.0;
    case 2: return 1.0;
    default: break;
    }
    if (channel < 0 || channel >= m_channelSettings->size())
        return 1.0;
    const SensorRecord *sensor = m_channelSettings->at(channel)->sensor;
    if (!sensor)
        return 1.0;
    const double s = sensor->currentSensitivity();
    if (sensor->direction == 0)
        return s != 0.0 ? 1.0 / s : 1.0;
    return s;
}

QString TDeviceAbstract::xUnitName() const
{
    switch (m_xUnit) {
    case 0: return tr("us");
    case 1: return tr("ms");
    case 2: return tr("s");
    default: return QString();
    }
}

void TDeviceAbstract::applyYUnit(int channel)
{
    if (channel < 0 || channel >= m_providers->size())
        return;
    QString unit;
    switch (m_yUnit) {
    case 0: unit = tr("uV"); break;
    case 1: unit = tr("mV"); break;
    case 2: unit = tr("V"); break;
    default:
        if (channel < m_channelSettings->size() && m_channelSettings->at(channel)->sensor)
            unit = m_channelSettings->at(channel)->sensor->currentUnit();
        break;
    }
    m_providers->at(channel)->setYUnit(unit);
}

void TDeviceAbstract::updateAxes()
{
    const int n = samplesPerChannel(nullptr);
    double unitFactor = 1.0;
    if (m_xUnit == 0)
        unitFactor = 1e6;
    else if (m_xUnit == 1)
        unitFactor = 1000.0;
    const TDeviceWorkSetting *setting = m_currentWorkMode ? m_currentWorkMode->setting : nullptr;
    const double rate = (setting && setting->rate) ? setting->rate->rate : 0.0;

    TDeviceAxis *time = m_axes[0];
    time->resize(n);
    if (rate > 0.0) {
        const double step = (1.0 / rate) * unitFactor;
        const double preTrigger = (setting && setting->preTrigger) ? setting->preTrigger->value : 0.0;
        const double start = (unitFactor / 1e6) * preTrigger;
        time->start = start;
        time->step = step;
        const bool stale = time->count > 0
            && (time->values[0] != start || (time->count > 1 && time->values[1] - time->values[0] != step));
        if (stale)
            for (int i = 0; i < time->count; ++i)
                time->values[i] = start + i * step;
    }
    time->unit = xUnitName();

    TDeviceAxis *frequency = m_axes[1];
    frequency->resize(n);
    if (rate > 0.0 && n > 0) {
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
        m_savePath = path;
}

void TDeviceAbstract::setFileSuffix(const QString &suffix)
{
    if (!suffix.isEmpty())
        m_fileSuffix = suffix;
}

void TDeviceAbstract::makeSaveFileName()
{
    const bool dated = m_currentWorkMode && m_currentWorkMode->setting && m_currentWorkMode->setting->saveFlag == 1;
    QString folder = m_savePath + QLatin1Char('/') + deviceName() + QLatin1Char('/');
    QString name;
    if (dated) {
        folder += startDate().toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('/');
        name = startTime().toString(QStringLiteral("HHmmsszzz")).left(8);
    } else {
        name = tr("temp");
    }
    QDir().mkpath(folder);
    m_saveFileName = folder + name + QLatin1Char('.') + m_fileSuffix;
}

void TDeviceAbstract::setSampleBits(int bits)
{
    if (bits > 0)
        m_sampleBits = bits;
}

void TDeviceAbstract::resizeCalibration(int channelCount)
{
    if (channelCount <= 0)
        return;
    m_coefficients.resize(channelCount);
    m_byteMap.resize(4 * channelCount);
}

void TDeviceAbstract::setCoefficient(int channel, double value)
{
    if (channel >= 0 && channel < m_coefficients.size())
        m_coefficients[channel] = value;
}

void TDeviceAbstract::setByteMap(int channelCount, const unsigned char *map)
{
    if (!map || channelCount < 1 || channelCount > m_coefficients.size())
        return;
    std::memcpy(m_byteMap.data(), map, size_t(4 * channelCount));
}

void TDeviceAbstract::byteMap(int channelCount, unsigned char *map) const
{
    if (!map || channelCount < 1 || channelCount > m_coefficients.size())
        return;
    std::memcpy(map, m_byteMap.constData(), size_t(4 * channelCount));
}

void TDeviceAbstract::setBytesPerSample(quint8 bytes)
{
    if (bytes != 0)
        m_bytesPerSample = bytes;
}

void TDeviceAbstract::setInterleave(int interleave)
{
    if (interleave > 0)
        m_interleave = interleave;
}
