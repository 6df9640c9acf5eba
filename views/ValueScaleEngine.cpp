#include "ValueScaleEngine.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <qwt_scale_div.h>

// Where the labels of a scale fall: pixels per unit of the value, and the
// height one label takes.
struct ValueScaleEngine::LabelRoom
{
    double pixelsPerUnit;
    double labelHeight;

    // Labels a label's height apart just touch. (The allowance keeps a step
    // of exactly one label's height from failing by rounding.)
    bool apart(double a, double b) const
    {
        return std::fabs(a - b) * pixelsPerUnit >= labelHeight * (1 - 1e-9);
    }

    bool overlap(const QList<double> &labels) const
    {
        for (int i = 1; i < labels.size(); ++i) {
            if (!apart(labels.at(i - 1), labels.at(i)))
                return true;
        }
        return false;
    }
};

namespace {

// The middle label stays the only one; the others stay as minor ticks.
QwtScaleDiv withOneLabel(const QwtScaleDiv &division)
{
    const QList<double> labels = ValueScaleEngine::labelledValues(division);
    if (labels.size() < 2)
        return division;
    const double kept = labels.at(labels.size() / 2);
    QList<double> ticks[QwtScaleDiv::NTickTypes];
    ticks[QwtScaleDiv::MinorTick] = division.ticks(QwtScaleDiv::MinorTick);
    for (double label : labels) {
        if (label != kept)
            ticks[QwtScaleDiv::MinorTick] << label;
    }
    std::sort(ticks[QwtScaleDiv::MinorTick].begin(), ticks[QwtScaleDiv::MinorTick].end());
    ticks[QwtScaleDiv::MediumTick] = division.ticks(QwtScaleDiv::MediumTick);
    ticks[QwtScaleDiv::MajorTick] = { kept };
    return QwtScaleDiv(division.lowerBound(), division.upperBound(), ticks);
}

} // namespace

bool ValueScaleEngine::setRoom(double newScaleLength, double newLabelHeight)
{
    if (newScaleLength == scaleLength && newLabelHeight == labelHeight)
        return false;
    scaleLength = newScaleLength;
    labelHeight = newLabelHeight;
    return true;
}

QwtScaleDiv ValueScaleEngine::divideScale(
    double x1, double x2, int maxMajorSteps, int maxMinorSteps, double stepSize) const
{
    const double lower = qMin(x1, x2);
    const double upper = qMax(x1, x2);
    const double width = upper - lower;
    if (!(width > 0) || !std::isfinite(width))
        return QwtLinearScaleEngine::divideScale(x1, x2, maxMajorSteps, maxMinorSteps, stepSize);

    const LabelRoom room = roomFor(width, maxMajorSteps);
    QwtScaleDiv division = QwtLinearScaleEngine::divideScale(lower, upper, maxMajorSteps, maxMinorSteps, stepSize);
    if (room.overlap(labelledValues(division)))
        division = sparserDivision(division, maxMinorSteps, stepSize, room);
    const QList<double> labels = labelledValues(division);
    const bool zeroAlone = std::all_of(labels.begin(), labels.end(), [](double label) { return label == 0.0; });
    if (lower < 0 && upper > 0 && zeroAlone)
        division = roundValuesDivision(lower, upper, maxMinorSteps, room);
    if (x1 > x2)
        division.invert();
    return division;
}

ValueScaleEngine::LabelRoom ValueScaleEngine::roomFor(double width, int maxMajorSteps) const
{
    if (scaleLength > 0 && labelHeight > 0)
        return { scaleLength / width, labelHeight };
    return { qMax(1, maxMajorSteps) / width, 1.0 };
}

// Qwt's ticks at the finest step whose labels fit: the step asked times 1, 2
// or 5 times a power of ten, or, without a step asked, Qwt's own kind of
// step (1, 2 or 5 times a power of ten). Where that step leaves no label
// inside the range, one label of the crowded ticks stays.
QwtScaleDiv ValueScaleEngine::sparserDivision(
    const QwtScaleDiv &crowded, int maxMinorSteps, double stepSize, const LabelRoom &room) const
{
    const double unit = stepSize != 0.0 ? std::fabs(stepSize) : 1.0;
    const double fittingStep = room.labelHeight / room.pixelsPerUnit;
    const double step = unit * QwtScaleArithmetic::divideInterval(fittingStep / unit, 1, 10);
    if (!std::isfinite(step) || step <= 0)
        return withOneLabel(crowded);
    const QwtScaleDiv sparse
        = QwtLinearScaleEngine::divideScale(crowded.lowerBound(), crowded.upperBound(), 1, maxMinorSteps, step);
    const QList<double> labels = labelledValues(sparse);
    if (labels.isEmpty())
        return withOneLabel(crowded);
    return room.overlap(labels) ? withOneLabel(sparse) : sparse;
}

// A round value near each end is at least two thirds of its side away from
// zero, so the two are more than half the range apart; where even they do
// not fit, the one of the larger side tells the scale. Zero keeps its label
// where it has room beside them; otherwise it stays a minor tick that marks
// the zero line.
QwtScaleDiv ValueScaleEngine::roundValuesDivision(
    double lower, double upper, int maxMinorSteps, const LabelRoom &room)
{
    const double below = -roundDown(-lower);
    const double above = roundDown(upper);
    QList<double> labels;
    if (!room.apart(below, above))
        labels = { -below > above ? below : above };
    else if (room.apart(below, 0.0) && room.apart(0.0, above))
        labels = { below, 0.0, above };
    else
        labels = { below, above };
    QList<double> ticks[QwtScaleDiv::NTickTypes];
    ticks[QwtScaleDiv::MajorTick] = labels;
    if (!labels.contains(0.0) && maxMinorSteps > 0)
        ticks[QwtScaleDiv::MinorTick] = { 0.0 };
    return QwtScaleDiv(lower, upper, ticks);
}

QList<double> ValueScaleEngine::labelledValues(const QwtScaleDiv &division)
{
    QList<double> labels;
    for (double tick : division.ticks(QwtScaleDiv::MajorTick)) {
        if (division.contains(tick))
            labels << tick;
    }
    std::sort(labels.begin(), labels.end());
    return labels;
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
