// The plot grid: paging, maximising, focus frame and bottom-axis modes.
#include "ViewTests.h"

#include <LivePlotPanner.h>
#include <PlotMatrix.h>

#include <QtTest>
#include <qwt_plot_canvas.h>
#include <qwt_plot_zoomer.h>
#include <qwt_scale_draw.h>

namespace {

// "4-7" for plots 4 to 7 on screen; checks that flags and widgets agree.
QString visiblePlots(const PlotMatrix &matrix)
{
    // isHidden reports only an explicit hide, so this works on a matrix that is never shown;
    // indices 4, 5, 6, 7 give "4-7", a single index gives that number, and a hole in the run gives
    // "gap".
    QList<int> shown;
    for (int i = 0; i < matrix.plotCount(); ++i) {
        if (!matrix.plot(i, 0)->isHidden())
            shown << i;
    }
    if (shown.isEmpty())
        return "none";
    for (int k = 1; k < shown.size(); ++k) {
        if (shown[k] != shown[k - 1] + 1)
            return "gap";
    }
    return shown.size() == 1 ? QString::number(shown.first()) : QString("%1-%2").arg(shown.first()).arg(shown.last());
}

void apply(PlotMatrix &matrix, const QString &steps)
{
    // Steps are separated by spaces; sizeN passes the text after "size" to setPageSize, so
    // "size-1" passes -1, and any other word fails the test.
    for (const QString &step : steps.split(' ', Qt::SkipEmptyParts)) {
        if (step == "page+")
            matrix.pageNext();
        else if (step == "page-")
            matrix.pageLast();
        else if (step == "plot+")
            matrix.plotNext();
        else if (step == "plot-")
            matrix.plotLast();
        else if (step.startsWith("size"))
            matrix.setPageSize(step.mid(4).toInt());
        else
            QFAIL(qPrintable("unknown step " + step));
    }
}

void doubleClick(MyQwtPlot *plot)
{
    // A double click on the canvas toggles maximising that plot.
    QTest::mouseDClick(plot->canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
}

QColor frameColour(MyQwtPlot *plot)
{
    return plot->canvas()->palette().color(QPalette::Active, QPalette::WindowText);
}

bool bottomAxisDrawn(MyQwtPlot *plot)
{
    // A bottom axis counts as drawn when its scale draw has the labels component.
    return plot->axisScaleDraw(QwtPlot::xBottom)->hasComponent(QwtAbstractScaleDraw::Labels);
}

} // namespace

void TestMatrix::paging_data()
{
    // With the default four plots per page, ten plots go 0-3, then 4-7, and the last page is
    // pulled back to end at plot 9, giving 6-9; one page back from there starts at 6 - 4 = 2,
    // giving 2-5. In these rows sizeN leaves N + 1 plots on a page: size0 shows one and size7
    // shows eight. size2 near the end cannot pass plot 7, so it grows back to 5-7.
    QTest::addColumn<int>("plots");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("shown");

    QTest::newRow("new three-plot grid") << 3 << ""
                                         << "0-2";
    QTest::newRow("three plots: no next page or plot") << 3 << "page+ plot+"
                                                       << "0-2";
    QTest::newRow("eight: next page") << 8 << "page+"
                                      << "4-7";
    QTest::newRow("eight: no page after the last") << 8 << "page+ page+"
                                                   << "4-7";
    QTest::newRow("eight: back to the first page") << 8 << "page+ page-"
                                                   << "0-3";
    QTest::newRow("eight: no page before the first") << 8 << "page-"
                                                     << "0-3";
    QTest::newRow("ten: last page ends at the last plot") << 10 << "page+ page+"
                                                          << "6-9";
    QTest::newRow("ten: one plot back from the end") << 10 << "page+ page+ plot-"
                                                     << "5-8";
    QTest::newRow("ten: back a page from the end") << 10 << "page+ page+ page-"
                                                   << "2-5";
    QTest::newRow("eight: next plot") << 8 << "plot+"
                                      << "1-4";
    QTest::newRow("eight: next plot twice") << 8 << "plot+ plot+"
                                            << "2-5";
    QTest::newRow("eight: smaller page grows backwards at the end") << 8 << "page+ size1 page+ size2"
                                                                    << "5-7";
    QTest::newRow("eight: page of one") << 8 << "size0 plot+ plot+"
                                        << "2";
    QTest::newRow("eight: all on one page") << 8 << "size7"
                                            << "0-7";
    QTest::newRow("eight: negative page size ignored") << 8 << "size-1 size-5"
                                                       << "0-3";
}

void TestMatrix::paging()
{
    QFETCH(int, plots);
    QFETCH(QString, steps);
    QFETCH(QString, shown);
    // There is one column, so every plot is plot(i, 0).
    PlotMatrix matrix(plots, 1);
    apply(matrix, steps);
    QCOMPARE(visiblePlots(matrix), shown);
    // The cells' onPage flags must agree with the widgets: "4-7" means 7 - 4 + 1 = 4 flags set,
    // and a single index means one.
    int onPage = 0;
    for (int i = 0; i < matrix.plotCount(); ++i)
        onPage += matrix.cell(i).onPage;
    QCOMPARE(onPage, shown.contains('-') ? shown.section('-', 1).toInt() - shown.section('-', 0, 0).toInt() + 1 : 1);
}

void TestMatrix::maximiseAndStep()
{
    PlotMatrix matrix(8, 1);
    doubleClick(matrix.plot(2, 0));
    QCOMPARE(matrix.hasMaxmized(), 2);
    QCOMPARE(visiblePlots(matrix), QString("2"));
    QCOMPARE(frameColour(matrix.plot(2, 0)), QColor(255, 0, 0));

    // While a plot is maximised, plot and page steps both move the single shown plot by one: to 3,
    // then 2, then 1.
    matrix.plotNext();
    QCOMPARE(visiblePlots(matrix), QString("3"));
    matrix.pageLast();
    matrix.pageLast();
    QCOMPARE(visiblePlots(matrix), QString("1"));

    // Double-clicking the maximised plot restores a four-plot page, here 0-3, and its frame goes
    // back to translucent black.
    doubleClick(matrix.plot(1, 0));
    QCOMPARE(matrix.hasMaxmized(), -1);
    QCOMPARE(visiblePlots(matrix), QString("0-3"));
    QCOMPARE(frameColour(matrix.plot(1, 0)), QColor(0, 0, 0, 64));

    // A new page size ends the maximisation.
    doubleClick(matrix.plot(3, 0));
    matrix.setPageSize(1);
    QCOMPARE(matrix.hasMaxmized(), -1);
    QCOMPARE(visiblePlots(matrix), QString("0-1"));
}

void TestMatrix::lastPlotMaximisedStaysAtTheEnd()
{
    PlotMatrix matrix(3, 1);
    // Plot 2 is the last of three, so neither pageNext nor plotNext moves the maximised view past
    // it; later, plotLast cannot go before plot 0.
    doubleClick(matrix.plot(2, 0));
    matrix.pageNext();
    matrix.plotNext();
    QCOMPARE(visiblePlots(matrix), QString("2"));
    // The first double click restores the grid and the second maximises plot 0.
    doubleClick(matrix.plot(2, 0));
    doubleClick(matrix.plot(0, 0));
    matrix.plotLast();
    QCOMPARE(visiblePlots(matrix), QString("0"));
}

void TestMatrix::clearedGridMovesOnlyFlags()
{
    PlotMatrix matrix(8, 1);
    // With curves cleared, paging moves only the onPage flags. showCurves does not re-lay the
    // page, and the widgets follow the flags only after layoutPage.
    matrix.clearCurves();
    matrix.pageNext();
    QCOMPARE(visiblePlots(matrix), QString("0-3"));
    QVERIFY(matrix.cell(4).onPage && !matrix.cell(0).onPage);
    matrix.showCurves();
    QCOMPARE(visiblePlots(matrix), QString("0-3"));
    matrix.layoutPage();
    QCOMPARE(visiblePlots(matrix), QString("4-7"));
}

void TestMatrix::focusFrameAndBottomAxis()
{
    PlotMatrix matrix(4, 1);
    matrix.enableXAxisT(PlotMatrix::XAxisOnFocus);
    for (int i = 0; i < 4; ++i)
        QVERIFY(!bottomAxisDrawn(matrix.plot(i, 0)));

    // The focus event goes straight to the canvas; the plot should then report focus, mark its
    // cell, and give only that plot a red frame and bottom labels.
    QFocusEvent focusIn(QEvent::FocusIn);
    QApplication::sendEvent(matrix.plot(1, 0)->canvas(), &focusIn);
    QVERIFY(matrix.plot(1, 0)->hasFocus());
    QVERIFY(matrix.cell(1).focused);
    QCOMPARE(frameColour(matrix.plot(1, 0)), QColor(255, 0, 0));
    QVERIFY(bottomAxisDrawn(matrix.plot(1, 0)));
    QVERIFY(!bottomAxisDrawn(matrix.plot(0, 0)));

    QFocusEvent focusOut(QEvent::FocusOut);
    // Losing focus brings back the translucent frame and hides the labels.
    QApplication::sendEvent(matrix.plot(1, 0)->canvas(), &focusOut);
    QCOMPARE(frameColour(matrix.plot(1, 0)), QColor(0, 0, 0, 64));
    QVERIFY(!bottomAxisDrawn(matrix.plot(1, 0)));

    // Mode 1 and 0 switch every plot, those on other pages too.
    PlotMatrix eight(8, 1);
    eight.enableXAxisT(PlotMatrix::XAxisShown);
    QVERIFY(bottomAxisDrawn(eight.plot(7, 0)));
    eight.enableXAxisT(PlotMatrix::XAxisHidden);
    QVERIFY(!bottomAxisDrawn(eight.plot(7, 0)) && !bottomAxisDrawn(eight.plot(0, 0)));
}

void TestMatrix::plotCountKeepsPageSize()
{
    // Growing from three to eight plots keeps four per page.
    PlotMatrix matrix(3, 1);
    matrix.setPlotCount(8);
    QCOMPARE(matrix.plotCount(), 8);
    QCOMPARE(matrix.pageSize(), 4);
    QCOMPARE(visiblePlots(matrix), QString("0-3"));
    matrix.pageNext();
    // With 4-7 on screen, shrinking to five plots pulls the page back to end at the last plot,
    // giving 1-4.
    matrix.setPlotCount(5);
    QCOMPARE(visiblePlots(matrix), QString("1-4"));
    // A count of zero is ignored, and indices outside 0 to 4 give no plot.
    matrix.setPlotCount(0);
    QCOMPARE(matrix.plotCount(), 5);
    QCOMPARE(matrix.plot(5, 0), nullptr);
    QCOMPARE(matrix.plot(-1, 0), nullptr);
}

void TestMatrix::plotStateAndScales()
{
    PlotMatrix matrix(2, 1);
    // A zoomer made on entering state 1 takes the scales of that moment as its base.
    const auto zoomBaseLeft = [&] { return matrix.plot(0, 0)->zoomer()->zoomBase().left(); };
    matrix.setXAxisScale(0, 3, 9);
    matrix.setPlotState(1); // equal: nothing happens
    // The plot is already in state 1, so its base is older than the 3 to 9 scale.
    QVERIFY(zoomBaseLeft() != 3.0);
    matrix.resetPlotState(); // always re-enters the state
    QCOMPARE(zoomBaseLeft(), 3.0);

    matrix.setXAxisScale(1, -5, 25);
    double min = 0, max = 0;
    matrix.xAxisScale(1, &min, &max);
    QCOMPARE(min, -5.0);
    QCOMPARE(max, 25.0);
    min = max = 42;
    // Index 7 is past the two plots, so the outputs keep their values.
    matrix.xAxisScale(7, &min, &max);
    QCOMPARE(min, 42.0);

    // The X switch governs each panner's bottom axis and the Y switch its left axis; the top axis
    // stays enabled.
    matrix.setPannerXAxis(false);
    matrix.setPannerYAxis(false);
    QVERIFY(!matrix.plot(1, 0)->panner()->isAxisEnabled(QwtPlot::xBottom));
    QVERIFY(!matrix.plot(1, 0)->panner()->isAxisEnabled(QwtPlot::yLeft));
    QVERIFY(matrix.plot(1, 0)->panner()->isAxisEnabled(QwtPlot::xTop));
}
