#pragma once

#include <QString>
#include <QStringList>

// "tarvexdirConfig.txt" in the user's Documents folder: the one thing Brantel
// reads back from the client. Line 1 is the user name, line 2 is kept empty
// (the password is never written to disk), line 3 the save folder and the
// lines after it the file names of the last download start. Lines end with
// CR LF; the folder line reads back exactly as written, blanks at its ends
// included, since Brantel opens the files in that very folder. The file is
// readable by its owner alone. Each rewrite is written
// aside and put under the name only when whole, so a failed one (a full
// disk) leaves the earlier file as it was.
class HandOffFile
{
public:
    static QString path();

    // At start: the remembered user name; creates an empty file when none
    // exists.
    static QString readUserName();
    // On a login attempt: rewrites lines 1 to 3 keeping the save folder as it
    // was written, which is returned.
    static QString rewriteOnLogin(const QString &userName);
    // On a download start: keeps line 1, writes the folder text as given and
    // one line per ticked file name; false when the file cannot be written,
    // with the system's reason in `failure` when it is given, and when the
    // folder cannot be handed on (see canHandOn).
    static bool rewriteOnDownloadStart(const QString &folder, const QStringList &fileNames, QString *failure = nullptr);
    // After downloads of which some failed: the names that are not in the
    // save folder are dropped, so that Brantel lists only what exists. The
    // names kept go to `kept` when it is given; `failure` as above.
    static bool keepOnlyExistingFiles(QStringList *kept = nullptr, QString *failure = nullptr);
    // A folder whose name holds a line break would be read back as another
    // folder and a file name: it cannot be written on one line.
    static bool canHandOn(const QString &folder);
    // The listed file names (lines 4 on) that are files in the save folder.
    static QStringList listedFilesPresent();

    // Every line as written but for its line end.
    static QStringList readLines();

private:
    static QStringList filesPresent(const QStringList &lines);
    static bool writeLines(const QStringList &lines, QString *failure);
};
