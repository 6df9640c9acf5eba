// The line-chart matrix view as the hosts drive it: channel count, providers
// feeding plots, configuration colours, page size, plot state and Y ranges.
#include "ViewTests.h"

#include <LineChartMatrixView.h>
#include <MyPlotInfo.h>
#include <MyQwtPlot.h>
#include <PlotMatrix.h>
#include <ViewConfig.h>
#include <dataSeries.h>
#include <rawProvider.h>

#include <QPointer>
#include <QtTest>
#include <qwt_plot_curve.h>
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
