#include "MyPlotInfo.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>
#include <QtMath>
#include <qwt_plot.h>

MyPlotInfo::MyPlotInfo()
    : QwtPlotItem(QwtText())
{
    // On a short plot the text takes much of the canvas and curve and marker
    // cross it: drawn last, over a wash rather than an opaque block, it stays
    // legible, and they still show everywhere but under its strokes.
    setZ(AboveEveryItem);
}

int MyPlotInfo::rtti() const
{
    return QwtPlotItem::Rtti_PlotItem;
}

void MyPlotInfo::setValue(double xValue, double yValue)
{
    x = xValue;
    y = yValue;
    valueKnown = true;
}

void MyPlotInfo::setTitleText(const QString &text)
{
    title = text;
}

void MyPlotInfo::setXUnit(const QString &unit)
{
    unitX = unit;
}

void MyPlotInfo::setYUnit(const QString &unit)
{
    unitY = unit;
}

void MyPlotInfo::setLineSwitch(int index, bool on)
{
    if (index < 0 || index >= 3)
        return;
    lineSwitches[index] = on;
    itemChanged();
}

QStringList MyPlotInfo::textLines() const
{
    QStringList result;
    QString line;
    if (lineSwitches[TitleText])
        line = title;
    // Without a title there is no title line, even with units.
    if (lineSwitches[TitleLine] && !line.isEmpty())
        result.append(line + "(" + unitX + "/" + unitY + ")");
    if (lineSwitches[ValueLine] && valueKnown)
        result.append("X=" + QString::number(x, 'f', 3) + ",Y=" + QString::number(y, 'f', 3));
    return result;
}

QRectF MyPlotInfo::lineRect(int index) const
{
    return (index >= 0 && index < MaxLines) ? lineRects[index] : QRectF();
}

int MyPlotInfo::oneLineHeight() const
{
    return qCeil(QFontMetricsF(font).height()) + 2 * margin;
}

bool MyPlotInfo::fitsSideBySide(const QRectF &canvasRect, const QFontMetricsF &metrics) const
{
    const qreal stackedHeight = lines.size() * (metrics.height() + margin) + margin;
    if (lines.size() < 2 || stackedHeight <= canvasRect.height())
        return false;
    qreal rowWidth = (lines.size() + 1) * 2 * margin;
    for (const QString &line : lines)
        rowWidth += metrics.horizontalAdvance(line);
    return rowWidth <= canvasRect.width();
}

void MyPlotInfo::layOutLines(const QRectF &canvasRect) const
{
    const QFontMetricsF metrics(font);
    const qreal lineHeight = metrics.height();
    if (fitsSideBySide(canvasRect, metrics)) {
        // Right-aligned in a row, the first line leftmost.
        qreal right = canvasRect.x() + canvasRect.width() - 2 * margin;
        for (int i = qMin(int(lines.size()), int(MaxLines)) - 1; i >= 0; --i) {
            const qreal width = metrics.horizontalAdvance(lines.at(i));
            lineRects[i] = QRectF(right - width, margin, width, lineHeight);
            right -= width + 2 * margin;
        }
        return;
    }
    qreal blockWidth = 0;
    for (const QString &line : lines)
        blockWidth = qMax(blockWidth, metrics.horizontalAdvance(line));

    // A right-aligned block that falls back to the left edge when too wide.
    qreal left = canvasRect.x() + canvasRect.width() - blockWidth - 2 * margin;
    if (left < 0)
        left = 0;
    for (int i = 0; i < lines.size() && i < MaxLines; ++i)
        lineRects[i] = QRectF(left, i * lineHeight + (i + 1) * margin, blockWidth, lineHeight);
}

// The lines' block with a margin around it, in whole pixels (so no column at
// its edges is half washed), within the canvas.
QRectF MyPlotInfo::blockRect(const QRectF &canvasRect) const
{
    QRectF block;
    for (int i = 0; i < lines.size() && i < MaxLines; ++i)
        block = block.united(lineRects[i]);
    return QRectF(block.adjusted(-margin, -margin, margin, margin).toAlignedRect()).intersected(canvasRect);
}

QBrush MyPlotInfo::wash() const
{
    QColor colour = plot() ? plot()->canvasBackground().color() : QColor(Qt::white);
    colour.setAlpha(WashAlpha);
    return QBrush(colour);
}

void MyPlotInfo::draw(QPainter *painter, const QwtScaleMap &, const QwtScaleMap &, const QRectF &canvasRect) const
{
    lines = textLines();
    layOutLines(canvasRect);

    painter->save();
    // Curve, marker and grid under the text are dimmed, not covered.
    if (!lines.isEmpty())
        painter->fillRect(blockRect(canvasRect), wash());
    painter->setFont(font);
    painter->setPen(color);
    for (int i = 0; i < lines.size() && i < MaxLines; ++i)
        painter->drawText(lineRects[i], lines.at(i), QTextOption());
    painter->restore();
}
