#pragma once

#include <QObject>

// The CyUSB driver: finding instruments, the description it takes from the
// instrument's memory (or the defaults), arming, conversion, zero
// calibration, writing sensors back, and a whole run saved and read back.
class TestCyusbDevice : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void finderTakesOnlyTheInstrument();
    void systemBusWithoutInstrumentFindsNothing();
    void unreadableMemoryGivesTheDefaults();
    void descriptionComesFromMemory();
    void outOfRangeChannelCountFallsBackToSixteen();
    void workModesAndLists();
    void noRequestBeforeTheFirstRun();
    void workParametersOfTheWorkedExample();
    void workParameterFailures();
    void conversionOfCounts_data();
    void conversionOfCounts();
    void peakTakesTheLargerMagnitude();
    void zeroCalibrationMakesTheOffsetRecordZero();
    void coefficientAndInterleave();
    void sensorsAreWrittenBack();
    void runIsSavedAndReadsBackLikeTheDisplay();
};
