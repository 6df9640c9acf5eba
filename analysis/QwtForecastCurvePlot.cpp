/*
 * Shows a forecast curve on a single QwtPlot holding a dotted grid and one blue curve. showCurve
 * sets both axis ranges, the unit titles and the plot title from a ForecastCurve, then replots.
 * The plot widget may be handed to another parent, which then deletes it.
 */
#include "QwtForecastCurvePlot.h"

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_text.h>

#include <QPen>

#include <cmath>

QwtForecastCurvePlot::QwtForecastCurvePlot()
    : m_plot(new QwtPlot)
{
    m_plot->setCanvasBackground(Qt::white);
    auto* grid = new QwtPlotGrid;
    grid->setMajorPen(QPen(Qt::lightGray, 0, Qt::DotLine));
    grid->attach(m_plot);
    m_curve = new QwtPlotCurve;
    m_curve->setPen(QPen(Qt::blue, 1));
    m_curve->attach(m_plot);
}

QwtForecastCurvePlot::~QwtForecastCurvePlot()
{
    // The plot usually belongs to the dialog's plot area by now and goes with
    // it; delete it here only when nobody took it over.
    if (m_plot && !m_plot->parent())
        delete m_plot;
}

QWidget* QwtForecastCurvePlot::widget()
{
    return m_plot;
}

void QwtForecastCurvePlot::widenEqualBounds(double* lower, double* upper)
{
    if (*lower != *upper)
        return;
    *upper += std::fabs(*upper) * 0.1;
    *lower -= std::fabs(*lower) * 0.1;
    // Example: bounds 5 and 5 become 4.5 and 5.5, but 0 and 0 stay equal after the 10 % step and
    // become -0.1 and 0.1.
    if (*lower == *upper) {
        *upper += 0.1;
        *lower -= 0.1;
    }
}

void QwtForecastCurvePlot::showCurve(const ForecastCurve& curve)
{
    // The QPointer turns null once the plot's new owner has deleted it, and the call then does
    // nothing.
    if (!m_plot)
        return;
    double yMin = curve.yMin;
    double yMax = curve.yMax;
    widenEqualBounds(&yMin, &yMax);
    m_plot->setAxisScale(QwtPlot::xBottom, curve.xMin, curve.xMax);
    m_plot->setAxisScale(QwtPlot::yLeft, yMin, yMax);
    m_plot->setAxisTitle(QwtPlot::xBottom, curve.xUnit);
    m_plot->setAxisTitle(QwtPlot::yLeft, curve.yUnit);
    m_plot->setTitle(curve.title);
    m_curve->setRawSamples(curve.x, curve.y, curve.count);
    m_plot->replot();
}
