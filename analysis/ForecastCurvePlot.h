#pragma once
// The plot in which the shock forecast draws its curve of forecast velocities.
// The dialog talks to the plot only through this interface, so the embedded
// plot can be exchanged (and watched in tests) without touching the dialog.

#include <QString>

class QWidget;

struct ForecastCurve
{
    const double* x = nullptr; // borrowed: the arrays stay the caller's
    const double* y = nullptr;
    int count = 0;
    QString xUnit;
    QString yUnit;
    QString title;
    double xMin = 0.0;
    double xMax = 0.0;
    double yMin = 0.0;
    double yMax = 0.0;
};

class ForecastCurvePlot
{
public:
    virtual ~ForecastCurvePlot() = default;
    // The widget to put into the dialog's plot area.
    virtual QWidget* widget() = 0;
    // Replace the shown curve; the arrays must live until the next call.
    virtual void showCurve(const ForecastCurve& curve) = 0;
};
