/*
 * Shows one curve in a one-channel line-chart matrix view. It owns the point vectors and a
 * rawProvider whose single series is set up on them, and the view is given a list holding that
 * provider. Each show or showEmpty first clears the view's curves and then drops the old data, so
 * the view never draws from arrays already freed. The destructor keeps the same order.
 */
#include "SingleCurveView.h"

#include <LineChartMatrixView.h>
#include <MyQwtPlot.h>
#include <PlotMatrix.h>
#include <dataSeries.h>
#include <rawProvider.h>

#include <algorithm>
#include <cmath>

SingleCurveView::SingleCurveView()
    : matrixView(std::make_unique<LineChartMatrixView>(nullptr))
{
    matrixView->viewSetChannelCount(1);
}

SingleCurveView::~SingleCurveView()
{
    matrixView->viewClearCurves();
    dropCurve();
}

PlotMatrix *SingleCurveView::plotGrid() const
{
    return matrixView->plotMatrix();
}

// The provider goes before the arrays its series borrows.
void SingleCurveView::dropCurve()
{
    // The list goes first because it points at the provider that is reset next.
    providerList.clear();
    provider.reset();
    xPoints.clear();
    yPoints.clear();
}

void SingleCurveView::setTitle(const QString &title)
{
    if (MyQwtPlot *cell = matrixView->plotMatrix()->plot(0, 0))
        cell->setTitleText(title);
}

void SingleCurveView::show(SingleCurve curve)
{
    matrixView->viewClearCurves();
    dropCurve();
    matrixView->viewShowCurves();
    // Nothing that is not finite may reach the scales.
    if (std::isfinite(curve.xMin) && std::isfinite(curve.xMax))
        matrixView->viewSetXAxisScale(0, curve.xMin, curve.xMax, 0);
    if (std::isfinite(curve.yMin) && std::isfinite(curve.yMax))
        matrixView->viewSetYAxisScale(0, curve.yMin, curve.yMax, 0);

    xPoints = std::move(curve.x);
    yPoints = std::move(curve.y);
    provider = std::make_unique<rawProvider>();
    provider->setSize(0, 1);
    dataSeries *series = provider->seriesList()->first();
    series->borrowYValues(yPoints.data());
    // The count is the shorter vector's length, so the series reads past neither vector: 51 x and
    // 50 y values give 50 points.
    series->setCount(int(std::min(xPoints.size(), yPoints.size())));
    provider->setXValues(xPoints.data(), 0);
    provider->setXUnit(curve.xUnit);
    provider->setYUnit(curve.yUnit);
    providerList.append(provider.get());
    matrixView->viewSetProviders(&providerList);

    matrixView->viewResetPlotState();
    setTitle(curve.title);
    matrixView->viewUpdateCurves();
}

void SingleCurveView::showEmpty(const QString &title, double xMin, double xMax)
{
    matrixView->viewClearCurves();
    dropCurve();
    matrixView->viewShowCurves();
    // providerList is empty after dropCurve, so the view is given no curve.
    matrixView->viewSetProviders(&providerList);
    if (std::isfinite(xMin) && std::isfinite(xMax))
        matrixView->viewSetXAxisScale(0, xMin, xMax, 0);
    matrixView->viewSetYAxisScale(0, 0.0, 0.0, 0);
    matrixView->viewResetPlotState();
    setTitle(title);
    matrixView->viewUpdateCurves();
}

void SingleCurveView::setXRange(double start, double end)
{
    matrixView->viewSetXAxisScale(0, start, end, 0);
    matrixView->viewUpdateCurves();
}
