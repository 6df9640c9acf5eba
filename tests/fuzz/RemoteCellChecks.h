#pragma once
// What every cell of the cloud service's list must give the client: a date
// that reads as a plain number or is refused (0), maximum cells that convert
// to three plain numbers with three decimals and the cell's fourth part.
// A violation aborts the fuzz target.

#include "RemoteListFilter.h"

#include <QRegularExpression>
#include <QStringList>

#include <cstdlib>

inline void requireCell(bool condition)
{
    if (!condition)
        std::abort();
}

inline void checkDateCell(const QString &date)
{
    const long long day = RemoteListFilter::dateNumber(date);
    requireCell(day >= 0);
    if (day == 0)
        return;
    // Only a plain integer (once the dashes are gone) reads as a date.
    static const QRegularExpression plain(QStringLiteral("^\\s*\\+?[0-9]+\\s*$"));
    QString digits = date;
    digits.remove(QLatin1Char('-'));
    requireCell(plain.match(digits).hasMatch());
}

inline void checkMaximumCell(const QString &cell)
{
    static const QRegularExpression fixed(QStringLiteral("^-?[0-9]+\\.[0-9]{3}$"));
    const QStringList given = cell.split(QLatin1Char(','));
    for (double factor : { RemoteListFilter::kCentimetresPerMillimetre, RemoteListFilter::kInchesPerMillimetre }) {
        const QStringList parts = RemoteListFilter::convertMaximumCell(cell, factor).split(QLatin1Char(','));
        requireCell(parts.size() == 4);
        for (int i = 0; i < 3; ++i)
            requireCell(fixed.match(parts.at(i)).hasMatch());
        requireCell(parts.at(3) == (given.size() > 3 ? given.at(3) : QStringLiteral(" ")));
    }
}
