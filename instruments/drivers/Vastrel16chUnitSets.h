#pragma once

#include "drivers/Vastrel16ch.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// Groups the units of multi-unit instruments by the heads of their pages:
// units with one model text and distinct indices form a set; a unit that
// cannot join a set becomes a source of its own. Works on page bytes only,
// so the grouping is tested without an instrument.
class Vastrel16chUnitSets
{
public:
    struct Unit
    {
        QString path;
        QByteArray page; // the unit's page as read; empty or zero when the read failed
    };

    // One source to make: the paths in unit index order and the count of
    // entries that belong to it.
    struct Source
    {
        QStringList paths;
        int count = 1;
    };

    // The sources for the units in the order they were found: first every
    // single unit in that order, then the sets in the order their first unit was met.
    static QVector<Source> group(const QVector<Unit> &units);

    // True, with the index of the first set whose model text equals `model`
    // (case-sensitive), or false when none does.
    static bool findSetByModel(const QString &model, const QVector<Vastrel16ch::Vastrel16chFind> &sets, int *index);
};
