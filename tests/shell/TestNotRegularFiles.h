#pragma once

#include "RoadWindowFixture.h"

class DirFileTableModel;

// Named pipes, sockets, devices and folders under a recording's name, met on
// every road that opens a file: the file dialog, previous and next, and the
// cloud client's hand-off.
class TestNotRegularFiles : public RoadWindowFixture
{
    Q_OBJECT

private:
    QString status();
    DirFileTableModel *list();
    QString special(const QString &name) const;
    void expectShown(const QString &name);
    // Waits for the read to end. A reader held in open() by the pipe is let
    // go by a writer, so that the test fails rather than hangs.
    bool readEndedUnaided(const QString &pipe);
    // The ticked entry of the velocity-unit menu (-1: none, -2: more than one).
    int tickedUnit();
    // The names of the remote tree's marked leaves.
    QStringList markedLeaves();

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void chosenFileThatIsNoFileIsRefused_data();
    void chosenFileThatIsNoFileIsRefused();
    void listHoldsRegularFilesAndStepsPastAPipe();
    void handOffNamingAPipeIsRefused();
    void refusedReadLeavesMenuAndListOnTheShown_data();
    void refusedReadLeavesMenuAndListOnTheShown();
};
