// Feeds arbitrary bytes to the instrument configuration page decoder as an
// instrument would answer a page read, then rebuilds the page for writing.

#include "TDeviceRecords.h"
#include "page/ConfigPage.h"
#include "page/PageCounts.h"
#include "page/TDeviceDimRecord.h"

#include <QByteArray>
#include <QVector>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// A text of the record must end inside its field whatever the page held.
void requireTerminated(const char *field, size_t bytes)
{
    // A field with no zero byte would let a C-string read run past it, so such input stops the
    // run.
    if (std::memchr(field, 0, bytes) == nullptr)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Input beyond 4096 bytes is dropped before the page is built.
    const ConfigPage page(QByteArray(reinterpret_cast<const char *>(data), int(qMin<size_t>(size, 4096))));
    TDeviceDimRecord record;
    TDeviceInfo info;
    page.takeInto(&record, &info);
    // Whatever the page claims, the decoded channel count must land in 0..ConfigPage::kChannels.
    if (record.channelCount < 0 || record.channelCount > ConfigPage::kChannels)
        std::abort();
    requireTerminated(record.model, sizeof record.model);
    requireTerminated(record.hardwareVersion, sizeof record.hardwareVersion);
    requireTerminated(record.firmwareVersion, sizeof record.firmwareVersion);
    for (int c = 0; c < TDeviceDimRecord::kMaxChannels; ++c) {
        requireTerminated(record.sensorNames[c], sizeof record.sensorNames[c]);
        requireTerminated(record.sensorUnits[c], sizeof record.sensorUnits[c]);
    }

    PageCountLimits limits;
    limits.maxUnits = 4;
    limits.maxChannels = 16;
    // Counts come from the decoded info with these defaults and limits; the results must stay
    // within 1..4 units, an index below units, and 1..16 channels.
    const PageCounts counts = pageCounts(info, PageCounts { 4, 4, 1, 0 }, limits);
    if (counts.units < 1 || counts.units > 4 || counts.unitIndex < 0 || counts.unitIndex >= counts.units
        || counts.channels < 1 || counts.channels > 16)
        std::abort();

    // Indices -1 and kChannels lie one past each end, so out-of-range lookups run too.
    for (int c = -1; c <= ConfigPage::kChannels; ++c)
        (void)page.channel(c);

    TDeviceChannel channel;
    channel.ranges.append(new TDeviceRange);
    // The rebuild works on a copy, leaving the decoded page untouched.
    ConfigPage stored(page);
    stored.rebuildBody(record, info, QVector<TDeviceChannel *> { &channel });
    // Whatever was decoded, the page to write must be exactly kBytes long.
    if (ConfigPage::pageToWrite(info, stored).size() != ConfigPage::kBytes)
        std::abort();
    return 0;
}
