/*
 * Builds the report's single-channel curve from a loaded recording. make uses the helpers to pick
 * the level series or the raw samples and the matching unit, lays the time axis out in ms from the
 * pre-trigger offset, and takes the y bounds from TimeAnalysis::summarise.
 */
#include "ReportChannelCurve.h"

#include "TimeAnalysis.h"

#include <OneLineName.h>
#include <TRecordData.h>
#include <TimeAxis.h>

#include <cmath>

namespace ReportChannelCurve {

namespace {

bool inRecording(const TRecordData &record, int position)
{
    // The position is checked against both the header's channel count and kMaxChannels, so
    // indexing the per-channel arrays stays within both.
    return position >= 0 && position < record.header.channelCount && position < TRecordData::kMaxChannels;
}

const double *curveValues(const TRecordData &record, int position)
{
    if (hasSoundLevel(record, position))
        return record.soundLevel[position];
    return record.samples[position];
}

QString curveUnit(const TRecordData &record, int position)
{
    if (hasSoundLevel(record, position))
        return QStringLiteral("dB(A)");
    if (TRecordData::isSoundChannel(position))
        return QStringLiteral("Pa");
    return record.loadedVelocityUnitName();
}

} // namespace

bool hasSoundLevel(const TRecordData &record, int position)
{
    // The reading thread makes level series for 4 and 8 channels only.
    const int count = record.header.channelCount;
    return (count == 4 || count == 8) && inRecording(record, position) && TRecordData::isSoundChannel(position)
        && record.soundLevel[position] != nullptr;
}

SingleCurve make(const TRecordData &record, int position)
{
    SingleCurve curve;
    curve.xUnit = QStringLiteral("ms");
    const double rate = record.header.sampleRate();
    const int n = record.samplesPerChannel();
    curve.xMin = record.header.preTriggerUs() / 1000.0;
    // Until samples fill it, the x range is 1 ms wide from the pre-trigger offset, so an empty
    // curve still has an axis of nonzero width.
    curve.xMax = curve.xMin + 1.0;
    if (!inRecording(record, position))
        return curve;
    curve.title = oneLineName(record.header.channelName(position)); // the picture's title line
    curve.yUnit = curveUnit(record, position);
    const double *values = curveValues(record, position);
    if (!values || n < 1 || !(std::isfinite(rate) && rate > 0.0))
        return curve;

    curve.x = TimeAxis::values(n, curve.xMin, TimeAxis::stepMs(rate));
    // xMax is the sample span alone, without xMin: 1000 samples at 50000 Hz give 20 ms.
    curve.xMax = n * 1000.0 / rate;
    TimeCurve levels;
    levels.values.assign(values, values + n);
    // A silent sound channel's level is minus infinity: only finite values
    // may bound the axis.
    TimeAnalysis::summarise(levels);
    curve.y = std::move(levels.values);
    curve.yMin = levels.minimum;
    curve.yMax = levels.maximum;
    return curve;
}

} // namespace ReportChannelCurve
