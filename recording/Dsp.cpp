#include "Dsp.h"

#include "Fftw.h"
#include "TRecordData.h"

#include <QtGlobal>

#include <cmath>
#include <vector>

namespace Dsp {

struct HighPassFilter::Impl
{
    // One buffer transformed in place both ways: half the memory of two.
    Impl(int count) : n(count), buffer(size_t(count)),
        forward(count, buffer.data(), buffer.data(), FFTW_FORWARD),
        backward(count, buffer.data(), buffer.data(), FFTW_BACKWARD) {}
    int n;
    double df = 0.0;
    double edge = 0.0;
    FftwBuffer buffer;
    FftwPlan forward, backward;
};

HighPassFilter::HighPassFilter(int n, double fs, double edgeHz)
{
    if (n < 1 || !(fs > 0.0) || !std::isfinite(fs))
        return;
    d = std::make_unique<Impl>(n);
    d->df = fs / n;
    d->edge = edgeHz;
}

HighPassFilter::~HighPassFilter() = default;

bool HighPassFilter::isValid() const
{
    return d && d->buffer.isValid() && d->forward.isValid() && d->backward.isValid();
}

bool HighPassFilter::apply(double *x) const
{
    if (!isValid() || !x)
        return false;
    const int n = d->n;
    fftw_complex *out = d->buffer.data();
    for (int k = 0; k < n; ++k) {
        out[k][0] = x[k];
        out[k][1] = 0.0;
    }
    d->forward.execute();
    for (int k = 0; k < n && k * d->df < d->edge; ++k) {
        out[k][0] = out[k][1] = 0.0;
        const int mirror = (n - k) % n;
        out[mirror][0] = out[mirror][1] = 0.0;
    }
    const double scale = 1.0 / n;
    for (int k = 0; k < n; ++k) {
        out[k][0] *= scale;
        out[k][1] *= scale;
    }
    d->backward.execute();
    for (int k = 0; k < n; ++k)
        x[k] = out[k][0];
    return true;
}

bool highPass(double *x, int n, double fs, double edgeHz)
{
    HighPassFilter filter(n, fs, edgeHz);
    return filter.apply(x);
}

double aWeightingDb(double f)
{
    const double f2 = f * f;
    const double numerator = 148693636.0 * std::pow(f, 4.0);
    const double denominator = (f2 + 424.36) * std::sqrt(f2 + 11599.29) * std::sqrt(f2 + 544496.41) * (f2 + 148693636.0);
    return 20.0 * std::log10(numerator / denominator) + 2.0;
}

std::vector<double> aWeightingGains(int n, double fs)
{
    const int half = n / 2;
    std::vector<double> gains(size_t(qMax(half, 1)), 1.0);
    const double df = fs / n;
    for (int i = 1; i < half; ++i)
        gains[size_t(i)] = std::pow(10.0, aWeightingDb(i * df) / 20.0);
    return gains;
}

bool aWeightedSignal(const double *x, int n, double fs, double *out, const std::vector<double> *gains)
{
    if (n < 1 || !x || !out || !(fs > 0.0))
        return false;
    FftwBuffer spectrum{size_t(n)};
    if (!spectrum.isValid())
        return false;
    fftw_complex *s = spectrum.data();
    FftwPlan forward(n, s, s, FFTW_FORWARD);
    FftwPlan backward(n, s, s, FFTW_BACKWARD);
    if (!forward.isValid() || !backward.isValid())
        return false;
    for (int k = 0; k < n; ++k) {
        s[k][0] = x[k];
        s[k][1] = 0.0;
    }
    forward.execute();
    for (int k = 0; k < n; ++k) {
        s[k][0] /= n;
        s[k][1] /= n;
    }
    const int half = n / 2;
    std::vector<double> ownGains;
    if (!gains || gains->size() < size_t(qMax(half, 1))) {
        ownGains = aWeightingGains(n, fs);
        gains = &ownGains;
    }
    if (half >= 2) {
        for (int i = 1; i < half; ++i) {
            const double w = (*gains)[size_t(i)];
            s[i][0] *= w;
            s[i][1] *= w;
            s[n - i][0] *= w;
            s[n - i][1] *= w;
        }
    }
    backward.execute();
    for (int k = 0; k < n; ++k)
        out[k] = s[k][0];
    return true;
}

double fastLevel(const double *a, int n, double fs, double *level)
{
    if (n < kLevelEdgeValues || !a || !level || !(fs > 0.0))
        return 0.0;
    const double alpha = std::exp(-1.0 / (kFastTimeConstant * fs));
    const double gain = 1.0 / (kFastTimeConstant * fs);
    const double decay = 1.0 / kFastTimeConstant;
    double s = 0.0, w = 0.0, maximum = 0.0;
    for (int i = 1; i <= n; ++i) {
        const double e = std::exp(-(i / fs) * decay);
        s = alpha * s + gain * a[i - 1] * a[i - 1];
        w = alpha * w + (1.0 - alpha);
        const double p = std::pow((s / w) * (1.0 - e), 0.5);
        const double l = 20.0 * std::log10(p / kReferencePressure);
        level[i - 1] = l;
        if (l > maximum)
            maximum = l;
    }
    for (int i = 0; i < kLevelEdgeValues; ++i)
        level[i] = level[kLevelEdgeValues - 1];
    const double tail = level[n - kLevelEdgeValues];
    for (int i = n - kLevelEdgeValues; i < n; ++i)
        level[i] = tail;
    return maximum;
}

double fftMainFrequency(const double *x, int n, double fs, double minHz)
{
    FftwBuffer buffer{size_t(n > 0 ? n : 0)};
    return fftMainFrequency(x, n, fs, buffer, minHz);
}

double fftMainFrequency(const double *x, int n, double fs, FftwBuffer &buffer, double minHz)
{
    if (n < 1 || !x || !(fs > 0.0) || !buffer.isValid() || buffer.size() < size_t(n))
        return 0.0;
    fftw_complex *out = buffer.data();
    FftwPlan plan(n, out, out, FFTW_FORWARD);
    if (!plan.isValid())
        return 0.0;
    for (int k = 0; k < n; ++k) {
        out[k][0] = x[k];
        out[k][1] = 0.0;
    }
    plan.execute();
    const double df = fs / n;
    const int half = n / 2;
    int first = 0;
    while (first < half && !(first * df > minHz))
        ++first;
    if (first >= half)
        return 0.0;
    double best = 0.0;
    int bestIndex = 0;
    for (int k = first; k < half; ++k) {
        const double magnitude = std::sqrt(out[k][0] * out[k][0] + out[k][1] * out[k][1]) / n;
        if (magnitude > best) {
            best = magnitude;
            bestIndex = k;
        }
    }
    return bestIndex * df;
}

namespace {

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

}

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
    values->peakTimeMs = p * (1.0 / fs * 1000.0) + t0us / 1000.0;

    const int l = leftBoundary(x, n, p, m);
    const int r = rightBoundary(x, n, p, m);
    values->halfWaveHz = r != l ? fs / (2.0 * (r - l)) : 0.0;
}

}
