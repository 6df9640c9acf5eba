/*
 * Builds a recording source from a record file's header: per-channel sensors, one fixed range per
 * channel carrying the header's K, a single file work mode, channel settings, one raw provider per
 * channel, and the calibration and byte layout for conversion. The constructor reads the header
 * and builds all of this at once. loadData then reads the samples into the buffer made by
 * allocData, and convertData turns them into values. A failed header read is kept and reported by
 * loadData.
 */
#include "FileBase.h"

#include "SensorRecord.h"
#include "rawProvider.h"

#include <QDialog>

#include <cmath>
#include <new>

namespace {
constexpr int kFileSourceKind = 5;

// The zero offset stays with the header's channel entry, where the
// conversion takes it; B is 0.0 in both calibration pairs.
TDeviceRange *makeRange(const QString &text, double maximum, double minimum, double k = 1.0)
{
    // Only the K of the first calibration pair is set; the default of 1.0 adds no scaling to the
    // channel's factor.
    auto *range = new TDeviceRange;
    range->text = text;
    range->maximum = maximum;
    range->minimum = minimum;
    range->first.k = k;
    return range;
}
} // namespace

FileBase::FileBase(const QString &fileName, QVector<SensorRecord *> *sensorTable)
    : TDeviceAbstract(kFileSourceKind, fileName)
    , sensorRecords(sensorTable)
{
    // The name and the back pointer must be in place before readHeader, which reads that path and
    // whose later reads fill this source's buffer.
    tool.setFileName(fileName);
    tool.setDevice(this);
    // A file that cannot be read leaves the header empty: the source then has
    // no channels and its loadData fails.
    tool.readHeader();
    // Kept so loadData can refuse and give the reason without reading the file again.
    headerOutcome = tool.status();
    setUpFromHeader();
}

FileBase::~FileBase()
{
    qDeleteAll(fileSensors);
}

int FileBase::headerChannelCount() const
{
    // Clamps the header's count to 0 .. kMaxChannels, so the per-channel loops stay within that
    // many entries.
    return qBound(0, int(tool.header().channelCount), int(RecordHeader::kMaxChannels));
}

void FileBase::setUpFromHeader()
{
    // Order matters: sensors exist before the channels that point at them, channels before the
    // settings copied from them, and the calibration is taken last for the same n.
    const RecordHeader &header = tool.header();
    const int n = headerChannelCount();
    setDeviceType(0);
    setName(header.deviceName());
    setFirmwareVersion(header.firmwareVersion());
    setHardwareVersion(header.hardwareVersion());
    setIpAddr(new TIPAddr);
    setSampleBytes(header.bytesPerSample());
    clearChannels();
    setSampleBits(header.sampleBits);

    makeFileSensors(n);
    makeTemplateChannel();
    makeChannels(n);
    makeWorkMode();
    makeChannelSettings();
    createDialogs(sensorRecords);
    makeProviders(n);
    takeCalibration(n);
}

void FileBase::makeFileSensors(int n)
{
    const RecordHeader &header = tool.header();
    qDeleteAll(fileSensors);
    fileSensors.clear();
    for (int i = 0; i < n; ++i) {
        auto *sensor = new SensorRecord;
        sensor->name = header.sensorName(i);
        // Each file sensor has exactly one sensitivity and one unit from the header, and
        // currentIndex 0 selects them.
        sensor->sensitivities = { header.sensitivity(i) };
        sensor->units = QStringList { header.sensorUnit(i) };
        sensor->direction = 0;
        sensor->currentIndex = 0;
        fileSensors.append(sensor);
    }
}

void FileBase::makeTemplateChannel()
{
    TDeviceChannel *all = allChannels();
    all->number = 0;
    all->name = QStringLiteral("CH%1").arg(1);
    all->inputTypeCodes = { 0 };
    all->inputTypeNames = QStringList { tr("Fixed") };
    // The template channel uses the program's first sensor, or none when the table is null or
    // empty.
    SensorRecord *first = sensorRecords && !sensorRecords->isEmpty() ? sensorRecords->first() : nullptr;
    all->sensor = all->currentSensor = first;
    qDeleteAll(all->ranges);
    all->ranges = { makeRange(tr("-10V ~ +10V"), 10.0, -10.0), makeRange(tr("-1V ~ +1V"), 1.0, -1.0),
        makeRange(tr("-0.1V ~ +0.1V"), 0.1, -0.1) };
}

void FileBase::makeChannels(int n)
{
    const RecordHeader &header = tool.header();
    const QStringList inputNames = tr("Fixed,DC,AC,ICP,Bridge").split(QLatin1Char(','));
    // Each channel takes its number, name and input type from the header and points at the file
    // sensor of the same index, which makeFileSensors made for every index below n.
    for (int i = 0; i < n; ++i) {
        auto *channel = new TDeviceChannel;
        channel->number = header.channelNumber(i);
        channel->name = header.channelName(i);
        const int code = header.inputType(i);
        channel->inputTypeCodes = { code };
        channel->inputTypeNames = QStringList { inputNames.value(code) }; // no name for an unknown code
        channel->sensor = channel->currentSensor = fileSensors.at(i);
        const double maximum = header.rangeMaximum(i);
        const double minimum = header.rangeMinimum(i);
        // The label puts the minimum first and a literal + before the maximum, so minimum -5 and
        // maximum 5 read as "-5V ~ +5V".
        const QString text = tr("%1V ~ +%2V").arg(QString::number(minimum), QString::number(maximum));
        // The channel's calibration factor K from the header, so that a
        // recording shows the values the instrument showed live and the
        // file list's reading shows.
        channel->ranges = { makeRange(text, maximum, minimum, header.channelK(i)) };
        channels()->append(channel);
    }
}

void FileBase::makeWorkMode()
{
    const RecordHeader &header = tool.header();
    clearWorkModes();
    // The file has one work mode with exactly one rate, one length, one pre-trigger and one
    // trigger, all from the header, and it is made current.
    auto *mode = new TDeviceWorkMode;
    mode->id = TDeviceWorkMode::File;
    mode->name = tr("File");

    auto *rate = new TDeviceRate;
    rate->rate = header.sampleRate();
    rate->label = QStringLiteral("%1Hz").arg(rate->rate, 0, 'f', 3);
    rate->code = 0;
    mode->rates.append(rate);

    auto *length = new TDeviceLength;
    length->kind = TDeviceLength::Points;
    length->value = header.samplesPerChannel();
    // Duration is points over rate: 102400 points at 51200 Hz give 2 s, shown as "2s".
    length->label = durationText(length->value / rate->rate);
    mode->lengths.append(length);

    // The pre-trigger choice is labelled with its own duration.
    auto *preTrigger = new TDeviceLength;
    preTrigger->kind = TDeviceLength::Microseconds;
    // Whole microseconds: 1500.7 becomes 1500, labelled from 0.0015 s as "1.5e+03us".
    preTrigger->value = std::trunc(header.preTriggerUs());
    preTrigger->label = durationText(preTrigger->value / 1e6);
    mode->preTriggers.append(preTrigger);

    const int triggerCode = header.triggerCode(1);
    // The trigger code indexes the three names; a code outside 0 .. 2 gives an empty name.
    const QString triggerName = tr("EXT,Inter,Inter & EXT").split(QLatin1Char(',')).value(triggerCode);
    mode->triggerChoices = new TDeviceTriggerChoices;
    mode->triggerChoices->codes[0] = { triggerCode };
    mode->triggerChoices->names[0] = QStringList { triggerName };

    auto *trigger = new TDeviceTrigger;
    trigger->codes[0] = triggerCode;
    trigger->names[0] = triggerName;
    trigger->level = 1.0;
    trigger->second = 1.0;
    trigger->third = -1.0;

    mode->setting = new TDeviceWorkSetting;
    mode->setting->rate = rate;
    mode->setting->length = length;
    mode->setting->preTrigger = preTrigger;
    mode->setting->trigger = trigger;
    mode->setting->saveFlag = 0;
    workModes()->append(mode);
    setCurrentWorkMode(mode);
}

void FileBase::makeChannelSettings()
{
    clearChannelSettings();
    // One setting per channel, each switched on and using that channel's only input type, range
    // and sensor.
    for (TDeviceChannel *channel : qAsConst(*channels())) {
        auto *setting = new TDeviceChannelSetting;
        setting->channelNumber = channel->number;
        setting->name = channel->name;
        setting->inputTypeCode = channel->inputTypeCodes.first();
        setting->inputTypeName = channel->inputTypeNames.first();
        setting->range = channel->ranges.first();
        setting->on = 1;
        setting->sensor = channel->sensor;
        channelSettings()->append(setting);
    }
}

void FileBase::makeProviders(int n)
{
    clearProviders();
    // One raw provider per header channel, each with its own dialog, so provider i matches channel
    // setting i as the conversion expects.
    for (int i = 0; i < n; ++i) {
        auto *provider = new rawProvider;
        provider->setOwnerDialog(new QDialog);
        providers()->append(provider);
    }
}

void FileBase::takeCalibration(int n)
{
    const RecordHeader &header = tool.header();
    resizeCalibration(n);
    for (int i = 0; i < n; ++i)
        setCoefficient(i, header.coefficients[i]);
    // The entries of every slot of a frame group, as the file holds them.
    const qint64 interleave = qMax(1, header.interleave());
    // The byte map covers n times the interleave entries, capped at kMaxChannels: 4 channels with
    // interleave 2 give 8 entries. An interleave below 1 counts as 1 here, while setInterleave
    // gets the header's value as it is.
    setByteMap(int(qMin<qint64>(n * interleave, RecordHeader::kMaxChannels)), header.byteMap[0]);
    setSampleFormat(header.sampleFormat());
    setBytesPerSample(header.bytesPerSample());
    setFormatFlag(header.formatFlag());
    setInterleave(header.interleave());
}

QString FileBase::durationText(double seconds)
{
    // The unit is chosen on the absolute value and the sign is kept; 'g' with two digits rounds,
    // so 90 s gives "1.5min", exactly 60 s gives "60s" and 0.25 s gives "2.5e+02ms".
    const double t = std::fabs(seconds);
    if (t > 60.0)
        return QStringLiteral("%1min").arg(seconds / 60.0, 0, 'g', 2);
    if (t >= 1.0)
        return QStringLiteral("%1s").arg(seconds, 0, 'g', 2);
    if (t >= 0.1)
        return QStringLiteral("%1ms").arg(seconds * 1000.0, 0, 'g', 2);
    return QStringLiteral("%1us").arg(seconds * 1e6, 0, 'g', 2);
}

int FileBase::loadData()
{
    // Without a header there is nothing to read the samples into; the
    // header's failure says why.
    if (!headerOutcome.isOk()) {
        loadOutcome = headerOutcome;
        return -1;
    }
    // Needs a buffer from allocData of at least the sample data size; without one the tool fails
    // with CannotConvert.
    const int result = tool.readData();
    loadOutcome = tool.status();
    return result == FileTool::Ok ? 0 : -1;
}

QString FileBase::deviceName() const
{
    return tool.header().deviceName();
}

int FileBase::convertData()
{
    return tool.convertData();
}

int FileBase::samplesPerChannel(TDeviceWorkMode *) const
{
    // Bits are rounded up to whole bytes: 24 bits give 3 bytes and 12 bits give 2. 6000 data bytes
    // over 2 channels of 3 bytes give 1000 samples, and the integer division drops any partial
    // frame.
    const qint64 bytesPerSample = (qint64(tool.header().sampleBits) + 7) / 8;
    const int n = headerChannelCount();
    if (bytesPerSample <= 0 || n <= 0 || tool.dataSize() <= 0)
        return 0;
    return int(tool.dataSize() / bytesPerSample / n);
}

int FileBase::allocData(TDeviceWorkMode *)
{
    freeData();
    // Sized to the sample data the header promised; a size of 0 leaves no buffer and still returns
    // 0, so a later readData fails.
    const int size = tool.dataSize();
    if (size <= 0)
        return 0;
    char *buffer = new (std::nothrow) char[size_t(size)];
    if (!buffer)
        return -1;
    setData(buffer);
    setDataSize(size);
    setDataPos(0);
    return 0;
}

QTime FileBase::startTime() const
{
    const QString text = tool.header().dateTimeText();
    bool okHours = false, okMinutes = false, okSeconds = false;
    // Characters 8 to 13 of the header's date-time text are read as hours, minutes and seconds.
    // Any non-number gives a null QTime, and values out of range give an invalid one.
    const int hours = text.mid(8, 2).toInt(&okHours);
    const int minutes = text.mid(10, 2).toInt(&okMinutes);
    const int seconds = text.mid(12, 2).toInt(&okSeconds);
    if (!okHours || !okMinutes || !okSeconds)
        return QTime();
    return QTime(hours, minutes, seconds, 0);
}

QDate FileBase::startDate() const
{
    const QString text = tool.header().dateTimeText();
    bool okYear = false, okMonth = false, okDay = false;
    const int year = text.mid(0, 4).toInt(&okYear);
    const int month = text.mid(4, 2).toInt(&okMonth);
    const int day = text.mid(6, 2).toInt(&okDay);
    if (!okYear || !okMonth || !okDay)
        return QDate();
    return QDate(year, month, day);
}

int FileBase::readHeader()
{
    const int result = tool.readHeader();
    // A re-read refreshes headerOutcome, so loadData goes by the latest header result.
    headerOutcome = tool.status();
    return result;
}
int FileBase::readData()
{
    return tool.readData();
}
int FileBase::save()
{
    return tool.save();
}
int FileBase::fileSize()
{
    return tool.fileSize();
}
QString FileBase::fileName() const
{
    return tool.fileName();
}
