#pragma once
// Whether a channel plot's readout can be read where curve and marker cross
// it, and whether every sample under it still shows, told from three grabs of
// the canvas: the plot as drawn, the plot without its readout, and the
// readout alone on the bare canvas.

#include "SamplePixels.h"

#include <MyPlotInfo.h>

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>
#include <QtMath>
#include <qwt_plot.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Relative luminance and contrast ratio as WCAG 2 defines them.
inline double relativeLuminance(QRgb pixel)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) + 0.0722 * linear(qBlue(pixel));
}

inline double contrastRatio(QRgb a, QRgb b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct ReadoutGrabs
{
    QImage drawn;
    QImage samplesAlone;
    QImage readoutAlone;
    QRect area; // the readout's lines and their margin of 2, in canvas pixels inside its frame
};

// Grabs the plot's canvas three times; the plot is left as it was.
inline ReadoutGrabs grabReadout(QwtPlot *plot, MyPlotInfo *info)
{
    ReadoutGrabs grabs;
    const auto grab = [plot] {
        plot->replot();
        return plot->canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    grabs.drawn = grab(); // lays out the readout
    QRectF lines;
    for (int i = 0; i < info->textLines().size(); ++i)
        lines = lines.united(info->lineRect(i));
    grabs.area = lines.adjusted(-2, -2, 2, 2).toAlignedRect().intersected(plot->canvas()->contentsRect());

    info->setVisible(false);
    grabs.samplesAlone = grab();
    info->setVisible(true);

    QwtPlotItemList hidden;
    for (QwtPlotItem *item : plot->itemList())
        if (item != info && item->isVisible()) {
            item->setVisible(false);
            hidden << item;
        }
    grabs.readoutAlone = grab();
    for (QwtPlotItem *item : hidden)
        item->setVisible(true);
    plot->replot();
    return grabs;
}

struct ReadoutCheck
{
    int samplePixels = 0; // curve and marker pixels the text leaves bare
    int inkPixels = 0; // pixels the text inks at least half
    QString fault; // the first pixel that breaks a rule; empty when none
};

// Outside the readout's area every pixel of curve and marker is as it is
// without the readout. Inside it, with the text grey (64, 64, 64):
// - where the text puts no ink, a pixel of curve or marker stays strongly
//   coloured, so it stands apart from the white and the greys around it;
// - where the text puts no ink, whatever shows (curve, marker, grid, canvas)
//   keeps a contrast of at least 4.5:1 (WCAG AA) with the text grey;
// - where the text inks a pixel at least half, it shows as it does on the bare
//   canvas, give or take what shows through its anti-aliased edges: nothing
//   is drawn over the text.
inline ReadoutCheck checkReadout(const ReadoutGrabs &grabs)
{
    const QRgb textGrey = qRgb(64, 64, 64);
    const double leastTextContrast = 4.5;
    const int mostChangeUnderInk = 50;
    ReadoutCheck check;
    const auto where = [](int x, int y, QRgb pixel) {
        return QString("(%1, %2), drawn (%3, %4, %5)")
            .arg(x)
            .arg(y)
            .arg(qRed(pixel))
            .arg(qGreen(pixel))
            .arg(qBlue(pixel));
    };
    for (int y = 0; y < grabs.drawn.height(); ++y) {
        for (int x = 0; x < grabs.drawn.width(); ++x) {
            const QRgb drawn = grabs.drawn.pixel(x, y);
            if (!grabs.area.contains(x, y)) {
                const QRgb sample = grabs.samplesAlone.pixel(x, y);
                if (isSamplePixel(sample) && drawn != sample && check.fault.isEmpty())
                    check.fault = "sample pixel changed beside the readout at " + where(x, y, drawn);
                continue;
            }
            const QRgb ink = grabs.readoutAlone.pixel(x, y);
            const bool bare = qGray(ink) >= 250;
            if (bare && isSamplePixel(grabs.samplesAlone.pixel(x, y))) {
                ++check.samplePixels;
                if (!isSamplePixel(drawn) && check.fault.isEmpty())
                    check.fault = "sample pixel lost under the readout at " + where(x, y, drawn);
            }
            if (bare && contrastRatio(drawn, textGrey) < leastTextContrast && check.fault.isEmpty())
                check.fault = QString("text grey against too little contrast (%1:1) at ")
                                  .arg(contrastRatio(drawn, textGrey), 0, 'f', 2)
                    + where(x, y, drawn);
            if (qGray(ink) <= 128) {
                ++check.inkPixels;
                const int change = std::max({ std::abs(qRed(drawn) - qRed(ink)), std::abs(qGreen(drawn) - qGreen(ink)),
                    std::abs(qBlue(drawn) - qBlue(ink)) });
                if (change > mostChangeUnderInk && check.fault.isEmpty())
                    check.fault = "text overdrawn at " + where(x, y, drawn);
            }
        }
    }
    return check;
}
