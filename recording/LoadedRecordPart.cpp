/*
 * Hands a part read off to the side over to the shared record. Header fields are copied, and each
 * array slot it replaces is freed before the part releases its own array into that slot, so the
 * record owns every moved array afterwards.
 */
#include "LoadedRecordPart.h"

#include "LargeArray.h"

#include <cstring>

void LoadedRecordPart::moveInto(TRecordData &record)
{
    std::memcpy(&record.header, &header, sizeof header);
    record.headerLength = headerLength;
    record.dataBytes = dataBytes;
    record.decodedSamples = samplesPerChannel;
    record.loadedVelocityUnit = velocityUnit;

    // The part keeps no raw bytes, so after a load the record holds none either.
    LargeArray::freeArray(record.rawData);
    record.rawData = nullptr;
    for (int c = 0; c < channelCount && c < TRecordData::kMaxChannels; ++c) {
        LargeArray::freeArray(record.samples[c]);
        record.samples[c] = samples[c].release();
        record.values[c] = values[c];
    }
    for (int c = 0; c < TRecordData::kMaxChannels; ++c) {
        if (!soundWritten[c])
            continue;
        LargeArray::freeArray(record.soundLevel[c]);
        record.soundLevel[c] = soundLevel[c].release();
        record.soundValues[c] = soundValues[c];
    }
    LargeArray::freeArray(record.timeAxis);
    record.timeAxis = timeAxis.release();
}
