/*
 * Reserves one run's save paths, numbering a path before its extension when the run already took
 * it or, with keepExisting, a file on disk has it.
 */
#include "acquisition/RunSavePaths.h"

#include <QFileInfo>

bool RunSavePaths::isFree(const QString &path, bool keepExisting) const
{
    return !taken.contains(path) && !(keepExisting && QFileInfo::exists(path));
}

QString RunSavePaths::take(const QString &path, bool keepExisting)
{
    QString chosen = path;
    if (!isFree(chosen, keepExisting)) {
        const QFileInfo info(path);
        const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
        const QString stem = path.left(path.size() - suffix.size());
        // Numbers start at 2: "rec.rvd" tries "rec_2.rvd", then "rec_3.rvd", until one is free.
        for (int n = 2; !isFree(chosen, keepExisting); ++n)
            chosen = QStringLiteral("%1_%2%3").arg(stem).arg(n).arg(suffix);
    }
    taken.insert(chosen);
    return chosen;
}
