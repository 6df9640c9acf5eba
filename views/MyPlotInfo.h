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
// side (eight plots on a 600-pixel screen). The readout is the plot's topmost
// item, and under its text it lays a translucent wash of the canvas's own
// background over whatever runs there: curve and marker show through it,
// paler but plain, while the text stands out from them.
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
    QBrush wash() const;

    enum { MaxLines = 5 };
    // Above grid (10), curves (20) and markers (30) as Qwt places them.
    static constexpr double AboveEveryItem = 150.0;
    // How much of the canvas's background the wash lays over the samples
    // under the text: enough that the text greys keep a contrast of 4.5:1
    // against a washed blue curve or red marker, little enough that they
    // still show plainly coloured on the white around them.
    static constexpr int WashAlpha = 179;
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
