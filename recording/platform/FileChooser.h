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

    // What the save dialog gave: the name as the user left it and the name
    // filter chosen, one of those offered (empty: the first). An empty file
    // means cancelled.
    struct SaveChoice
    {
        QString file;
        QString filter;
    };

    virtual ~FileChooser() = default;
    virtual Choice chooseRecording(QWidget *parent, const QString &nameFilter) = 0;
    // filters: one or more name filters separated by ";;", such as "*.txt";
    // the first is chosen at the start. The dialog confirms replacing the
    // file of the name it gives. Cancelled unless a side answers.
    virtual SaveChoice chooseSaveFile(const QString & /*caption*/, const QString & /*filters*/) { return SaveChoice(); }
    // Whether the existing file at path may be replaced; asked for a name
    // the dialog did not confirm. A side that cannot ask keeps the file.
    virtual bool confirmReplace(const QString & /*caption*/, const QString & /*path*/) { return false; }
    // A folder to save recordings in, starting at `start`; empty when cancelled.
    virtual QString chooseFolder(QWidget * /*parent*/, const QString & /*caption*/, const QString & /*start*/)
    {
        return QString();
    }

    // The name to save under, asked with chooseSaveFile: a name that ends in
    // none of the suffixes the filters offer gets the chosen filter's, as
    // the user expects of a "*.txt" dialog. Empty when cancelled, or when
    // that name is an existing file the user keeps.
    QString saveFileName(const QString &caption, const QString &filters);
    // The suffix rule of saveFileName alone.
    static QString withFilterSuffix(const QString &file, const QString &chosenFilter, const QString &filters);
};
