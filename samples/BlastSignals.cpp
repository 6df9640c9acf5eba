/*
 * Builds synthetic blast records sample by sample, with time as the index divided by the rate.
 * Before the arrival time each record holds only noise (and, for air pressure, a baseline); after
 * it the waveform is added. A local seeded generator makes the noise, so the same arguments always
 * give the same vector.
 */
#include "BlastSignals.h"

#include <cmath>

namespace BlastSignals {

namespace {
// A small deterministic noise source, so sample files are identical on every build.
class Noise
{
public:
    // Unsigned arithmetic wraps mod 2^32. Seed 0 still gives a non-zero start state of 1.
    explicit Noise(unsigned seed)
        : rngState(seed * 2654435761u + 1u)
    {
    }
    double next()
    {
        rngState = rngState * 1664525u + 1013904223u;
        // The top 24 bits are scaled by 2^24, giving a value in [-0.5, 0.5).
        return (double(rngState >> 8) / double(1u << 24)) - 0.5;
    }

private:
    unsigned rngState;
};
constexpr double kPi = 3.14159265358979323846;
} // namespace

QVector<double> vibrationBurst(
    int samples, double rate, double arrival, double peak, double frequency, double decay, unsigned seed)
{
    Noise noise(seed);
    QVector<double> v(samples);
    for (int i = 0; i < samples; ++i) {
        const double t = i / rate;
        // The noise is 0.2% of the peak: with a peak of 2 cm/s it stays within ±0.002.
        double value = 0.002 * peak * noise.next();
        if (t >= arrival) {
            const double u = t - arrival;
            // A second, weaker mode makes the burst look like ground motion.
            value += peak * std::exp(-u / decay)
                * (std::sin(2 * kPi * frequency * u) + 0.3 * std::sin(2 * kPi * 2.7 * frequency * u + 0.4));
        }
        v[i] = value;
    }
    return v;
}

QVector<double> airBlast(
    int samples, double rate, double arrival, double peakPa, double positivePhase, double driftPa, unsigned seed)
{
    Noise noise(seed);
    QVector<double> p(samples);
    for (int i = 0; i < samples; ++i) {
        const double t = i / rate;
        // The baseline is a 0.7 Hz swing of driftPa, a constant 0.1 Pa, and noise within ±0.025
        // Pa.
        double value = driftPa * std::sin(2 * kPi * 0.7 * t) + 0.1 + 0.05 * noise.next();
        if (t >= arrival) {
            // u counts positive phases since arrival. The pulse is peakPa at arrival, crosses zero
            // at u = 1, and is negative after that.
            const double u = (t - arrival) / positivePhase;
            value += peakPa * (1.0 - u) * std::exp(-1.8 * u);
        }
        p[i] = value;
    }
    return p;
}

} // namespace BlastSignals
