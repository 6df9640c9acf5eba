#include "MyQwtPlot.h"

#include <QResizeEvent>

#include "ColumnReducedCurve.h"
#include "LivePlotPanner.h"
#include "MyPlotInfo.h"
#include "MyQwtPlotPicker.h"
#include "ValueScaleEngine.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <qwt_plot_canvas.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_magnifier.h>
#include <qwt_plot_marker.h>
#include <qwt_plot_zoomer.h>
#include <qwt_scale_div.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_engine.h>
#include <qwt_scale_widget.h>
#include <qwt_symbol.h>

namespace {
const double WheelFactor = 1 / 0.85;
const QColor CurveBlue(0, 0, 255, 255);
// The range of major steps on the Y axis as the plot's height allows them.
const int kFewestYSteps = 2;
const int kMostYSteps = 8;
} // namespace

MyQwtPlot::MyQwtPlot(QWidget *parent)
    : QwtPlot(parent)
{
    setAutoReplot(false);
    setAutoFillBackground(true);
    setPalette(QPalette(QColor(255, 255, 255, 255)));

    readout = new MyPlotInfo();
    setUpCanvas();
    createTools();
    createMarker();
    createGrid();
    createCurve();
    setUpAxes();

    resetZoomer();
    centreMarker();
    readout->attach(this);
    setPlotState(StateInteractive);
}

MyQwtPlot::~MyQwtPlot()
{
    delete rectZoomer;
    delete markerPicker;
    delete magnifierX;
    delete magnifierY;
    delete magnifierXY;
    delete livePanner;
    qDeleteAll(curveList); // the adapters go, the borrowed series stay
    delete marker;
    delete grid;
    delete readout;
}

void MyQwtPlot::setUpCanvas()
{
    canvasWidget = new QwtPlotCanvas();
    canvasWidget->setLineWidth(1);
    canvasWidget->setFrameStyle(QFrame::Box | QFrame::Plain);
    canvasWidget->setLineWidth(1);
    canvasWidget->setFocusIndicator(QwtPlotCanvas::CanvasFocusIndicator);
    canvasWidget->setFocusPolicy(Qt::StrongFocus);
    canvasWidget->installEventFilter(this);
    setFocusFrame(false);
    setCanvas(canvasWidget);
}

void MyQwtPlot::createTools()
{
    livePanner = new LivePlotPanner(canvasWidget);
    livePanner->setEnabled(false);
    magnifierX = new QwtPlotMagnifier(canvasWidget);
    magnifierY = new QwtPlotMagnifier(canvasWidget);
    magnifierXY = new QwtPlotMagnifier(canvasWidget);
    for (QwtPlotMagnifier *magnifier : { magnifierX, magnifierY, magnifierXY })
        magnifier->setEnabled(false);
    markerPicker = new MyQwtPlotPicker(canvasWidget);
    markerPicker->setEnabled(false);
    rectZoomer = new QwtPlotZoomer(QwtPlot::xBottom, QwtPlot::yLeft, canvasWidget, true);
    rectZoomer->zoom(0);
    rectZoomer->setEnabled(false);

    connect(markerPicker, &MyQwtPlotPicker::markerLeftRightMove, this, &MyQwtPlot::onMarkerMove);
    connect(markerPicker, &MyQwtPlotPicker::markerSetByMouse, this, &MyQwtPlot::onMarkerSetByMouse);
}

void MyQwtPlot::createMarker()
{
    marker = new QwtPlotMarker();
    marker->setLabel(QwtText());
    marker->setValue(10, 10);
    marker->setLineStyle(QwtPlotMarker::NoLine);
    const QColor red(255, 0, 0, 255);
    markerSymbol = new QwtSymbol(QwtSymbol::Ellipse, QBrush(red), QPen(red, 2.0), QSize(7, 7));
    marker->setSymbol(markerSymbol);
    marker->attach(this);
}

void MyQwtPlot::createGrid()
{
    grid = new QwtPlotGrid();
    grid->setMajorPen(QPen(Qt::gray, 0, Qt::DotLine));
    grid->setMinorPen(QPen(Qt::NoPen));
    grid->attach(this);
}

void MyQwtPlot::createCurve()
{
    curveList.append(new ColumnReducedCurve(QString()));
    for (int i = 0; i < 2; ++i)
        pens.append(QPen(QBrush(CurveBlue), 1, Qt::SolidLine, Qt::RoundCap));

    for (int i = 0; i < curveList.size(); ++i) {
        ColumnReducedCurve *curve = curveList.at(i);
        curve->setStyle(QwtPlotCurve::Lines);
        curve->setPen(pens.at(i));
        curve->setCurveAttribute(QwtPlotCurve::Fitted, false);
        curve->setPaintAttribute(QwtPlotCurve::ImageBuffer, true);
        curve->setPaintAttribute(QwtPlotCurve::FilterPoints, true);
        curve->setPaintAttribute(QwtPlotCurve::ClipPolygons, false);
        curve->attach(this);
    }
}

// A short plot gets fewer Y ticks, so that its tick labels never overlap:
// at least one and a half label heights per major step.
void MyQwtPlot::resizeEvent(QResizeEvent *event)
{
    const int labelHeight = axisWidget(QwtPlot::yLeft)->fontMetrics().height();
    const int steps = qBound(kFewestYSteps, 2 * height() / qMax(1, 3 * labelHeight), kMostYSteps);
    if (axisMaxMajor(QwtPlot::yLeft) != steps) {
        setAxisMaxMajor(QwtPlot::yLeft, steps);
        updateAxes();
    }
    QwtPlot::resizeEvent(event);
}

// The value axis's ticks follow the room the layout gives its scale; that
// room does not depend on the ticks (their labels change the axis's width
// only), so one more lay-out takes in the width of the new labels.
void MyQwtPlot::updateLayout()
{
    QwtPlot::updateLayout();
    if (!measureValueLabelRoom())
        return;
    // Qwt keeps a scale division until its scale is set again: the scale
    // last set, brought up to date, is set once more.
    updateAxes();
    if (!axisAutoScale(QwtPlot::yLeft)) {
        const QwtScaleDiv division = axisScaleDiv(QwtPlot::yLeft);
        setAxisScale(QwtPlot::yLeft, division.lowerBound(), division.upperBound(), axisStepSize(QwtPlot::yLeft));
        updateAxes();
    }
    QwtPlot::updateLayout();
}

// The scale spans the axis less its border distances, as the canvas map
// places it. Returns whether the room changed.
bool MyQwtPlot::measureValueLabelRoom()
{
    auto *engine = static_cast<ValueScaleEngine *>(axisScaleEngine(QwtPlot::yLeft));
    const QwtScaleWidget *axis = axisWidget(QwtPlot::yLeft);
    const int scaleLength = axis->height() - axis->startBorderDist() - axis->endBorderDist();
    const double labelHeight = axis->scaleDraw()->labelSize(axis->font(), -0.123456789).height();
    return engine->setRoom(qMax(0, scaleLength), labelHeight);
}

void MyQwtPlot::setUpAxes()
{
    for (int axis : { int(QwtPlot::xBottom), int(QwtPlot::yLeft) }) {
        axisScaleDraw(axis)->setSpacing(1);
        QwtScaleWidget *widget = axisWidget(axis);
        QPalette palette = widget->palette();
        palette.setColor(QPalette::All, QPalette::WindowText, QColor("gray"));
        palette.setColor(QPalette::All, QPalette::Text, QColor("gray"));
        widget->setPalette(palette);
    }
    axisScaleEngine(QwtPlot::xBottom)->setAttribute(QwtScaleEngine::Floating, true);
    setAxisScaleEngine(QwtPlot::yLeft, new ValueScaleEngine());
}

void MyQwtPlot::resetZoomer()
{
    if (rectZoomer) {
        rectZoomer->setEnabled(false);
        delete rectZoomer;
    }
    // Built with replot, so its zoom base is the scales as they are now.
    rectZoomer = new QwtPlotZoomer(QwtPlot::xBottom, QwtPlot::yLeft, canvasWidget, true);
}

void MyQwtPlot::setPlotState(int newState)
{
    state = newState;
    if (newState != StateInteractive) {
        replot();
        return;
    }
    resetZoomer();
    armTools();

    marker->attach(this);
    readout->setLineSwitch(MyPlotInfo::TitleText, true);
    readout->setLineSwitch(MyPlotInfo::TitleLine, true);
    readout->setLineSwitch(MyPlotInfo::ValueLine, true);
    readout->setValue(marker->xValue(), marker->yValue());
    hideMarkerWithoutSamples();
    replot();
}

// A plot without samples has nothing to read out: no dot, no value line.
void MyQwtPlot::hideMarkerWithoutSamples()
{
    const bool hasSamples = !cleared && markedSampleCount() > 0;
    marker->setVisible(hasSamples);
    if (!hasSamples)
        readout->clearValue();
}

void MyQwtPlot::armTools()
{
    livePanner->setEnabled(true);
    livePanner->setMouseButton(Qt::LeftButton, Qt::NoModifier);

    struct MagnifierSetting
    {
        QwtPlotMagnifier *magnifier;
        bool left, bottom;
        Qt::KeyboardModifiers modifiers;
    };
    const MagnifierSetting settings[] = {
        { magnifierX, false, true, Qt::NoModifier },
        { magnifierY, true, false, Qt::ShiftModifier },
        { magnifierXY, true, true, Qt::ControlModifier },
    };
    for (const MagnifierSetting &s : settings) {
        s.magnifier->setEnabled(true);
        s.magnifier->setWheelFactor(WheelFactor);
        s.magnifier->setMouseButton(Qt::NoButton);
        s.magnifier->setAxisEnabled(QwtPlot::yLeft, s.left);
        s.magnifier->setAxisEnabled(QwtPlot::yRight, false);
        s.magnifier->setAxisEnabled(QwtPlot::xBottom, s.bottom);
        s.magnifier->setAxisEnabled(QwtPlot::xTop, false);
        s.magnifier->setWheelModifiers(s.modifiers);
    }

    markerPicker->setEnabled(true);
    markerPicker->setRubberBand(QwtPicker::CrossRubberBand);
    markerPicker->setTrackerPen(QPen(Qt::blue));

    rectZoomer->setTrackerMode(QwtPicker::AlwaysOff);
    rectZoomer->setRubberBand(QwtPicker::RectRubberBand);
    rectZoomer->setRubberBandPen(QPen(Qt::blue));
    rectZoomer->setTrackerPen(QPen(Qt::blue));
    rectZoomer->setAxis(QwtPlot::xBottom, QwtPlot::yLeft);
    rectZoomer->setMousePattern(QwtEventPattern::MouseSelect1, Qt::MiddleButton);
    rectZoomer->setMousePattern(QwtEventPattern::MouseSelect2, Qt::RightButton, Qt::ControlModifier);
    rectZoomer->setMousePattern(QwtEventPattern::MouseSelect3, Qt::RightButton);
    rectZoomer->setEnabled(true);
}

QList<QwtPlotCurve *> MyQwtPlot::curves() const
{
    QList<QwtPlotCurve *> result;
    for (ColumnReducedCurve *curve : curveList)
        result.append(curve);
    return result;
}

void MyQwtPlot::clearCurves()
{
    for (ColumnReducedCurve *curve : curveList) {
        curve->detach();
        if (curve->shownSeries())
            curve->showSeries(nullptr);
    }
    cleared = true;
    hideMarkerWithoutSamples();
}

void MyQwtPlot::showCurves()
{
    for (ColumnReducedCurve *curve : curveList)
        curve->attach(this);
    cleared = false;
}

void MyQwtPlot::setCurvePen(const QColor &colour, int index)
{
    if (index < 0 || index >= curveList.size())
        return;
    curveList.at(index)->setPen(QPen(QBrush(colour), 1, Qt::SolidLine, Qt::RoundCap));
}

void MyQwtPlot::showSeries(int index, const QwtSeriesData<QPointF> *series)
{
    if (index < 0 || index >= curveList.size())
        return;
    curveList.at(index)->showSeries(series);
    // New content: the readout starts in the middle of it, not on a sample
    // index left over from the previous content.
    if (index == curveIndex)
        centreMarker();
}

const QwtSeriesData<QPointF> *MyQwtPlot::shownSeries(int index) const
{
    if (index < 0 || index >= curveList.size())
        return nullptr;
    return curveList.at(index)->shownSeries();
}

void MyQwtPlot::setTitleText(const QString &text)
{
    readout->setTitleText(text);
}

void MyQwtPlot::setXUnit(const QString &unit)
{
    readout->setXUnit(unit);
}

void MyQwtPlot::setYUnit(const QString &unit)
{
    readout->setYUnit(unit);
}

void MyQwtPlot::setFocusFrame(bool on)
{
    QPalette palette = canvasWidget->palette();
    const QColor frame = on ? QColor(255, 0, 0, 255) : QColor(0, 0, 0, 64);
    palette.setColor(QPalette::All, QPalette::WindowText, frame);
    palette.setColor(QPalette::All, QPalette::Window, Qt::white);
    canvasWidget->setPalette(palette);
    canvasWidget->setLineWidth(1);
}

QSize MyQwtPlot::sizeHint() const
{
    return minimumSizeHint();
}

// Qwt asks for the length the Y axis needs for the ticks it has now, but this
// plot takes its Y ticks from the height it is given: a plot last laid out tall
// (or never laid out) would ask for room it gives back as soon as it gets less,
// and eight of them coming onto a page at once would push the window past the
// screen. Its minimum is the room of its fewest steps instead, whatever its
// ticks are now, so plots of a page share the height evenly.
QSize MyQwtPlot::minimumSizeHint() const
{
    return QSize(QwtPlot::minimumSizeHint().width(), shortestHeight());
}

// The bottom and top axes, the canvas frame, and a canvas that holds the
// readout on one line and the Y labels of the fewest steps apart. The labels
// are numbers: their ink, not the font's line height with its leading, is
// what must not overlap, so eight plots share a 600-pixel screen.
int MyQwtPlot::shortestHeight() const
{
    int height = 2 * frameWidth() + 2 * canvasWidget->frameWidth();
    for (int axis : { int(QwtPlot::xBottom), int(QwtPlot::xTop) }) {
        if (axisEnabled(axis))
            height += axisWidget(axis)->minimumSizeHint().height();
    }
    const QFontMetrics labels(axisWidget(QwtPlot::yLeft)->font());
    const int labelInk = labels.tightBoundingRect(QStringLiteral("-0123456789.")).height() + 1;
    return height + qMax(kFewestYSteps * labelInk, readout->oneLineHeight());
}

int MyQwtPlot::markedSampleCount() const
{
    if (curveIndex < 0 || curveIndex >= curveList.size())
        return 0;
    return int(curveList.at(curveIndex)->dataSize());
}

void MyQwtPlot::placeMarkerOnSample()
{
    if (markedSampleCount() < 1)
        return;
    const QPointF sample = curveList.at(curveIndex)->sample(markerAt);
    marker->setValue(sample);
    readout->setValue(marker->xValue(), marker->yValue());
    hideMarkerWithoutSamples();
    replot();
}

void MyQwtPlot::centreMarker()
{
    if (cleared || markedSampleCount() < 1) {
        hideMarkerWithoutSamples();
        return;
    }
    markerAt = markedSampleCount() / 2;
    const QPointF sample = curveList.at(curveIndex)->sample(markerAt);
    marker->setValue(sample);
    readout->setValue(marker->xValue(), marker->yValue());
    hideMarkerWithoutSamples();
}

void MyQwtPlot::onMarkerSetByMouse(QEvent *event)
{
    if (cleared || !event)
        return;
    if (event->type() != QEvent::MouseButtonRelease && event->type() != QEvent::MouseButtonPress)
        return;
    const QPoint position = static_cast<QMouseEvent *>(event)->pos();
    const int closest = curveList.at(curveIndex)->closestPoint(position);
    if (closest < 0)
        return; // no samples to sit on
    markerAt = closest;
    placeMarkerOnSample();
}

void MyQwtPlot::onMarkerMove(QKeyEvent *event)
{
    if (cleared || !event)
        return;
    if (event->key() == Qt::Key_Left && markerAt > 0)
        --markerAt;
    else if (event->key() == Qt::Key_Right && markerAt < markedSampleCount() - 1)
        ++markerAt;
    placeMarkerOnSample();
}

bool MyQwtPlot::eventFilter(QObject *object, QEvent *event)
{
    if (object == canvasWidget) {
        switch (event->type()) {
        case QEvent::FocusIn:
            focused = true;
            emit plotFocusIn(this);
            return true;
        case QEvent::FocusOut:
            focused = false;
            emit plotFocusOut(this);
            return true;
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
                emit doubleClickToMax(this);
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QwtPlot::eventFilter(object, event);
}
