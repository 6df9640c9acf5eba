#pragma once
// A loaded recording made up in memory for the analysis dialog tests: every
// channel of n zero samples, the rate and pre-trigger time in the header,
// and (for 4 or 8 channels) a level series for the sound channels.

#include "RecordHeader.h"
#include "TRecordData.h"

#include <functional>
#include <memory>

namespace RecordFixture {

inline std::unique_ptr<TRecordData> make(
    int channels, int n, double rate, double preTriggerUs = 0.0, int velocityUnit = 0)
{
    auto record = std::make_unique<TRecordData>();
    record->filePath = QStringLiteral("fixture.rvd");
    record->header.channelCount = qint16(channels);
    record->dataBytes = n * channels * 4;
    record->decodedSamples = n;
    le::writeDouble(record->header.acquisition + 24, preTriggerUs);
    le::writeDouble(record->header.acquisition + 32, rate);
    for (int c = 0; c < channels && c < TRecordData::kMaxChannels; ++c)
        record->samples[c] = new double[n > 0 ? n : 1]();
    if (channels == 4 || channels == 8) {
        for (int c = 3; c < channels; c += 4)
            record->soundLevel[c] = new double[n > 0 ? n : 1]();
    }
    record->velocityUnit = velocityUnit;
    record->loadedVelocityUnit = velocityUnit;
    return record;
}

inline void fill(double *values, int n, const std::function<double(int)> &value)
{
    for (int k = 0; k < n; ++k)
        values[k] = value(k);
}

} // namespace RecordFixture
