#pragma once

#include "RemoteFileRecord.h"

#include <QList>
#include <QString>
#include <QUrl>

// Reads the cloud service's HTML pages: the form token of the login page and
// the rows and next-page link of each data-list page. The pages are scanned
// by fixed text markers; a page that lacks a marker a row or the paging
// needs is reported as unreadable rather than guessed at.
class DataListScraper
{
public:
    // The value of the hidden form token, or false when the page has none.
    static bool scrapeToken(const QString &page, QString *token);

    struct Page
    {
        bool readable = false;
        QList<RemoteFileRecord> records; // in page order
        int refusedRows = 0; // rows whose file name could leave the folder
        QString nextLink; // raw link text; "#" on the last page
    };
    static Page scrapePage(const QString &page, const QString &fileServerHost, int fileServerPort);

    // The file server's address of one recording; every piece taken from the
    // page is encoded, so it cannot change the host, path or query layout.
    static QUrl downloadUrl(const QString &fileName, const QString &dataAddress, const QString &fileId,
        const QString &fileServerHost, int fileServerPort);

private:
    static bool cutRows(const QString &page, QStringList *rows, QString *rest);
    static bool scrapeRow(const QString &row, QString *address, QString *fileId, RemoteFileRecord *record);
};
