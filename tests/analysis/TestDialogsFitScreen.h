/*
 * Qt Test slot pairs: dialogs fit a small screen or scroll; fixed forms shrink to their layout.
 */
#pragma once

#include <QObject>

class TestDialogsFitScreen : public QObject
{
    Q_OBJECT

private slots:
    void everyDialogFitsASmallScreenOrScrolls_data();
    void everyDialogFitsASmallScreenOrScrolls();
    void aFixedFormGivesWayDownToItsLayout_data();
    void aFixedFormGivesWayDownToItsLayout();
};
