/*
 * Drives the four-channel USB-drive instrument by joining its configuration page, a settings
 * record derived from it, and the generic channel and work-mode tables. The constructor reads the
 * page through updateInfo, then builds sensors, channels, work modes and channel settings from the
 * resulting record, in that order. It also installs a little-endian byte map of four 3-byte slots.
 * pageImage and dimRecord are shared with the acquisition thread and touched only under infoLock.
 * Per-run conversion and calibration go to DriverOperations, while parameterBlock and
 * samplesPerChannel size each run from the work mode being set up.
 */
#include "drivers/FourChannelDevice.h"

#include "SensorRecord.h"
#include "drivers/DriverOperations.h"
#include "drivers/FourChannelWorkModes.h"
#include "page/FourChannelParamBlock.h"
#include "rawProvider.h"

#include <QMutexLocker>

#include <cmath>
#include <cstring>
#include <numeric>

namespace {

QString textOf(const char *field, int bytes)
{
    // The field is cut at its first NUL or at its size, so a name filling its whole field still
    // reads without running into the next one.
    return QString::fromUtf8(field, int(qstrnlen(field, size_t(bytes))));
}

void putRecordText(char *field, int bytes, const QByteArray &text)
{
    // The whole field is zeroed and at most bytes - 1 bytes are copied, so the stored text always
    // ends in a NUL.
    std::memset(field, 0, size_t(bytes));
    std::memcpy(field, text.constData(), size_t(qMin(int(text.size()), bytes - 1)));
}

// The samples of a length entry at a rate: microseconds or points, rounded up.
qint64 samplesOf(const TDeviceLength *length, double rate)
{
    if (!length)
        return 0;
    // A length of any other kind counts as one sample.
    double samples = 1.0;
    if (length->kind == TDeviceLength::Microseconds)
        samples = std::ceil(rate / 1000000.0 * length->value);
    else if (length->kind == TDeviceLength::Points)
        samples = std::ceil(length->value);
    // A non-finite product yields 0. Finite results are clamped to ±16777215 before the cast, so
    // the cast cannot overflow.
    if (!std::isfinite(samples))
        return 0;
    return qint64(qBound(-16777215.0, samples, 16777215.0));
}

} // namespace

FourChannelDevice::FourChannelDevice(
    const QString &drivePath, QVector<SensorRecord *> *sensors, ScsiTransport *transport)
    : UsbDriveDevice(drivePath, WithCounter, transport)
{
    setDeviceType(0);
    // updateInfo must come first, because the name, versions, sensors and channels below are all
    // read from the record it fills.
    updateInfo();
    const TDeviceDimRecord record = settingsRecord();
    setName(textOf(record.model, sizeof record.model));
    setFirmwareVersion(textOf(record.firmwareVersion, sizeof record.firmwareVersion));
    setHardwareVersion(textOf(record.hardwareVersion, sizeof record.hardwareVersion));
    DriverOperations::setDriveTransferDefaults(*this);
    // Sensors come before channels, as buildChannels hands each channel its sensor from
    // sensorList. Channels come before settings, as appendChannelSettings makes one setting per
    // channel.
    clearChannels();
    buildSensors();
    fillTemplate(sensors);
    buildChannels();
    for (TDeviceWorkMode *mode : FourChannelWorkModes::buildWorkModes())
        workModes()->append(mode);
    setCurrentWorkMode(workModes()->first());
    buildChannelSettings();
    createDialogs(sensors);
    for (int i = 0; i < kChannels; ++i)
        providers()->append(new rawProvider);
    // Samples always come in frames of four channels, whatever count the page announces.
    resizeCalibration(kChannels);
    // Each 4-byte entry names the bytes of one 3-byte slot from most to least significant. Channel
    // k's sample is therefore little-endian at 3k..3k+2; the fourth byte is unused.
    const unsigned char map[] = { 2, 1, 0, 0, 5, 4, 3, 0, 8, 7, 6, 0, 11, 10, 9, 0 };
    setByteMap(kChannels, map);
    DriverOperations::setThreeByteSampleFormat(*this);
}

FourChannelDevice::~FourChannelDevice()
{
    // Only the sensors this device built are deleted; the template's sensor comes from the shared
    // list and is left alone.
    qDeleteAll(sensorList);
}

QString FourChannelDevice::tenVoltRangeText()
{
    return tr("-10V ~ +10V");
}

QString FourChannelDevice::oneVoltRangeText()
{
    return tr("-1V ~ +1V");
}

void FourChannelDevice::setDefaults(TDeviceDimRecord *record) const
{
    *record = TDeviceDimRecord();
    record->marker = ConfigPage::kMarker;
    record->channelCount = kChannels;
    putRecordText(record->model, sizeof record->model, "Hestra12");
    putRecordText(record->hardwareVersion, sizeof record->hardwareVersion, "V1.0");
    putRecordText(record->firmwareVersion, sizeof record->firmwareVersion, "V1.0");
    for (int i = 0; i < kChannels; ++i) {
        // Names run Sen-01 to Sen-04, since i + 1 stays a single digit for these four channels.
        putRecordText(
            record->sensorNames[i], TDeviceDimRecord::kNameBytes, QByteArray("Sen-0") + QByteArray::number(i + 1));
        putRecordText(record->sensorUnits[i], TDeviceDimRecord::kNameBytes, "MPa");
        for (int entry = 0; entry < TDeviceDimRecord::kFactorsPerChannel; ++entry)
            record->rangeFactors[i][entry] = 1.0;
        record->sensitivities[i] = 1.0;
        // Mask 10 sets bits 1 and 3, which newChannel turns into the input types DC and ICP.
        record->inputTypeMasks[i] = 10;
    }
    record->powerOffVoltage = 6.8;
    record->batteryK = 1.0;
    record->batteryB = 0.0;
}

int FourChannelDevice::readConfig()
{
    QByteArray page(ConfigPage::kBytes, '\0');
    // The page is read into a local buffer first, so on failure pageImage and the device info keep
    // their last values.
    if (commands().readPage(reinterpret_cast<unsigned char *>(page.data())) != 0)
        return -1;
    QMutexLocker lock(&infoLock);
    pageImage = ConfigPage(page);
    // The device info is the leading sizeof(TDeviceInfo) bytes of the same page.
    std::memcpy(deviceInfo(), page.constData(), sizeof(TDeviceInfo));
    return 0;
}

int FourChannelDevice::updateInfo()
{
    readConfig(); // a failed read keeps the last page read successfully
    TDeviceDimRecord record;
    // The record starts from the defaults and is passed to the stored page's takeInto under the
    // lock, so dimRecord is replaced whole and never seen half-built.
    setDefaults(&record);
    QMutexLocker lock(&infoLock);
    pageImage.takeInto(&record, nullptr);
    dimRecord = record;
    // Always 0, even when the read failed.
    return 0;
}

QString FourChannelDevice::deviceName() const
{
    // The name is read from the instrument on every call; the record it
    // rebuilds is guarded, as the acquisition thread asks for it too.
    const_cast<FourChannelDevice *>(this)->updateInfo();
    // Taken only after updateInfo returns, since updateInfo locks infoLock itself.
    QMutexLocker lock(&infoLock);
    return textOf(dimRecord.model, sizeof dimRecord.model);
}

TDeviceDimRecord FourChannelDevice::settingsRecord() const
{
    // The record is copied while the lock is held, so the caller gets a consistent snapshot;
    // storedPage does the same for the page.
    QMutexLocker lock(&infoLock);
    return dimRecord;
}

ConfigPage FourChannelDevice::storedPage() const
{
    QMutexLocker lock(&infoLock);
    return pageImage;
}

const TDeviceInfo &FourChannelDevice::infoCopy()
{
    return *deviceInfo();
}

void FourChannelDevice::rebuildPageBody()
{
    QMutexLocker lock(&infoLock);
    // Runs under the same lock that guards the readers of the page and record.
    pageImage.rebuildBody(dimRecord, *deviceInfo(), *channels());
}

void FourChannelDevice::buildSensors()
{
    // One sensor per channel built; where the page announces fewer
    // channels, the others keep the default sensors of the record.
    const TDeviceDimRecord record = settingsRecord();
    // Always four sensors, one per channel index, so sensorList.at(i) in buildChannels is valid
    // for every channel.
    for (int i = 0; i < kChannels; ++i) {
        auto *sensor = new SensorRecord;
        sensor->name = textOf(record.sensorNames[i], TDeviceDimRecord::kNameBytes);
        sensor->units = QStringList { textOf(record.sensorUnits[i], TDeviceDimRecord::kNameBytes) };
        sensor->sensitivities = { record.sensitivities[i] };
        sensor->direction = 0;
        sensor->currentIndex = 0;
        sensorList.append(sensor);
    }
}

TDeviceChannel *FourChannelDevice::newChannel(int number, double firstK, double secondK) const
{
    auto *channel = new TDeviceChannel;
    channel->number = number;
    // Number 0 is the template channel: it is named CH1, uses input mask 10 and keeps zero offsets
    // of 0, as it has no record entry. Numbers 1 to 4 index the record at number - 1.
    channel->name = tr("CH%1").arg(number == 0 ? 1 : number);
    const TDeviceDimRecord record = settingsRecord();
    const int mask = number == 0 ? 10 : record.inputTypeMasks[number - 1];
    const QStringList typeNames { tr("Fixed"), tr("DC"), tr("AC"), tr("ICP"), tr("Bridge") };
    // Each set bit of the mask adds the type at that bit index, so mask 10 yields codes 1 and 3,
    // DC and ICP. Bits above 4 have no name and are ignored.
    for (int bit = 0; bit < typeNames.size(); ++bit) {
        if (mask & (1 << bit)) {
            channel->inputTypeCodes.append(bit);
            channel->inputTypeNames.append(typeNames.at(bit));
        }
    }
    auto *ten = new TDeviceRange;
    ten->text = tenVoltRangeText();
    ten->maximum = 10.0;
    ten->minimum = -10.0;
    ten->first.k = firstK;
    auto *one = new TDeviceRange;
    one->text = oneVoltRangeText();
    one->maximum = 1.0;
    one->minimum = -1.0;
    one->first.k = secondK;
    // Both ranges take K from the arguments and B from the record's zero offsets, at index 0 for
    // ten volts and 1 for one volt.
    if (number > 0) {
        ten->first.b = record.rangeZeroOffsets[number - 1][0];
        one->first.b = record.rangeZeroOffsets[number - 1][1];
    }
    channel->ranges = { ten, one };
    // Channel 1 can only be on; every other channel, and the template, may be switched off.
    channel->onOffChoices = number == 1 ? QVector<int> { 1 } : QVector<int> { 1, 0 };
    // The caller owns the channel and its two ranges.
    return channel;
}

void FourChannelDevice::fillTemplate(QVector<SensorRecord *> *sharedSensors)
{
    TDeviceChannel *all = allChannels();
    TDeviceChannel *built = newChannel(0, 1.0, 1.0);
    // The template's old ranges are freed before being replaced. built's range list is emptied
    // before built is deleted, so the moved ranges belong to the template alone.
    qDeleteAll(all->ranges);
    all->number = 0;
    all->name = built->name;
    all->inputTypeCodes = built->inputTypeCodes;
    all->inputTypeNames = built->inputTypeNames;
    all->ranges = built->ranges;
    built->ranges.clear();
    delete built;
    all->onOffChoices = { 1, 0 };
    all->triggerChoices.clear();
    // The template takes the first shared sensor, or none when the list is missing or empty.
    SensorRecord *first = (sharedSensors && !sharedSensors->isEmpty()) ? sharedSensors->first() : nullptr;
    all->sensor = first;
    all->currentSensor = first;
}

void FourChannelDevice::buildChannels()
{
    const TDeviceDimRecord record = settingsRecord();
    for (int i = 0; i < kChannels; ++i) {
        // Channel i + 1 gets the record's K factors for both ranges and its own sensor from
        // sensorList, and each real channel may trigger.
        TDeviceChannel *channel = newChannel(i + 1, record.rangeFactors[i][0], record.rangeFactors[i][1]);
        channel->triggerChoices = { 1, 0 };
        channel->sensor = sensorList.at(i);
        channel->currentSensor = sensorList.at(i);
        channels()->append(channel);
    }
}

void FourChannelDevice::buildChannelSettings()
{
    clearChannelSettings();
    // Its channels start without a trigger; the operator picks the triggering ones.
    DriverOperations::appendChannelSettings(*this, 0);
}

int FourChannelDevice::applyPageBody()
{
    const ConfigPage page = storedPage();
    // An invalid body leaves everything as it is and reports 0 channels applied.
    if (!page.bodyValid())
        return 0;
    powerOff()->powerOffVoltage = page.powerOffVoltage();
    powerOff()->k = page.batteryK();
    powerOff()->b = page.batteryB();
    // Word 31 of the page gives the channel count, clamped to 0..4. That clamped count is what the
    // method returns, even past the end of the channel list.
    const int count = qBound(0, int(page.word(31)), int(kChannels));
    for (int c = 0; c < count && c < channels()->size(); ++c) {
        const TDevicePageChannel record = page.channel(c);
        TDeviceChannel *channel = channels()->at(c);
        if (SensorRecord *sensor = channel->currentSensor) {
            sensor->direction = 0;
            // Text fields are read as Latin-1, up to 22 bytes or the first NUL.
            sensor->name = QString::fromLatin1(record.sensorName, int(qstrnlen(record.sensorName, 22)));
            sensor->units
                = QStringList { QString::fromLatin1(record.sensorUnit, int(qstrnlen(record.sensorUnit, 22))) };
            sensor->sensitivities = { record.sensitivity };
            sensor->currentIndex = 0;
        }
        // A channel without both ranges keeps its sensor update but skips the range values.
        if (channel->ranges.size() < 2)
            continue;
        TDeviceRange *first = channel->ranges.at(0);
        first->first.k = record.firstRangeK;
        first->maximum = record.firstRangeMaximum;
        first->minimum = record.firstRangeMinimum;
        first->text = QString::fromLatin1(record.firstRangeText, int(qstrnlen(record.firstRangeText, 22)));
        TDeviceRange *second = channel->ranges.at(1);
        second->first.k = record.secondRangeK;
        second->maximum = record.secondRangeMaximum;
        second->minimum = record.secondRangeMinimum;
        second->text = QString::fromLatin1(record.secondRangeText, int(qstrnlen(record.secondRangeText, 22)));
    }
    return count;
}

QByteArray FourChannelDevice::parameterBlock(TDeviceWorkMode *mode) const
{
    // A null mode means the current one. Without a mode or its setting the result is empty, which
    // writeWorkParam reports as -1.
    if (!mode)
        mode = currentWorkMode();
    if (!mode || !mode->setting)
        return QByteArray();
    const TDeviceWorkSetting *setting = mode->setting;
    FourChannelParamBlock::Settings block;
    block.modeId = mode->id;
    if (setting->rate) {
        block.rateHz = setting->rate->rate;
        block.rateCode = setting->rate->code;
    }
    // Both lengths are counted at the mode's own rate; without a rate entry, rateHz keeps the
    // value the Settings type starts with.
    block.recordSamples = samplesOf(setting->length, block.rateHz);
    block.preTriggerSamples = samplesOf(setting->preTrigger, block.rateHz);
    // The record the instrument is told of is the one the run's buffer is
    // made for: that of the mode being set up (the zero calibration's own
    // when it runs), not of whichever mode is current.
    block.dataBytes = dataBytes(mode);
    block.acquisitionCount = const_cast<FourChannelDevice *>(this)->sampleCount();
    const QVector<TDeviceChannelSetting *> &settings = *channelSettings();
    // channelsOn counts every setting that is on, while the per-channel fields below cover only
    // the first FourChannelParamBlock::kChannels settings.
    for (const TDeviceChannelSetting *channel : settings)
        if (channel->on != 0)
            ++block.channelsOn;
    for (int k = 0; k < FourChannelParamBlock::kChannels && k < settings.size(); ++k) {
        const TDeviceChannelSetting *channel = settings.at(k);
        // A range counts as the ten-volt one only when its text equals tenVoltRangeText(), the
        // text newChannel gives it. A text that applyPageBody took from the page matches only if
        // it reads the same.
        block.tenVoltRange[k] = channel->range && channel->range->text == tenVoltRangeText();
        block.triggerFlag[k] = channel->trigger == 1;
        block.zeroOffset[k] = DriverOperations::zeroOffset(channel);
    }
    if (setting->trigger) {
        // Only the first trigger code is sent.
        block.triggerType = setting->trigger->codes[0];
        block.levelPercent = setting->trigger->level;
    }
    block.thresholdChannels = settingsRecord().channelCount;
    return FourChannelParamBlock::encode(block);
}

int FourChannelDevice::samplesPerChannel(TDeviceWorkMode *mode) const
{
    // A mode's record is counted at that mode's own rate, so that a zero
    // calibration run set up while another mode is current gets a buffer of
    // the length it records.
    const TDeviceWorkMode *own = mode ? mode : currentWorkMode();
    // A mode without a rate or length falls back to the base class's count.
    if (!own || !own->setting || !own->setting->rate || !own->setting->length)
        return UsbDriveDevice::samplesPerChannel(mode);
    const qint64 samples = samplesOf(own->setting->length, own->setting->rate->rate);
    if (samples <= 0)
        return 0;
    // The count is rounded up to the alignment, with an alignment below 1 treated as 1. Example:
    // 250 samples at an alignment of 16 become (250 + 15) / 16 x 16 = 256.
    const qint64 align = qMax(1, lengthAlign());
    return int((samples + align - 1) / align * align);
}

int FourChannelDevice::writeWorkParam(TDeviceWorkMode *mode)
{
    const QByteArray block = parameterBlock(mode);
    if (block.isEmpty())
        return -1;
    return commands().writeParameters(reinterpret_cast<const unsigned char *>(block.constData()), block.size());
}

int FourChannelDevice::startAcq()
{
    // The mirrored counter is cleared before the base class starts the run.
    counter = 0;
    return UsbDriveDevice::startAcq();
}

int FourChannelDevice::setAcqCounter(int value)
{
    const int result = UsbDriveDevice::setAcqCounter(value);
    // The mirror follows the instrument only when the write succeeded.
    if (result == 0)
        counter = value;
    return result;
}

int FourChannelDevice::readAcqCounter()
{
    const int value = UsbDriveDevice::readAcqCounter();
    // A negative value is a failed read and leaves the mirror unchanged.
    if (value >= 0)
        counter = value;
    return value;
}

int FourChannelDevice::writeChannelTable()
{
    return DriverOperations::writeChannelTable(*this);
}

int FourChannelDevice::convertData()
{
    return DriverOperations::convertData(*this);
}

int FourChannelDevice::zeroCalibrate()
{
    return DriverOperations::zeroCalibrate(*this);
}

double FourChannelDevice::coefficient(int channel) const
{
    return DriverOperations::coefficient(*this, channel);
}

int FourChannelDevice::interleave() const
{
    return DriverOperations::interleave(*this);
}

QVector<int> FourChannelDevice::recordedChannels() const
{
    const QVector<int> on = storedChannels();
    // With up to two stored channels, the frames hold only those. With three or more, the
    // instrument records every channel, so the result is every setting index: three on gives 0, 1,
    // 2, 3.
    if (on.size() <= 2)
        return on;
    QVector<int> all(channelSettings()->size());
    std::iota(all.begin(), all.end(), 0);
    return all;
}
