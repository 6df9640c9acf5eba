/*
 * Turns sample arrays into TimeCurve results for the time-domain dialogs. integral, derivative and
 * vectorSum each check their input and record any failure in the outcome; otherwise they fill the
 * values and call summarise, which sets the extremes and peak of every result. scale multiplies an
 * existing curve and summarises it again, and micrometresPerUnit supplies a factor for it.
 */
#include "TimeAnalysis.h"

#include <Dsp.h>

#include <cmath>

namespace {

bool rateIsUsable(double rate)
{
    return std::isfinite(rate) && rate > 0.0;
}

} // namespace

namespace TimeAnalysis {

TimeCurve integral(const double *samples, int n, double rate)
{
    TimeCurve curve;
    if (!samples || n < 1) {
        curve.outcome = AnalysisOutcome::TooFewSamples;
        return curve;
    }
    // The high-pass needs a rate above its edge. A rate at or below the edge is reported as
    // RateTooLow, as is a rate that is not finite or not positive.
    if (!rateIsUsable(rate) || rate <= Dsp::kHighPassEdgeHz) {
        curve.outcome = AnalysisOutcome::RateTooLow;
        return curve;
    }
    // The high-pass works in place, so it runs on a copy and the caller's samples stay unchanged.
    // Its failure is reported as TooFewSamples.
    std::vector<double> filtered(samples, samples + n);
    if (!Dsp::highPass(filtered.data(), n, rate)) {
        curve.outcome = AnalysisOutcome::TooFewSamples;
        return curve;
    }
    const double dt = 1000.0 / rate;
    curve.values.assign(static_cast<std::size_t>(n), 0.0);
    // dt is in ms and is divided by 1000 again, so each step adds filtered[k - 1] / rate seconds,
    // and values[0] stays 0. At 1000 Hz, a constant filtered value of 2 gives values[k] = 0.002 k.
    for (int k = 1; k < n; ++k)
        curve.values[k] = curve.values[k - 1] + filtered[k - 1] * dt / 1000.0;
    summarise(curve);
    return curve;
}

double micrometresPerUnit(int velocityUnitIndex)
{
    switch (velocityUnitIndex) {
    case 1:
        return 1000.0;
    case 2:
        return 25400.0;
    default:
        return 10000.0;
    }
}

void scale(TimeCurve &curve, double factor)
{
    for (double &value : curve.values)
        value *= factor;
    summarise(curve);
}

TimeCurve derivative(const double *samples, int n, double rate)
{
    TimeCurve curve;
    if (!samples || n < kMeanWindow) {
        curve.outcome = AnalysisOutcome::TooFewSamples;
        return curve;
    }
    if (!rateIsUsable(rate)) {
        curve.outcome = AnalysisOutcome::RateTooLow;
        return curve;
    }
    const double dt = 1000.0 / rate;
    std::vector<double> differences(static_cast<std::size_t>(n));
    // n >= 10 guarantees that samples[1] exists. The first difference is the forward one, equal to
    // differences[1]. Dividing by dt in ms and multiplying by 1000 gives (s[k] - s[k-1]) * rate.
    differences[0] = (samples[1] - samples[0]) / dt * 1000.0;
    for (int k = 1; k < n; ++k)
        differences[k] = (samples[k] - samples[k - 1]) / dt * 1000.0;

    // Every mean reads the raw differences, so the tail is one constant and
    // never feeds on values it has already replaced.
    auto meanFrom = [&differences](int first) {
        double sum = 0.0;
        for (int i = first; i < first + kMeanWindow; ++i)
            sum += differences[i];
        return sum / kMeanWindow;
    };
    curve.values.resize(static_cast<std::size_t>(n));
    // With n = 12, tail is 2: values[0] and values[1] average differences 0..9 and 1..10, and
    // values 2..11 all hold the mean of 2..11, the last window that fits.
    const int tail = n - kMeanWindow;
    for (int k = 0; k < tail; ++k)
        curve.values[k] = meanFrom(k);
    const double tailMean = meanFrom(tail);
    for (int k = tail; k < n; ++k)
        curve.values[k] = tailMean;
    summarise(curve);
    return curve;
}

TimeCurve vectorSum(const std::vector<const double *> &channels, int n)
{
    TimeCurve curve;
    if (n < 1) {
        curve.outcome = AnalysisOutcome::TooFewSamples;
        return curve;
    }
    for (const double *channel : channels) {
        // Any null channel fails the whole sum before any sample is read.
        if (!channel) {
            curve.outcome = AnalysisOutcome::TooFewSamples;
            return curve;
        }
    }
    // With no channels the inner loop adds nothing, so every value is 0 and the outcome stays
    // Done.
    curve.values.assign(static_cast<std::size_t>(n), 0.0);
    for (int k = 0; k < n; ++k) {
        double sum = 0.0;
        for (const double *channel : channels)
            sum += channel[k] * channel[k];
        curve.values[k] = std::sqrt(sum);
    }
    summarise(curve);
    return curve;
}

void summarise(TimeCurve &curve)
{
    // Values that are not finite (from damaged samples) never become an
    // extreme, so that they cannot reach the axis scales.
    bool found = false;
    for (double value : curve.values) {
        if (!std::isfinite(value))
            continue;
        if (!found || value > curve.maximum)
            curve.maximum = value;
        if (!found || value < curve.minimum)
            curve.minimum = value;
        found = true;
    }
    if (!found)
        curve.minimum = curve.maximum = 0.0;
    // With minimum -3 and maximum 2 the peak is -3; with minimum -1 and maximum 2 it is 2.
    curve.peak = std::fabs(curve.maximum) > std::fabs(curve.minimum) ? curve.maximum : curve.minimum;
}

} // namespace TimeAnalysis
