#pragma once

#include <qwt_scale_engine.h>

// The linear scale of a value axis, whose tick labels never overlap and
// always tell the scale.
//
// Qwt's ticks stay wherever they label a value besides zero, with a step
// coarse enough that the labels lie at least a label's height apart on the
// room the axis has. On a short plot the round step that fits can leave zero
// as the only label inside a range of, say, -0.37 to 0.37, and the axis then
// tells no scale: such a range gets a label at a round value near each end
// instead (0.3 and -0.3), or near the larger end alone where two do not fit,
// zero keeping its label only where it has room beside them.
class ValueScaleEngine : public QwtLinearScaleEngine
{
public:
    // The pixels the scale spans on its axis and the height of one tick
    // label. Until they are known, each major step asked stands for one
    // label's room. Returns whether the room changed.
    bool setRoom(double scaleLength, double labelHeight);

    QwtScaleDiv divideScale(
        double x1, double x2, int maxMajorSteps, int maxMinorSteps, double stepSize = 0.0) const override;

    // The largest round value not above `magnitude` (> 0): one significant
    // digit, or 1.5 times a power of ten.
    static double roundDown(double magnitude);

    // The values a division's labels show: its major ticks inside its
    // range (the ones a scale draw labels), ascending.
    static QList<double> labelledValues(const QwtScaleDiv &division);

private:
    struct LabelRoom;

    LabelRoom roomFor(double width, int maxMajorSteps) const;
    QwtScaleDiv sparserDivision(
        const QwtScaleDiv &crowded, int maxMinorSteps, double stepSize, const LabelRoom &room) const;
    static QwtScaleDiv roundValuesDivision(double lower, double upper, int maxMinorSteps, const LabelRoom &room);

    double scaleLength = 0.0;
    double labelHeight = 0.0;
};
