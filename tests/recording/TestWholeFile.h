#pragma once

#include <QObject>

// What the file written aside does beside a plain file: a link, the
// permissions of the file it replaces, a pipe under the name, another
// program's files beside it.
class TestWholeFile : public QObject
{
    Q_OBJECT
private slots:
    void linkIsWrittenThroughAndModeKept();
    void pipeIsWrittenIntoNeverReplaced();
    void pipeNobodyReadsIsRefusedAtOnce();
    void otherWritersFilesAreLeftAlone();
};
