#include "SingleCurveView.h"

#include <LineChartMatrixView.h>
#include <MyQwtPlot.h>
#include <PlotMatrix.h>
#include <dataSeries.h>
#include <rawProvider.h>

#include <algorithm>
#include <cmath>

SingleCurveView::SingleCurveView()
    : m_view(std::make_unique<LineChartMatrixView>(nullptr))
{
    m_view->viewSetChannelCount(1);
}

SingleCurveView::~SingleCurveView()
{
    m_view->viewClearCurves();
    release();
}

PlotMatrix *SingleCurveView::plotGrid() const
{
    return m_view->plotMatrix();
}

void SingleCurveView::release()
{
    // The series borrows our y values: it must not free them.
    if (m_provider) {
        for (dataSeries *series : *m_provider->seriesList())
            series->releaseYValues();
    }
    m_providers.clear();
    m_provider.reset();
    m_x.clear();
    m_y.clear();
}

void SingleCurveView::setTitle(const QString &title)
{
    if (MyQwtPlot *cell = m_view->plotMatrix()->plot(0, 0))
        cell->setTitleText(title);
}

void SingleCurveView::show(SingleCurve curve)
{
    m_view->viewClearCurves();
    release();
    m_view->viewShowCurves();
    // Nothing that is not finite may reach the scales.
    if (std::isfinite(curve.xMin) && std::isfinite(curve.xMax))
        m_view->viewSetXAxisScale(0, curve.xMin, curve.xMax, 0);
    if (std::isfinite(curve.yMin) && std::isfinite(curve.yMax))
        m_view->viewSetYAxisScale(0, curve.yMin, curve.yMax, 0);

    m_x = std::move(curve.x);
    m_y = std::move(curve.y);
    m_provider = std::make_unique<rawProvider>();
    m_provider->setSize(0, 1);
    dataSeries *series = m_provider->seriesList()->first();
    series->setYValues(m_y.data());
    series->setCount(int(std::min(m_x.size(), m_y.size())));
    m_provider->setXValues(m_x.data(), 0);
    m_provider->setXUnit(curve.xUnit);
    m_provider->setYUnit(curve.yUnit);
    m_providers.append(m_provider.get());
    m_view->viewSetProviders(&m_providers);

    m_view->viewResetPlotState();
    setTitle(curve.title);
    m_view->viewUpdateCurves();
}

void SingleCurveView::showEmpty(const QString &title, double xMin, double xMax)
{
    m_view->viewClearCurves();
    release();
    m_view->viewShowCurves();
    m_view->viewSetProviders(&m_providers);
    if (std::isfinite(xMin) && std::isfinite(xMax))
        m_view->viewSetXAxisScale(0, xMin, xMax, 0);
    m_view->viewSetYAxisScale(0, 0.0, 0.0, 0);
    m_view->viewResetPlotState();
    setTitle(title);
    m_view->viewUpdateCurves();
}

void SingleCurveView::setXRange(double start, double end)
{
    m_view->viewSetXAxisScale(0, start, end, 0);
    m_view->viewUpdateCurves();
}
