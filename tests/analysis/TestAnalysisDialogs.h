#pragma once

#include <QObject>

class TestAnalysisDialogs : public QObject
{
    Q_OBJECT

private slots:
    void channelComboOffersAtMostEightNames_data();
    void channelComboOffersAtMostEightNames();

    void spinBoxRanges();

    void amplitudeSpectrumLines();

    // Amplitude 20: 10 = 20 dB at 50 Hz.
    void decibelSpectrumLines();

    void rangeRefusals();

    // A constant channel integrates to zero; 3 s at 1 kHz clamps the end spin box to 2000.
    void integralUnitsAndLines();

    void derivativeOfRamp_data();
    void derivativeOfRamp();

    void vectorPointsAndAxes();

    void degenerateRecordsShowAMessage();

    // A recording written as .rvd and read back in mm/s: X1 is a 32 Hz sine of
    // 2 cm/s (20 mm/s, a spectrum peak of 10 mm/s), N1 a 100 Hz sine of 1 Pa.
    void loadedRecordingIsAnalysedInItsUnit();

    // The print dialog gets the latest analysis and a fresh picture.
    void printHandsOverTheLatestAnalysis();

    // Grown text areas (long value lines, English captions) make room: the
    // plot keeps its size and lies clear of every control, every control and
    // caption is whole inside the dialog, and the dialog fits a 1366 x 768
    // screen, in Chinese and in English.
    void controlsLeaveThePlotClear_data();
    void controlsLeaveThePlotClear();

    // The print record's heading and table, in Chinese and in English: one
    // spaced English heading (the Chinese one as ever), every caption and
    // value whole in its column.
    void printPagesReadWhole_data();
    void printPagesReadWhole();
};
