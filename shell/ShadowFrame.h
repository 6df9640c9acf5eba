#pragma once

#include <QFrame>

// The outermost frame of the translucent main window: paints a soft shadow in
// the window's margin while the window is normal, and only the plain
// background while it is maximised.
class ShadowFrame : public QFrame
{
    Q_OBJECT

public:
    static const int maxShadowWidth = 14;

    explicit ShadowFrame(QWidget *parent = nullptr);

    // Above 14 becomes 14, below 2 becomes 1. Neither setter repaints.
    void setShadowWidth(int width);
    void setShadowVisible(bool visible);
    int shadowWidth() const { return shadowPixels; }
    bool isShadowVisible() const { return shadowVisible; }

    // Alpha of shadow ring `ring`, counted from the outer edge inwards.
    static int ringAlpha(int ring);
    static QColor shadowColour();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int shadowPixels;
    bool shadowVisible;
};
