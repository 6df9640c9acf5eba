#pragma once
// What a channel plot paints of its samples, told from a grab of its canvas:
// the curve's blue and the marker's red are the only strong colours there,
// and keep a difference of 76 between their strongest and weakest channels
// under the readout's wash; the grid's gray is barely blue and the readout's
// text greys are pure.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QtGlobal>

inline bool isSamplePixel(QRgb pixel)
{
    const int strongest = qMax(qRed(pixel), qMax(qGreen(pixel), qBlue(pixel)));
    const int weakest = qMin(qRed(pixel), qMin(qGreen(pixel), qBlue(pixel)));
    return strongest - weakest > 60;
}

inline int samplePixelCount(const QImage &image, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += isSamplePixel(image.pixel(x, y));
    return count;
}
