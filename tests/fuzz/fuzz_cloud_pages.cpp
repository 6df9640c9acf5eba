// Feeds arbitrary text to the cloud client's page scraper as it is served:
// as the login page (form token) and as a data-list page (rows and the link
// to the next page, which the paging then judges). Every record the scraper
// hands on must be safe to use: its name a plain file name in the chosen
// folder that comes back unchanged from the hand-off file, its address on the file server with that name as its path,
// and each cell the client reads (date, maximum 1 and 2) read or refused.

#include "DataListPaging.h"
#include "DataListScraper.h"
#include "DownloadListReader.h"
#include "RemoteCellChecks.h"
#include "SafeFileName.h"

#include <QString>
#include <QUrl>

#include <cstddef>
#include <cstdint>

namespace {

const QString kFileServer = QStringLiteral("files.example.invalid");

void checkRecord(const RemoteFileRecord &record)
{
    requireCell(isPlainFileName(record.fileName) && record.fileName.endsWith(QLatin1String(".rvd")));
    // The name reaches Brantel through the hand-off file, one trimmed line
    // each: it must come back unchanged and pass Brantel's own check.
    requireCell(record.fileName == record.fileName.trimmed());
    requireCell(DownloadListReader::isPlainFileName(record.fileName));
    const QUrl url(record.url, QUrl::StrictMode);
    requireCell(
        url.isValid() && url.scheme() == QLatin1String("http") && url.host() == kFileServer && url.port() == 8080);
    requireCell(url.path(QUrl::FullyDecoded) == QLatin1Char('/') + record.fileName);
    checkDateCell(record.date);
    checkMaximumCell(record.maximum1);
    checkMaximumCell(record.maximum2);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > (1u << 20))
        return 0;
    const QString page = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    QString token;
    DataListScraper::scrapeToken(page, &token);
    const DataListScraper::Page list = DataListScraper::scrapePage(page, kFileServer, 8080);
    for (const RemoteFileRecord &record : list.records)
        checkRecord(record);
    if (list.readable) {
        DataListPaging paging(QUrl(QStringLiteral("http://cloud.example.invalid")));
        paging.start(QUrl(QStringLiteral("http://cloud.example.invalid/data/data-list-page?page=1")));
        QUrl next;
        paging.judge(list.nextLink, &next);
    }
    return 0;
}
