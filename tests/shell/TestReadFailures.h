/*
 * Declares the read-failure tests on the shared window fixture. Each test slot gets a new window
 * from init and loses it in cleanup. The helpers read the status line and the file list's model
 * and marked row, open a file through the scripted chooser and the native open button, and check
 * that a named recording is the one shown.
 */
#pragma once

#include "MyMainWindow.h"
#include "RoadWindowFixture.h"
#include "ToolbarFilenew.h"

class DirFileTableModel;
class QAbstractItemModel;

class TestReadFailures : public RoadWindowFixture
{
    Q_OBJECT

private:
    QString status();
    DirFileTableModel *list();
    QString marked();
    void open(const QString &file, const QString &dialogFolder = QString());
    void expectShown(const QString &name);
    // The second folder, or a file of it.
    QString elsewhere(const QString &name = QString()) const;

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void damagedFirstFile();
    void damagedAfterGoodOne();
    void vanishedFile();
    void typedNameThatDoesNotExist();
    void typedPathOpensItsFolder();
    void failedOpenElsewhereKeepsShownMarked();
    void readingIsShownAndCommandsAnswered();
    void playbackFailuresAreSaid();
    void exportThatCannotWriteIsSaid();
    void commandsWithoutRecordingSaySo_data();
    void commandsWithoutRecordingSaySo();
    void cutShortFileIsShownAndSaid();
    void soundRowsOfTwelveAndTwentyChannels_data();
    void soundRowsOfTwelveAndTwentyChannels();
};
