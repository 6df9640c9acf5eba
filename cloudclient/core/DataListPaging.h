#pragma once

#include <QSet>
#include <QString>
#include <QUrl>

// Decides where the next data-list page comes from. A link is followed only
// on the service's own scheme, host and port, never twice, and only up to a
// page count no real account reaches, so a broken or hostile service cannot
// keep the client paging for ever.
class DataListPaging
{
public:
    enum class Step { LastPage, Follow, Refused };

    explicit DataListPaging(const QUrl &serviceOrigin, int maxPages = 1000);

    // Starts a new walk at `firstPage`.
    void start(const QUrl &firstPage);
    // Judges the link found on the page just read; on Follow, `next` is the
    // address to request.
    Step judge(const QString &link, QUrl *next);

private:
    bool sameService(const QUrl &url) const;

    QUrl origin;
    int maxPages;
    int pagesRequested = 0;
    QSet<QString> visited;
};
