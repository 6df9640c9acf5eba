#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The downloaded recordings are named "group_number_part.rvd". The remote
// tree shows them as group, number and file, built from these records.
struct FarFileEntry
{
    int number = 0;
    QStringList names; // the file parts that share the group and number
    QStringList fullNames; // the same files under their downloaded names
};

struct FarDirEntry
{
    QString name; // the group text
    QList<FarFileEntry> files;
};

namespace FarDirGrouping {

// Groups the names in the order of their group's first appearance; in each
// group the numbers ascend and each number's file parts are sorted. The part
// after the second "_" is the file part, "_" and all. Names with fewer than
// two "_" are not grouped (see looseNames).
QList<FarDirEntry> group(const QStringList &fileNames);

// The names that do not split into group, number and file part, in order.
QStringList looseNames(const QStringList &fileNames);

// The full name of a file part as the tree rebuilds it: "group_number_part.rvd".
QString fullName(const QString &group, int number, const QString &filePart);

// A file size in KB with at most six significant digits, e.g. "1.5KB".
QString sizeText(qint64 bytes);

} // namespace FarDirGrouping
