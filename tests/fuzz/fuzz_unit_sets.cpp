// Feeds arbitrary page heads of multi-unit instrument units to the grouping
// of units into sets, then builds each source it asks for on a simulated bus
// that answers with those pages, has every unit's parameter block made and
// writes the channel table back into the units' pages. The write-back only
// sends a unit the page it read from that unit, with nothing changed but the
// channel records' range factors, sensors and the body's marker.
//
// Input: byte 0 chooses 1 to 6 units; then per unit 38 bytes: the 37-byte
// page head and a flag byte (bit 0: the page has a body, bit 1: the page
// cannot be read, bit 2: the head carries a valid marker whatever it says,
// bit 3: the unit's sensors are given in units per volt when the table is
// written back). The rest, if any, is every body from its byte 2 on (the
// battery values and the channel records) in place of records full of 'A'.

#include "SensorRecord.h"
#include "drivers/Vastrel16ch.h"
#include "drivers/Vastrel16chUnitSets.h"
#include "page/ConfigPage.h"
#include "transport/InstrumentPlatform.h"
#include "transport/ScsiCommand.h"
#include "transport/SimulatedScsiBus.h"

#include <QByteArray>
#include <QSet>
#include <QtEndian>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr int kHeadBytes = 37;
constexpr int kUnitBytes = kHeadBytes + 1;
constexpr int kBodyAfterMarker = ConfigPage::kBodyOffset + 2;
constexpr uint8_t kHasBody = 1, kUnreadable = 2, kMarked = 4, kUnitsPerVolt = 8;

void require(bool condition)
{
    if (!condition)
        std::abort();
}

QByteArray pageFrom(const uint8_t *head, uint8_t flags, const QByteArray &body)
{
    QByteArray page(ConfigPage::kBytes, '\0');
    std::memcpy(page.data(), head, kHeadBytes);
    if (flags & kMarked)
        qToLittleEndian<quint16>(ConfigPage::kMarker, page.data());
    if (flags & kHasBody) {
        qToLittleEndian<quint16>(ConfigPage::kMarker, page.data() + ConfigPage::kBodyOffset);
        if (body.isEmpty()) {
            // Channel records full of non-zero bytes: texts without an end.
            std::memset(page.data() + ConfigPage::kChannelOffset, 'A', 4 * ConfigPage::kChannelBytes);
        } else {
            page.replace(kBodyAfterMarker, body.size(), body);
        }
    }
    return page;
}

void checkSources(const QVector<Vastrel16chUnitSets::Source> &sources, const QStringList &paths)
{
    QSet<QString> seen;
    for (const Vastrel16chUnitSets::Source &source : sources) {
        if (source.count < 1 || source.count > Vastrel16ch::kMaxUnits)
            std::abort();
        if (source.paths.size() != 1 && source.paths.size() != Vastrel16ch::kMaxUnits)
            std::abort();
        for (const QString &path : source.paths) {
            if (path.isEmpty())
                continue;
            if (seen.contains(path) || !paths.contains(path))
                std::abort();
            seen.insert(path);
        }
    }
    // Every unit ends up in exactly one source.
    if (seen.size() != paths.size())
        std::abort();
}

// The bytes of a page a channel-table write-back may change: the body's
// marker and, in each channel record, the range factors, the sensitivity and
// the sensor's name and unit.
bool writableByte(int at)
{
    if (at == ConfigPage::kBodyOffset || at == ConfigPage::kBodyOffset + 1)
        return true;
    const int inRecords = at - ConfigPage::kChannelOffset;
    if (inRecords < 0 || inRecords >= ConfigPage::kChannels * ConfigPage::kChannelBytes)
        return false;
    const int in = inRecords % ConfigPage::kChannelBytes;
    const auto field = [in](size_t offset, size_t bytes) { return in >= int(offset) && in < int(offset + bytes); };
    return field(offsetof(TDevicePageChannel, firstRangeK), sizeof(double))
        || field(offsetof(TDevicePageChannel, secondRangeK), sizeof(double))
        || field(offsetof(TDevicePageChannel, sensorName), sizeof TDevicePageChannel::sensorName)
        || field(offsetof(TDevicePageChannel, sensitivity), sizeof(double))
        || field(offsetof(TDevicePageChannel, sensorUnit), sizeof TDevicePageChannel::sensorUnit);
}

void checkWrittenPage(const QByteArray &before, const QByteArray &after, bool unreadable)
{
    require(after.size() == ConfigPage::kBytes);
    // A page that could not be read is never replaced by a guess.
    if (unreadable)
        require(after == before);
    for (int at = 0; at < ConfigPage::kBytes; ++at)
        require(after[at] == before[at] || writableByte(at));
}

// Sensors given in units per volt are written as their inverse.
void giveSensorsInUnitsPerVolt(Vastrel16ch &device, const QSet<QString> &unitsPerVolt)
{
    int first = 0;
    for (int u = 0; u < device.unitCount(); ++u) {
        const int count = device.unitChannelCount(u);
        if (unitsPerVolt.contains(device.unitPaths().at(u)))
            for (int c = first; c < first + count && c < device.sensors().size(); ++c)
                device.sensors().at(c)->direction = 1;
        first += count;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const int units = 1 + data[0] % 6;
    if (size < size_t(1 + units * kUnitBytes))
        return 0;
    const size_t unitsEnd = size_t(1 + units * kUnitBytes);
    const QByteArray body = QByteArray(reinterpret_cast<const char *>(data + unitsEnd), int(size - unitsEnd))
                                .left(ConfigPage::kBytes - kBodyAfterMarker);
    SimulatedScsiBus bus;
    QVector<Vastrel16chUnitSets::Unit> found;
    QStringList paths;
    QVector<QByteArray> pages;
    QSet<QString> unreadable, unitsPerVolt;
    for (int i = 0; i < units; ++i) {
        const uint8_t *unit = data + 1 + i * kUnitBytes;
        const uint8_t flags = unit[kHeadBytes];
        const QString path = QStringLiteral("/dev/sg%1").arg(i);
        const QByteArray page = pageFrom(unit, flags, body);
        SimulatedInstrument &instrument = bus.attach(path, QStringLiteral("9190"));
        instrument.setPage(page);
        if (flags & kUnreadable) {
            instrument.injectFault(VendorOpcode::ReadPage, SimulatedFault::CheckCondition, 0, -1);
            unreadable.insert(path);
        }
        if (flags & kUnitsPerVolt)
            unitsPerVolt.insert(path);
        found.append({ path, (flags & kUnreadable) ? QByteArray(ConfigPage::kBytes, '\0') : page });
        paths << path;
        pages << page;
    }
    const QVector<Vastrel16chUnitSets::Source> sources = Vastrel16chUnitSets::group(found);
    checkSources(sources, paths);

    InstrumentPlatform::install(&bus);
    for (const Vastrel16chUnitSets::Source &source : sources) {
        Vastrel16ch device(source.paths, source.count, nullptr);
        const int n = device.deviceChannelCount();
        if (n != device.channels()->size() || n > 4 * device.unitCount() || device.unitCount() > source.count)
            std::abort();
        for (int u = 0; u < device.unitCount(); ++u)
            if (device.unitParameterBlock(u, nullptr).size() != 512)
                std::abort();
        giveSensorsInUnitsPerVolt(device, unitsPerVolt);
        const int written = device.writeDim();
        require(written == 0 || written == -1);
    }
    InstrumentPlatform::install(nullptr, nullptr);
    for (int i = 0; i < units; ++i)
        checkWrittenPage(pages.at(i), bus.instrument(paths.at(i))->page(), unreadable.contains(paths.at(i)));
    return 0;
}
