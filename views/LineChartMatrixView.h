#pragma once

#include "VirtualView.h"

// The view of the wave and spectrum displays and of the analysis dialogs:
// channel i in plot i of a PlotMatrix, curve 0 of plot i showing the first
// series of provider i. Hosts put plotMatrix() into their own layouts; the
// view keeps owning the grid.
class LineChartMatrixView : public VirtualView
{
    Q_OBJECT

public:
    explicit LineChartMatrixView(QWidget *parent = nullptr);
    ~LineChartMatrixView() override;

    PlotMatrix *plotMatrix() const { return grid; }

    void viewSetChannelCount(int count) override;
    int viewPageSize() override;
    void viewClearCurves() override;
    void viewShowCurves() override;
    void viewUpdateCurves() override;
    void viewSetCurveColor(int channel) override;

public slots:
    void viewRelayout() override;
    void viewRelayout(int channel) override;
    void viewPlotNext() override;
    void viewPlotLast() override;
    void viewPlotPageNext() override;
    void viewPlotPageLast() override;
    void viewSetPageSize(int pgSize) override;
    void viewSetPlotState(int state) override;
    void viewResetPlotState() override;
    void viewEnableAxis(int mode) override;
    void viewSetXAxis(bool on) override;
    void viewSetYAxis(bool on) override;
    void viewSetXAxisScale(int num, double min, double max, double step = 0) override;
    void viewGetXAxisScale(int num, double *min, double *max) override;
    void viewSetYAxisScale(int num, double min, double max, double step = 0) override;

private:
    void colourCurve(int channel);
    void feedPlot(int channel);
};
