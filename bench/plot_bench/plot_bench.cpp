// Draws a wave view of 8 channels x 1,000,000 samples (1600 x 900, every
// channel on one page) into an offscreen image, once with the curves' own
// per-pixel-column reduction and once with plain Qwt line drawing of the
// same series, then the same view of 8 channels x 16,000,000 samples with
// the reduction, and prints the repaint times and their ratios.
#include <BorrowedSeries.h>
#include <LargeArray.h>
#include <PixelColumnReduction.h>
#include <LineChartMatrixView.h>
#include <MyQwtPlot.h>
#include <PlotMatrix.h>
#include <dataSeries.h>
#include <rawProvider.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>

namespace {

const int Channels = 8;
const int Samples = 1000000;
const int LongSamples = 16000000;
const double DurationS = 2.0; // the same 2 s at 500 kHz and at 8 MHz

// A decaying blast-like oscillation with noise and a few sharp peaks.
void fillChannel(double *y, int channel, int samples)
{
    const double rateHz = samples / DurationS;
    quint32 seed = 977u * quint32(channel + 1);
    for (int k = 0; k < samples; ++k) {
        seed = seed * 1664525u + 1013904223u;
        const double t = k / rateHz;
        const double noise = (double(seed >> 8) / double(1u << 24) - 0.5) * 0.05;
        y[k] = std::exp(-3.0 * t) * std::sin(2 * M_PI * (40 + 7 * channel) * t) + noise;
        if (k % (samples / 4) == 12345)
            y[k] += 1.5;
    }
}

double repaintMilliseconds(PlotMatrix *grid, QImage &image, int rounds)
{
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < grid->plotCount(); ++i) {
            MyQwtPlot *plot = grid->plot(i, 0);
            static_cast<QwtPlotCanvas *>(plot->canvas())->invalidateBackingStore();
        }
        image.fill(Qt::white);
        grid->render(&image);
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Plain library curves with the same settings, showing the same series.
std::vector<QwtPlotCurve *> swapInPlainCurves(PlotMatrix *grid)
{
    std::vector<QwtPlotCurve *> plain;
    for (int i = 0; i < grid->plotCount(); ++i) {
        MyQwtPlot *plot = grid->plot(i, 0);
        QwtPlotCurve *reduced = plot->curves().first();
        QwtPlotCurve *curve = new QwtPlotCurve();
        curve->setStyle(QwtPlotCurve::Lines);
        curve->setPen(reduced->pen());
        curve->setPaintAttribute(QwtPlotCurve::ImageBuffer, true);
        curve->setPaintAttribute(QwtPlotCurve::FilterPoints, true);
        curve->setPaintAttribute(QwtPlotCurve::ClipPolygons, false);
        curve->setData(new BorrowedSeries(plot->shownSeries(0)));
        reduced->detach();
        curve->attach(plot);
        plain.push_back(curve);
    }
    return plain;
}

struct Figures
{
    double first = 0.0;   // the first repaint, which also summarises the series
    double reduced = 0.0; // median of the following repaints
    double library = 0.0; // plain Qwt, when measured
    double frame = 0.0;   // axes, grid and texts alone
    double polylines = 0.0; // the reduction alone: every curve's polyline, not drawn
    double scanned = 0.0;   // the same, reading every sample instead of the summary
    int points = 0;
};

// Builds every curve's polyline as a repaint does, without drawing it.
double polylineMilliseconds(PlotMatrix *grid, int rounds, int *points, bool useSummary = true)
{
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        *points = 0;
        for (int i = 0; i < grid->plotCount(); ++i) {
            MyQwtPlot *plot = grid->plot(i, 0);
            const dataSeries *series = static_cast<const dataSeries *>(plot->shownSeries(0));
            *points += PixelColumnReduction::toPolygonF(plot->canvasMap(QwtPlot::xBottom),
                                                        plot->canvasMap(QwtPlot::yLeft), series->xValues(),
                                                        series->yValues(), series->count(),
                                                        useSummary ? series->summary() : nullptr).size();
        }
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

Figures measure(int samples, bool withPlainQwt)
{
    LargeArray::Ptr<double> timeAxis = LargeArray::make<double>(size_t(samples));
    double *time = timeAxis.get();
    for (int k = 0; k < samples; ++k)
        time[k] = k * 1000.0 * DurationS / samples; // ms
    // As in the wave view: the series borrow sample arrays that the reading
    // thread allocated (huge-page memory), and give them back at the end.
    QVector<DataProviderAbstract *> providers;
    std::vector<LargeArray::Ptr<double>> channels;
    for (int c = 0; c < Channels; ++c) {
        rawProvider *provider = new rawProvider();
        channels.push_back(LargeArray::make<double>(size_t(samples)));
        dataSeries *series = new dataSeries;
        provider->seriesList()->append(series);
        series->setCount(samples);
        series->setYValues(channels.back().get());
        provider->setXValues(time, 0);
        fillChannel(channels.back().get(), c, samples);
        provider->setXUnit("ms");
        provider->setYUnit("cm/s");
        providers << provider;
    }

    Figures figures;
    {
        LineChartMatrixView view;
        view.viewSetChannelCount(Channels);
        view.viewSetPageSize(Channels - 1);
        view.viewClearCurves();
        view.viewSetProviders(&providers);
        view.viewShowCurves();
        for (int c = 0; c < Channels; ++c) {
            view.viewSetXAxisScale(c, 0, time[samples - 1]);
            view.viewSetYAxisScale(c, -2.6, 2.6);
            view.plotMatrix()->plot(c, 0)->setTitleText(QString("CH%1").arg(c + 1));
        }
        view.viewResetPlotState();
        view.viewUpdateCurves();

        PlotMatrix *grid = view.plotMatrix();
        grid->resize(1600, 900);
        grid->show();
        QApplication::processEvents();
        QImage image(1600, 900, QImage::Format_ARGB32_Premultiplied);

        figures.first = repaintMilliseconds(grid, image, 1);
        figures.reduced = repaintMilliseconds(grid, image, 9);
        figures.polylines = polylineMilliseconds(grid, 9, &figures.points);
        figures.scanned = polylineMilliseconds(grid, 5, &figures.points, false);
        std::vector<QwtPlotCurve *> plain;
        if (withPlainQwt) {
            plain = swapInPlainCurves(grid);
            figures.library = repaintMilliseconds(grid, image, 3);
            for (QwtPlotCurve *curve : plain)
                curve->detach();
        } else {
            for (int i = 0; i < grid->plotCount(); ++i)
                grid->plot(i, 0)->curves().first()->detach();
        }
        figures.frame = repaintMilliseconds(grid, image, 7);
        for (QwtPlotCurve *curve : plain)
            delete curve;
    }
    for (DataProviderAbstract *provider : providers)
        provider->seriesList()->first()->releaseYValues();
    qDeleteAll(providers);
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool withLong = !app.arguments().contains("--short");

    const Figures one = measure(Samples, true);
    std::printf("plot_bench: %d channels, 1600x900 image, median of 9 repaints\n", Channels);
    std::printf("  %d x %8d: first repaint (summarises the series) %8.2f ms\n", Channels, Samples, one.first);
    std::printf("  %d x %8d: repaint with per-pixel-column reduction %6.2f ms\n", Channels, Samples, one.reduced);
    std::printf("  %d x %8d: repaint with plain Qwt line drawing     %6.2f ms\n", Channels, Samples, one.library);
    std::printf("  ratio plain / reduced:                   %9.1f x (goal: at least 50 x)\n",
                one.library / one.reduced);
    std::printf("  the same plots without curves (axes, grid, texts): %6.2f ms\n", one.frame);
    std::printf("  the reduction alone (%d points, not drawn):   %6.2f ms (%.2f ms reading every sample)\n",
                one.points, one.polylines, one.scanned);
    if (withLong) {
        const Figures many = measure(LongSamples, false);
        std::printf("  %d x %8d: first repaint (summarises the series) %8.2f ms\n", Channels, LongSamples,
                    many.first);
        std::printf("  %d x %8d: repaint with per-pixel-column reduction %6.2f ms\n", Channels, LongSamples,
                    many.reduced);
        std::printf("  the reduction alone (%d points, not drawn):   %6.2f ms (%.2f ms reading every sample)\n",
                    many.points, many.polylines, many.scanned);
        std::printf("  ratio 16,000,000 / 1,000,000 samples:    %9.2f x (goal: at most 2 x)\n",
                    many.reduced / one.reduced);
    }
    return 0;
}
