#pragma once

#include <QObject>

// The multi-unit source: identity and channels from the units' pages, the
// parameter blocks, the commands that go to every unit, the reading of the
// interleaved frames and the writing of the channel records.
class TestVastrel16ch : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void constructionReadsPagesOnly();
    void channelsAndSensorsComeFromEveryUnit();
    void hostilePagesAreBounded_data();
    void hostilePagesAreBounded();
    void parameterBlocksByteForByte_data();
    void parameterBlocksByteForByte();
    void everyUnitCommandStopsAtTheFirstFailure_data();
    void everyUnitCommandStopsAtTheFirstFailure();
    void bytesReadyIsTheSmallestShare();
    void allOnesIsACountNotAFailure_data();
    void allOnesIsACountNotAFailure();
    void recordsStoreInterleaveOne();
    void readInterleavesTheUnitsFrames();
    void missingFirstUnitLosesClockAndCounterOnly();
    void writeDimChangesOnlyTheChannelFields();
    void conversionAndZeroCoverEveryUnitsChannels();
};
