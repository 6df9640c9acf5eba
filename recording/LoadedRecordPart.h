#pragma once

#include "LargeArray.h"
#include "RecordHeader.h"
#include "TRecordData.h"

#include <memory>

// A recording read and evaluated off to the side. The shared record takes
// it over whole, on the GUI thread, only when the whole read succeeded, so a
// failed read never leaves a mix of two files and the GUI never sees arrays
// being rewritten.
struct LoadedRecordPart
{
    RecordHeader header;
    qint32 headerLength = 0;
    qint32 dataBytes = 0;
    int channelCount = 0;
    int samplesPerChannel = 0;
    double sampleRate = 0.0;
    double preTriggerUs = 0.0;
    qint32 velocityUnit = 0;

    // The raw sample bytes are converted as they are read and not kept.
    LargeArray::Ptr<double> samples[TRecordData::kMaxChannels];
    LargeArray::Ptr<double> soundLevel[TRecordData::kMaxChannels];
    LargeArray::Ptr<double> timeAxis;
    ChannelValues values[TRecordData::kMaxChannels];
    SoundValues soundValues[TRecordData::kMaxChannels];
    // Sound slots this read evaluated (a level array may be missing when the
    // recording was too short for a level).
    bool soundWritten[TRecordData::kMaxChannels] = {};

    // Moves everything into the record. Arrays of channel slots the new
    // recording does not use, and sound slots it does not fill, keep what
    // an earlier read left there.
    void moveInto(TRecordData &record);
};
