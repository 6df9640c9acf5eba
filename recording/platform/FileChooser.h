#pragma once

#include <QString>

class QWidget;

// The file dialogs of the file roads. The program asks the user through Qt's
// dialogs; tests answer in their place.
class FileChooser
{
public:
    // What the open dialog gave: the folder it was showing and the first
    // selected file (full path). An empty file means cancelled.
    struct Choice
    {
        QString folder;
        QString file;
    };

    virtual ~FileChooser() = default;
    virtual Choice chooseRecording(QWidget *parent, const QString &nameFilter) = 0;
    // The name to save under; empty when cancelled.
    virtual QString chooseSaveFile(const QString &caption, const QString &filter) = 0;
    // A folder to save recordings in, starting at `start`; empty when cancelled.
    virtual QString chooseFolder(QWidget * /*parent*/, const QString & /*caption*/, const QString & /*start*/)
    {
        return QString();
    }
};
