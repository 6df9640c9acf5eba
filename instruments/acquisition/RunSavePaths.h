#pragma once

#include <QSet>
#include <QString>

// The paths the records of one run are saved under. Two devices of a run
// never share a path: a path already taken in the run gets a numbered
// suffix before its extension ("name_2.rvd"). A dated record never replaces
// an earlier recording on disk either; the undated "temp" record is meant to
// be replaced by the next run and keeps its path.
class RunSavePaths
{
public:
    void clear() { taken.clear(); }
    // The path to save under, taken for this run.
    QString take(const QString &path, bool keepExisting);

private:
    bool isFree(const QString &path, bool keepExisting) const;

    QSet<QString> taken;
};
