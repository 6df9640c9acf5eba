#pragma once

// Signal processing shared by the reading thread and the analysis dialogs.
// The samples are real, so every transform is an FFTW real-input double
// transform (the same bins as a complex one of the real samples, half the
// work) planned with FFTW_ESTIMATE; backward transforms are divided by N here.

#include <memory>
#include <vector>

struct ChannelValues;
class FftwBuffer;
class RealFft;

namespace Dsp {

constexpr double kHighPassEdgeHz = 3.0;
constexpr double kFastTimeConstant = 0.125; // s
constexpr double kReferencePressure = 2e-5; // Pa
constexpr int kLevelEdgeValues = 20; // level values replaced at each end

// Removes every component below edgeHz from n samples taken at fs: bins k
// with k * fs / n < edgeHz are zeroed together with their mirrors n - k, so
// the mean and the slow drift go completely. Reuse one filter for several
// channels of the same length: it plans its two transforms once.
class HighPassFilter
{
public:
    HighPassFilter(int n, double fs, double edgeHz = kHighPassEdgeHz);
    ~HighPassFilter();
    HighPassFilter(const HighPassFilter &) = delete;
    HighPassFilter &operator=(const HighPassFilter &) = delete;

    bool isValid() const;
    // Filters x (n values) in place; false when the filter could not be set up.
    bool apply(double *x) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

bool highPass(double *x, int n, double fs, double edgeHz = kHighPassEdgeHz);
// The same with a work area that is kept for further channels and reads.
bool highPass(double *x, int n, double fs, RealFft &work, double edgeHz = kHighPassEdgeHz);

// A-weighting of IEC 61672-1 in dB, normalised with +2.0 dB.
double aWeightingDb(double f);

// The linear A-weighting gain of bins 1 .. n/2 - 1 (entry 0 unused), the
// same for every sound channel of a recording.
std::vector<double> aWeightingGains(int n, double fs);
// Entries first .. last of that table into gains (for filling it in parts).
void fillAWeightingGains(double *gains, int n, double fs, int first, int last);

// The A-weighted pressure signal of n samples at fs (bins 1 .. n/2 - 1 and
// their mirrors weighted; bin 0 and the middle kept). gains: a table from
// aWeightingGains for the same n and fs, or null to compute it here.
bool aWeightedSignal(const double *x, int n, double fs, double *out, const std::vector<double> *gains = nullptr);
bool aWeightedSignal(
    const double *x, int n, double fs, double *out, RealFft &work, const std::vector<double> *gains = nullptr);

// Fast (125 ms) exponentially time-weighted level in dB re 20 uPa of an
// A-weighted pressure signal; the first and last 20 values are replaced by
// their neighbours. Returns the maximum level taken before that replacement
// (never below 0). Needs n >= kLevelEdgeValues.
double fastLevel(const double *a, int n, double fs, double *level);

// The frequency of the largest FFT magnitude strictly above minHz
// (the lowest wins a tie); 0 when there is no such bin or all are zero.
double fftMainFrequency(const double *x, int n, double fs, double minHz = kHighPassEdgeHz);
// The same with a work area reused over channels and reads.
double fftMainFrequency(const double *x, int n, double fs, RealFft &work, double minHz = kHighPassEdgeHz);

// Mean, peak, peak time and half-wave frequency of a channel.
// t0us: pre-trigger time in microseconds.
void peakAndHalfWave(const double *x, int n, double fs, double t0us, ChannelValues *values);

} // namespace Dsp
