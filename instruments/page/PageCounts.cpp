/*
 * Reads four 16-bit little-endian words from an information record and checks each against the
 * driver's limits. The unit index is checked last, against the unit count already checked, so a
 * fallback unit count also bounds the index.
 */
#include "page/PageCounts.h"

#include <QtEndian>

namespace {

int wordAt(const TDeviceInfo &info, int offset)
{
    return qFromLittleEndian<quint16>(reinterpret_cast<const char *>(&info) + offset);
}

int countWithinLimit(int value, int limit, int fallback)
{
    // With a limit of 4, an announced 6 or 0 gives the fallback.
    return value >= 1 && value <= limit ? value : fallback;
}

} // namespace

PageCounts pageCounts(const TDeviceInfo &info, const PageCounts &defaults, const PageCountLimits &limits)
{
    PageCounts counts;
    counts.unitChannels = countWithinLimit(wordAt(info, 29), limits.maxUnitChannels, defaults.unitChannels);
    counts.channels = countWithinLimit(wordAt(info, 31), limits.maxChannels, defaults.channels);
    counts.units = countWithinLimit(wordAt(info, 33), limits.maxUnits, defaults.units);
    const int index = wordAt(info, 35);
    // If 0 units are announced and the default is 1, the count becomes 1 and only index 0 is kept.
    if (index < counts.units)
        counts.unitIndex = index;
    else
        counts.unitIndex = defaults.unitIndex >= 0 && defaults.unitIndex < counts.units ? defaults.unitIndex : 0;
    return counts;
}
