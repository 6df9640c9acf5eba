#include "ValueScaleEngine.h"

#include <QtGlobal>
#include <cmath>
#include <qwt_scale_div.h>

namespace {

bool hasTickBeyondZero(const QList<double> &ticks, double lower, double upper, int side)
{
    for (double tick : ticks) {
        if (tick * side > 0 && tick >= lower && tick <= upper)
            return true;
    }
    return false;
}

} // namespace

QwtScaleDiv ValueScaleEngine::divideScale(
    double x1, double x2, int maxMajorSteps, int maxMinorSteps, double stepSize) const
{
    QwtScaleDiv division = QwtLinearScaleEngine::divideScale(x1, x2, maxMajorSteps, maxMinorSteps, stepSize);
    const double lower = qMin(x1, x2);
    const double upper = qMax(x1, x2);
    if (!(lower < 0 && upper > 0))
        return division;
    const QList<double> majors = division.ticks(QwtScaleDiv::MajorTick);
    if (hasTickBeyondZero(majors, lower, upper, -1) && hasTickBeyondZero(majors, lower, upper, 1))
        return division;

    // A tick near each end is at least two thirds of its side away from
    // zero, so the two are more than half the range apart: no closer than
    // any two ticks of the steps asked for. Zero keeps its label where it is
    // a full step away from both; otherwise it stays a minor tick that marks
    // the zero line.
    const double below = -roundDown(-lower);
    const double above = roundDown(upper);
    const double step = (upper - lower) / qMax(1, maxMajorSteps);
    const bool zeroHasRoom = -below >= step && above >= step;
    QList<double> ticks[QwtScaleDiv::NTickTypes];
    ticks[QwtScaleDiv::MajorTick] = zeroHasRoom ? QList<double> { below, 0.0, above } : QList<double> { below, above };
    if (!zeroHasRoom && maxMinorSteps > 0)
        ticks[QwtScaleDiv::MinorTick] = { 0.0 };
    QwtScaleDiv result(lower, upper, ticks);
    if (x1 > x2)
        result.invert();
    return result;
}

double ValueScaleEngine::roundDown(double magnitude)
{
    const double unit = std::pow(10.0, std::floor(std::log10(magnitude)));
    // The small allowance keeps 0.3 from dividing into 2.999... tenths.
    const double units = magnitude / unit + 1e-9;
    // A leading 1 also takes the half step 1.5, so that no value falls
    // to less than two thirds of the magnitude (1.99 to 1 would halve it).
    const double digits = units < 2 ? std::floor(2 * units) / 2 : std::floor(units);
    return qMin(digits * unit, magnitude);
}
