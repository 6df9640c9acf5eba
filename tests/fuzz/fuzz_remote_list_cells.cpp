// Feeds arbitrary text to the cells of the cloud service's list that the
// client reads itself: the date cell (the date filter's number) and the two
// maximum cells (converted into another velocity unit). The text is cut at
// line ends into records of four cells (project, date, maximum 1, maximum
// 2); the first two dates also give the filter's range. Every cell must
// read as what it claims or be refused: a date is a plain number or 0, a
// converted maximum is three plain numbers with three decimals and the
// cell's fourth part.

#include "RemoteCellChecks.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

int clampedDay(const QString &date)
{
    return int(qMin<long long>(INT_MAX, RemoteListFilter::dateNumber(date)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 64 * 1024)
        return 0;
    const QStringList cells
        = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size)).split(QLatin1Char('\n'));
    QList<RemoteFileRecord> records;
    for (int i = 0; i + 3 < cells.size(); i += 4) {
        RemoteFileRecord record;
        record.project = cells.at(i);
        record.date = cells.at(i + 1);
        record.maximum1 = cells.at(i + 2);
        record.maximum2 = cells.at(i + 3);
        checkDateCell(record.date);
        checkMaximumCell(record.maximum1);
        checkMaximumCell(record.maximum2);
        records.append(record);
    }
    if (records.isEmpty())
        return 0;

    const int start = clampedDay(records.first().date);
    const int end = clampedDay(records.last().date);
    const QString project = records.first().project;
    const QList<RemoteFileRecord> kept = RemoteListFilter::filter(records, false, project, start, end);
    const bool byDate = start <= end && !(start == 20000101 && end == 20000101);
    int from = 0;
    for (const RemoteFileRecord &record : kept) {
        require(record.project == project);
        const long long day = RemoteListFilter::dateNumber(record.date);
        require(!byDate || (day >= start && day <= end));
        // Kept in the list's order: each kept record is found after the last.
        while (from < records.size() && records.at(from).date != record.date)
            ++from;
        require(from < records.size());
        ++from;
    }
    require(RemoteListFilter::filter(records, true, QString(), 20000101, 20000101).size() == records.size());
    return 0;
}
