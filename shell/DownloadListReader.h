#pragma once

#include <QString>
#include <QStringList>

// What the cloud client leaves behind after a download: the folder it saved
// into and the names of the recordings the user picked.
struct DownloadList
{
    QString folder;
    QStringList fileNames;
};

// Reads the download list from the hand-off file that the cloud client
// writes ("tarvexdirConfig.txt" in the Documents folder). Lines 1 and 2
// belong to the client's login and are skipped unread; line 3 is the folder,
// lines 4 on the file names up to the first empty line.
class DownloadListReader
{
public:
    // The hand-off file in the given documents folder.
    static QString sharedFilePath(const QString &documentsFolder);
    // A file that cannot be opened gives an empty folder and no names.
    static DownloadList read(const QString &path);
    // The names come from the network through the client: only a plain name
    // inside the folder is taken, never one that leads out of it.
    static bool isPlainFileName(const QString &name);
};
