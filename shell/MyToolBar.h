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

    void addWidget(QWidget *page);

    const QList<QWidget *> &pages() const { return m_pages; }
    QWidget *content() const { return m_content; }
    QToolButton *leftArrow() const;
    QToolButton *rightArrow() const;
    const QVector<QPoint> &leftStops() const { return m_leftStops; }
    const QVector<QPoint> &rightStops() const { return m_rightStops; }
    int leftIndex() const { return m_leftIndex; }
    int rightIndex() const { return m_rightIndex; }
    QPropertyAnimation *animation() const { return m_animation; }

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
    QFrame *m_content;
    QHBoxLayout *m_contentLayout;
    QList<QWidget *> m_pages;
    QVector<QPoint> m_leftStops;
    QVector<QPoint> m_rightStops;
    int m_leftIndex;
    int m_rightIndex;
    QPropertyAnimation *m_animation;
};
