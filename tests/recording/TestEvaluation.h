/*
 * Declares the Qt Test slots that check the evaluation of a loaded recording. It covers peak,
 * half-wave and main frequency, high-pass filtering and A-weighting. It also covers sound levels
 * for the channels that carry them and one workspace reused across rates. Each _data slot supplies
 * rows to the slot of the same name.
 */
#pragma once

#include <QObject>

class TestEvaluation : public QObject
{
    Q_OBJECT
private slots:
    void halfWaveOfAShortPulse_data();
    void halfWaveOfAShortPulse();
    void sineOfTenHertz();
    void silentChannel();
    void peakTimeIncludesThePreTrigger_data();
    void peakTimeIncludesThePreTrigger();
    void earlierOfTwoEqualPeaksWins();
    void meanBeyondThePeakStaysInTheArray();
    void mainFrequencySkipsThreeHertzAndBelow_data();
    void mainFrequencySkipsThreeHertzAndBelow();
    void highPassRemovesMeanAndDrift();
    void aWeightingMatchesTheStandard_data();
    void aWeightingMatchesTheStandard();
    void onePascalToneGivesNinetyOneDecibels();
    void silentSoundChannel();
    void soundLevelsOnlyForFourAndEightChannels_data();
    void soundLevelsOnlyForFourAndEightChannels();
    void tooShortForALevel();
    void levelOfALongRecordingFollowsTheFormula();
    void keptWorkspaceServesAnotherRate();
};
