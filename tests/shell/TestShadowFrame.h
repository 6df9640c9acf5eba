/*
 * Declares the ShadowFrame tests: static helpers that render a frame to an image, compare one
 * pixel and build the shadow colour, plus the test slots.
 */
#pragma once

#include "ShadowFrame.h"
#include <QImage>
#include <QObject>

class TestShadowFrame : public QObject
{
    Q_OBJECT

private:
    static QImage paint(ShadowFrame &frame);

    static void verifyColour(const QImage &image, int x, int y, const QColor &expected);

    static QColor shadow(int alpha);

private slots:
    void shadowWidthIsClamped_data();

    void shadowWidthIsClamped();

    void paintsRingsBorderAndContent();

    void widthOneDrawsOnlyTheBorder();

    void hiddenShadowFillsEverything();
};
