// A hand-test window for the views (not a test, not a user feature): eight
// synthetic channels in a wave view that a person can page, zoom, pan and
// maximise. Left drag pans, the wheel zooms (Shift: values, Control: both),
// middle drag zooms into a rectangle, right click steps back, a double click
// maximises a plot, a left click or the arrow keys move the readout marker.
#include <LineChartMatrixView.h>
#include <MyQwtPlot.h>
#include <PlotMatrix.h>
#include <ViewConfig.h>
#include <dataSeries.h>
#include <rawProvider.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <cmath>
#include <vector>

namespace {

const int Channels = 8;
const int Samples = 200000;
const double RateHz = 50000.0;

// Three vibration axes and one sound channel per measuring point.
QString unitOf(int channel)
{
    return (channel + 1) % 4 == 0 ? "Pa" : "cm/s";
}

double sampleOf(int channel, int k, quint32 &seed)
{
    seed = seed * 1664525u + 1013904223u;
    const double noise = (double(seed >> 8) / double(1u << 24) - 0.5) * 0.02;
    const double t = k / RateHz - 0.2; // 200 ms pre-trigger
    if (t < 0)
        return noise;
    const double frequency = (channel + 1) % 4 == 0 ? 180.0 : 25.0 + 9.0 * channel;
    const double amplitude = (channel + 1) % 4 == 0 ? 120.0 : 1.0 + 0.3 * channel;
    return amplitude * std::exp(-4.0 * t) * std::sin(2 * M_PI * frequency * t) + noise;
}

QToolButton *button(QToolBar *bar, const QString &text)
{
    QToolButton *b = new QToolButton(bar);
    b->setText(text);
    bar->addWidget(b);
    return b;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);

    std::vector<double> time(Samples);
    for (int k = 0; k < Samples; ++k)
        time[k] = k * 1000.0 / RateHz - 200.0; // ms
    QVector<DataProviderAbstract *> providers;
    QVector<ViewConfig *> configs;
    for (int c = 0; c < Channels; ++c) {
        rawProvider *provider = new rawProvider();
        provider->setSize(Samples, 1);
        provider->setXValues(time.data(), 0);
        double *y = provider->seriesList()->first()->yValues();
        quint32 seed = 31u * quint32(c + 1);
        for (int k = 0; k < Samples; ++k)
            y[k] = sampleOf(c, k, seed);
        provider->setXUnit("ms");
        provider->setYUnit(unitOf(c));
        providers << provider;
        configs << new ViewConfig(Qt::blue, QString("CH%1").arg(c + 1));
    }

    QWidget window;
    window.setWindowTitle("Brantel views demo");
    QVBoxLayout *layout = new QVBoxLayout(&window);
    QToolBar *bar = new QToolBar(&window);
    layout->addWidget(bar);

    LineChartMatrixView view;
    view.viewSetChannelCount(Channels);
    view.viewSetConfig(&configs);
    layout->addWidget(view.plotMatrix(), 1);

    // The host's refresh order: clear, providers, show, scales, state, titles, update.
    view.viewClearCurves();
    view.viewSetProviders(&providers);
    view.viewShowCurves();
    for (int c = 0; c < Channels; ++c) {
        const double peak = (c + 1) % 4 == 0 ? 130.0 : 1.2 + 0.3 * c;
        view.viewSetXAxisScale(c, time.front(), time.back());
        view.viewSetYAxisScale(c, -peak, peak);
    }
    view.viewResetPlotState();
    for (int c = 0; c < Channels; ++c)
        view.plotMatrix()->plot(c, 0)->setTitleText(configs[c]->name);
    view.viewSetPageSize(3);
    view.viewEnableAxis(1);
    view.viewUpdateCurves();

    QObject::connect(button(bar, "Previous page"), &QToolButton::clicked, &view, &VirtualView::viewPlotPageLast);
    QObject::connect(button(bar, "Next page"), &QToolButton::clicked, &view, &VirtualView::viewPlotPageNext);
    QObject::connect(button(bar, "Previous plot"), &QToolButton::clicked, &view, &VirtualView::viewPlotLast);
    QObject::connect(button(bar, "Next plot"), &QToolButton::clicked, &view, &VirtualView::viewPlotNext);
    bar->addWidget(new QLabel("  Plots per page: ", bar));
    QSpinBox *perPage = new QSpinBox(bar);
    perPage->setRange(1, Channels);
    perPage->setValue(4);
    bar->addWidget(perPage);
    QObject::connect(perPage, QOverload<int>::of(&QSpinBox::valueChanged), &view,
        [&view](int plots) { view.viewSetPageSize(plots - 1); });
    bar->addWidget(new QLabel("  Time axis: ", bar));
    QComboBox *axis = new QComboBox(bar);
    axis->addItems({ "Hidden", "Shown", "Focused plot" });
    axis->setCurrentIndex(1);
    bar->addWidget(axis);
    QObject::connect(axis, QOverload<int>::of(&QComboBox::currentIndexChanged), &view,
        [&view](int mode) { view.viewEnableAxis(mode); });
    QObject::connect(button(bar, "Reset zoom"), &QToolButton::clicked, &view, [&] {
        for (int c = 0; c < Channels; ++c)
            view.viewSetXAxisScale(c, time.front(), time.back());
        view.viewResetPlotState();
        view.viewUpdateCurves();
    });

    window.resize(1280, 860);
    window.show();
    const int result = app.exec();
    view.viewClearCurves();
    qDeleteAll(providers);
    qDeleteAll(configs);
    return result;
}
