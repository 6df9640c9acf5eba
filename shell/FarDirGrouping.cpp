/*
 * Splits downloaded names at "_" into group, number and file part, collects them into group
 * records in order of first appearance, and sorts each group. Names with fewer than three parts
 * are left to looseNames, which uses the same split, so each name ends up in exactly one of the
 * two results.
 */
#include "FarDirGrouping.h"

#include <QVector>

#include <algorithm>
#include <numeric>

namespace {
const int partCount = 3;
const int suffixLength = 4; // ".rvd" in any case, or whatever ends the name

FarDirEntry &groupNamed(QList<FarDirEntry> &groups, const QString &name)
{
    for (FarDirEntry &group : groups) {
        if (group.name == name)
            return group;
    }
    FarDirEntry group;
    group.name = name;
    groups.append(group);
    // The reference into the list is used at once by addFilePart, before any further append to the
    // list.
    return groups.last();
}

void addFilePart(FarDirEntry &group, int number, const QString &filePart, const QString &fullName)
{
    for (FarFileEntry &entry : group.files) {
        if (entry.number == number) {
            entry.names.append(filePart);
            entry.fullNames.append(fullName);
            return;
        }
    }
    FarFileEntry entry;
    entry.number = number;
    entry.names.append(filePart);
    entry.fullNames.append(fullName);
    group.files.append(entry);
}

QStringList nameParts(const QString &name)
{
    return name.split(QLatin1Char('_'), Qt::KeepEmptyParts, Qt::CaseSensitive);
}

void sortGroup(FarDirEntry &group)
{
    std::stable_sort(group.files.begin(), group.files.end(),
        [](const FarFileEntry &a, const FarFileEntry &b) { return a.number < b.number; });
    for (FarFileEntry &entry : group.files) {
        // The file parts and their downloaded names move together.
        QVector<int> order(entry.names.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(
            order.begin(), order.end(), [&entry](int a, int b) { return entry.names.at(a) < entry.names.at(b); });
        FarFileEntry sorted;
        sorted.number = entry.number;
        for (int i : order) {
            sorted.names.append(entry.names.at(i));
            sorted.fullNames.append(entry.fullNames.at(i));
        }
        entry = sorted;
    }
}
} // namespace

QList<FarDirEntry> FarDirGrouping::group(const QStringList &fileNames)
{
    QList<FarDirEntry> groups;
    for (const QString &name : fileNames) {
        const QStringList parts = nameParts(name);
        if (parts.size() < partCount)
            continue;
        // Example: "A_02_x_y.rvd" gives group "A", number 2 and file part "x_y"; "A_b_c.rvd" gets
        // number 0.
        const int number = parts.at(1).toInt(nullptr, 10); // 0 when it is no number
        QString filePart = parts.mid(2).join(QLatin1Char('_'));
        // The last four characters are dropped whatever they are, so "A_1_c.txt" gives "c"; a part
        // shorter than four characters stays whole.
        if (filePart.size() >= suffixLength)
            filePart.chop(suffixLength);
        addFilePart(groupNamed(groups, parts.at(0)), number, filePart, name);
    }
    for (FarDirEntry &group : groups)
        sortGroup(group);
    return groups;
}

QStringList FarDirGrouping::looseNames(const QStringList &fileNames)
{
    QStringList loose;
    for (const QString &name : fileNames) {
        if (nameParts(name).size() < partCount)
            loose.append(name);
    }
    return loose;
}

QString FarDirGrouping::fullName(const QString &group, int number, const QString &filePart)
{
    // The number is printed without leading zeros, so "A_02_x.rvd" rebuilds as "A_2_x.rvd"; the
    // tree widget therefore opens files by their downloaded names.
    return group + QLatin1Char('_') + QString::number(number) + QLatin1Char('_') + filePart + QLatin1String(".rvd");
}

QString FarDirGrouping::sizeText(qint64 bytes)
{
    // Example: 1536 bytes give 1.5 and "1.5KB"; 10485760 bytes give "10240KB".
    return QString::number(double(bytes) / 1024.0, 'g', 6) + QLatin1String("KB");
}
