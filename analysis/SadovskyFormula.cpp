#include "SadovskyFormula.h"

#include <algorithm>
#include <cmath>

namespace {
// The cube root is taken as a power with this exponent, so that results match
// the figures engineers already hold from earlier forecasts.
constexpr double OneThird = 0.3333333333333333;

double scaledDistance(double charge, double distance)
{
    return std::pow(charge, OneThird) / distance;
}

// Samples of one scaled distance leave the slope undetermined. Rounding in the
// sums can leave a tiny non-zero denominator for them, which would turn into
// an arbitrary alpha, so equal values are recognised before summing. The
// tolerance on the logarithm is far below any difference that real
// measurements show.
bool allEqual(const QVector<double> &values)
{
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    return *highest - *lowest <= 1e-9;
}
} // namespace

bool isValidSadovskySample(const SadovskySample &sample)
{
    const auto positive = [](double value) { return std::isfinite(value) && value > 0.0; };
    return positive(sample.charge) && positive(sample.distance) && positive(sample.velocity);
}

SadovskyFit fitSadovsky(const QVector<SadovskySample> &samples)
{
    SadovskyFit fit;
    const int n = samples.size();
    if (n < SadovskyMinimumSamples) {
        fit.status = SadovskyFit::TooFewSamples;
        return fit;
    }
    for (int row = 0; row < n; ++row) {
        if (!isValidSadovskySample(samples.at(row))) {
            fit.status = SadovskyFit::InvalidSample;
            fit.invalidRow = row;
            return fit;
        }
    }

    QVector<double> xs;
    xs.reserve(n);
    for (const SadovskySample &sample : samples)
        xs << std::log10(scaledDistance(sample.charge, sample.distance));
    if (allEqual(xs)) {
        fit.status = SadovskyFit::Duplicate;
        return fit;
    }

    double sx = 0.0, sy = 0.0, sxx = 0.0, sxy = 0.0;
    for (int row = 0; row < n; ++row) {
        const SadovskySample &sample = samples.at(row);
        const double x = xs.at(row);
        const double y = std::log10(sample.velocity);
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double denominator = sxx - sx * sx / n;
    if (denominator == 0.0) {
        fit.status = SadovskyFit::Duplicate;
        return fit;
    }
    const double alpha = (sxy - sx * sy / n) / denominator;
    const double k = std::pow(10.0, sy / n - alpha * sx / n);
    // An exponent out of range overflows K to infinity or underflows it to 0.
    if (!std::isfinite(alpha) || !std::isfinite(k) || k <= 0.0) {
        fit.status = SadovskyFit::NotFinite;
        return fit;
    }
    fit.status = SadovskyFit::Ok;
    fit.alpha = alpha;
    fit.k = k;
    return fit;
}

double sadovskyVelocity(double k, double alpha, double charge, double distance)
{
    return k * std::pow(scaledDistance(charge, distance), alpha);
}

QVector<SadovskySample> sadovskySweep(
    double k, double alpha, double charge, double distance, double start, double end, SweepQuantity varying)
{
    QVector<SadovskySample> points;
    points.reserve(SadovskySweepPoints);
    const double step = (end - start) / double(SadovskySweepPoints - 1);
    for (int i = 0; i < SadovskySweepPoints; ++i) {
        SadovskySample point;
        point.charge = charge;
        point.distance = distance;
        const double value = i * step + start;
        if (varying == SweepQuantity::Charge)
            point.charge = value;
        else
            point.distance = value;
        point.velocity = sadovskyVelocity(k, alpha, point.charge, point.distance);
        points << point;
    }
    return points;
}
