/*
 * Signal routines on top of RealFft. A high-pass and an A-weighting filter each transform, edit
 * the half spectrum and transform back. fastLevel builds a level curve by exponential averaging,
 * fftMainFrequency takes the strongest bin above a limit, and peakAndHalfWave finds the peak and a
 * half-wave frequency from the mean crossings around it. Each FFT routine has a form taking a
 * RealFft for reuse and one making its own.
 */
#include "Dsp.h"

#include "Fftw.h"
#include "RealFft.h"
#include "TRecordData.h"

#include <QtGlobal>

#include <cmath>
#include <vector>

namespace Dsp {

struct HighPassFilter::Impl
{
    double fs = 0.0;
    double edge = 0.0;
    RealFft work;
};

HighPassFilter::HighPassFilter(int n, double fs, double edgeHz)
{
    // Bad arguments or a failed prepare leave d null, and apply then refuses.
    if (n < 1 || !(fs > 0.0) || !std::isfinite(fs))
        return;
    d = std::make_unique<Impl>();
    d->fs = fs;
    d->edge = edgeHz;
    if (!d->work.prepare(n))
        d.reset();
}

HighPassFilter::~HighPassFilter() = default;

bool HighPassFilter::isValid() const
{
    return d != nullptr;
}

bool HighPassFilter::apply(double *x) const
{
    return isValid() && highPass(x, d->work.size(), d->fs, d->work, d->edge);
}

bool highPass(double *x, int n, double fs, double edgeHz)
{
    HighPassFilter filter(n, fs, edgeHz);
    return filter.apply(x);
}

// Bins below the edge are zeroed; in the half spectrum each bin stands for
// itself and its mirror n - k, so both go.
bool highPass(double *x, int n, double fs, RealFft &work, double edgeHz)
{
    if (n < 1 || !x || !(fs > 0.0) || !std::isfinite(fs) || !work.prepare(n))
        return false;
    work.forward(x);
    fftw_complex *out = work.spectrum();
    const int bins = work.bins();
    const double df = fs / n;
    // Example: fs = 1000 and n = 1000 give df = 1 Hz; an edge of 5 Hz zeroes bins 0 to 4.
    for (int k = 0; k < bins && k * df < edgeHz; ++k)
        out[k][0] = out[k][1] = 0.0;
    // The unnormalized forward and backward pair multiplies by n; scaling each bin by 1/n returns
    // the signal at its own size.
    const double scale = 1.0 / n;
    for (int k = 0; k < bins; ++k) {
        out[k][0] *= scale;
        out[k][1] *= scale;
    }
    work.backward(x);
    return true;
}

double aWeightingDb(double f)
{
    const double f2 = f * f;
    const double numerator = 148693636.0 * std::pow(f, 4.0);
    const double denominator
        = (f2 + 424.36) * std::sqrt(f2 + 11599.29) * std::sqrt(f2 + 544496.41) * (f2 + 148693636.0);
    return 20.0 * std::log10(numerator / denominator) + 2.0;
}

std::vector<double> aWeightingGains(int n, double fs)
{
    const int half = n / 2;
    // At least one entry, all 1, so bin 0 and unweighted bins pass unchanged; n = 8 gives four
    // entries with 1 to 3 weighted.
    std::vector<double> gains(size_t(qMax(half, 1)), 1.0);
    fillAWeightingGains(gains.data(), n, fs, 1, half - 1);
    return gains;
}

void fillAWeightingGains(double *gains, int n, double fs, int first, int last)
{
    const double df = fs / n;
    // first is raised to 1 and last held below n/2, so bin 0 and the middle bin are never
    // weighted.
    for (int i = qMax(first, 1); i <= last && i < n / 2; ++i)
        gains[i] = std::pow(10.0, aWeightingDb(i * df) / 20.0);
}

bool aWeightedSignal(const double *x, int n, double fs, double *out, const std::vector<double> *gains)
{
    RealFft work;
    return aWeightedSignal(x, n, fs, out, work, gains);
}

// Bins 1 .. n/2 - 1 (and so their mirrors) are weighted; bin 0 and the
// middle bin(s) keep their values.
bool aWeightedSignal(const double *x, int n, double fs, double *out, RealFft &work, const std::vector<double> *gains)
{
    if (n < 1 || !x || !out || !(fs > 0.0) || !work.prepare(n))
        return false;
    work.forward(x);
    fftw_complex *s = work.spectrum();
    const int bins = work.bins();
    for (int k = 0; k < bins; ++k) {
        s[k][0] /= n;
        s[k][1] /= n;
    }
    const int half = n / 2;
    std::vector<double> ownGains;
    // A caller's table is used only when it covers every weighted bin; otherwise one is computed
    // for this call.
    if (!gains || gains->size() < size_t(qMax(half, 1))) {
        ownGains = aWeightingGains(n, fs);
        gains = &ownGains;
    }
    for (int i = 1; i < half; ++i) {
        const double w = (*gains)[size_t(i)];
        s[i][0] *= w;
        s[i][1] *= w;
    }
    work.backward(out);
    return true;
}

namespace {
// exp(-40) < 2^-57: 1 - exp(x) rounds to exactly 1 for every x below this.
constexpr double kNegligibleExponent = -40.0;
} // namespace

double fastLevel(const double *a, int n, double fs, double *level)
{
    if (n < kLevelEdgeValues || !a || !level || !(fs > 0.0))
        return 0.0;
    // alpha is the per-sample decay of the running average of squares, and gain is the weight each
    // new square gets.
    const double alpha = std::exp(-1.0 / (kFastTimeConstant * fs));
    const double gain = 1.0 / (kFastTimeConstant * fs);
    const double decay = 1.0 / kFastTimeConstant;
    double s = 0.0, w = 0.0, maximum = 0.0;
    for (int i = 1; i <= n; ++i) {
        // Past a few seconds e is far below half an ulp of 1: 1 - e is
        // exactly 1 whether e is computed or not, so it is not.
        const double exponent = -(i / fs) * decay;
        const double e = exponent < kNegligibleExponent ? 0.0 : std::exp(exponent);
        s = alpha * s + gain * a[i - 1] * a[i - 1];
        w = alpha * w + (1.0 - alpha);
        const double p = std::sqrt((s / w) * (1.0 - e));
        const double l = 20.0 * std::log10(p / kReferencePressure);
        level[i - 1] = l;
        // maximum starts at 0, so a curve never above 0 dB returns 0; it is taken before the edge
        // values are replaced.
        if (l > maximum)
            maximum = l;
    }
    // n is at least kLevelEdgeValues, so both edge runs lie inside the curve; each run takes the
    // nearest value just inside it.
    for (int i = 0; i < kLevelEdgeValues; ++i)
        level[i] = level[kLevelEdgeValues - 1];
    const double tail = level[n - kLevelEdgeValues];
    for (int i = n - kLevelEdgeValues; i < n; ++i)
        level[i] = tail;
    return maximum;
}

double fftMainFrequency(const double *x, int n, double fs, double minHz)
{
    RealFft work;
    return fftMainFrequency(x, n, fs, work, minHz);
}

double fftMainFrequency(const double *x, int n, double fs, RealFft &work, double minHz)
{
    if (n < 1 || !x || !(fs > 0.0) || !work.prepare(n))
        return 0.0;
    work.forward(x);
    const fftw_complex *out = work.spectrum();
    const double df = fs / n;
    const int half = n / 2;
    int first = 0;
    // first is the lowest bin strictly above minHz: with df = 1 Hz and minHz = 10 it is 11.
    while (first < half && !(first * df > minHz))
        ++first;
    if (first >= half)
        return 0.0;
    double best = 0.0;
    double bestPower = 0.0;
    int bestIndex = 0;
    for (int k = first; k < half; ++k) {
        // sqrt(power) / n never grows when power does not: only a larger
        // power can give a larger magnitude, so only then is it computed.
        const double power = out[k][0] * out[k][0] + out[k][1] * out[k][1];
        if (!(power > bestPower))
            continue;
        const double magnitude = std::sqrt(power) / n;
        if (magnitude > best) {
            best = magnitude;
            bestPower = power;
            bestIndex = k;
        }
    }
    // With every power zero, bestIndex stays 0 and the result is 0 Hz; the middle bin and those
    // above it are not searched.
    return bestIndex * df;
}

namespace {

// Walks left from the peak to where the curve crosses or touches the mean while rising to a
// positive peak (falling to a negative one), or stops at sample 0.
int leftBoundary(const double *x, int n, int p, double m)
{
    if (p == 0)
        return 0;
    const bool positive = x[p] > 0;
    for (int j = p;;) {
        // At the last sample there is no x[j + 1]: a mean that rounds past
        // the peak (or overflows) must not make the test read beyond it.
        const bool hasNext = j + 1 < n;
        const bool crossing = hasNext && (positive ? (x[j] < m && x[j + 1] > m) : (x[j] > m && x[j + 1] < m));
        if (crossing || x[j] == m)
            return j;
        if (--j == 0)
            return 0;
    }
}

// Walks right from the peak to the first sample where the curve has crossed back through the mean
// or equals it; returns n when it never does.
int rightBoundary(const double *x, int n, int p, double m)
{
    const bool positive = x[p] > 0;
    for (int k = p; k < n; ++k) {
        bool crossing = false;
        if (k > 0)
            crossing = positive ? (x[k - 1] > m && x[k] < m) : (x[k - 1] < m && x[k] > m);
        if (crossing || x[k] == m)
            return k;
    }
    return n;
}

} // namespace

void peakAndHalfWave(const double *x, int n, double fs, double t0us, ChannelValues *values)
{
    if (n < 1 || !x || !values || !(fs > 0.0))
        return;
    double sum = 0.0;
    for (int k = 0; k < n; ++k)
        sum += x[k];
    const double m = sum / n;
    values->meanLevel = m;

    int p = 0;
    double best = std::fabs(x[0]);
    for (int k = 1; k < n; ++k) {
        if (std::fabs(x[k]) > best) {
            best = std::fabs(x[k]);
            p = k;
        }
    }
    values->peak = best;
    // Example: fs = 1 MHz, p = 500 and t0us = -1000 give 0.5 - 1 = -0.5 ms.
    values->peakTimeMs = p * (1.0 / fs * 1000.0) + t0us / 1000.0;

    const int l = leftBoundary(x, n, p, m);
    const int r = rightBoundary(x, n, p, m);
    // The span between boundaries counts as half a period: fs = 1000 with l = 100 and r = 150
    // gives 10 Hz; equal boundaries give 0.
    values->halfWaveHz = r != l ? fs / (2.0 * (r - l)) : 0.0;
}

} // namespace Dsp
