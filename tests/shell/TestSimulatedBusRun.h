#pragma once

#include <QObject>

// The run object without a window over the simulated instruments and their
// real drivers: a stop leaves nothing that could cover what the user was
// told, an instrument that hangs mid-run is given up by name, one
// instrument's failure costs no other instrument's record of the blast, a
// failed instrument's curves and zero offsets rest only on what it read and
// the user is told so, and every result is drawn in the run's units.
class TestSimulatedBusRun : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void nothingIsReportedAfterStop_data();
    void nothingIsReportedAfterStop();
    void stalledInstrumentIsNamedWhileAnotherGoesOn();
    void failingInstrumentCostsNoOtherRecord_data();
    void failingInstrumentCostsNoOtherRecord();
    void stopDuringTheSavesNamesEveryRecordLeftUnsaved();
    void continuousPassShowsOnlyWhatAFailedInstrumentRead_data();
    void continuousPassShowsOnlyWhatAFailedInstrumentRead();
    void firstContinuousResultIsInTheRunsUnits_data();
    void firstContinuousResultIsInTheRunsUnits();
    void zeroCalOfAFailedInstrumentSaysWhatItsZeroRestsOn();
    void recordingPassShowsNothingItDidNotSave_data();
    void recordingPassShowsNothingItDidNotSave();
    void stoppedDisplayPassIsNeverSplicedWithTheLast_data();
    void stoppedDisplayPassIsNeverSplicedWithTheLast();
    void acCalStreamsOnThroughEveryPass_data();
    void acCalStreamsOnThroughEveryPass();
    void stalledInstrumentKeepsWhatItHasReady_data();
    void stalledInstrumentKeepsWhatItHasReady();
    void unreadableRecordingKeepsThePassReport_data();
    void unreadableRecordingKeepsThePassReport();
};
