/*
 * Qt Test case with no fields: each private slot builds its own InstrumentBench on a simulated
 * bus, so no slot relies on another's state, and QTest runs the slots in the order declared.
 */
#pragma once

#include <QObject>

class TestDeviceCommands : public QObject
{
    Q_OBJECT

private slots:
    void fixedChoiceMenusAtStart();
    void searchWithoutInstruments();
    void searchListsInstrumentsAndTheirSettings();
    void searchAgainKeepsSourcesAndSelection();
    void vanishedOrSilentInstrumentsLeaveBothLists();
    void selectingAnInstrument();
    void choicesReachTheInstrument();
    void customLengthEntryFollowsTheMode();
    void customPreTriggerThroughTheDialog();
    void rejectedLengthDialogChangesNothing();
    void customTriggerValue();
    void saveChoiceAndFolder();
    void commandsWithoutInstrumentChangeNothing();
    void rebuiltMenusKeepTheWindowsActionCount();
};
