/*
 * Declares the Qt Test class for the frameless helper. Its static helpers send mouse events by
 * screen position, each _data slot feeds the slot of the same name row by row, and init() runs
 * before each test.
 */
#pragma once

#include <QEvent>
#include <QObject>
#include <QPoint>
#include <QRect>

class QWidget;

class TestFramelessHelper : public QObject
{
    Q_OBJECT

private:
    /* Covers x 100 to 899 and y 100 to 699 inclusive. */
    const QRect frame { 100, 100, 800, 600 };

    static void mouse(
        QWidget *widget, QEvent::Type type, const QPoint &global, Qt::MouseButton button, Qt::MouseButtons buttons);

    static void moveTo(QWidget *w, const QPoint &global);

    static void drag(QWidget *w, const QPoint &from, const QPoint &to);

private slots:
    void init();

    void edgeHits_data();

    void edgeHits();

    void negativeEdgeWidthIsIgnored();

    void cursors_data();

    void cursors();

    void attachingSetsFramelessFlagsOnce();

    void resizingByEdges_data();

    void resizingByEdges();

    void pressAndReleaseOnAnEdgeChangesNothing();

    void notResizableShowsNoCursorAndDoesNotResize();

    void windowThatOwnsItsHelperTakesItAlong();
};
