/*
 * Test class for the title bar. Its static helpers send synthetic mouse and hover events and show
 * the bar at a fixed size, and Qt Test runs each private slot, feeding every _data slot's rows to
 * its partner.
 */
#pragma once

#include <QEvent>
#include <QObject>
#include <QPoint>

class QWidget;
#include "MyTitle.h"

class TestTitleBar : public QObject
{
    Q_OBJECT

private:
    static void mouse(
        QWidget *widget, QEvent::Type type, const QPoint &local, Qt::MouseButton button, Qt::MouseButtons buttons);

    static void hover(QWidget *button, QEvent::Type type);

    static void showTitle(MyTitle &title);

private slots:
    void constructionNamesAndPictures();

    void clickingATabSelectsItsPage_data();

    void clickingATabSelectsItsPage();

    void hoverBarFollowsTheMouse();

    void doubleClickToggles_data();

    void doubleClickToggles();

    void dragReportsOffsetsFromThePressPoint();

    void dragWithAFollowingWindowAddsUp();

    void wideningMovesOnlyTheTitleAndWindowButtons();

    void windowButtonsShowTheirStatePictures();
};
