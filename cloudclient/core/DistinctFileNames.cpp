#include "DistinctFileNames.h"

namespace {
const QString kRvdSuffix = QStringLiteral(".rvd");
// A project text of the page could make a name of any length.
constexpr int kMaxTagLength = 40;

// A page text made fit to stand inside a file name: what could name a
// folder, break a line of the hand-off file or be refused by Windows
// becomes "_".
QString nameSafe(const QString &text)
{
    QString safe = text.simplified().left(kMaxTagLength);
    for (QChar &c : safe) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    }
    return safe;
}

QString withTag(const QString &name, const QString &tag)
{
    const QString stem = name.endsWith(kRvdSuffix) ? name.left(name.size() - kRvdSuffix.size()) : name;
    return QStringLiteral("%1 (%2)%3").arg(stem, tag, kRvdSuffix);
}

QStringList projectsOf(const QList<const RemoteFileRecord *> &sharing)
{
    QStringList projects;
    for (const RemoteFileRecord *record : sharing)
        projects.append(record->project);
    return projects;
}
} // namespace

DistinctFileNames::DistinctFileNames(const QList<RemoteFileRecord> &records)
{
    // One entry per recording (address), in list order, grouped by name.
    QHash<QString, QList<const RemoteFileRecord *>> byName;
    QStringList nameOrder;
    QSet<QString> seenAddresses;
    for (const RemoteFileRecord &record : records) {
        takenNames.insert(record.fileName);
        if (seenAddresses.contains(record.url))
            continue;
        seenAddresses.insert(record.url);
        if (!byName.contains(record.fileName))
            nameOrder.append(record.fileName);
        byName[record.fileName].append(&record);
    }
    for (const QString &name : qAsConst(nameOrder)) {
        const QList<const RemoteFileRecord *> &sharing = byName[name];
        if (sharing.size() > 1)
            nameApart(sharing);
    }
}

void DistinctFileNames::nameApart(const QList<const RemoteFileRecord *> &sharing)
{
    const QStringList projects = projectsOf(sharing);
    for (const RemoteFileRecord *record : sharing) {
        QStringList tag;
        const QString project = nameSafe(record->project);
        if (!project.isEmpty())
            tag.append(project);
        if (project.isEmpty() || projects.count(record->project) > 1)
            tag.append(nameSafe(record->date));
        tag.removeAll(QString());
        const QString wanted = tag.isEmpty() ? record->fileName : withTag(record->fileName, tag.join(QLatin1Char(' ')));
        const QString name = unused(wanted);
        takenNames.insert(name);
        nameByAddress.insert(record->url, name);
    }
}

// A made name that is taken already (by a recording of that very name, or
// by two recordings of one name, project and date) gets a number.
QString DistinctFileNames::unused(const QString &wanted) const
{
    if (!takenNames.contains(wanted))
        return wanted;
    const QString stem = wanted.left(wanted.size() - kRvdSuffix.size());
    for (int n = 2;; ++n) {
        const QString numbered = QStringLiteral("%1 %2%3").arg(stem).arg(n).arg(kRvdSuffix);
        if (!takenNames.contains(numbered))
            return numbered;
    }
}

QString DistinctFileNames::nameOf(const RemoteFileRecord &record) const
{
    return nameByAddress.value(record.url, record.fileName);
}
