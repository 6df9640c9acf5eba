// Draws a wave view of 8 channels x 1,000,000 samples (1600 x 900, every
// channel on one page) into an offscreen image, once with the curves' own
// per-pixel-column reduction and once with plain Qwt line drawing of the
// same series, and prints both repaint times and their ratio.
#include <BorrowedSeries.h>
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
const double RateHz = 500000.0;

// A decaying blast-like oscillation with noise and a few sharp peaks.
void fillChannel(double *y, int channel)
{
    quint32 seed = 977u * quint32(channel + 1);
    for (int k = 0; k < Samples; ++k) {
        seed = seed * 1664525u + 1013904223u;
        const double t = k / RateHz;
        const double noise = (double(seed >> 8) / double(1u << 24) - 0.5) * 0.05;
        y[k] = std::exp(-3.0 * t) * std::sin(2 * M_PI * (40 + 7 * channel) * t) + noise;
        if (k % 250000 == 12345)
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

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    std::vector<double> time(Samples);
    for (int k = 0; k < Samples; ++k)
        time[k] = k * 1000.0 / RateHz; // ms
    QVector<DataProviderAbstract *> providers;
    for (int c = 0; c < Channels; ++c) {
        rawProvider *provider = new rawProvider();
        provider->setSize(Samples, 1);
        provider->setXValues(time.data(), 0);
        fillChannel(provider->seriesList()->first()->yValues(), c);
        provider->setXUnit("ms");
        provider->setYUnit("cm/s");
        providers << provider;
    }

    LineChartMatrixView view;
    view.viewSetChannelCount(Channels);
    view.viewSetPageSize(Channels - 1);
    view.viewClearCurves();
    view.viewSetProviders(&providers);
    view.viewShowCurves();
    for (int c = 0; c < Channels; ++c) {
        view.viewSetXAxisScale(c, 0, time.back());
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

    repaintMilliseconds(grid, image, 1); // warm-up
    const double reduced = repaintMilliseconds(grid, image, 7);
    std::vector<QwtPlotCurve *> plain = swapInPlainCurves(grid);
    const double library = repaintMilliseconds(grid, image, 3);
    for (QwtPlotCurve *curve : plain)
        curve->detach();
    const double frame = repaintMilliseconds(grid, image, 7);

    std::printf("plot_bench: %d channels x %d samples, %dx%d image\n", Channels, Samples,
                image.width(), image.height());
    std::printf("  full repaint with per-pixel-column reduction: %9.2f ms\n", reduced);
    std::printf("  full repaint with plain Qwt line drawing:     %9.2f ms\n", library);
    std::printf("  ratio (plain / reduced):                      %9.1f x (goal: at least 50 x)\n",
                library / reduced);
    std::printf("  the same plots without curves (axes, grid, texts): %6.2f ms\n", frame);
    std::printf("  (the reduction reads every sample once: %d MB of values per repaint)\n",
                int(qint64(Channels) * Samples * sizeof(double) / 1000000));

    for (QwtPlotCurve *curve : plain)
        delete curve;
    qDeleteAll(providers);
    return 0;
}
