// Feeds arbitrary page heads of multi-unit instrument units to the grouping
// of units into sets, then builds each source it asks for on a simulated bus
// that answers with those pages, and has every unit's parameter block made.
//
// Input: byte 0 chooses 1 to 6 units; then per unit 38 bytes: the 37-byte
// page head and a flag byte (bit 0: the page has a body, bit 1: the page
// cannot be read, bit 2: the head carries a valid marker whatever it says).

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

QByteArray pageFrom(const uint8_t *head, uint8_t flags)
{
    QByteArray page(ConfigPage::kBytes, '\0');
    std::memcpy(page.data(), head, kHeadBytes);
    if (flags & 4)
        qToLittleEndian<quint16>(ConfigPage::kMarker, page.data());
    if (flags & 1) {
        qToLittleEndian<quint16>(ConfigPage::kMarker, page.data() + ConfigPage::kBodyOffset);
        // Channel records full of non-zero bytes: texts without an end.
        std::memset(page.data() + ConfigPage::kChannelOffset, 'A', 4 * ConfigPage::kChannelBytes);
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const int units = 1 + data[0] % 6;
    if (size < size_t(1 + units * kUnitBytes))
        return 0;
    SimulatedScsiBus bus;
    QVector<Vastrel16chUnitSets::Unit> found;
    QStringList paths;
    for (int i = 0; i < units; ++i) {
        const uint8_t *unit = data + 1 + i * kUnitBytes;
        const uint8_t flags = unit[kHeadBytes];
        const QString path = QStringLiteral("/dev/sg%1").arg(i);
        const QByteArray page = pageFrom(unit, flags);
        SimulatedInstrument &instrument = bus.attach(path, QStringLiteral("9190"));
        instrument.setPage(page);
        if (flags & 2)
            instrument.injectFault(VendorOpcode::ReadPage, SimulatedFault::CheckCondition, 0, -1);
        found.append({ path, (flags & 2) ? QByteArray(ConfigPage::kBytes, '\0') : page });
        paths << path;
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
    }
    InstrumentPlatform::install(nullptr, nullptr);
    return 0;
}
