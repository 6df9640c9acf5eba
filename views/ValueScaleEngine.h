#pragma once

#include <qwt_scale_engine.h>

// The linear scale of a value axis. On a short plot only a step or two fits,
// and the round step Qwt picks for them can leave zero as the only tick
// inside a range of, say, -0.37 to 0.37: the axis then tells no scale. Such
// a range gets a tick at a round value near each end instead (0.3 and -0.3),
// zero staying a major tick only where the steps leave it room.
class ValueScaleEngine : public QwtLinearScaleEngine
{
public:
    QwtScaleDiv divideScale(
        double x1, double x2, int maxMajorSteps, int maxMinorSteps, double stepSize = 0.0) const override;

    // The largest round value not above `magnitude` (> 0): one significant
    // digit, or 1.5 times a power of ten.
    static double roundDown(double magnitude);
};
