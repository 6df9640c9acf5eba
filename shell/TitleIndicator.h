#pragma once

#include <QFrame>

class QPropertyAnimation;

namespace Ui {
class TitleIndicator;
}

// The 2-pixel strip under the title bar's tabs: a blue bar slides under the
// chosen tab, a green bar marks the tab under the mouse.
class TitleIndicator : public QFrame
{
    Q_OBJECT

public:
    explicit TitleIndicator(QWidget *parent = nullptr);
    ~TitleIndicator() override;

    // Both take the button's rectangle and replace its vertical extent by the
    // strip's own full height.
    void moveIndicator(QRect &rect);
    void setHoverIndicator(QRect &rect);
    void setHoverVisible(bool visible);

    QWidget *indicatorBar() const;
    QWidget *hoverBar() const;
    QPropertyAnimation *animation() const { return slideAnimation; }

private:
    void fitToStrip(QRect &rect) const;

    Ui::TitleIndicator *ui;
    QPropertyAnimation *slideAnimation;
};
