#pragma once

#include <QPushButton>

// A window button drawn only from pictures: "<name>.png" normally,
// "<name>_hover.png" under the mouse and "<name>_pressed.png" while pressed.
// Its text is never drawn.
class MyPushButton : public QPushButton
{
    Q_OBJECT

public:
    enum State { Normal = 0, Hover = 1, Pressed = 2 };

    explicit MyPushButton(QWidget *parent = nullptr);

    void setPixmapName(const QString &name);
    QString pixmapName() const { return pixmapFile; }
    int state() const { return buttonState; }
    // The picture that the current state paints.
    QString currentPictureName() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString pixmapFile;
    int buttonState;
};
