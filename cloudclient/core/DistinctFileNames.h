#pragma once

#include "RemoteFileRecord.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

// The name each recording of the list is saved under in the one save
// folder. Names are times of day, so one name can stand for recordings of
// several projects or days: each of those gets its project (and, where the
// project does not tell them apart, its date) in brackets behind the name,
// so that every recording is saved and handed to Brantel under a name of
// its own. A name that no other recording shares stays as it is; rows with
// the same address are one recording and share one name.
class DistinctFileNames
{
public:
    explicit DistinctFileNames(const QList<RemoteFileRecord> &records);

    // The saving name of a record of the list; its own name for any other.
    QString nameOf(const RemoteFileRecord &record) const;

private:
    void nameApart(const QList<const RemoteFileRecord *> &sharing);
    QString unused(const QString &wanted) const;

    QHash<QString, QString> nameByAddress;
    QSet<QString> takenNames;
};
