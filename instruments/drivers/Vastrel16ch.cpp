/*
 * Runs a set of up to four drive units as one recording source. The constructor keeps the
 * non-empty unit paths and reads each unit's configuration page once. updateInfo turns those pages
 * into per-unit channel counts, the source's identity and a settings record; the build steps read
 * channelTotal and dimRecord, so it must run first. Per-unit commands index keptUnitPaths, while
 * clock and counter use the raw first path. readSamples gathers each unit's share into its own
 * scratch region, then interleaves the regions frame by frame.
 */
#include "drivers/Vastrel16ch.h"

#include "SensorRecord.h"
#include "drivers/DriverOperations.h"
#include "drivers/Vastrel16chParamBlock.h"
#include "page/ConfigPage.h"
#include "rawProvider.h"

#include <QDebug>

#include <climits>
#include <cstring>

namespace {

// The head the source takes from a unit whose page cannot be read or has no marker.
TDeviceInfo defaultInfo()
{
    TDeviceInfo info;
    info.marker = kDeviceInfoMarker;
    qstrncpy(info.modelAndSerial, "HESTRA12", sizeof info.modelAndSerial);
    qstrncpy(info.hardwareVersion, "V1.0", sizeof info.hardwareVersion);
    qstrncpy(info.softwareVersion, "V1.0", sizeof info.softwareVersion);
    info.values[0] = 4; // channels of the unit
    info.values[1] = 4; // channels of the whole instrument
    info.values[2] = 1; // units in the set
    info.values[3] = 0; // this unit's index
    return info;
}

QString latin1Field(const char *field, int bytes)
{
    return QString::fromLatin1(field, int(qstrnlen(field, uint(bytes))));
}

} // namespace

Vastrel16ch::Vastrel16ch(
    const QStringList &paths, int count, QVector<SensorRecord *> *sensors, ScsiTransport *transport)
    : TDeviceAbstract(paths.value(0))
    , transport(transport)
{
    setDeviceType(0);
    // Entries are cut at count, at four and at the list's size, and empty ones are dropped, so
    // later units move down: {a, "", c} with count 3 keeps a and c as units 0 and 1.
    const int entries = qBound(0, count, qMin(int(kMaxUnits), paths.size()));
    for (int i = 0; i < entries; ++i)
        if (!paths.at(i).isEmpty())
            keptUnitPaths.append(paths.at(i));
    // One page is kept per kept unit. A failed read is stored as an empty array and is later
    // treated like an invalid page.
    for (int unit = 0; unit < keptUnitPaths.size(); ++unit)
        unitPages.append(readUnitPage(unit));

    // updateInfo must come first: it sets channelTotal and dimRecord, which every build step below
    // and the provider loop read.
    updateInfo();
    setIpAddr(new TIPAddr);
    setLimitA(660000);
    setLimitB(100000);
    setSampleBytes(3);

    clearChannels();
    buildSensors();
    fillAllChannelsTemplate(count, sensors);
    buildChannels();
    buildWorkModes();
    buildChannelSettings();
    setSelectionDefaults();
    createDialogs(sensors);
    for (int c = 0; c < channelTotal; ++c)
        providers()->append(new rawProvider);
    setSampleLayout();
}

Vastrel16ch::~Vastrel16ch()
{
    qDeleteAll(sensorList);
}

VendorCommands Vastrel16ch::unitCommands(int unit) const
{
    return VendorCommands(keptUnitPaths.value(unit), transport);
}

// The clock and the counter live in the unit with index 0, the first entry
// the source was made with, even when that unit was not found.
VendorCommands Vastrel16ch::firstUnitCommands() const
{
    return VendorCommands(devicePath(), transport);
}

QByteArray Vastrel16ch::readUnitPage(int unit) const
{
    QByteArray page(ConfigPage::kBytes, '\0');
    // A nonzero command result returns an empty array, the failure mark that updateInfo,
    // takeUnitChannels and writeUnitDim test for.
    if (unitCommands(unit).readPage(reinterpret_cast<unsigned char *>(page.data())) != 0)
        return QByteArray();
    return page;
}

int Vastrel16ch::unitChannelCount(int unit) const
{
    return unit >= 0 && unit < unitCount() ? unitChannels[unit] : 0;
}

int Vastrel16ch::firstChannelOf(int unit) const
{
    int first = 0;
    // Sums the channels of the earlier units. Example: units of 4, 4 and 2 channels start at 0, 4
    // and 8, and firstChannelOf(3) = 10, the total.
    for (int u = 0; u < unit && u < unitCount(); ++u)
        first += unitChannels[u];
    return first;
}

void Vastrel16ch::updateInfo()
{
    TDeviceInfo first = defaultInfo();
    for (int unit = 0; unit < unitCount(); ++unit) {
        const ConfigPage page(unitPages.at(unit));
        const bool valid = !unitPages.at(unit).isEmpty() && page.infoValid();
        // Word 29 of a valid page holds the unit's channel count. An unreadable or invalid page
        // counts as four channels.
        const int announced = valid ? page.word(29) : kUnitChannels;
        // A unit's frames carry at most four channels; any other count is not believable.
        unitChannels[unit] = announced >= 1 && announced <= kUnitChannels ? announced : kUnitChannels;
        if (unit == 0 && valid)
            first = page.info();
    }
    // A zero at byte 8 keeps each text to eight characters before the nine-byte reads below.
    first.modelAndSerial[8] = 0;
    first.hardwareVersion[8] = 0;
    first.softwareVersion[8] = 0;
    setName(latin1Field(first.modelAndSerial, 9));
    setFirmwareVersion(latin1Field(first.hardwareVersion, 9));
    setHardwareVersion(latin1Field(first.softwareVersion, 9));

    // Every frame holds each unit's channels, so the source has exactly their
    // sum; a whole-instrument count on the first page that disagrees is
    // corrected in the copy.
    channelTotal = firstChannelOf(unitCount());
    first.values[1] = quint16(channelTotal);
    setDeviceInfo(&first);

    // The record starts cleared, with defaults for each channel. Mask 10 sets bits 1 and 3, which
    // buildChannels turns into the DC and ICP input types.
    dimRecord = TDeviceDimRecord();
    dimRecord.marker = kDeviceInfoMarker;
    dimRecord.channelCount = channelTotal;
    std::memcpy(dimRecord.model, first.modelAndSerial, sizeof first.modelAndSerial);
    for (int c = 0; c < channelTotal; ++c) {
        qsnprintf(dimRecord.sensorNames[c], TDeviceDimRecord::kNameBytes, "Sen-%.2d", c + 1);
        qstrncpy(dimRecord.sensorUnits[c], "MPa", TDeviceDimRecord::kNameBytes);
        dimRecord.rangeFactors[c][0] = 1.0;
        dimRecord.rangeFactors[c][1] = 1.0;
        dimRecord.sensitivities[c] = 1.0;
        dimRecord.inputTypeMasks[c] = 10;
    }
    takeUnitChannels();
}

void Vastrel16ch::takeUnitChannels()
{
    // The unit count comes from the first page's identity. With the default identity (one unit),
    // only unit 0's channel records are taken, even when more units were kept.
    const int announcedUnits = deviceInfo()->values[2];
    for (int unit = 0; unit < announcedUnits && unit < unitCount(); ++unit) {
        const QByteArray &page = unitPages.at(unit);
        if (!page.isEmpty() && ConfigPage(page).bodyValid())
            takeChannelRecords(unit, page);
    }
}

void Vastrel16ch::takeChannelRecords(int unit, const QByteArray &bytes)
{
    const ConfigPage page(bytes);
    const int first = firstChannelOf(unit);
    // Stops at the unit's channel count and at channelTotal, so c always stays below channelTotal.
    for (int k = 0; k < unitChannels[unit] && first + k < channelTotal; ++k) {
        const TDevicePageChannel record = page.channel(k);
        const int c = first + k;
        dimRecord.rangeFactors[c][0] = record.firstRangeK;
        dimRecord.rangeFactors[c][1] = record.secondRangeK;
        dimRecord.sensitivities[c] = record.sensitivity;
        std::memset(dimRecord.sensorNames[c], 0, TDeviceDimRecord::kNameBytes);
        std::memset(dimRecord.sensorUnits[c], 0, TDeviceDimRecord::kNameBytes);
        // The record keeps a terminating zero in its 20-byte fields.
        qstrncpy(dimRecord.sensorNames[c], record.sensorName, TDeviceDimRecord::kNameBytes);
        qstrncpy(dimRecord.sensorUnits[c], record.sensorUnit, TDeviceDimRecord::kNameBytes);
    }
}

int Vastrel16ch::testLink()
{
    // Returns -1 on failure, while checkDevice reports the same condition as 1.
    for (int unit = 0; unit < unitCount(); ++unit)
        if (unitCommands(unit).testLink() != 0)
            return -1;
    return 0;
}

int Vastrel16ch::checkDevice() const
{
    for (int unit = 0; unit < unitCount(); ++unit)
        if (unitCommands(unit).testLink() != 0)
            return 1;
    return 0;
}

int Vastrel16ch::prepareAcq()
{
    for (int unit = 0; unit < unitCount(); ++unit)
        if (unitCommands(unit).sendPrepare(1) != 0)
            return -1;
    return 0;
}

int Vastrel16ch::startAcq()
{
    for (int unit = 0; unit < unitCount(); ++unit)
        if (unitCommands(unit).startAcq() != 0)
            return -1;
    return 0;
}

int Vastrel16ch::writeWorkParam(TDeviceWorkMode *mode)
{
    for (int unit = 0; unit < unitCount(); ++unit)
        if (writeUnitParam(unit, mode) != 0)
            return -1;
    return 0;
}

QByteArray Vastrel16ch::unitParameterBlock(int unit, TDeviceWorkMode *mode) const
{
    // A null mode falls back to the current one. An out-of-range unit, or no mode at all, gives an
    // empty block, which writeUnitParam turns into -1.
    if (!mode)
        mode = currentWorkMode();
    if (!mode || unit < 0 || unit >= unitCount())
        return QByteArray();
    Vastrel16chParamBlock::Unit share;
    share.firstChannel = firstChannelOf(unit);
    share.channels = unitChannels[unit];
    return Vastrel16chParamBlock::build(
        *mode, *channelSettings(), share, dataBytes(currentWorkMode()), acquisitionCount);
}

int Vastrel16ch::writeUnitParam(int unit, TDeviceWorkMode *mode)
{
    const QByteArray block = unitParameterBlock(unit, mode);
    if (block.isEmpty())
        return -1;
    return unitCommands(unit).writeParameters(reinterpret_cast<const unsigned char *>(block.constData()), block.size());
}

int Vastrel16ch::readChunkBytes() const
{
    // One 61440-byte chunk per unit: three units read 184320 bytes, which fits the 245760-byte
    // scratch area that readSamples splits.
    return kUnitChunkBytes * qMax(1, unitCount());
}

int Vastrel16ch::lengthAlign() const
{
    return 512 * qMax(1, unitCount());
}

int Vastrel16ch::dataAvailable()
{
    if (unitCount() == 0)
        return 0;
    // The source can deliver only what its slowest unit holds: units reporting 6000 and 4000 bytes
    // give 2 × 4000 = 8000, capped at INT_MAX.
    quint32 smallest = UINT_MAX;
    for (int unit = 0; unit < unitCount(); ++unit) {
        // The count is unsigned on the wire (0xFFFFFFFF is a count): a
        // failure is told by the command's result, never by the value.
        quint32 ready = 0;
        if (unitCommands(unit).bytesReady(&ready) != 0)
            return -1;
        smallest = qMin(smallest, ready);
    }
    return int(qMin<qint64>(INT_MAX, qint64(unitCount()) * smallest));
}

int Vastrel16ch::readSamples(char *destination, int length)
{
    qDebug("size: %d", length);
    const int units = unitCount();
    if (!destination || length < 0 || units == 0 || channelTotal == 0)
        return -1;
    QByteArray scratch(kScratchBytes, '\0');
    // Each unit gets an equal scratch region and an equal byte share. With two units the regions
    // are 122880 bytes, and a 1800-byte request reads 900 from each.
    const int region = kScratchBytes / units;
    const int share = length / units;
    // A request beyond the acquisition chunk would not fit a unit's region.
    if (share > region)
        return -1;
    for (int unit = 0; unit < units && share > 0; ++unit)
        if (unitCommands(unit).readSamples(scratch.data() + unit * region, share) != share)
            return -1;

    // Whole frames only, and never more than any unit delivered.
    int frames = length / (3 * channelTotal);
    for (int unit = 0; unit < units; ++unit)
        frames = qMin(frames, share / (3 * unitChannels[unit]));
    char *to = destination;
    for (int f = 0; f < frames; ++f) {
        // Each output frame is frame f of every unit in unit order, each width bytes wide, so
        // channels appear in the order firstChannelOf counts them.
        for (int unit = 0; unit < units; ++unit) {
            const int width = 3 * unitChannels[unit];
            std::memcpy(to, scratch.constData() + unit * region + f * width, size_t(width));
            to += width;
        }
    }
    return length;
}

int Vastrel16ch::readClock(TDeviceClock *clock)
{
    if (!clock)
        return -1;
    return firstUnitCommands().readClock(clock);
}

int Vastrel16ch::setClock(TDeviceClock *clock)
{
    if (!clock)
        return -1;
    return firstUnitCommands().setClock(*clock);
}

int Vastrel16ch::setSampleCount(int count)
{
    acquisitionCount = count;
    return firstUnitCommands().setSampleCount(count);
}

int Vastrel16ch::setAcqCounter(int counter)
{
    const int result = firstUnitCommands().setAcqCounter(counter);
    if (result == 0)
        acquisitionCounter = counter;
    return result;
}

int Vastrel16ch::readAcqCounter()
{
    const int counter = firstUnitCommands().readAcqCounter();
    // A negative value is a failed read and leaves the stored counter unchanged.
    if (counter >= 0)
        acquisitionCounter = counter;
    return counter;
}

QString Vastrel16ch::statusText() const
{
    // The count that is shown starts at 1; a failed read shows 0.
    return VendorCommands::counterText(firstUnitCommands().readAcqCounter());
}

int Vastrel16ch::writeChannelTable()
{
    // Channel table writing, conversion, zero calibration and coefficients all run through the
    // shared DriverOperations routines on this source.
    return DriverOperations::writeChannelTable(*this);
}

int Vastrel16ch::convertData()
{
    return DriverOperations::convertData(*this);
}

int Vastrel16ch::zeroCalibrate()
{
    return DriverOperations::zeroCalibrate(*this);
}

double Vastrel16ch::coefficient(int channel) const
{
    return DriverOperations::coefficient(*this, channel);
}
