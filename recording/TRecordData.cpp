/*
 * Sets up and tears down the shared recording record, and answers its samples per channel and the
 * unit its samples were read in.
 */
#include "TRecordData.h"

#include "LargeArray.h"

TRecordData::TRecordData()
{
    // Positions 3 and 7 hold N, the ones isSoundChannel marks as sound.
    channelNames = QStringList { QStringLiteral("X1"), QStringLiteral("Y1"), QStringLiteral("Z1"), QStringLiteral("N1"),
        QStringLiteral("X2"), QStringLiteral("Y2"), QStringLiteral("Z2"), QStringLiteral("N2") };
    velocityUnitNames[0] = QStringLiteral("cm/s");
    velocityUnitNames[1] = QStringLiteral("mm/s");
    velocityUnitNames[2] = QStringLiteral("inch/s");
}

TRecordData::~TRecordData()
{
    // The reading thread's arrays come from LargeArray; others from new[].
    LargeArray::freeArray(rawData);
    for (int i = 0; i < kMaxChannels; ++i) {
        LargeArray::freeArray(samples[i]);
        LargeArray::freeArray(soundLevel[i]);
    }
    LargeArray::freeArray(timeAxis);
}

int TRecordData::samplesPerChannel() const
{
    if (header.channelCount < 1 || decodedSamples <= 0)
        return 0;
    return decodedSamples;
}

QString TRecordData::loadedVelocityUnitName() const
{
    // A unit outside 0 to 2 falls back to index 0, so 5 gives the first name.
    const int unit = (loadedVelocityUnit >= 0 && loadedVelocityUnit < 3) ? loadedVelocityUnit : 0;
    return velocityUnitNames[unit];
}
