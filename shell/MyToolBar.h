/*
 * Declares the scrolling tool-bar strip. Its read-only accessors expose the content frame, arrows,
 * stop lists, indices and animation; the arrow slots and wheel are the only paths that change the
 * indices besides the clamping in updateLayout.
 */
#pragma once

#include <QFrame>
#include <QList>
#include <QPoint>
#include <QVector>

class QHBoxLayout;
class QPropertyAnimation;
class QToolButton;

namespace Ui {
class MyToolBar;
}

// A horizontal strip of tool-bar pages. When the pages do not fit, arrow
// buttons (and the mouse wheel) slide the content one page boundary at a time.
class MyToolBar : public QFrame
{
    Q_OBJECT

public:
    explicit MyToolBar(QWidget *parent = nullptr);
    ~MyToolBar() override;

    // Appends the page to the right end of the content and rebuilds the stop lists at once.
    void addWidget(QWidget *page);

    const QList<QWidget *> &pages() const { return pageWidgets; }
    QWidget *content() const { return contentFrame; }
    QToolButton *leftArrow() const;
    QToolButton *rightArrow() const;
    const QVector<QPoint> &leftStops() const { return leftStopPoints; }
    const QVector<QPoint> &rightStops() const { return rightStopPoints; }
    int leftIndex() const { return leftPageIndex; }
    int rightIndex() const { return rightPageIndex; }
    QPropertyAnimation *animation() const { return slideAnimation; }

private slots:
    void animationDone();
    void on_btnLeft_clicked();
    void on_btnRight_clicked();
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void updateLayout();
    void animateTo(const QPoint &target);

    Ui::MyToolBar *ui;
    // Child of the viewport frame; the animation moves it and the pages sit in its layout.
    QFrame *contentFrame;
    QHBoxLayout *contentLayout;
    QList<QWidget *> pageWidgets;
    // Both stop lists are replaced on every updateLayout and are empty while there are no pages.
    QVector<QPoint> leftStopPoints;
    QVector<QPoint> rightStopPoints;
    // Indices into the two stop lists; updateLayout clamps them to 0 when a list is empty.
    int leftPageIndex;
    int rightPageIndex;
    // Has no parent; stopped and deleted in the destructor.
    QPropertyAnimation *slideAnimation;
};
