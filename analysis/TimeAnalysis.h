#pragma once
// Time-domain analyses of the loaded recording for the integral, derivative
// and vector-sum dialogs, free of widgets.

#include "AnalysisOutcome.h"

#include <vector>

struct TimeCurve
{
    AnalysisOutcome outcome = AnalysisOutcome::Done;
    std::vector<double> values;
    double minimum = 0.0;
    double maximum = 0.0;
    // The signed extreme of larger magnitude (the minimum on a tie).
    double peak = 0.0;
};

namespace TimeAnalysis {

constexpr int kMeanWindow = 10; // values in the derivative's moving mean

// Running left-rectangle sum (step 1 / rate s) of the channel after removing
// everything below 3 Hz with the shared high-pass. Needs n >= 1 and a rate
// above 3 Hz.
TimeCurve integral(const double *samples, int n, double rate);

// Micrometres per displacement unit of a velocity-unit index (0 cm, 1 mm,
// 2 inch; any other index is taken as cm).
double micrometresPerUnit(int velocityUnitIndex);

// Multiplies the values and the extremes.
void scale(TimeCurve &curve, double factor);

// Differences per second, smoothed by a forward mean of ten differences;
// the last ten values are the mean of the last ten differences. Needs
// n >= 10.
TimeCurve derivative(const double *samples, int n, double rate);

// sqrt of the sum of squares of the given channels at each sample (zero
// when no channel is given). Needs n >= 1.
TimeCurve vectorSum(const std::vector<const double *> &channels, int n);

// Fills minimum, maximum and peak from the finite values (0 when none).
void summarise(TimeCurve &curve);

} // namespace TimeAnalysis
