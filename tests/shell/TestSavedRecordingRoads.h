#pragma once

#include <QObject>

// A recording saved by each of the simulated instruments, driven by the run
// object without a window, reads the same when it is opened later through
// the main window's file road as the run's read-back showed it: the samples
// per channel and every value, each channel with its own calibration.
class TestSavedRecordingRoads : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void savedRecordingOpensAsTheReadBackShowedIt_data();
    void savedRecordingOpensAsTheReadBackShowedIt();
    void someChannelsShowTheInstrumentsSamples_data();
    void someChannelsShowTheInstrumentsSamples();
    void recordingPassShowsWhatContinuousShowsLive_data();
    void recordingPassShowsWhatContinuousShowsLive();
};
