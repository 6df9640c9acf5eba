#include "FarDirGrouping.h"

#include <algorithm>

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
    return groups.last();
}

void addFilePart(FarDirEntry &group, int number, const QString &filePart)
{
    for (FarFileEntry &entry : group.files) {
        if (entry.number == number) {
            entry.names.append(filePart);
            return;
        }
    }
    FarFileEntry entry;
    entry.number = number;
    entry.names.append(filePart);
    group.files.append(entry);
}

void sortGroup(FarDirEntry &group)
{
    std::stable_sort(group.files.begin(), group.files.end(),
                     [](const FarFileEntry &a, const FarFileEntry &b) { return a.number < b.number; });
    for (FarFileEntry &entry : group.files)
        std::sort(entry.names.begin(), entry.names.end());
}
} // namespace

QList<FarDirEntry> FarDirGrouping::group(const QStringList &fileNames)
{
    QList<FarDirEntry> groups;
    for (const QString &name : fileNames) {
        const QStringList parts = name.split(QLatin1Char('_'), Qt::KeepEmptyParts, Qt::CaseSensitive);
        if (parts.size() != partCount)
            continue;
        const int number = parts.at(1).toInt(nullptr, 10); // 0 when it is no number
        QString filePart = parts.at(2);
        if (filePart.size() >= suffixLength)
            filePart.chop(suffixLength);
        addFilePart(groupNamed(groups, parts.at(0)), number, filePart);
    }
    for (FarDirEntry &group : groups)
        sortGroup(group);
    return groups;
}

QString FarDirGrouping::fullName(const QString &group, int number, const QString &filePart)
{
    return group + QLatin1Char('_') + QString::number(number) + QLatin1Char('_') + filePart
        + QLatin1String(".rvd");
}

QString FarDirGrouping::sizeText(qint64 bytes)
{
    return QString::number(double(bytes) / 1024.0, 'g', 6) + QLatin1String("KB");
}
