#pragma once
// The single-sided amplitude and level curves of one channel for the spectrum dialogs: the whole
// channel transformed at once (no window, no zero-extension), bins 0 .. N/2-1.

#include "AnalysisOutcome.h"

#include <vector>

struct SpectrumCurve
{
    AnalysisOutcome outcome = AnalysisOutcome::Done;
    std::vector<double> frequencies; // Hz, bin k at k * rate / N
    std::vector<double> values; // amplitude or level of each bin
    double minimum = 0.0;
    double maximum = 0.0;
};

namespace SpectrumAnalysis {

constexpr double kLowEdgeHz = 3.0;

// |X_k| / N with every bin at or below 3 Hz set to zero. The maximum starts
// at 0; the minimum is not used.
SpectrumCurve amplitude(const double *samples, int n, double rate);

// 20 log10(|X_k| / N); the bins at or below 3 Hz repeat the first bin above
// it. Bins of zero magnitude (minus infinity) are shown at the lowest finite
// level, so that no infinite value reaches a plot; a spectrum without any
// finite level has the outcome NoLevel.
SpectrumCurve decibels(const double *samples, int n, double rate);

} // namespace SpectrumAnalysis
