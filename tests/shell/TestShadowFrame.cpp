/*
 * Tests ShadowFrame, a widget that paints translucent shadow rings around an opaque border and its
 * content area. Each painting test sizes a frame, sets its shadow width and visibility, renders it
 * through paint into a transparent image, and checks chosen pixels with verifyColour against
 * shadow(alpha) or the palette's Window colour. The width test checks the default of 14 with the
 * shadow hidden, then how setShadowWidth clamps what it is given.
 */
#include "TestShadowFrame.h"
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "ShadowFrame.h"

QImage TestShadowFrame::paint(ShadowFrame &frame)
{
    QImage image(frame.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Renders the widget without showing it; the transparent fill leaves any pixel the frame does
    // not paint at alpha 0.
    frame.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

void TestShadowFrame::verifyColour(const QImage &image, int x, int y, const QColor &expected)
{
    // Alpha may differ by 1 and each colour channel by 6, to allow for rounding when translucent
    // rings are blended.
    const QColor actual = image.pixelColor(x, y);
    QVERIFY2(qAbs(actual.alpha() - expected.alpha()) <= 1,
        qPrintable(QString("alpha at %1,%2: %3").arg(x).arg(y).arg(actual.alpha())));
    if (expected.alpha() < 20)
        return; // colour channels of nearly transparent pixels carry rounding only
    QVERIFY2(qAbs(actual.red() - expected.red()) <= 6 && qAbs(actual.green() - expected.green()) <= 6
            && qAbs(actual.blue() - expected.blue()) <= 6,
        qPrintable(QString("colour at %1,%2: %3").arg(x).arg(y).arg(actual.name())));
}

QColor TestShadowFrame::shadow(int alpha)
{
    return QColor(87, 108, 136, alpha);
}

void TestShadowFrame::shadowWidthIsClamped_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("stored");
    QTest::newRow("above the limit") << 20 << 14;
    QTest::newRow("limit") << 14 << 14;
    // Widths below 1 are raised to 1 and widths above 14 lowered to 14, so 20 is stored as 14 and
    // -3 as 1.
    QTest::newRow("zero") << 0 << 1;
    QTest::newRow("negative") << -3 << 1;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("two") << 2 << 2;
}

void TestShadowFrame::shadowWidthIsClamped()
{
    QFETCH(int, requested);
    QFETCH(int, stored);
    ShadowFrame frame;
    QCOMPARE(frame.shadowWidth(), 14);
    QVERIFY(!frame.isShadowVisible());
    frame.setShadowWidth(requested);
    QCOMPARE(frame.shadowWidth(), stored);
}

void TestShadowFrame::paintsRingsBorderAndContent()
{
    ShadowFrame frame;
    frame.resize(100, 50);
    frame.setShadowWidth(10);
    frame.setShadowVisible(true);
    const QColor window = frame.palette().color(QPalette::Window);
    const QImage image = paint(frame);

    // Ring n lies n pixels in from each edge, so on a 100-pixel-wide frame ring 8 is x=8 on the
    // left and x=91 on the right; at width 10 the border is pixel 9 in (x=9, x=90) and content
    // starts at 10.
    verifyColour(image, 0, 0, shadow(0)); // outermost ring is invisible
    verifyColour(image, 50, 0, shadow(0));
    verifyColour(image, 3, 25, shadow(14)); // ring 3
    verifyColour(image, 8, 25, shadow(44)); // ring 8
    verifyColour(image, 91, 25, shadow(44)); // ring 8 on the right side
    verifyColour(image, 9, 9, shadow(255)); // the opaque border
    verifyColour(image, 90, 40, shadow(255));
    verifyColour(image, 50, 9, shadow(255));
    verifyColour(image, 10, 10, window); // the content area
    verifyColour(image, 89, 39, window);
}

void TestShadowFrame::widthOneDrawsOnlyTheBorder()
{
    ShadowFrame frame;
    frame.resize(40, 30);
    frame.setShadowWidth(1);
    frame.setShadowVisible(true);
    const QImage image = paint(frame);
    // At width 1 there are no translucent rings: the outermost pixel on every side is the opaque
    // border.
    verifyColour(image, 0, 0, shadow(255));
    verifyColour(image, 39, 29, shadow(255));
    verifyColour(image, 1, 1, frame.palette().color(QPalette::Window));
}

void TestShadowFrame::hiddenShadowFillsEverything()
{
    ShadowFrame frame;
    frame.resize(60, 40);
    frame.setShadowWidth(10);
    frame.setShadowVisible(false);
    const QImage image = paint(frame);
    const QColor window = frame.palette().color(QPalette::Window);
    // With the shadow hidden, no rings or border are drawn and the window colour reaches every
    // edge.
    verifyColour(image, 0, 0, window);
    verifyColour(image, 59, 39, window);
    verifyColour(image, 30, 20, window);
}
