// Feeds arbitrary text to the cloud client's page scraper as it is served:
// as the login page (form token) and as a data-list page (rows and the link
// to the next page, which the paging then judges).

#include "DataListPaging.h"
#include "DataListScraper.h"

#include <QString>
#include <QUrl>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > (1u << 20))
        return 0;
    const QString page = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    QString token;
    DataListScraper::scrapeToken(page, &token);
    const DataListScraper::Page list = DataListScraper::scrapePage(page, QStringLiteral("files.example.invalid"), 8080);
    if (list.readable) {
        DataListPaging paging(QUrl(QStringLiteral("http://cloud.example.invalid")));
        paging.start(QUrl(QStringLiteral("http://cloud.example.invalid/data/data-list-page?page=1")));
        QUrl next;
        paging.judge(list.nextLink, &next);
    }
    return 0;
}
