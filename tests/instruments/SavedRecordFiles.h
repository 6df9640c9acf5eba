#pragma once

#include <QDir>
#include <QDirIterator>
#include <QString>
#include <QStringList>

// The records an acquisition run saved under `folder` (any depth), sorted,
// so a test can count and read them back in a fixed order.
inline QStringList savedRecordFiles(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, { QStringLiteral("*.rvd") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}
