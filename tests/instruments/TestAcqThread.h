#pragma once

#include <QObject>

// The acquisition thread against scripted sources: the reports of every
// mode, the saved records, stopping, failing sources and failing saves.
class TestAcqThread : public QObject
{
    Q_OBJECT
private slots:
    void startWithoutDevicesDoesNothing();
    void recordingModesSaveOneFilePerSource_data();
    void recordingModesSaveOneFilePerSource();
    void startStopSlotRunsOnce();
    void displayModesConvertWithoutSaving_data();
    void displayModesConvertWithoutSaving();
    void sourcesOfOneNameNeverShareAPath_data();
    void sourcesOfOneNameNeverShareAPath();
    void stopWhileWaitingForTrigger();
    void sourceFailingMidRun_data();
    void sourceFailingMidRun();
    void failedCheckKeepsTheRunFromStarting();
    void failingSaveIsReported();
    void loadAndConvertRuns();
    void loadAndConvertRunOncePerCall_data();
    void loadAndConvertRunOncePerCall();
    void unknownModeEndsSilently();
};
