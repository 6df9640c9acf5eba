/*
 * Declares the QtTest slots that drive acquisition runs through the main window's buttons; QtTest
 * runs each private slot as one test case, in the order declared.
 */
#pragma once

#include <QObject>

class TestAcquisitionRuns : public QObject
{
    Q_OBJECT

private slots:
    void startWithoutInstrumentStartsNothing();
    void multipleRunCyclesUntilStopped();
    void reportOnItsWayAfterStopIsDropped();
    void onceRunSavesAndShowsOneRecording();
    void continuousRunRepeatsWithoutSaving();
    void zeroCalRunUsesTheZeroCalMode();
    void instrumentFailingMidRunEndsTheRun();
    void stopDuringTheSaveNamesWhatItLeft();
    void zeroCalWhoseInstrumentsFailTheirCheck();
    void tickedModeBeyondAnInstrumentsModes();
};
