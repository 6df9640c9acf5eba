/*
 * Maximises the main window on laptop-sized screens and checks, after each recording is read in
 * either language, that the window, status line, tabs and every plot's readout stay on the screen.
 */
#pragma once

#include <QSize>

#include "RoadWindowFixture.h"

class TestWindowFitsScreen : public RoadWindowFixture
{
    Q_OBJECT

private:
    void maximiseOn(const QSize &screen);
    void open(const QString &name);
    void checkEverythingOnScreen(const QSize &screen, int channels);

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void recordingsNeverPushTheWindowPastTheScreen_data();
    void recordingsNeverPushTheWindowPastTheScreen();
    void namesWithControlCharactersStayOnOneLine();
};
