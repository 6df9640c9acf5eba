/*
 * Computes the single-sided spectrum of one channel. magnitudes runs one forward FFT over all n
 * samples and turns bins 0 .. n/2 - 1 into |X_k| / n, each at frequency k * rate / n. The two
 * public functions then reshape that shared curve: amplitude zeros the bins at or below the low
 * edge and takes the maximum, and decibels converts to levels, fills the low bins and the
 * minus-infinity bins, and takes both extremes. Both return any failure outcome of magnitudes
 * unchanged.
 */
#include "SpectrumAnalysis.h"

#include <Fftw.h>

#include <cmath>

namespace {

bool usableRate(double rate)
{
    return std::isfinite(rate) && rate > 0.0;
}

// Magnitudes |X_k| / N of bins 0 .. N/2 - 1 and their frequencies; the
// outcome tells when there is nothing to transform.
SpectrumCurve magnitudes(const double *samples, int n, double rate)
{
    SpectrumCurve curve;
    if (!samples || n < 1) {
        curve.outcome = AnalysisOutcome::TooFewSamples;
        return curve;
    }
    if (!usableRate(rate)) {
        curve.outcome = AnalysisOutcome::RateTooLow;
        return curve;
    }
    // Only the lower half is kept, because for real input the upper bins mirror it. With n = 1000
    // samples at 1000 Hz, half is 500 and df below is 1 Hz, so the curve spans 0 .. 499 Hz.
    const int half = n / 2;
    // One buffer transformed in place: the input is not needed afterwards.
    FftwBuffer buffer(static_cast<std::size_t>(n));
    FftwPlan plan(n, buffer.data(), buffer.data(), FFTW_FORWARD);
    // A buffer or plan that could not be made is reported as TooFewSamples, the same outcome as
    // empty input.
    if (!buffer.isValid() || !plan.isValid()) {
        curve.outcome = AnalysisOutcome::TooFewSamples;
        return curve;
    }
    // Planning with FFTW may overwrite the arrays it is given, so the samples go into the buffer
    // only after the plan exists. The imaginary parts are zero because the input is real.
    fftw_complex *bins = buffer.data();
    for (int k = 0; k < n; ++k) {
        bins[k][0] = samples[k];
        bins[k][1] = 0.0;
    }
    plan.execute();

    const double df = rate / n;
    curve.values.resize(static_cast<std::size_t>(half));
    curve.frequencies.resize(static_cast<std::size_t>(half));
    for (int k = 0; k < half; ++k) {
        curve.values[k] = std::sqrt(bins[k][0] * bins[k][0] + bins[k][1] * bins[k][1]) / n;
        curve.frequencies[k] = k * df;
    }
    return curve;
}

// The first bin above the 3 Hz edge, or -1 when there is none.
int firstBinAboveEdge(const SpectrumCurve &curve)
{
    // Starts at bin 1 because bin 0 is always 0 Hz. In the 1 Hz example, bins 0 .. 3 lie at or
    // below 3 Hz and 4 is returned. An n of 1 leaves no bins at all, so the result is -1.
    for (std::size_t k = 1; k < curve.frequencies.size(); ++k) {
        if (curve.frequencies[k] > SpectrumAnalysis::kLowEdgeHz)
            return int(k);
    }
    return -1;
}

} // namespace

namespace SpectrumAnalysis {

SpectrumCurve amplitude(const double *samples, int n, double rate)
{
    SpectrumCurve curve = magnitudes(samples, n, rate);
    if (curve.outcome != AnalysisOutcome::Done)
        return curve;
    const int first = firstBinAboveEdge(curve);
    // When no bin lies above the edge, every bin is zeroed before the NoBinAbove3Hz outcome is
    // returned.
    const int zeroed = first < 0 ? int(curve.values.size()) : first;
    for (int k = 0; k < zeroed; ++k)
        curve.values[k] = 0.0;
    if (first < 0) {
        curve.outcome = AnalysisOutcome::NoBinAbove3Hz;
        return curve;
    }
    // The maximum starts at 0, so it stays 0 when every remaining bin is zero.
    for (double value : curve.values) {
        if (value > curve.maximum)
            curve.maximum = value;
    }
    return curve;
}

SpectrumCurve decibels(const double *samples, int n, double rate)
{
    SpectrumCurve curve = magnitudes(samples, n, rate);
    if (curve.outcome != AnalysisOutcome::Done)
        return curve;
    const int first = firstBinAboveEdge(curve);
    if (first < 0) {
        curve.outcome = AnalysisOutcome::NoBinAbove3Hz;
        return curve;
    }
    for (double &value : curve.values)
        value = 20.0 * std::log10(value);
    // The copy happens after the conversion, so bins 0 .. first - 1 take the level of bin first,
    // which may itself be minus infinity. For example, a magnitude of 0.5 there gives about -6.02
    // dB in each of them.
    for (int k = 0; k < first; ++k)
        curve.values[k] = curve.values[first];
    // anyFinite lets the first finite level set both extremes. Both extremes start at 0, which
    // would be wrong for levels that are all negative.
    bool anyFinite = false;
    for (double value : curve.values) {
        if (!std::isfinite(value))
            continue;
        if (!anyFinite || value > curve.maximum)
            curve.maximum = value;
        if (!anyFinite || value < curve.minimum)
            curve.minimum = value;
        anyFinite = true;
    }
    if (!anyFinite) {
        curve.outcome = AnalysisOutcome::NoLevel;
        return curve;
    }
    for (double &value : curve.values) {
        if (!std::isfinite(value))
            value = curve.minimum;
    }
    return curve;
}

} // namespace SpectrumAnalysis
