#include "LoadedRecordPart.h"

#include <cstring>

void LoadedRecordPart::moveInto(TRecordData &record)
{
    std::memcpy(&record.header, &header, sizeof header);
    record.headerLength = headerLength;
    record.dataBytes = dataBytes;
    record.loadedVelocityUnit = velocityUnit;

    delete[] record.rawData;
    record.rawData = rawData.release();
    for (int c = 0; c < channelCount && c < TRecordData::kMaxChannels; ++c) {
        delete[] record.samples[c];
        record.samples[c] = samples[c].release();
        record.values[c] = values[c];
    }
    for (int c = 0; c < TRecordData::kMaxChannels; ++c) {
        if (!soundWritten[c])
            continue;
        delete[] record.soundLevel[c];
        record.soundLevel[c] = soundLevel[c].release();
        record.soundValues[c] = soundValues[c];
    }
    delete[] record.timeAxis;
    record.timeAxis = timeAxis.release();
}
