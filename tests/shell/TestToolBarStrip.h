#pragma once

#include "MyToolBar.h"
#include <QObject>

class TestToolBarStrip : public QObject
{
    Q_OBJECT

private:
    static QFrame *page(int width);

    // Three 300-pixel pages; with the left arrow hidden and the right one
    // shown, a strip 517 wide (its own frame takes a pixel each side) leaves a
    // 500-pixel viewport (W = 498).
    static void buildThreePageStrip(MyToolBar &bar);

    static QPoint target(const MyToolBar &bar);

    static void wheel(MyToolBar &bar, int delta);

private slots:
    void stopsOfThreePages();

    void stopsWhenEverythingFits();

    void newStripIsNamedForTheStyleSheet();

    void scrollingThroughThreePages();

    void wheelScrollsOneStopPerNotch();

    void wideningUntilEverythingFitsResetsTheContent();
};
