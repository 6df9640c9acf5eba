#pragma once

#include <QObject>

class TestPrintDialogsFitScreen : public QObject
{
    Q_OBJECT

private slots:
    // "Options >>" grows Qt's print dialog where it stands: from every Print
    // button it stays within the screen, grown and shrunk again.
    void printDialogStaysOnScreenAsItsOptionsOpen_data();
    void printDialogStaysOnScreenAsItsOptionsOpen();
    // Kept within the screen, a dialog still opens where Qt puts it, and the
    // lists that pop up from it are Qt's to size and place.
    void keptDialogOpensWhereQtPutsItWithItsListsLeftAlone();
    // The program's tab style is for its own windows: Qt's print dialog
    // keeps Qt's tabs, the program's forms keep theirs.
    void printDialogKeepsQtsOwnTabs();
};
