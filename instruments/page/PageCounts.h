#pragma once

#include "TDeviceInfo.h"

// The counts an instrument's information record announces: channels of this
// unit (offset 29), channels of the whole instrument (31), units in its set
// (33) and this unit's index in the set (35). The record comes from the
// instrument, so a driver takes the counts only through pageCounts, which
// replaces each value outside what the driver can hold by the driver's default.
struct PageCounts
{
    int unitChannels = 0;
    int channels = 0;
    int units = 1;
    int unitIndex = 0;
};

struct PageCountLimits
{
    int maxUnitChannels = 4;
    int maxChannels = 4;
    int maxUnits = 1;
};

// Counts below 1 or above their limit, and a unit index not below the unit
// count, fall back to `defaults`; a default index outside the set becomes 0.
PageCounts pageCounts(const TDeviceInfo &info, const PageCounts &defaults, const PageCountLimits &limits);
