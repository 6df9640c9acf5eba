#include "DataListScraper.h"

#include "SafeFileName.h"

namespace {
const QString kTokenMarker = QStringLiteral("\"csrf_token\" type=\"hidden\" value=");
const QString kRowStart = QStringLiteral("data-url");
const QString kRowEnd = QStringLiteral("</tr>");
const QString kAddressEnd = QStringLiteral("\" data-fid");
const QString kIdStart = QStringLiteral("data-fid=\"");
const QString kIdEnd = QStringLiteral("\">");
const QString kNameCell = QStringLiteral("data-td\" colspan=\"2\">");
const QString kExtension = QStringLiteral(".rvd");
const QString kCellEnd = QStringLiteral("</td>");
const QString kLink = QStringLiteral("href=");

// A row opens with the row marker, "=" and the quote of the address value.
constexpr int kAddressOffset = 10;
// The extension is followed by the name cell's end.
constexpr int kPastNameCell = 9;

// Cuts the text of the next cell from `row` at `pos`, moving `pos` past it.
bool takeCell(const QString &row, int *pos, QString *text)
{
    const int open = row.indexOf(QLatin1Char('>'), *pos);
    const int end = row.indexOf(kCellEnd, *pos);
    if (open < 0 || end < 0 || open + 1 > end)
        return false;
    *text = row.mid(open + 1, end - open - 1);
    *pos = end + kCellEnd.size();
    return true;
}
} // namespace

bool DataListScraper::scrapeToken(const QString &page, QString *token)
{
    const int marker = page.indexOf(kTokenMarker);
    if (marker < 0)
        return false;
    // Past the marker and the opening quote of the attribute value.
    const int from = marker + kTokenMarker.size() + 1;
    const int tagEnd = page.indexOf(QLatin1Char('>'), from);
    const int length = tagEnd - from - 1; // without the closing quote
    if (tagEnd < 0 || length < 0)
        return false;
    *token = page.mid(from, length);
    return true;
}

bool DataListScraper::cutRows(const QString &page, QStringList *rows, QString *rest)
{
    // The scan walks the page by position: copying what remains after each
    // row made a page of tens of thousands of rows take half a minute.
    int from = 0;
    for (;;) {
        // A row marker at the very start of what remains ends the scan.
        const int start = page.indexOf(kRowStart, from);
        if (start < 0 || start == from)
            break;
        const int end = page.indexOf(kRowEnd, start);
        if (end < 0)
            return false;
        rows->append(page.mid(start, end - start));
        from = end + kRowEnd.size();
    }
    *rest = page.mid(from);
    return true;
}

bool DataListScraper::scrapeRow(const QString &row, QString *address, QString *fileId, RemoteFileRecord *record)
{
    const int addressEnd = row.indexOf(kAddressEnd);
    if (addressEnd < kAddressOffset)
        return false;
    *address = row.mid(kAddressOffset, addressEnd - kAddressOffset);

    const int idStart = row.indexOf(kIdStart);
    if (idStart < 0)
        return false;
    const int idFrom = idStart + kIdStart.size();
    const int idEnd = row.indexOf(kIdEnd, idFrom);
    if (idEnd < 0)
        return false;
    *fileId = row.mid(idFrom, idEnd - idFrom);

    const int nameCell = row.indexOf(kNameCell);
    if (nameCell < 0)
        return false;
    const int nameFrom = nameCell + kNameCell.size();
    // The name's extension is looked for inside the name cell, so an
    // address that happens to hold ".rvd" does not cut the name short.
    const int extension = row.indexOf(kExtension, nameFrom);
    if (extension < 0)
        return false;
    record->fileName = row.mid(nameFrom, extension + kExtension.size() - nameFrom);

    int pos = extension + kPastNameCell;
    QString *const cells[] = { &record->project, &record->date, &record->maximum1, &record->maximum2, &record->size };
    for (QString *cell : cells) {
        if (!takeCell(row, &pos, cell))
            return false;
    }
    record->maximum1 = record->maximum1.simplified();
    record->maximum2 = record->maximum2.simplified();
    return true;
}

DataListScraper::Page DataListScraper::scrapePage(
    const QString &page, const QString &fileServerHost, int fileServerPort)
{
    Page result;
    QStringList rows;
    QString rest;
    if (!cutRows(page, &rows, &rest))
        return result;

    for (const QString &row : qAsConst(rows)) {
        RemoteFileRecord record;
        QString address;
        QString fileId;
        if (!scrapeRow(row, &address, &fileId, &record))
            return result;
        if (!isPlainFileName(record.fileName)) {
            ++result.refusedRows;
            continue;
        }
        record.url = downloadUrl(record.fileName, address, fileId, fileServerHost, fileServerPort)
                         .toString(QUrl::FullyEncoded);
        result.records.append(record);
    }

    const int link = rest.lastIndexOf(kLink);
    if (link < 0)
        return result;
    const int linkFrom = link + kLink.size() + 1; // past the opening quote
    const int linkEnd = rest.indexOf(QLatin1Char('"'), linkFrom);
    if (linkEnd < 0)
        return result;
    result.nextLink = rest.mid(linkFrom, linkEnd - linkFrom);
    result.readable = true;
    return result;
}

QUrl DataListScraper::downloadUrl(const QString &fileName, const QString &dataAddress, const QString &fileId,
    const QString &fileServerHost, int fileServerPort)
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(fileServerHost);
    url.setPort(fileServerPort);
    url.setPath(QLatin1Char('/') + fileName, QUrl::DecodedMode);
    // Each value is encoded whole ("+" and "&" included), so the file server
    // reads back exactly the texts of the page.
    const QByteArray query
        = "uri=" + QUrl::toPercentEncoding(dataAddress) + "&fid=" + QUrl::toPercentEncoding(fileId) + "&id=1002";
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}
