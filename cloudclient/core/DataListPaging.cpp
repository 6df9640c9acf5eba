#include "DataListPaging.h"

DataListPaging::DataListPaging(const QUrl &serviceOrigin, int maxPages)
    : origin(serviceOrigin)
    , maxPages(maxPages)
{
}

void DataListPaging::start(const QUrl &firstPage)
{
    visited.clear();
    visited.insert(firstPage.toString(QUrl::FullyEncoded));
    pagesRequested = 1;
}

DataListPaging::Step DataListPaging::judge(const QString &link, QUrl *next)
{
    if (link == QLatin1String("#"))
        return Step::LastPage;
    // The link is a path on the service; resolving it against the origin
    // keeps relative forms working while a full address is checked below.
    const QUrl candidate = origin.resolved(QUrl(link, QUrl::StrictMode));
    if (link.isEmpty() || !candidate.isValid() || !sameService(candidate))
        return Step::Refused;
    const QString key = candidate.toString(QUrl::FullyEncoded);
    if (visited.contains(key) || pagesRequested >= maxPages)
        return Step::Refused;
    visited.insert(key);
    ++pagesRequested;
    *next = candidate;
    return Step::Follow;
}

bool DataListPaging::sameService(const QUrl &url) const
{
    return url.scheme() == origin.scheme() && url.host() == origin.host() && url.port(80) == origin.port(80);
}
