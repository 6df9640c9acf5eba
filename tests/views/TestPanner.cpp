// Live panning: the axes follow the pointer from the press-time maps, and a
// release after a live step pans no further.
#include "ViewTests.h"

#include "ArraySeries.h"
#include "EventHelpers.h"

#include <LivePlotPanner.h>
#include <MyQwtPlot.h>

#include <QSignalSpy>
#include <QtTest>
#include <cmath>
#include <qwt_plot_canvas.h>
#include <qwt_scale_div.h>
#include <qwt_scale_engine.h>

namespace {

struct PannerFixture
{
    MyQwtPlot plot;
    ArraySeries series { { 0, 50, 100 }, { 0, 1, 0 } };

    PannerFixture()
    {
        plot.resize(500, 300);
        plot.setAxisScale(QwtPlot::xBottom, 0, 100);
        plot.setAxisScale(QwtPlot::yLeft, -1, 1);
        plot.showSeries(0, &series);
        plot.show();
        if (!QTest::qWaitForWindowExposed(&plot))
            qWarning("plot window not exposed");
        plot.replot();
    }

    QWidget *canvas() { return plot.canvas(); }
    double xMin() const { return plot.axisScaleDiv(QwtPlot::xBottom).lowerBound(); }
    double xMax() const { return plot.axisScaleDiv(QwtPlot::xBottom).upperBound(); }
    double yMin() const { return plot.axisScaleDiv(QwtPlot::yLeft).lowerBound(); }
    double yMax() const { return plot.axisScaleDiv(QwtPlot::yLeft).upperBound(); }
    // Data width of one pixel on the bottom axis as the library maps it now.
    double xPerPixel() const
    {
        const QwtScaleMap map = plot.canvasMap(QwtPlot::xBottom);
        return (map.s2() - map.s1()) / (map.p2() - map.p1());
    }
};

} // namespace

void TestPanner::dragFollowsPointerFromPressMaps()
{
    PannerFixture f;
    const double perPixel = f.xPerPixel();
    QSignalSpy panned(f.plot.panner(), &QwtPanner::panned);

    press(f.canvas(), QPoint(200, 100));
    moveTo(f.canvas(), QPoint(230, 100));
    QVERIFY(!f.plot.panner()->isVisible()); // the snapshot is gone at the first live step
    QVERIFY(qAbs(f.xMin() - (0 - 30 * perPixel)) < 1e-9);
    QVERIFY(qAbs(f.xMax() - (100 - 30 * perPixel)) < 1e-9);
    const double firstMin = f.xMin();
    const double firstMax = f.xMax();

    // Only the total offset counts, never the path.
    moveTo(f.canvas(), QPoint(250, 100));
    QVERIFY(qAbs(f.xMin() - (0 - 50 * perPixel)) < 1e-9);
    moveTo(f.canvas(), QPoint(230, 100));
    QCOMPARE(f.xMin(), firstMin);
    QCOMPARE(f.xMax(), firstMax);

    // The release ends the drag without a second pan.
    release(f.canvas(), QPoint(230, 100));
    QCOMPARE(panned.count(), 0);
    QCOMPARE(f.xMin(), firstMin);
    QCOMPARE(f.xMax(), firstMax);
    QCOMPARE(f.plot.panner()->panActive(), 0);
}

void TestPanner::dragDoesNotMoveMarker()
{
    PannerFixture f;
    const int before = f.plot.markerIndex();
    press(f.canvas(), QPoint(100, 100));
    moveTo(f.canvas(), QPoint(160, 120));
    release(f.canvas(), QPoint(160, 120));
    QCOMPARE(f.plot.markerIndex(), before);
}

void TestPanner::switchedOffAxisStays()
{
    PannerFixture f;
    f.plot.panner()->setAxisEnabled(QwtPlot::yLeft, false);
    press(f.canvas(), QPoint(200, 100));
    moveTo(f.canvas(), QPoint(240, 140));
    QCOMPARE(f.yMin(), -1.0);
    QCOMPARE(f.yMax(), 1.0);
    QVERIFY(f.xMin() < 0);

    // Both switches off: left and bottom stay, only the other two axes move.
    f.plot.panner()->setAxisEnabled(QwtPlot::xBottom, false);
    release(f.canvas(), QPoint(240, 140));
    const double xMin = f.xMin();
    const double topBefore = f.plot.axisScaleDiv(QwtPlot::xTop).lowerBound();
    press(f.canvas(), QPoint(200, 100));
    moveTo(f.canvas(), QPoint(260, 100));
    QCOMPARE(f.xMin(), xMin);
    QVERIFY(f.plot.axisScaleDiv(QwtPlot::xTop).lowerBound() != topBefore);
    release(f.canvas(), QPoint(260, 100));
}

void TestPanner::releaseWithoutMovePansOnce()
{
    PannerFixture f;
    const double perPixel = f.xPerPixel();
    QSignalSpy panned(f.plot.panner(), &QwtPanner::panned);
    press(f.canvas(), QPoint(200, 100));
    QVERIFY(f.plot.panner()->isVisible());
    release(f.canvas(), QPoint(220, 100));
    QVERIFY(!f.plot.panner()->isVisible());
    QCOMPARE(panned.count(), 1);
    QVERIFY(qAbs(f.xMin() - (0 - 20 * perPixel)) < 1e-9);
}

void TestPanner::otherButtonEndsLivePanning()
{
    PannerFixture f;
    press(f.canvas(), QPoint(200, 100));
    moveTo(f.canvas(), QPoint(230, 100));
    const double xMin = f.xMin();
    press(f.canvas(), QPoint(230, 100), Qt::RightButton);
    QCOMPARE(f.plot.panner()->panActive(), 0);
    moveTo(f.canvas(), QPoint(290, 100), Qt::LeftButton | Qt::RightButton);
    release(f.canvas(), QPoint(290, 100));
    QCOMPARE(f.xMin(), xMin);
}

void TestPanner::outsideCanvasFreezes()
{
    PannerFixture f;
    press(f.canvas(), QPoint(200, 100));
    moveTo(f.canvas(), QPoint(230, 100));
    const double xMin = f.xMin();
    moveTo(f.canvas(), QPoint(f.canvas()->width() + 40, 100));
    QCOMPARE(f.xMin(), xMin);
    // Escape does not end a live drag.
    QTest::keyClick(f.canvas(), Qt::Key_Escape);
    moveTo(f.canvas(), QPoint(250, 100));
    QVERIFY(f.xMin() < xMin);
    release(f.canvas(), QPoint(250, 100));
}

void TestPanner::transformedAxisKeepsPointUnderPointer()
{
    PannerFixture f;
    f.plot.setAxisScaleEngine(QwtPlot::xBottom, new QwtLogScaleEngine());
    f.plot.setAxisScale(QwtPlot::xBottom, 1, 1000);
    f.plot.replot();
    const QwtScaleMap pressMap = f.plot.canvasMap(QwtPlot::xBottom);
    const double decadesPerPixel = 3.0 / (pressMap.p2() - pressMap.p1());

    press(f.canvas(), QPoint(200, 100));
    moveTo(f.canvas(), QPoint(260, 100));
    // In the press-time (logarithmic) map the range slid by 60 pixels: it
    // still spans three decades, starting 60 pixels' worth of decades lower.
    QVERIFY(qAbs(std::log10(f.xMin()) + 60 * decadesPerPixel) < 1e-9);
    QVERIFY(qAbs(f.xMax() / f.xMin() - 1000) < 1e-6);
    release(f.canvas(), QPoint(260, 100));
}
