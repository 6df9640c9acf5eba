#pragma once

#include <QObject>

class TestAnalysisCore : public QObject
{
    Q_OBJECT

private slots:
    // A sine of amplitude a at a bin frequency has |X_k| / N = a / 2 there;
    // the bins up to and including 3 Hz are zero, an offset included.
    void amplitudeSpectrumOfSine_data();
    void amplitudeSpectrumOfSine();

    void decibelSpectrumOfSine();

    // Levels of 20 and 40 dB re 1 unit: amplitudes 20 and 200 (a / 2 = 10, 100).
    void decibelSpectrumOfTwoSines();

    void degenerateSpectra_data();
    void degenerateSpectra();

    // A constant with one sine leaves most bins at (or next to) zero
    // magnitude: every level shown stays finite.
    void decibelSpectrumKeepsLevelsFinite();

    void integralOfConstantIsZero();

    // A 1 Hz component lies below the 3 Hz edge and goes completely (its
    // mirrored bin too); a 10 Hz sine integrates to (1 - cos) / (2 pi f),
    // whose largest value 2 / (2 pi f) falls on sample 500.
    void integralRemovesSlowComponents();

    void integralNeedsSamplesAndRate();

    void micrometreFactors_data();
    void micrometreFactors();

    // A ramp of 0.5 per sample at 1000 Hz rises by 500 per second, at every
    // sample, the first and the last ten included.
    void derivativeOfRampIsConstant();

    // Nineteen zeros and a last sample of 0.01 at 1000 Hz: one difference of
    // 10 per second among the last ten, whose mean is 1.
    void derivativeTailIsTheMeanOfTheLastDifferences();

    void derivativeNeedsTenSamples();

    void vectorSum();

    void extremesSkipValuesThatAreNotFinite();

    void timeAxisStartsAtThePreTrigger();

    // Truncation, not rounding; the largest magnitude maps to +-32767.
    void wavSamplesAreScaledToFullScale();

    void wavHeaderFields();
};
