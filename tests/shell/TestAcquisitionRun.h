#pragma once

#include <QObject>

// The run object without a window: scripted instruments run through
// "Multiple", "Onece" and a failing instrument, a save that cannot be
// written, a stop while the pass saves (also after an instrument failed in
// the pass), and the older file road's read of good and damaged recordings.
class TestAcquisitionRun : public QObject
{
    Q_OBJECT

private slots:
    void multipleShowsEachSavedRecordingOnce();
    void onceEndsAfterOneRecording();
    void failingInstrumentEndsWithItsKindAndText();
    void unwritableSaveFolderFailsWithThePath();
    void reportsOfAnEndedRunAreDropped();
    void stopDuringTheSavesEndsThemAtTheNextFile();
    void stopDuringTheSavesKeepsThePassFailure_data();
    void stopDuringTheSavesKeepsThePassFailure();
    void stopWhileWaitingKeepsThePassFailure();
    void fileRoadShowsGoodAndRefusesDamagedRecordings();
};
