#pragma once

#include <QToolButton>

// A title-bar tab button that tells when the mouse enters or leaves it, so the
// title bar can show its hover bar under it.
class HoverToolButton : public QToolButton
{
    Q_OBJECT

public:
    explicit HoverToolButton(QWidget *parent = nullptr);

signals:
    void hoverEnter(QWidget *button);
    void hoverLeave(QWidget *button);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
};
