/*
 * Narrows the remote list and rescales its maximum cells, working from the record text alone.
 * filter keeps a record whose project matches and, while the dates filter, whose dateNumber lies
 * in the range; convertMaximumCell rewrites the first three comma pieces of a cell.
 */
#include "RemoteListFilter.h"

#include <QStringList>

#include <cmath>

namespace RemoteListFilter {

namespace {
constexpr int kEditorsFirstDay = 20000101;
}

long long dateNumber(const QString &date)
{
    QString digits = date;
    // With the dashes gone, 2000-01-01 reads as 20000101; any other character that is not a digit
    // makes the result 0.
    digits.remove(QLatin1Char('-'));
    bool ok = false;
    const long long value = digits.toLongLong(&ok);
    return ok ? value : 0;
}

QList<RemoteFileRecord> filter(
    const QList<RemoteFileRecord> &records, bool allProjects, const QString &project, int startDate, int endDate)
{
    const bool byDate = startDate <= endDate && !(startDate == kEditorsFirstDay && endDate == kEditorsFirstDay);
    QList<RemoteFileRecord> kept;
    for (const RemoteFileRecord &record : records) {
        if (!allProjects && record.project != project)
            continue;
        if (byDate) {
            // A date that reads as 0 is below any positive start, so the record is dropped.
            const long long day = dateNumber(record.date);
            if (day < startDate || day > endDate)
                continue;
        }
        kept.append(record);
    }
    return kept;
}

QString convertMaximumCell(const QString &cell, double factor)
{
    QStringList parts = cell.split(QLatin1Char(','));
    // Pads the cell to four pieces: "1.5,2,x" at factor 0.1 becomes "0.150,0.200,0.000, ".
    while (parts.size() < 4)
        parts.append(QStringLiteral(" "));
    QStringList converted;
    for (int i = 0; i < 3; ++i) {
        // 0 when it does not read as a decimal number. Qt also reads "nan",
        // "inf" and numbers past the double range, which are no maximum.
        bool read = false;
        double value = parts.at(i).trimmed().toDouble(&read);
        if (!read || !std::isfinite(value))
            value = 0.0;
        converted.append(QString::number(value * factor, 'f', 3));
    }
    converted.append(parts.at(3));
    return converted.join(QLatin1Char(','));
}

} // namespace RemoteListFilter
