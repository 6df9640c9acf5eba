#pragma once
// The forecast plot drawn with a plain Qwt plot: one curve, axis titles from
// the units and a title line.

#include "ForecastCurvePlot.h"

#include <QPointer>

class QwtPlot;
class QwtPlotCurve;

class QwtForecastCurvePlot : public ForecastCurvePlot
{
public:
    QwtForecastCurvePlot();
    ~QwtForecastCurvePlot() override;

    QWidget* widget() override;
    void showCurve(const ForecastCurve& curve) override;

    // Equal axis bounds are spread apart, so that a flat curve stays visible:
    // each bound moves out by 10 % of its magnitude, then by 0.1 if they are
    // still equal.
    static void widenEqualBounds(double* lower, double* upper);

private:
    QPointer<QwtPlot> m_plot;
    QwtPlotCurve* m_curve = nullptr; // owned by the plot
};
