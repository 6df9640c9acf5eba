// The line-chart matrix view as the hosts drive it: channel count, providers
// feeding plots, configuration colours, page size, plot state and Y ranges.
#include "ViewTests.h"

#include "../common/ReadoutPixels.h"

#include <LineChartMatrixView.h>
#include <MyPlotInfo.h>
#include <MyQwtPlot.h>
#include <PlotMatrix.h>
#include <ViewConfig.h>
#include <dataSeries.h>
#include <rawProvider.h>

#include <QPointer>
#include <QVBoxLayout>
#include <QtTest>
#include <cmath>
#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>
#include <qwt_plot_zoomer.h>
#include <qwt_scale_div.h>

namespace {

// Providers over one shared time axis, as the shell builds them for a read.
struct Providers
{
    QVector<double> time;
    QVector<DataProviderAbstract *> list;

    explicit Providers(int count, int samples = 50)
    {
        for (int k = 0; k < samples; ++k)
            time << k * 0.5;
        for (int i = 0; i < count; ++i) {
            rawProvider *provider = new rawProvider();
            provider->setSize(samples, 1);
            provider->setXValues(time.data(), 0);
            double *y = provider->seriesList()->first()->yValues();
            for (int k = 0; k < samples; ++k)
                y[k] = i + 0.01 * k;
            provider->setXUnit("ms");
            provider->setYUnit(QString("unit%1").arg(i));
            list << provider;
        }
    }
    ~Providers() { qDeleteAll(list); }

    const QwtSeriesData<QPointF> *series(int i) { return list[i]->seriesList()->first(); }
};

void feed(LineChartMatrixView &view, QVector<DataProviderAbstract *> *providers)
{
    view.viewClearCurves();
    view.viewSetProviders(providers);
    view.viewShowCurves();
    view.viewResetPlotState();
    view.viewUpdateCurves();
}

// A read as the main window shows it: one provider per channel over a common
// time axis of 0 to 1000 ms, each channel with its own Y range of +-amplitude.
struct Read
{
    QVector<double> time;
    QVector<DataProviderAbstract *> list;

    explicit Read(const QVector<double> &amplitudes)
    {
        const int samples = 201;
        for (int k = 0; k < samples; ++k)
            time << k * 5.0;
        for (double amplitude : amplitudes) {
            rawProvider *provider = new rawProvider();
            provider->setSize(samples, 1);
            provider->setXValues(time.data(), 0);
            double *y = provider->seriesList()->first()->yValues();
            for (int k = 0; k < samples; ++k)
                y[k] = amplitude * std::sin(k / 7.0);
            list << provider;
        }
    }
    ~Read() { qDeleteAll(list); }

    void show(LineChartMatrixView &view, const QVector<double> &amplitudes)
    {
        view.viewClearCurves();
        view.viewShowCurves();
        view.viewSetChannelCount(list.size());
        view.viewSetPageSize(list.size() - 1);
        for (int i = 0; i < list.size(); ++i) {
            view.viewSetXAxisScale(i, 0, 1000);
            view.viewSetYAxisScale(i, -amplitudes[i], amplitudes[i]);
        }
        view.viewSetProviders(&list);
        view.viewResetPlotState();
        view.viewUpdateCurves();
    }
};

// The view's grid alone in a window of that size, as a host lays it out;
// false when the window is not shown.
bool showInHost(LineChartMatrixView &view, QWidget *host, const QSize &size)
{
    QVBoxLayout *layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view.plotMatrix());
    host->resize(size);
    host->show();
    return QTest::qWaitForWindowExposed(host);
}

// Where each plot on screen has its canvas and where it draws its readout
// marker, in the host's pixels: "x0 x1 ... | m0 m1 ...".
QString canvasColumns(PlotMatrix *grid, QWidget *host)
{
    QCoreApplication::sendPostedEvents(); // layout requests of the plots
    QStringList canvases, markers;
    for (int i = 0; i < grid->plotCount(); ++i) {
        MyQwtPlot *plot = grid->plot(i, 0);
        if (plot->isHidden())
            continue;
        const int left = plot->canvas()->mapTo(host, QPoint(0, 0)).x();
        const double marker = plot->canvasMap(QwtPlot::xBottom).transform(plot->readoutMarker()->xValue());
        canvases << QString::number(left);
        markers << QString::number(left + qRound(marker));
    }
    return canvases.join(' ') + " | " + markers.join(' ');
}

// Every entry of "x0 x1 ... | m0 m1 ..." equal within its half.
bool lineUp(const QString &columns)
{
    for (const QString &half : columns.split(" | ")) {
        const QStringList values = half.split(' ');
        if (values.size() < 2 || values.count(values.first()) != values.size())
            return false;
    }
    return true;
}

QPair<double, double> leftRange(LineChartMatrixView &view, int plot)
{
    const QwtScaleDiv &d = view.plotMatrix()->plot(plot, 0)->axisScaleDiv(QwtPlot::yLeft);
    return { d.lowerBound(), d.upperBound() };
}

} // namespace

void TestView::constructionAndChannelCount()
{
    LineChartMatrixView view;
    QCOMPARE(view.title, QString("Wave view"));
    QCOMPARE(view.channelCount, 3);
    QCOMPARE(view.plotMatrix()->plotCount(), 3);
    QCOMPARE(view.viewPageSize(), 4);

    view.viewSetChannelCount(0);
    view.viewSetChannelCount(-3);
    QCOMPARE(view.channelCount, 3);
    view.viewSetChannelCount(5);
    QCOMPARE(view.channelCount, 5);
    QCOMPARE(view.plotMatrix()->plotCount(), 5);

    view.viewSetPageSize(3);
    QCOMPARE(view.viewPageSize(), 4);
    view.viewSetPageSize(1);
    QCOMPARE(view.viewPageSize(), 2);
    view.viewSetPageSize(-1);
    QCOMPARE(view.viewPageSize(), 2);
}

void TestView::yScaleWidening_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("shownMin");
    QTest::addColumn<double>("shownMax");
    QTest::newRow("equal positive") << 5.0 << 5.0 << 4.5 << 5.5;
    QTest::newRow("equal negative") << -2.0 << -2.0 << -2.2 << -1.8;
    QTest::newRow("both zero") << 0.0 << 0.0 << -0.1 << 0.1;
    QTest::newRow("a real range") << 1.0 << 3.0 << 1.0 << 3.0;
}

void TestView::yScaleWidening()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, shownMin);
    QFETCH(double, shownMax);
    LineChartMatrixView view;
    view.viewSetYAxisScale(1, min, max);
    QCOMPARE(leftRange(view, 1).first, shownMin);
    QCOMPARE(leftRange(view, 1).second, shownMax);
    // The bottom axis takes its range unchanged.
    view.viewSetXAxisScale(1, 7, 7.5);
    double xMin = 0, xMax = 0;
    view.viewGetXAxisScale(1, &xMin, &xMax);
    QCOMPARE(xMin, 7.0);
    QCOMPARE(xMax, 7.5);
}

void TestView::providersFeedOnlyCountedPlots()
{
    Providers providers(8);
    LineChartMatrixView view;
    feed(view, &providers.list);
    PlotMatrix *grid = view.plotMatrix();
    QCOMPARE(grid->plotCount(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(grid->plot(i, 0)->shownSeries(0), providers.series(i));
    QCOMPARE(grid->plot(2, 0)->info()->yUnit(), QString("unit2"));
    QCOMPARE(grid->plot(2, 0)->info()->xUnit(), QString("ms"));
    // The readout of new content starts on its middle sample.
    QCOMPARE(grid->plot(2, 0)->markerIndex(), 25);
    QCOMPARE(grid->plot(2, 0)->info()->textLines().last(), QString("X=12.500,Y=2.250"));

    // A second update with the same providers keeps each curve's series object.
    const QwtSeriesData<QPointF> *adapter = grid->plot(0, 0)->curves().first()->data();
    view.viewUpdateCurves();
    QCOMPARE(grid->plot(0, 0)->curves().first()->data(), adapter);

    // Fewer providers than channels: the extra plots stay empty.
    Providers two(2);
    view.viewSetChannelCount(4);
    feed(view, &two.list);
    QCOMPARE(grid->plot(1, 0)->shownSeries(0), two.series(1));
    QCOMPARE(grid->plot(3, 0)->shownSeries(0), nullptr);
}

void TestView::clearingNeverDeletesSeries()
{
    Providers providers(3);
    LineChartMatrixView view;
    feed(view, &providers.list);
    view.viewClearCurves();
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(view.plotMatrix()->plot(i, 0)->shownSeries(0), nullptr);
        QCOMPARE(providers.list[i]->seriesList()->first()->count(), 50);
        QCOMPARE(providers.series(i)->sample(49).y(), i + 0.49);
    }
}

void TestView::configurationColours()
{
    QVector<ViewConfig *> configs { new ViewConfig(Qt::green, "CH1"), new ViewConfig(Qt::magenta, "CH2") };
    LineChartMatrixView view;
    view.viewSetConfig(&configs);
    view.viewSetConfig(nullptr); // ignored
    QCOMPARE(view.config, &configs);
    view.viewUpdateCurves();
    const auto colourOf = [&](int plot) { return view.plotMatrix()->plot(plot, 0)->curves().first()->pen().color(); };
    QCOMPARE(colourOf(0), QColor(Qt::green));
    QCOMPARE(colourOf(1), QColor(Qt::magenta));
    QCOMPARE(colourOf(2), QColor(0, 0, 255));
    QCOMPARE(view.plotMatrix()->plot(0, 0)->curves().first()->pen().capStyle(), Qt::RoundCap);

    configs[1]->colour = Qt::darkYellow;
    view.viewRelayout(1);
    QCOMPARE(colourOf(1), QColor(Qt::darkYellow));
    view.viewRelayout(2); // past the configuration: nothing
    QCOMPARE(colourOf(2), QColor(0, 0, 255));
    qDeleteAll(configs);
}

void TestView::resetPlotStateOnlyWhileInteractive()
{
    LineChartMatrixView view;
    MyQwtPlot *plot = view.plotMatrix()->plot(0, 0);
    const auto zoomBaseLeft = [&] { return plot->zoomer()->zoomBase().left(); };
    view.viewSetXAxisScale(0, 2, 4);
    view.viewResetPlotState();
    QCOMPARE(zoomBaseLeft(), 2.0);

    view.viewSetPlotState(0);
    view.viewSetXAxisScale(0, 5, 6);
    view.viewResetPlotState();
    QCOMPARE(zoomBaseLeft(), 2.0);
    QCOMPARE(view.plotMatrix()->plotState(), 0);
}

// Tick labels change width after the grid aligned the left axes: new ranges,
// fewer Y steps on a shorter plot, another read. The canvases and the time
// axes must still start in one column.
void TestView::timeAxesLineUpAfterReadsAndResizes()
{
    LineChartMatrixView view;
    QWidget host;
    QVERIFY(showInHost(view, &host, QSize(900, 700)));
    PlotMatrix *grid = view.plotMatrix();

    const QVector<double> four { 0.5, 12000, 2.5, 0.25 };
    Read blast(four);
    blast.show(view, four);
    QVERIFY2(lineUp(canvasColumns(grid, &host)), qPrintable(canvasColumns(grid, &host)));

    // +-0.125 gets the widest labels ("-0.05") only once its plot is tall
    // enough for steps of 0.05.
    const QVector<double> eight { 0.5, 0.125, 2.5, 250, 7.5, 0.25, 1, 1.25 };
    Read tunnel(eight);
    tunnel.show(view, eight);
    QVERIFY2(lineUp(canvasColumns(grid, &host)), qPrintable(canvasColumns(grid, &host)));

    for (const QSize &size : { QSize(900, 620), QSize(700, 1200), QSize(1200, 640) }) {
        host.resize(size);
        QVERIFY2(lineUp(canvasColumns(grid, &host)),
            qPrintable(QString("%1x%2: ").arg(size.width()).arg(size.height()) + canvasColumns(grid, &host)));
    }

    // A range set on one plot alone (the axis-range dialog).
    view.viewSetYAxisScale(5, -123456, 123456);
    QVERIFY2(lineUp(canvasColumns(grid, &host)), qPrintable(canvasColumns(grid, &host)));
    blast.show(view, four);
    QVERIFY2(lineUp(canvasColumns(grid, &host)), qPrintable(canvasColumns(grid, &host)));
}

// Eight channels in the plot area the main window has on a 1024x600 screen:
// each canvas is little taller than the readout's one line, and the curves
// cross it. Each readout stays legible, and every pixel each curve and marker
// paint shows under it or, beside it, as it does without it.
void TestView::eightShortPlotsShowWholeCurvesAndReadouts()
{
    LineChartMatrixView view;
    QWidget host;
    QVERIFY(showInHost(view, &host, QSize(715, 478)));
    const QVector<double> eight { 0.2, 0.2, 0.4, 40, 1, 0.7, 1.5, 150 };
    Read tunnel(eight);
    tunnel.show(view, eight);
    QCoreApplication::sendPostedEvents(); // layout requests of the plots

    for (int i = 0; i < eight.size(); ++i) {
        MyQwtPlot *plot = view.plotMatrix()->plot(i, 0);
        plot->setTitleText(QString("X%1").arg(i + 1));
        plot->setXUnit("ms");
        plot->setYUnit("mm/s");
        const ReadoutGrabs grabs = grabReadout(plot, plot->info());
        MyPlotInfo *info = plot->info();
        // One line: the title and the value side by side.
        QCOMPARE(info->lineRect(1).top(), info->lineRect(0).top());
        const ReadoutCheck check = checkReadout(grabs);
        QVERIFY2(check.fault.isEmpty(), qPrintable(QString("plot %1: %2").arg(i).arg(check.fault)));
        QVERIFY2(check.samplePixels > 0, "the curve does not pass the readout");
        QVERIFY(check.inkPixels > 20);
    }
}

void TestView::gridDeletedByItsHost()
{
    QPointer<PlotMatrix> grid;
    {
        LineChartMatrixView view;
        QWidget *host = new QWidget();
        view.plotMatrix()->setParent(host);
        grid = view.plotMatrix();
        delete host; // takes the grid with it
        QVERIFY(grid.isNull());
        QCOMPARE(view.plotMatrix(), nullptr);
        view.viewUpdateCurves(); // no grid: nothing
        QCOMPARE(view.viewPageSize(), 1);
    }
    // And the view's destructor deletes a grid it still has.
    LineChartMatrixView *view = new LineChartMatrixView();
    grid = view->plotMatrix();
    delete view;
    QVERIFY(grid.isNull());
}
