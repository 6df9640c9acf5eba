#pragma once

#include <QObject>

// The conversion, statistics, zero calibration and per-channel factors the
// 24-bit drivers share, on a bare source of n channels.
class TestDriverOperations : public QObject
{
    Q_OBJECT
private slots:
    void signExtends24Bits_data();
    void signExtends24Bits();
    void convertsFramesThroughTheByteMap();
    void subtractsZeroOffsetAndAppliesRangeAndFactor();
    void channelsThatAreOffGetEmptySeries();
    void readsNoFurtherThanTheSeriesHold();
    void refusesWithoutSettingsOrBuffer();
    void statisticsTieGoesToMaximum();
    void zeroCalibrationTruncatesTheMeanForEveryChannel();
    void zeroCalibrationRefusesWhatHoldsNoFrame();
    void coefficientAndInterleave_data();
    void coefficientAndInterleave();
};
