// The channel plot: readout marker and text, keys, wheel magnifiers, the
// rectangle zoomer, curves that never own their series, and drawing.
#include "ViewTests.h"

#include "../common/ReadoutPixels.h"
#include "ArraySeries.h"
#include "EventHelpers.h"

#include <MyPlotInfo.h>
#include <MyQwtPlot.h>
#include <PlotMatrix.h>
#include <ValueScaleEngine.h>

#include <QImage>
#include <QPainter>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>
#include <qwt_plot_zoomer.h>
#include <qwt_scale_div.h>
#include <qwt_scale_engine.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_widget.h>

namespace {

// x = k, y = sin(k / 10) for k = 0..99.
ArraySeries sineSeries()
{
    QVector<double> x, y;
    for (int k = 0; k < 100; ++k) {
        x << k;
        y << std::sin(k / 10.0);
    }
    return ArraySeries(x, y);
}

struct PlotFixture
{
    MyQwtPlot plot;
    ArraySeries series = sineSeries();

    PlotFixture()
    {
        plot.resize(600, 300);
        plot.setAxisScale(QwtPlot::xBottom, 0, 99);
        plot.setAxisScale(QwtPlot::yLeft, -1, 1);
        plot.showSeries(0, &series);
        plot.setPlotState(MyQwtPlot::StateInteractive); // zoom base = these scales
        plot.show();
        if (!QTest::qWaitForWindowExposed(&plot))
            qWarning("plot window not exposed");
        plot.replot();
    }

    QWidget *canvas() { return plot.canvas(); }
    QPoint pixelOf(double x, double y) const
    {
        return QPoint(
            qRound(plot.canvasMap(QwtPlot::xBottom).transform(x)), qRound(plot.canvasMap(QwtPlot::yLeft).transform(y)));
    }
    QPair<double, double> xRange() const
    {
        const QwtScaleDiv &d = plot.axisScaleDiv(QwtPlot::xBottom);
        return { d.lowerBound(), d.upperBound() };
    }
    QPair<double, double> yRange() const
    {
        const QwtScaleDiv &d = plot.axisScaleDiv(QwtPlot::yLeft);
        return { d.lowerBound(), d.upperBound() };
    }
};

bool near(double a, double b)
{
    return std::fabs(a - b) < 1e-9;
}

} // namespace

void TestPlot::readoutLines()
{
    MyPlotInfo info;
    info.setTitleText("CH1");
    info.setXUnit("ms");
    info.setYUnit("cm/s");
    info.setValue(12.3454, -0.12);
    QCOMPARE(info.textLines(), QStringList({ "CH1(ms/cm/s)", "X=12.345,Y=-0.120" }));

    // Drawn as a right-aligned block, 4 pixels in from the right edge.
    QImage image(400, 200, QImage::Format_ARGB32);
    QPainter painter(&image);
    info.draw(&painter, QwtScaleMap(), QwtScaleMap(), QRectF(0, 0, 400, 200));
    const qreal lineHeight = QFontMetricsF(QFont()).height();
    QCOMPARE(info.lineRect(0).right(), 396.0);
    QCOMPARE(info.lineRect(0).top(), 2.0);
    QCOMPARE(info.lineRect(1).top(), lineHeight + 4);
    QCOMPARE(info.lineRect(0).left(), info.lineRect(1).left());

    // Without a title there is no title line, even with units.
    info.setTitleText(QString());
    QCOMPARE(info.textLines(), QStringList({ "X=12.345,Y=-0.120" }));

    // A block wider than the canvas starts at its left edge.
    info.setTitleText(QString(200, QChar('W')));
    info.draw(&painter, QwtScaleMap(), QwtScaleMap(), QRectF(0, 0, 50, 200));
    QCOMPARE(info.lineRect(0).left(), 0.0);
}

void TestPlot::readoutLegibleOverCurveAndMarker_data()
{
    QTest::addColumn<bool>("level"); // else rising
    QTest::newRow("rising across the text") << false;
    QTest::newRow("level through the first line") << true;
}

// The readout is the plot's topmost item. On a plot as short as eight get on
// a 600-pixel screen it covers much of the canvas, and curve and marker run
// through its text: the text stays legible on them, and they still show
// under it.
void TestPlot::readoutLegibleOverCurveAndMarker()
{
    QFETCH(bool, level);
    PlotFixture f;
    MyPlotInfo *info = f.plot.info();
    QCOMPARE(info->z(), 150.0);
    for (const QwtPlotItem *item : f.plot.itemList())
        QVERIFY(item == info || item->z() < info->z());

    f.plot.resize(600, 60);
    QTRY_COMPARE(f.plot.height(), 60);
    f.plot.setTitleText("X1");
    f.plot.setXUnit("ms");
    f.plot.setYUnit("mm/s");
    f.plot.replot();
    f.canvas()->grab(); // lays out the readout
    const QRectF block = info->lineRect(0).united(info->lineRect(1));
    QVERIFY(!block.isEmpty());

    // A curve across the whole block, the red marker on it in the middle.
    const QwtScaleMap xMap = f.plot.canvasMap(QwtPlot::xBottom);
    const QwtScaleMap yMap = f.plot.canvasMap(QwtPlot::yLeft);
    const double bottom = yMap.invTransform(level ? info->lineRect(0).center().y() : block.bottom());
    const double top = yMap.invTransform(level ? info->lineRect(0).center().y() : block.top());
    ArraySeries crossing(
        { 0.0, xMap.invTransform(block.left()), xMap.invTransform(block.right()), 99.0 }, { bottom, bottom, top, top });
    f.plot.showSeries(0, &crossing);
    f.plot.readoutMarker()->setValue(xMap.invTransform(block.center().x()), (bottom + top) / 2);

    const ReadoutGrabs grabs = grabReadout(&f.plot, info);
    // Still in the upper right corner.
    QCOMPARE(info->lineRect(0).top(), 2.0);
    QCOMPARE(block.right(), f.canvas()->contentsRect().right() + 1.0 - 4);
    const ReadoutCheck check = checkReadout(grabs);
    QVERIFY2(check.fault.isEmpty(), qPrintable(check.fault));
    QVERIFY(check.samplePixels > 50); // curve and marker run through the text
    QVERIFY(check.inkPixels > 50); // and the text is there
    f.plot.showSeries(0, nullptr);
}

void TestPlot::clickPlacesMarkerOnNearestSample()
{
    PlotFixture f;
    QTest::mouseClick(f.canvas(), Qt::LeftButton, Qt::NoModifier, f.pixelOf(40.2, std::sin(4.0)));
    QCOMPARE(f.plot.markerIndex(), 40);
    QCOMPARE(f.plot.readoutMarker()->xValue(), 40.0);
    QCOMPARE(f.plot.readoutMarker()->yValue(), std::sin(4.0));
    QCOMPARE(f.plot.info()->textLines().last(), QString("X=40.000,Y=-0.757"));
}

void TestPlot::arrowKeysStepTheMarker()
{
    PlotFixture f;
    QTest::mouseClick(f.canvas(), Qt::LeftButton, Qt::NoModifier, f.pixelOf(1, std::sin(0.1)));
    QCOMPARE(f.plot.markerIndex(), 1);
    QTest::keyClick(f.canvas(), Qt::Key_Left);
    QCOMPARE(f.plot.markerIndex(), 0);
    QTest::keyClick(f.canvas(), Qt::Key_Left);
    QCOMPARE(f.plot.markerIndex(), 0);
    QCOMPARE(f.plot.info()->textLines().last(), QString("X=0.000,Y=0.000"));

    QTest::mouseClick(f.canvas(), Qt::LeftButton, Qt::NoModifier, f.pixelOf(98, std::sin(9.8)));
    QTest::keyClick(f.canvas(), Qt::Key_Right);
    QCOMPARE(f.plot.markerIndex(), 99);
    QTest::keyClick(f.canvas(), Qt::Key_Right);
    QCOMPARE(f.plot.markerIndex(), 99);

    // Cleared curves ignore marker moves.
    f.plot.clearCurves();
    QTest::keyClick(f.canvas(), Qt::Key_Left);
    QCOMPARE(f.plot.markerIndex(), 99);
}

void TestPlot::wheelZoomsTheRightAxes_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("xZoomed");
    QTest::addColumn<bool>("yZoomed");
    QTest::newRow("plain: time axis") << int(Qt::NoModifier) << true << false;
    QTest::newRow("shift: value axis") << int(Qt::ShiftModifier) << false << true;
    QTest::newRow("control: both") << int(Qt::ControlModifier) << true << true;
}

void TestPlot::wheelZoomsTheRightAxes()
{
    QFETCH(int, modifiers);
    QFETCH(bool, xZoomed);
    QFETCH(bool, yZoomed);
    PlotFixture f;
    // One step forward narrows the range around its centre to 0.85 of its width.
    wheel(f.canvas(), QPoint(100, 100), 120, Qt::KeyboardModifiers(modifiers));
    const auto x = f.xRange();
    const auto y = f.yRange();
    QVERIFY(near(x.first, xZoomed ? 49.5 - 0.85 * 49.5 : 0.0));
    QVERIFY(near(x.second, xZoomed ? 49.5 + 0.85 * 49.5 : 99.0));
    QVERIFY(near(y.first, yZoomed ? -0.85 : -1.0));
    QVERIFY(near(y.second, yZoomed ? 0.85 : 1.0));

    // One step back widens by 1 / 0.85.
    wheel(f.canvas(), QPoint(100, 100), -120, Qt::KeyboardModifiers(modifiers));
    QVERIFY(near(f.xRange().second - f.xRange().first, 99.0));
    QVERIFY(near(f.yRange().second - f.yRange().first, 2.0));
}

void TestPlot::zoomerRectangleAndSteps()
{
    PlotFixture f;
    const QPoint a = f.pixelOf(20, 0.5);
    const QPoint b = f.pixelOf(60, -0.5);
    press(f.canvas(), a, Qt::MiddleButton);
    moveTo(f.canvas(), (a + b) / 2, Qt::MiddleButton);
    moveTo(f.canvas(), b, Qt::MiddleButton);
    release(f.canvas(), b, Qt::MiddleButton);
    QVERIFY(qAbs(f.xRange().first - 20) < 0.5 && qAbs(f.xRange().second - 60) < 0.5);
    QVERIFY(qAbs(f.yRange().first + 0.5) < 0.05 && qAbs(f.yRange().second - 0.5) < 0.05);

    // A right click goes one step back.
    QTest::mouseClick(f.canvas(), Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    QCOMPARE(f.xRange(), qMakePair(0.0, 99.0));

    // Control with a right click returns to the base from any depth.
    for (int step = 0; step < 2; ++step) {
        press(f.canvas(), QPoint(100, 60), Qt::MiddleButton);
        moveTo(f.canvas(), QPoint(150, 90), Qt::MiddleButton);
        moveTo(f.canvas(), QPoint(200, 120), Qt::MiddleButton);
        release(f.canvas(), QPoint(200, 120), Qt::MiddleButton);
    }
    QVERIFY(f.xRange().second - f.xRange().first < 20);
    QTest::mouseClick(f.canvas(), Qt::RightButton, Qt::ControlModifier, QPoint(50, 50));
    QCOMPARE(f.xRange(), qMakePair(0.0, 99.0));
    QCOMPARE(f.yRange(), qMakePair(-1.0, 1.0));
}

void TestPlot::clearingKeepsTheSeries()
{
    PlotFixture f;
    QCOMPARE(f.plot.shownSeries(0), static_cast<const QwtSeriesData<QPointF> *>(&f.series));
    f.plot.clearCurves();
    QVERIFY(f.plot.curvesCleared());
    QCOMPARE(f.plot.shownSeries(0), nullptr);
    QVERIFY(f.plot.curves().first()->plot() == nullptr);
    QCOMPARE(f.series.size(), size_t(100)); // still alive and untouched
    f.plot.showCurves();
    QVERIFY(f.plot.curves().first()->plot() == &f.plot);
}

void TestPlot::focusFrameColours()
{
    PlotFixture f;
    const auto frameColour = [&] { return f.canvas()->palette().color(QPalette::Active, QPalette::WindowText); };
    QCOMPARE(frameColour(), QColor(0, 0, 0, 64));
    f.plot.setFocusFrame(true);
    QCOMPARE(frameColour(), QColor(255, 0, 0, 255));
    QCOMPARE(f.canvas()->palette().color(QPalette::Inactive, QPalette::Window), QColor(Qt::white));
}

void TestPlot::narrowSpikeIsDrawn()
{
    // 200,000 flat samples with one spike: the reduced curve still reaches it.
    QVector<double> x, y;
    for (int k = 0; k < 200000; ++k) {
        x << k;
        y << (k == 123457 ? 0.9 : -0.9);
    }
    ArraySeries series(x, y);
    MyQwtPlot plot;
    plot.resize(400, 300);
    plot.setAxisScale(QwtPlot::xBottom, 0, 199999);
    plot.setAxisScale(QwtPlot::yLeft, -1, 1);
    plot.showSeries(0, &series);
    plot.setCurvePen(QColor(0, 0, 255), 0);
    plot.replot();
    plot.readoutMarker()->detach();

    QImage image(plot.canvas()->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    plot.canvas()->render(&image);
    const int spikeRow = qRound(plot.canvasMap(QwtPlot::yLeft).transform(0.85));
    const int spikeColumn = qRound(plot.canvasMap(QwtPlot::xBottom).transform(123457));
    bool blueNearSpike = false;
    for (int column = spikeColumn - 2; column <= spikeColumn + 2; ++column) {
        const QColor pixel = image.pixelColor(column, spikeRow);
        blueNearSpike = blueNearSpike || (pixel.blue() > 200 && pixel.red() < 100);
    }
    QVERIFY(blueNearSpike);
}

// The plot takes its Y ticks from the height it is given. What it asks of a
// layout must not follow them, or plots last laid out tall come onto a page
// asking for the room of their old ticks and push the window past the screen.
void TestPlot::minimumHeightIgnoresTheTicks()
{
    PlotFixture fixture; // 600 x 300, a scale of -1 to 1
    MyQwtPlot &plot = fixture.plot;
    const int tallSteps = plot.axisMaxMajor(QwtPlot::yLeft);
    const int tallMinimum = plot.minimumSizeHint().height();

    plot.resize(600, 70);
    QTRY_COMPARE(plot.height(), 70);
    QVERIFY(plot.axisMaxMajor(QwtPlot::yLeft) < tallSteps); // the ticks did follow the height
    QCOMPARE(plot.minimumSizeHint().height(), tallMinimum);
    QCOMPARE(plot.sizeHint().height(), tallMinimum);
    // Eight of them fit in what a 720-pixel screen leaves the plots: less the
    // title bar (27), the tool bar (70) and the status line (about 25), an
    // eighth each is 74.
    QVERIFY2(tallMinimum <= 74, qPrintable(QString::number(tallMinimum)));
}

void TestPlot::shortValueAxisTellsItsScale_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("labelPixels"); // 0: the default font
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addColumn<QList<double>>("expected"); // empty: any that tell the scale
    // 58 pixels is what eight plots get on a 1024 x 600 screen.
    QTest::newRow("short, +-0.37") << 58 << 0 << -0.37 << 0.37 << QList<double>();
    QTest::newRow("short, +-4.2e-3") << 58 << 0 << -4.2e-3 << 4.2e-3 << QList<double>();
    // Qwt's step of 0.5 labels 0.5 besides zero: its ticks stay.
    QTest::newRow("short, lopsided") << 58 << 0 << -0.13 << 0.61 << QList<double> { 0, 0.5 };
    QTest::newRow("short, +-1.5e3") << 58 << 0 << -1500.0 << 1500.0 << QList<double>();
    QTest::newRow("short, +-1") << 58 << 0 << -1.0 << 1.0 << QList<double>();
    // A larger font, as a desktop may give, leaves less room between the ends.
    QTest::newRow("short, large font, +-0.199") << 58 << 15 << -0.199 << 0.199 << QList<double>();
    QTest::newRow("short, large font, +-0.29") << 58 << 15 << -0.29 << 0.29 << QList<double>();
    QTest::newRow("short, large font, +-1.05") << 58 << 15 << -1.05 << 1.05 << QList<double>();
    // Control: a tall plot keeps the usual steps of 0.1.
    QTest::newRow("tall, +-0.37") << 300 << 0 << -0.37 << 0.37 << QList<double> { -0.3, -0.2, -0.1, 0, 0.1, 0.2, 0.3 };
}

// However short the plot, its value axis labels a value besides zero (one on
// each side where Qwt's steps would label zero alone), and no two labels run
// into each other.
void TestPlot::shortValueAxisTellsItsScale()
{
    QFETCH(int, height);
    QFETCH(int, labelPixels);
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(QList<double>, expected);
    PlotFixture f;
    if (labelPixels > 0) {
        QFont large = f.plot.axisWidget(QwtPlot::yLeft)->font();
        large.setPixelSize(labelPixels);
        f.plot.axisWidget(QwtPlot::yLeft)->setFont(large);
    }
    f.plot.resize(600, height);
    QTRY_COMPARE(f.plot.height(), height);
    f.plot.setAxisScale(QwtPlot::yLeft, lower, upper);
    f.plot.replot();
    QVERIFY(f.canvas()->height() <= height);

    const QwtScaleDiv &division = f.plot.axisScaleDiv(QwtPlot::yLeft);
    QCOMPARE(division.lowerBound(), lower); // the range itself stays
    QCOMPARE(division.upperBound(), upper);
    QList<double> inRange;
    for (double tick : division.ticks(QwtScaleDiv::MajorTick)) {
        if (tick >= lower && tick <= upper)
            inRange << tick;
    }
    if (!expected.isEmpty()) {
        QCOMPARE(inRange.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(near(inRange.at(i), expected.at(i)), qPrintable(QString::number(inRange.at(i))));
    } else {
        QVERIFY(std::any_of(inRange.begin(), inRange.end(), [](double t) { return t < 0; }));
        QVERIFY(std::any_of(inRange.begin(), inRange.end(), [](double t) { return t > 0; }));
    }

    const QwtScaleMap map = f.plot.canvasMap(QwtPlot::yLeft);
    const QwtScaleDraw *draw = f.plot.axisScaleDraw(QwtPlot::yLeft);
    const QFont font = f.plot.axisWidget(QwtPlot::yLeft)->font();
    double textHeights = 0;
    for (int i = 0; i < inRange.size(); ++i) {
        const double labelHeight = draw->labelSize(font, inRange.at(i)).height();
        textHeights += labelHeight;
        if (i > 0) {
            const double apart = std::fabs(map.transform(inRange.at(i)) - map.transform(inRange.at(i - 1)));
            QVERIFY2(apart >= labelHeight, qPrintable(QString("%1 px apart").arg(apart)));
        }
    }
    QVERIFY(textHeights <= f.plot.axisWidget(QwtPlot::yLeft)->height());
}

// The round values a short value axis labels next to the ends of its range.
void TestPlot::valueAxisRoundValues()
{
    const struct
    {
        double magnitude, rounded;
    } cases[] = {
        { 0.37, 0.3 },
        { 4.2e-3, 4e-3 },
        { 0.3, 0.3 },
        { 0.7, 0.7 },
        { 1, 1 },
        { 1.49, 1 },
        { 0.199, 0.15 },
        { 1500, 1500 },
        { 9.99, 9 },
        { 174.024, 100 * 1.5 },
        { 43.0888, 40 },
        { 2.5e-7, 2e-7 },
    };
    for (const auto &c : cases) {
        const double rounded = ValueScaleEngine::roundDown(c.magnitude);
        QVERIFY2(std::fabs(rounded - c.rounded) <= 1e-12 * c.rounded, qPrintable(QString::number(c.magnitude)));
    }
}

namespace {

bool sameValues(const QList<double> &actual, const QList<double> &expected)
{
    if (actual.size() != expected.size())
        return false;
    for (int i = 0; i < actual.size(); ++i) {
        if (!near(actual.at(i), expected.at(i)))
            return false;
    }
    return true;
}

QString valuesText(const QList<double> &values)
{
    QStringList texts;
    for (double value : values)
        texts << QString::number(value);
    return texts.join(' ');
}

// The height of a value label in the default font of the test platform.
const double kLabelHeight = 11;

} // namespace

void TestPlot::valueScaleDivision_data()
{
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("x2");
    QTest::addColumn<double>("scaleLength"); // pixels the scale spans; 0: not laid out yet
    QTest::addColumn<int>("steps"); // the most major steps the plot asks for
    QTest::addColumn<double>("stepAsked"); // 0: Qwt picks the step
    QTest::addColumn<QList<double>>("expected");
    QTest::addColumn<bool>("qwtAlone"); // control: Qwt's linear engine alone labels the same

    // 260 pixels: a tall plot. 18: each of eight plots of the main window
    // maximised on a 1024 x 600 screen; 11: each of eight in the restored
    // window. Ranges come from the data, so they are seldom even.
    QTest::newRow("tall, +-0.37") << -0.37 << 0.37 << 260.0 << 8 << 0.0
                                  << QList<double> { -0.3, -0.2, -0.1, 0, 0.1, 0.2, 0.3 } << true;
    QTest::newRow("tall, -0.2 to 9.7") << -0.2 << 9.7 << 260.0 << 8 << 0.0 << QList<double> { 0, 2, 4, 6, 8 } << true;
    QTest::newRow("tall, -1 to 10, step 5 asked")
        << -1.0 << 10.0 << 260.0 << 8 << 5.0 << QList<double> { 0, 5, 10 } << true;
    QTest::newRow("tall, -0.001 to 1") << -0.001 << 1.0 << 260.0 << 8 << 0.0
                                       << QList<double> { 0, 0.2, 0.4, 0.6, 0.8, 1 } << true;
    QTest::newRow("short, -0.13 to 0.61") << -0.13 << 0.61 << 18.0 << 2 << 0.0 << QList<double> { 0, 0.5 } << true;
    QTest::newRow("short, 0.2 to 0.9") << 0.2 << 0.9 << 18.0 << 2 << 0.0 << QList<double> { 0.5 } << true;
    QTest::newRow("empty range") << 0.0 << 0.0 << 18.0 << 2 << 0.0 << QList<double>() << true;

    // Zero would be the only label: round values near the ends, as many as fit.
    QTest::newRow("short, +-0.37") << -0.37 << 0.37 << 18.0 << 2 << 0.0 << QList<double> { -0.3, 0.3 } << false;
    QTest::newRow("short, 0.37 to -0.37 inverted")
        << 0.37 << -0.37 << 18.0 << 2 << 0.0 << QList<double> { -0.3, 0.3 } << false;
    QTest::newRow("medium, +-0.37, room for zero")
        << -0.37 << 0.37 << 60.0 << 3 << 0.0 << QList<double> { -0.3, 0, 0.3 } << false;
    QTest::newRow("short, -0.05 to 0.4") << -0.05 << 0.4 << 18.0 << 2 << 0.0 << QList<double> { -0.05, 0.4 } << false;
    QTest::newRow("not laid out, +-0.37") << -0.37 << 0.37 << 0.0 << 2 << 0.0 << QList<double> { -0.3, 0.3 } << false;
    QTest::newRow("restored window, +-0.23") << -0.23 << 0.23 << 11.0 << 2 << 0.0 << QList<double> { 0.2 } << false;
    QTest::newRow("shorter, -0.05 to 0.4") << -0.05 << 0.4 << 9.0 << 2 << 0.0 << QList<double> { 0.4 } << false;

    // Qwt's labels would overlap: a coarser step of the same kind.
    QTest::newRow("short, -0.1 to 1, 4 steps") << -0.1 << 1.0 << 18.0 << 4 << 0.0 << QList<double> { 0, 1 } << false;
    QTest::newRow("-1 to 10 on 40 pixels, step 1 asked")
        << -1.0 << 10.0 << 40.0 << 8 << 1.0 << QList<double> { 0, 5, 10 } << false;
    QTest::newRow("no coarser step inside 0.62 to 0.84")
        << 0.62 << 0.84 << 9.0 << 4 << 0.0 << QList<double> { 0.8 } << false;
}

// The value axis's scale division for a range, the room its scale has and
// the steps asked: Qwt's ticks where they label a value besides zero, round
// values where zero would be the only label, and never two labels closer
// than a label's height.
void TestPlot::valueScaleDivision()
{
    QFETCH(double, x1);
    QFETCH(double, x2);
    QFETCH(double, scaleLength);
    QFETCH(int, steps);
    QFETCH(double, stepAsked);
    QFETCH(QList<double>, expected);
    QFETCH(bool, qwtAlone);
    const int minorSteps = 5;

    ValueScaleEngine engine;
    if (scaleLength > 0)
        engine.setRoom(scaleLength, kLabelHeight);
    const QwtScaleDiv division = engine.divideScale(x1, x2, steps, minorSteps, stepAsked);
    QCOMPARE(division.lowerBound(), x1); // the range itself stays, direction included
    QCOMPARE(division.upperBound(), x2);
    const QList<double> labels = ValueScaleEngine::labelledValues(division);
    QVERIFY2(sameValues(labels, expected), qPrintable(valuesText(labels)));

    const QList<double> qwtLabels
        = ValueScaleEngine::labelledValues(QwtLinearScaleEngine().divideScale(x1, x2, steps, minorSteps, stepAsked));
    QCOMPARE(sameValues(qwtLabels, expected), qwtAlone);

    if (scaleLength > 0) {
        const double pixelsPerUnit = scaleLength / std::fabs(x2 - x1);
        for (int i = 1; i < labels.size(); ++i) {
            const double apart = (labels.at(i) - labels.at(i - 1)) * pixelsPerUnit;
            QVERIFY2(apart >= kLabelHeight, qPrintable(QString("%1 px apart").arg(apart)));
        }
    }
}

// Eight plots of a page, each with the range of its data, shown maximised
// and then in the restored main window: every value axis labels a value
// besides zero, and its labels lie at least a label's height apart where the
// plot draws them.
void TestPlot::eightShortPlotsKeepTheirLabelsApart()
{
    PlotMatrix matrix(8, 1);
    matrix.setPageSize(7);
    matrix.resize(700, 8 * 60);
    matrix.show();
    QVERIFY(QTest::qWaitForWindowExposed(&matrix));
    const QVector<QPair<double, double>> ranges = { { -0.23, 0.23 }, { -0.41, 0.41 }, { -1.3, 1.3 }, { -45, 45 },
        { -150, 150 }, { -0.13, 0.61 }, { -0.1, 1 }, { -0.05, 0.4 } };
    for (int i = 0; i < ranges.size(); ++i) {
        matrix.setYAxisScale(i, ranges.at(i).first, ranges.at(i).second, 0);
        matrix.plot(i, 0)->replot();
    }
    matrix.resize(420, 8 * 48);
    QTRY_VERIFY(matrix.plot(0, 0)->height() < 60);
    QCoreApplication::processEvents();

    for (int i = 0; i < ranges.size(); ++i) {
        const MyQwtPlot *plot = matrix.plot(i, 0);
        QVERIFY(plot->isVisible());
        const QList<double> labels = ValueScaleEngine::labelledValues(plot->axisScaleDiv(QwtPlot::yLeft));
        const QString row = QString("plot %1: %2").arg(i).arg(valuesText(labels));
        QVERIFY2(std::any_of(labels.begin(), labels.end(), [](double label) { return label != 0; }), qPrintable(row));
        const QwtScaleMap map = plot->canvasMap(QwtPlot::yLeft);
        const QwtScaleDraw *draw = plot->axisScaleDraw(QwtPlot::yLeft);
        const QFont font = plot->axisWidget(QwtPlot::yLeft)->font();
        for (int k = 1; k < labels.size(); ++k) {
            const double apart = std::fabs(map.transform(labels.at(k)) - map.transform(labels.at(k - 1)));
            QVERIFY2(apart >= draw->labelSize(font, labels.at(k)).height(), qPrintable(row));
        }
    }
}
