/*
 * Frameless, translucent frame that paints its own margin. With the shadow on, paintEvent draws
 * one-pixel concentric rectangles in one fixed colour, each ring taking its alpha from the table.
 * It then fills the inner area with the window background and draws an opaque border just outside
 * that area. With the shadow off, it fills the whole frame with the background. The setters only
 * store state, so the caller must ask for a repaint.
 */
#include "ShadowFrame.h"

#include <QPainter>
#include <QPainterPath>

namespace {
// Ring 0 is the outermost and fully transparent; alpha rises inwards to 124.
const int ringAlphas[ShadowFrame::maxShadowWidth] = { 0, 4, 8, 14, 18, 22, 28, 32, 44, 58, 76, 92, 108, 124 };
}

ShadowFrame::ShadowFrame(QWidget *parent)
    : QFrame(parent)
    , shadowPixels(maxShadowWidth)
    , shadowVisible(false)
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowMaximizeButtonHint);
    // Lets the partly transparent rings blend with whatever lies behind the window.
    setAttribute(Qt::WA_TranslucentBackground);
}

void ShadowFrame::setShadowWidth(int width)
{
    // For example, 20 becomes 14, 0 or 1 becomes 1, and 5 stays 5.
    if (width > maxShadowWidth)
        shadowPixels = maxShadowWidth;
    else if (width < 2)
        shadowPixels = 1;
    else
        shadowPixels = width;
}

void ShadowFrame::setShadowVisible(bool visible)
{
    shadowVisible = visible;
}

int ShadowFrame::ringAlpha(int ring)
{
    // A ring outside the table gets alpha 0.
    if (ring < 0 || ring >= maxShadowWidth)
        return 0;
    return ringAlphas[ring];
}

QColor ShadowFrame::shadowColour()
{
    return QColor(87, 108, 136);
}

void ShadowFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    const QBrush background = palette().brush(QPalette::Current, QPalette::Window);

    if (!shadowVisible) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(QRect(0, 0, w, h), background);
        return;
    }

    const int s = shadowPixels;
    // Draws rings 0 to s-2; position s-1 is taken by the opaque border below. With s=1 no ring is
    // drawn, and with s=14 rings 0 to 12 are drawn.
    for (int ring = 0; ring <= s - 2; ++ring) {
        QColor colour = shadowColour();
        colour.setAlpha(ringAlpha(ring));
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        // Each ring is inset by its index on every side. The -1 keeps the one-pixel pen inside the
        // right and bottom edges.
        path.addRect(ring, ring, w - 1 - 2 * ring, h - 1 - 2 * ring);
        painter.setPen(QPen(colour, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }

    painter.setRenderHint(QPainter::Antialiasing, false);
    // The content area starts s pixels in from every edge.
    painter.fillRect(QRect(s, s, w - 2 * s, h - 2 * s), background);

    // The opaque one-pixel border around the content area.
    QPainterPath border;
    border.setFillRule(Qt::WindingFill);
    border.addRect(s - 1, s - 1, w - 1 - 2 * (s - 1), h - 1 - 2 * (s - 1));
    painter.setPen(QPen(shadowColour(), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(border);
}
