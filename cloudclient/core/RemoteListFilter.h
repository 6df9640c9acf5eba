#pragma once

#include "RemoteFileRecord.h"

#include <QList>
#include <QString>

// The narrowing of the remote list by project and date, and the velocity
// unit of its two maximum columns; free of widgets so it is tested directly.
namespace RemoteListFilter {

// Records of `project` (all when `allProjects`) dated from `startDate` to
// `endDate` (yyyyMMdd numbers, both included). The dates do not filter when
// start is after end or both are the editors' first day, 20000101.
QList<RemoteFileRecord> filter(
    const QList<RemoteFileRecord> &records, bool allProjects, const QString &project, int startDate, int endDate);

// A record's date text as a yyyyMMdd number; 0 when it is not a plain date.
long long dateNumber(const QString &date);

// One maximum cell ("x,y,z,rest") with its three numbers scaled by `factor`
// and written with three decimals.
QString convertMaximumCell(const QString &cell, double factor);

constexpr double kCentimetresPerMillimetre = 0.1;
constexpr double kInchesPerMillimetre = 0.0394;

} // namespace RemoteListFilter
