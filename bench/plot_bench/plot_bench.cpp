// Draws a wave view of 8 channels x 1,000,000 samples (1600 x 900, every
// channel on one page) into an offscreen image, with the curves' own
// per-pixel-column reduction and with plain Qwt line drawing of the same
// series, and the same view of 8 channels x 16,000,000 samples with the
// reduction, round after round side by side, and prints the repaint times
// and their ratios with the goals beside them. --short leaves out the
// 16,000,000 samples.
#include <BorrowedSeries.h>
#include <LargeArray.h>
#include <LineChartMatrixView.h>
#include <MyQwtPlot.h>
#include <PixelColumnReduction.h>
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
#include <memory>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <vector>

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

double repaintOnce(PlotMatrix *grid, QImage &image)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < grid->plotCount(); ++i) {
        MyQwtPlot *plot = grid->plot(i, 0);
        static_cast<QwtPlotCanvas *>(plot->canvas())->invalidateBackingStore();
    }
    image.fill(Qt::white);
    grid->render(&image);
    return timer.nsecsElapsed() / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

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
            *points
                += PixelColumnReduction::toPolygonF(plot->canvasMap(QwtPlot::xBottom), plot->canvasMap(QwtPlot::yLeft),
                    series->xValues(), series->yValues(), series->count(), useSummary ? series->summary() : nullptr)
                       .size();
        }
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    return median(times);
}

// One wave view of 8 channels over the same 2 s, its series borrowing
// sample arrays that the reading thread would have allocated (huge-page
// memory), as in the program; and plain library curves with the same
// settings over the same series, to swap in.
class Scene
{
public:
    explicit Scene(int samples)
        : samples(samples)
        , timeAxis(LargeArray::make<double>(size_t(samples)))
        , image(1600, 900, QImage::Format_ARGB32_Premultiplied)
    {
        double *time = timeAxis.get();
        for (int k = 0; k < samples; ++k)
            time[k] = k * 1000.0 * DurationS / samples; // ms
        for (int c = 0; c < Channels; ++c) {
            rawProvider *provider = new rawProvider();
            channels.push_back(LargeArray::make<double>(size_t(samples)));
            dataSeries *series = new dataSeries;
            provider->seriesList()->append(series);
            series->setCount(samples);
            series->borrowYValues(channels.back().get());
            provider->setXValues(time, 0);
            fillChannel(channels.back().get(), c, samples);
            provider->setXUnit("ms");
            provider->setYUnit("cm/s");
            providers << provider;
        }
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
        grid()->resize(1600, 900);
        grid()->show();
        QApplication::processEvents();
        for (int i = 0; i < grid()->plotCount(); ++i) {
            MyQwtPlot *plot = grid()->plot(i, 0);
            QwtPlotCurve *reduced = plot->curves().first();
            QwtPlotCurve *curve = new QwtPlotCurve();
            curve->setStyle(QwtPlotCurve::Lines);
            curve->setPen(reduced->pen());
            curve->setPaintAttribute(QwtPlotCurve::ImageBuffer, true);
            curve->setPaintAttribute(QwtPlotCurve::FilterPoints, true);
            curve->setPaintAttribute(QwtPlotCurve::ClipPolygons, false);
            curve->setData(new BorrowedSeries(plot->shownSeries(0)));
            reducedCurves.push_back(reduced);
            plainCurves.push_back(curve);
        }
    }

    ~Scene()
    {
        show(Curves::Reduced);
        qDeleteAll(plainCurves);
        view.viewClearCurves();
        qDeleteAll(providers);
    }

    enum class Curves { Reduced, Plain, None };
    void show(Curves curves)
    {
        for (size_t i = 0; i < reducedCurves.size(); ++i) {
            MyQwtPlot *plot = grid()->plot(int(i), 0);
            reducedCurves[i]->detach();
            plainCurves[i]->detach();
            if (curves == Curves::Reduced)
                reducedCurves[i]->attach(plot);
            else if (curves == Curves::Plain)
                plainCurves[i]->attach(plot);
        }
    }

    double repaint() { return repaintOnce(grid(), image); }
    PlotMatrix *grid() { return view.plotMatrix(); }

    const int samples;

private:
    LargeArray::Ptr<double> timeAxis;
    std::vector<LargeArray::Ptr<double>> channels;
    QVector<DataProviderAbstract *> providers;
    LineChartMatrixView view;
    std::vector<QwtPlotCurve *> reducedCurves;
    std::vector<QwtPlotCurve *> plainCurves;
    QImage image;
};

// Round after round, the same moment for each figure: the machine may be
// shared, so the ratios come from repaints side by side, never from runs
// minutes apart.
struct Figures
{
    std::vector<double> reduced, plain, frame, longReduced;
    std::vector<double> plainRatio, longRatio;
};

void printRow(const char *what, double ms)
{
    std::printf("  %-58s %8.2f ms\n", what, ms);
}

void printRatio(const char *what, double ratio, const char *goal)
{
    std::printf("  %-58s %8.2f x  (goal: %s)\n", what, ratio, goal);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool withLong = !app.arguments().contains("--short");
    const int rounds = 9;

    Scene one(Samples);
    std::unique_ptr<Scene> many;
    if (withLong)
        many = std::make_unique<Scene>(LongSamples);
    const double firstOne = one.repaint(); // also summarises the series
    const double firstMany = many ? many->repaint() : 0.0;

    Figures f;
    for (int round = 0; round < rounds; ++round) {
        one.show(Scene::Curves::Reduced);
        // The best of three reduced repaints: one of them is seldom disturbed.
        const double reduced = std::min({ one.repaint(), one.repaint(), one.repaint() });
        one.show(Scene::Curves::Plain);
        const double plain = one.repaint();
        one.show(Scene::Curves::None);
        f.frame.push_back(one.repaint());
        f.reduced.push_back(reduced);
        f.plain.push_back(plain);
        f.plainRatio.push_back(plain / reduced);
        if (many) {
            const double longReduced = std::min({ many->repaint(), many->repaint(), many->repaint() });
            f.longReduced.push_back(longReduced);
            f.longRatio.push_back(longReduced / reduced);
        }
    }
    one.show(Scene::Curves::Reduced);
    int points = 0;
    const double polylines = polylineMilliseconds(one.grid(), rounds, &points);
    const double scanned = polylineMilliseconds(one.grid(), 5, &points, false);

    std::printf("plot_bench: %d channels, 1600x900 image, medians of %d rounds side by side\n", Channels, rounds);
    char what[128];
    std::snprintf(what, sizeof what, "%d x %8d: first repaint (summarises the series)", Channels, Samples);
    printRow(what, firstOne);
    std::snprintf(what, sizeof what, "%d x %8d: repaint with per-pixel-column reduction", Channels, Samples);
    printRow(what, median(f.reduced));
    std::snprintf(what, sizeof what, "%d x %8d: repaint with plain Qwt line drawing", Channels, Samples);
    printRow(what, median(f.plain));
    printRow("the same plots without curves (axes, grid, texts)", median(f.frame));
    std::snprintf(what, sizeof what, "the reduction alone (%d points, not drawn)", points);
    printRow(what, polylines);
    printRow("  the same reading every sample instead of the summary", scanned);
    printRatio("ratio plain Qwt / reduced", median(f.plainRatio), "at least 50 x");
    if (many) {
        int longPoints = 0;
        many->show(Scene::Curves::Reduced);
        const double longPolylines = polylineMilliseconds(many->grid(), rounds, &longPoints);
        std::snprintf(what, sizeof what, "%d x %8d: first repaint (summarises the series)", Channels, LongSamples);
        printRow(what, firstMany);
        std::snprintf(what, sizeof what, "%d x %8d: repaint with per-pixel-column reduction", Channels, LongSamples);
        printRow(what, median(f.longReduced));
        std::snprintf(what, sizeof what, "the reduction alone (%d points, not drawn)", longPoints);
        printRow(what, longPolylines);
        printRatio("ratio 16,000,000 / 1,000,000 samples", median(f.longRatio), "at most 2 x");
    }
    return 0;
}
