#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QRectF>
#include <QStringList>
#include <qwt_plot_item.h>

// The readout in the upper right corner of a channel plot: the title with its
// units, e.g. "CH1(ms/cm/s)", and the marker's coordinates, "X=12.345,Y=-0.120".
// A canvas too short for the lines one below the other shows them side by
// side (eight plots on a 600-pixel screen). The text lies on the grid and
// under the samples, so curve and marker show through it wherever they run.
// Setters store only; the text changes on the plot's next replot.
class MyPlotInfo : public QwtPlotItem
{
public:
    enum LineSwitch { TitleText = 0, TitleLine = 1, ValueLine = 2 };

    MyPlotInfo();

    int rtti() const override;
    void draw(
        QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap, const QRectF &canvasRect) const override;

    void setValue(double x, double y);
    // No value line until setValue is called again (a plot without samples).
    void clearValue() { valueKnown = false; }
    void setTitleText(const QString &text);
    void setXUnit(const QString &unit);
    void setYUnit(const QString &unit);
    void setLineSwitch(int index, bool on);

    double xValue() const { return x; }
    double yValue() const { return y; }
    QString titleText() const { return title; }
    QString xUnit() const { return unitX; }
    QString yUnit() const { return unitY; }

    // The lines as the next draw shows them.
    QStringList textLines() const;
    // Where the last draw put line i (empty before the first draw).
    QRectF lineRect(int index) const;
    // The canvas height the readout needs with its lines side by side.
    int oneLineHeight() const;

private:
    void layOutLines(const QRectF &canvasRect) const;
    bool fitsSideBySide(const QRectF &canvasRect, const QFontMetricsF &metrics) const;
    QRectF blockRect(const QRectF &canvasRect) const;
    QBrush background() const;

    enum { MaxLines = 5 };
    // Qwt draws its grids at z 10, curves at 20 and markers at 30.
    static constexpr double AboveGridBeneathSamples = 15.0;
    bool lineSwitches[3] = { true, true, true };
    int margin = 2;
    bool valueKnown = true;
    double x = 100.0;
    double y = 300.0;
    QString title;
    QString unitX;
    QString unitY;
    mutable QRectF lineRects[MaxLines];
    mutable QStringList lines;
    QFont font;
    QColor color = QColor(64, 64, 64, 255);
};
