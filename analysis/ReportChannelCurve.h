#pragma once
// The curve of one channel as the report pictures it: the A-weighted level
// of a sound channel when the recording has one (4 or 8 channels), else the
// channel's samples in the unit of their read (Pa for a sound channel), over
// time in ms, titled with the name stored in the recording.

#include "SingleCurveView.h"

struct TRecordData;

namespace ReportChannelCurve {

// Whether the recording holds an A-weighted level series for the position.
bool hasSoundLevel(const TRecordData &record, int position);

// An empty curve (no points) when the position is not in the recording or
// the recording has no samples or no usable rate.
SingleCurve make(const TRecordData &record, int position);

} // namespace ReportChannelCurve
