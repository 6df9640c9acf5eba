// Scraping, addresses, filtering, units and progress: the widget-free core.
#include "TestCloud.h"

#include "ColumnWidths.h"
#include "DataListPaging.h"
#include "DataListScraper.h"
#include "DistinctFileNames.h"
#include "DownloadFailure.h"
#include "DownloadProgress.h"
#include "DownloadedRecording.h"
#include "LoginForm.h"
#include "RemoteListFilter.h"
#include "SafeFileName.h"
#include "ServedRecordings.h"
#include "TarvexTexts.h"

#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

namespace {
// Host and port handed to the scraper, which builds each record's download address from them, as
// the first record's url check shows.
const QString kHost = QStringLiteral("files.test");
constexpr int kPort = 8080;

// Builds one table row the way the list page writes it: the address and file id as attributes, the
// name in a data-td cell spanning two columns, then one plain cell per entry. Callers use mid(4)
// to drop the 4-character "<tr " opening; putting "<tr " back gives the same row.
QString row(const QString &address, const QString &id, const QString &name, const QStringList &cells)
{
    QString text = QStringLiteral("<tr data-url=\"%1\" data-fid=\"%2\">"
                                  "<td class=\"data-td\" colspan=\"2\">%3</td>")
                       .arg(address, id, name);
    for (const QString &cell : cells)
        text += QStringLiteral("<td>%1</td>").arg(cell);
    return text + QStringLiteral("</tr>\n");
}

// Five cells, read in order as project, date, the two maximum cells and size. The "four cells" row
// of the refusal cases shows that a row needs all five.
const QStringList kCells = { QStringLiteral("P"), QStringLiteral("2023-01-01"), QStringLiteral("1"),
    QStringLiteral("2"), QStringLiteral("3KB") };

// Sets only the three fields the filter tests use: the name that is reported, the project and the
// date.
RemoteFileRecord dated(const QString &name, const QString &project, const QString &date)
{
    RemoteFileRecord r;
    r.fileName = name;
    r.project = project;
    r.date = date;
    return r;
}
} // namespace

void TestCloud::scrapeToken_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("token");
    // The value is read from the hidden field's value attribute. The "empty value" row uses an <i>
    // tag without an id, so the lookup needs neither. An empty value still counts as found, while
    // a missing marker or an unclosed value does not.
    QTest::newRow("login form") << "<input id=\"csrf_token\" name=\"csrf_token\" type=\"hidden\" "
                                   "value=\"Ab12-x\"><button>"
                                << true << "Ab12-x";
    QTest::newRow("empty value") << "<i name=\"csrf_token\" type=\"hidden\" value=\"\">" << true << "";
    QTest::newRow("no marker") << "<form><input name=\"other\"></form>" << false << "";
    QTest::newRow("tag never closed") << "\"csrf_token\" type=\"hidden\" value=\"abc" << false << "";
}

void TestCloud::scrapeToken()
{
    QFETCH(QString, page);
    QFETCH(bool, found);
    QFETCH(QString, token);
    QString scraped;
    // The scraped text is compared only when a token was found. On failure its contents are not
    // checked.
    QCOMPARE(DataListScraper::scrapeToken(page, &scraped), found);
    if (found)
        QCOMPARE(scraped, token);
}

void TestCloud::scrapePageReadsRows()
{
    // The page holds an unrelated link before the table, two rows, then two numbered links. Only
    // page=2 is expected as the next link.
    const QString page = QStringLiteral("<html><a href=\"/help\">help</a><table>\n")
        + row(QStringLiteral("g1/M00/x"), QStringLiteral("77"), QStringLiteral("rec one.rvd"),
            { QStringLiteral("Proj A"), QStringLiteral("2023-05-01"), QStringLiteral("  1,\n 2 ,3,x "),
                QStringLiteral("4,\t\t5,6,y"), QStringLiteral("12KB") })
        // An address holding ".rvd" does not cut the file name short.
        + row(QStringLiteral("g1/M00/y.rvd"), QStringLiteral("78"), QStringLiteral("two.rvd"),
            { QStringLiteral("P B"), QStringLiteral("2023-06-02"), QStringLiteral("7"), QStringLiteral("8"),
                QStringLiteral("1MB") })
        + QStringLiteral("</table><a href=\"/data/data-list-page?page=1\">1</a>"
                         "<a href=\"/data/data-list-page?page=2\">next</a></html>");

    const DataListScraper::Page result = DataListScraper::scrapePage(page, kHost, kPort);
    QVERIFY(result.readable);
    QCOMPARE(result.nextLink, QStringLiteral("/data/data-list-page?page=2"));
    QCOMPARE(result.records.size(), 2);

    const RemoteFileRecord &first = result.records.at(0);
    QCOMPARE(first.reserved, 0);
    QCOMPARE(first.fileName, QStringLiteral("rec one.rvd"));
    QCOMPARE(first.project, QStringLiteral("Proj A"));
    QCOMPARE(first.date, QStringLiteral("2023-05-01"));
    // Cell texts are trimmed, and inner runs of whitespace collapse to one blank: "  1,\n 2 ,3,x "
    // becomes "1, 2 ,3,x", and "4,\t\t5" becomes "4, 5".
    QCOMPARE(first.maximum1, QStringLiteral("1, 2 ,3,x"));
    QCOMPARE(first.maximum2, QStringLiteral("4, 5,6,y"));
    QCOMPARE(first.size, QStringLiteral("12KB"));
    // The name goes percent-encoded into the path on kHost:kPort. The query carries the address as
    // uri, the file id as fid, and id as 1002.
    QVERIFY(first.url.startsWith(QStringLiteral("http://files.test:8080/rec%20one.rvd?")));
    const QUrlQuery query(QUrl(first.url, QUrl::StrictMode));
    QCOMPARE(query.queryItemValue(QStringLiteral("uri"), QUrl::FullyDecoded), QStringLiteral("g1/M00/x"));
    QCOMPARE(query.queryItemValue(QStringLiteral("fid")), QStringLiteral("77"));
    QCOMPARE(query.queryItemValue(QStringLiteral("id")), QStringLiteral("1002"));

    QCOMPARE(result.records.at(1).fileName, QStringLiteral("two.rvd"));
    QCOMPARE(result.records.at(1).project, QStringLiteral("P B"));
    QCOMPARE(result.records.at(1).size, QStringLiteral("1MB"));
}

void TestCloud::scrapePageRefusesBrokenPages_data()
{
    QTest::addColumn<QString>("page");
    // Each broken page still ends with a link, so the named fault is the only one. The exceptions
    // are the last two pages, which drop the link or leave it unclosed.
    const QString last = QStringLiteral("<a href=\"#\">x</a>");
    const QString name = QStringLiteral("<td class=\"data-td\" colspan=\"2\">n.rvd</td>");
    QTest::newRow("no file id") << "<tr data-url=\"a\">" + name
            + "<td>P</td><td>d</td><td>1</td><td>2</td><td>3</td></tr>" + last;
    QTest::newRow("no name cell") << "<tr data-url=\"a\" data-fid=\"1\"><td>n.rvd</td><td>P</td><td>d</td><td>1</td>"
                                     "<td>2</td><td>3</td></tr>"
            + last;
    QTest::newRow("no extension") << "<tr " + row("a", "1", "n.dat", kCells).mid(4) + last;
    QTest::newRow("four cells") << "<tr " + row("a", "1", "n.rvd", kCells.mid(0, 4)).mid(4) + last;
    QTest::newRow("row never ends") << "<tr data-url=\"a\" data-fid=\"1\">" + name + "<td>P</td>" + last;
    QTest::newRow("no next link") << "<tr " + row("a", "1", "n.rvd", kCells).mid(4);
    QTest::newRow("link never ends") << "<tr " + row("a", "1", "n.rvd", kCells).mid(4) + "<a href=\"/next";
}

void TestCloud::scrapePageRefusesBrokenPages()
{
    QFETCH(QString, page);
    // A page with any of these faults is refused as a whole; it is not read with the bad row
    // skipped.
    QVERIFY(!DataListScraper::scrapePage(page, kHost, kPort).readable);
}

void TestCloud::scrapePageRowScanQuirks()
{
    // A page without rows is still read for its next link.
    DataListScraper::Page empty
        = DataListScraper::scrapePage(QStringLiteral("<table></table><a href=\"#\">"), kHost, kPort);
    QVERIFY(empty.readable);
    QVERIFY(empty.records.isEmpty());
    QCOMPARE(empty.nextLink, QStringLiteral("#"));

    // A row marker at the very start of the text ends the row scan.
    const QString atStart = row("a", "1", "n.rvd", kCells).mid(4) + "<a href=\"#\">";
    const DataListScraper::Page first = DataListScraper::scrapePage(atStart, kHost, kPort);
    QVERIFY(first.readable);
    QVERIFY(first.records.isEmpty());
}

void TestCloud::plainFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("plain");
    QTest::newRow("ordinary") << "B01 2023-05-01.rvd" << true;
    QTest::newRow("hash and percent") << "a#1%20.rvd" << true;
    // Names with separators, parent steps or line breaks are refused, and so is an empty name.
    // '#', '%' and inner blanks pass as they stand.
    QTest::newRow("parent") << "../x.rvd" << false;
    QTest::newRow("sub folder") << "a/b.rvd" << false;
    QTest::newRow("backslash") << "..\\x.rvd" << false;
    QTest::newRow("absolute") << "/etc/x.rvd" << false;
    QTest::newRow("CR LF") << "a\r\nb.rvd" << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("empty") << "" << false;
    // The hand-off file's readers trim each line: the name would change there.
    QTest::newRow("leading blank") << " a.rvd" << false;
    // U+3000 is refused as a leading character too, so the trim rule covers Unicode whitespace,
    // not only ASCII blanks.
    QTest::newRow("leading ideographic space") << QString::fromUtf8("\u3000a.rvd") << false;
    QTest::newRow("inner blank") << "a b.rvd" << true;
}

void TestCloud::plainFileNames()
{
    QFETCH(QString, name);
    QFETCH(bool, plain);
    QCOMPARE(isPlainFileName(name), plain);

    // A row of that name never reaches the list.
    const QString page = "<html>" + row("g", "1", name.isEmpty() ? "x" : name, kCells) + "<a href=\"#\">";
    const DataListScraper::Page result = DataListScraper::scrapePage(page, kHost, kPort);
    if (!name.isEmpty() && name.endsWith(QLatin1String(".rvd"))) {
        QVERIFY(result.readable);
        QCOMPARE(result.records.size(), plain ? 1 : 0);
        QCOMPARE(result.refusedRows, plain ? 0 : 1);
    }
}

void TestCloud::downloadUrlKeepsPageTextsApart()
{
    // The address and id hold &, =, +, %, #, ? and a blank. Each must land, intact, in its own
    // query item.
    const QString address = QStringLiteral("g1/a&b=c+d%e#f?g h");
    const QString id = QStringLiteral("9&id=1");
    const QUrl url
        = DataListScraper::downloadUrl(QStringLiteral("x#1?.rvd"), address, id, QStringLiteral("127.0.0.1"), 8123);
    QVERIFY(url.isValid());
    QCOMPARE(url.host(), QStringLiteral("127.0.0.1"));
    QCOMPARE(url.port(), 8123);
    QCOMPARE(url.fileName(QUrl::FullyDecoded), QStringLiteral("x#1?.rvd"));
    // A round trip through the encoded form in strict mode: the address must be strictly valid and
    // decode back to exactly three items, so no text spilled into an extra item.
    const QUrlQuery query(QUrl::fromEncoded(url.toEncoded(), QUrl::StrictMode));
    QCOMPARE(query.queryItems().size(), 3);
    QCOMPARE(query.queryItemValue(QStringLiteral("uri"), QUrl::FullyDecoded), address);
    QCOMPARE(query.queryItemValue(QStringLiteral("fid"), QUrl::FullyDecoded), id);
    QCOMPARE(query.queryItemValue(QStringLiteral("id")), QStringLiteral("1002"));
}

void TestCloud::loginFormIsPercentEncoded()
{
    // A blank becomes %20 rather than +. The characters & = + % / become %XX escapes. Empty fields
    // stay as empty values, and a non-ASCII name is encoded as its UTF-8 bytes.
    QCOMPARE(loginFormBody(QStringLiteral("eng r"), QStringLiteral("p&w=+%x"), QStringLiteral("t/k")),
        QByteArray("username=eng%20r&password=p%26w%3D%2B%25x&csrf_token=t%2Fk"));
    QCOMPARE(loginFormBody(QString(), QString(), QStringLiteral("t")), QByteArray("username=&password=&csrf_token=t"));
    QCOMPARE(loginFormBody(QStringLiteral("张"), QStringLiteral("x"), QStringLiteral("t")),
        QByteArray("username=%E5%BC%A0&password=x&csrf_token=t"));
}

void TestCloud::pagingStaysOnTheService()
{
    const QUrl origin(QStringLiteral("http://127.0.0.1:8000"));
    // Paging is capped at 3 pages, the start page included. A refused link does not use up the
    // cap: page=3 is still followed after five refusals.
    DataListPaging paging(origin, 3);
    paging.start(QUrl(QStringLiteral("http://127.0.0.1:8000/data/data-list-page")));
    QUrl next;
    using Step = DataListPaging::Step;

    QCOMPARE(paging.judge(QStringLiteral("#"), &next), Step::LastPage);
    QCOMPARE(paging.judge(QStringLiteral("/data/data-list-page?page=2"), &next), Step::Follow);
    QCOMPARE(next, QUrl(QStringLiteral("http://127.0.0.1:8000/data/data-list-page?page=2")));
    // A link already followed, or the start page itself, is refused, so pages cannot loop.
    QCOMPARE(paging.judge(QStringLiteral("/data/data-list-page?page=2"), &next), Step::Refused);
    QCOMPARE(paging.judge(QStringLiteral("/data/data-list-page"), &next), Step::Refused);
    for (const char *elsewhere :
        { "http://evil.invalid/x", "//evil.invalid/x", "https://127.0.0.1:8000/x", "http://127.0.0.1:8001/x", "" })
        QCOMPARE(paging.judge(QString::fromLatin1(elsewhere), &next), Step::Refused);

    // The page cap: the third page is the last one requested.
    QCOMPARE(paging.judge(QStringLiteral("/data/data-list-page?page=3"), &next), Step::Follow);
    QCOMPARE(paging.judge(QStringLiteral("/data/data-list-page?page=4"), &next), Step::Refused);
}

// The first three comma parts are read as numbers, multiplied by the factor and written with three
// decimals; the fourth part is kept as it is. For example, 10, 20 and 5 at 0.0394 give 0.394,
// 0.788 and 0.197. Extra parts are dropped. Missing parts give 0.000, and a missing fourth part
// becomes a single blank.
void TestCloud::convertMaximumCell_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("centimetres");
    QTest::addColumn<QString>("inches");
    QTest::newRow("three values and a tag") << "10,20,5,x"
                                            << "1.000,2.000,0.500,x"
                                            << "0.394,0.788,0.197,x";
    QTest::newRow("one value") << "7.6"
                               << "0.760,0.000,0.000, "
                               << "0.299,0.000,0.000, ";
    QTest::newRow("extra parts dropped") << "1,2,3,x,y"
                                         << "0.100,0.200,0.300,x"
                                         << "0.039,0.079,0.118,x";
    // The parts here are "abc", " 4 ", "" and "". A fourth part that is present but empty stays
    // empty rather than turning into a blank. 4*0.0394 = 0.1576 rounds to 0.158.
    QTest::newRow("unreadable and blank parts") << "abc, 4 ,,"
                                                << "0.000,0.400,0.000,"
                                                << "0.000,0.158,0.000,";
    QTest::newRow("empty") << ""
                           << "0.000,0.000,0.000, "
                           << "0.000,0.000,0.000, ";
    // Texts Qt reads as numbers that are none: each is a part that does not read.
    QTest::newRow("not a number, infinite, past the range") << "nan, -inf,1e400,x"
                                                            << "0.000,0.000,0.000,x"
                                                            << "0.000,0.000,0.000,x";
}

void TestCloud::convertMaximumCell()
{
    QFETCH(QString, cell);
    QFETCH(QString, centimetres);
    QFETCH(QString, inches);
    QCOMPARE(RemoteListFilter::convertMaximumCell(cell, 0.1), centimetres);
    QCOMPARE(RemoteListFilter::convertMaximumCell(cell, 0.0394), inches);
}

void TestCloud::filterByProjectAndDate_data()
{
    QTest::addColumn<bool>("allProjects");
    QTest::addColumn<QString>("project");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("kept");
    // Dates are yyyymmdd integers. With start and end both 20000101 no date filter applies: c and
    // e, which any date filter drops, are kept. The project match is exact, so "P" keeps nothing.
    // A start after the end also leaves the dates unfiltered.
    QTest::newRow("editors untouched") << true << "" << 20000101 << 20000101 << "abcde";
    QTest::newRow("first day to a later day, both included") << true << "" << 20000101 << 20230630 << "abd";
    QTest::newRow("start after end does not filter") << true << "" << 20240101 << 20230101 << "abcde";
    QTest::newRow("project alone") << false << "P1" << 20000101 << 20000101 << "acd";
    QTest::newRow("project and one day") << false << "P2" << 20230520 << 20230520 << "b";
    QTest::newRow("unknown project") << false << "P" << 20000101 << 20000101 << "";
}

void TestCloud::filterByProjectAndDate()
{
    QFETCH(bool, allProjects);
    QFETCH(QString, project);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, kept);
    const QList<RemoteFileRecord> records = { dated("a", "P1", "2000-01-01"), dated("b", "P2", "2023-05-20"),
        dated("c", "P1", "2023-06-15 08:00"), // a time of day never passes a date filter
        dated("d", "P1", "2023-06-30"), dated("e", "P2", "2023/07/01") };
    QString names;
    for (const RemoteFileRecord &r : RemoteListFilter::filter(records, allProjects, project, start, end))
        names += r.fileName;
    QCOMPARE(names, kept);
}

void TestCloud::fitColumnWidths_data()
{
    // Column 1 shrinks first, down to the floor of 120. After that, the widest columns are cut to
    // one common width. In "the name gives way", 630 is 130 over the room of 500, so 400 becomes
    // 270. A column already at or below the floor, like 60 or 30, keeps its width even when the
    // total still overflows: 390 against 200.
    QTest::addColumn<QVector<int>>("natural");
    QTest::addColumn<int>("room");
    QTest::addColumn<QVector<int>>("fitted");
    // Column 1 gives way first, never below 120.
    QTest::newRow("all fit") << QVector<int> { 30, 100, 80 } << 300 << QVector<int> { 30, 100, 80 };
    QTest::newRow("exactly fit") << QVector<int> { 30, 190, 80 } << 300 << QVector<int> { 30, 190, 80 };
    QTest::newRow("the name gives way") << QVector<int> { 30, 400, 100, 100 } << 500
                                        << QVector<int> { 30, 270, 100, 100 };
    // 902 - 30 - 120 - 95 - 70 - 189 = 398 left for the two widest: 199 each.
    QTest::newRow("name at its floor, widest cut alike")
        << QVector<int> { 30, 330, 189, 95, 262, 235, 70 } << 902 << QVector<int> { 30, 120, 189, 95, 199, 199, 70 };
    QTest::newRow("a short name keeps its width")
        << QVector<int> { 30, 60, 500 } << 300 << QVector<int> { 30, 60, 210 };
    QTest::newRow("no column cut below the floor")
        << QVector<int> { 30, 300, 300, 300 } << 200 << QVector<int> { 30, 120, 120, 120 };
}

void TestCloud::fitColumnWidths()
{
    QFETCH(QVector<int>, natural);
    QFETCH(int, room);
    QFETCH(QVector<int>, fitted);
    QCOMPARE(ColumnWidths::fit(natural, 1, 120, room), fitted);
}

void TestCloud::progressOnlyGrows()
{
    DownloadProgress sized;
    // A sized download reports the percentage of bytes: 10 of 100 gives 10. A later lower count
    // keeps the highest value reached.
    QCOMPARE(sized.update(10, 100), 10);
    QCOMPARE(sized.update(5, 100), 10); // a restart does not move the bar back
    QCOMPARE(sized.update(55, 100), 55);
    QCOMPARE(sized.update(100, 100), 100);

    // Without a total the count itself is the percentage, while it lasts.
    DownloadProgress unsized;
    // Without a total, the returned values are 0, then 100, then -1 from a count of 2 on.
    QCOMPARE(unsized.update(0, -1), 0);
    QCOMPARE(unsized.update(1, -1), 100);
    QCOMPARE(unsized.update(2, -1), -1);
    QCOMPARE(unsized.update(5000, -1), -1);
}

// A download is judged by the format's own rules: whole recordings of every
// sample width our writer writes pass, one byte short fails, and what does
// not open like a recording (its opening compared as the readers compare
// it) is no recording at all.
void TestCloud::downloadedRecordingVerdicts_data()
{
    // The name picks the template, and "w32_a.rvd" falls through to the 32-bit one. keep is -1 for
    // all bytes, -2 for all but the last byte, and otherwise the number of leading bytes kept.
    QTest::addColumn<QString>("name"); // chooses the sample width
    QTest::addColumn<int>("keep"); // bytes kept; -1 all
    QTest::addColumn<QByteArray>("replace"); // put over the first bytes
    QTest::addColumn<QByteArray>("append");
    QTest::addColumn<int>("verdict");
    const int whole = int(DownloadedRecording::Verdict::Whole);
    const int notRecording = int(DownloadedRecording::Verdict::NotRecording);
    const int incomplete = int(DownloadedRecording::Verdict::Incomplete);
    const QByteArray none;
    for (const char *name : { "w24_a.rvd", "w16_a.rvd", "w32_a.rvd" }) {
        QTest::addRow("%s whole", name) << name << -1 << none << none << whole;
        QTest::addRow("%s one byte short", name) << name << -2 << none << none << incomplete;
    }
    // One channel of 501 3-byte samples behind a header of 974 bytes.
    QTest::newRow("header and all but one sample") << "w24_a.rvd" << 974 + 500 * 3 << none << none << incomplete;
    QTest::newRow("header alone") << "w24_a.rvd" << 974 << none << none << incomplete;
    QTest::newRow("bytes after the samples") << "w24_a.rvd" << -1 << none << QByteArray("tail") << whole;
    // Upper-casing the first two bytes still passes, so the opening is compared without regard to
    // case. Changing the second byte makes the file no recording at all.
    QTest::newRow("opening upper-cased") << "w16_a.rvd" << -1 << QByteArray("GD") << none << whole;
    QTest::newRow("opening g, x") << "w16_a.rvd" << -1 << QByteArray("gx") << none << notRecording;
    // 100 bytes that still open like a recording are judged incomplete. An empty body, or a page
    // of text, is judged no recording.
    QTest::newRow("small file cut short") << "w32_a.rvd" << 100 << none << none << incomplete;
    QTest::newRow("empty body") << "w32_a.rvd" << 0 << none << none << notRecording;
    QTest::newRow("an HTML page") << "w32_a.rvd" << 0 << none << QByteArray("<html><body>Not here</body></html>")
                                  << notRecording;
}

void TestCloud::downloadedRecordingVerdicts()
{
    QFETCH(QString, name);
    QFETCH(int, keep);
    QFETCH(QByteArray, replace);
    QFETCH(QByteArray, append);
    QFETCH(int, verdict);
    QTemporaryDir folder;
    QVERIFY(ServedRecordings::write(folder.path()));
    QByteArray bytes = ServedRecordings::bytes(folder.path(), name, QStringLiteral("1"));
    bytes = keep == -1 ? bytes : keep == -2 ? bytes.left(bytes.size() - 1) : bytes.left(keep);
    // replace overwrites the first bytes in place without changing the length. An empty replace
    // leaves the bytes as they are.
    bytes.replace(0, replace.size(), replace);
    bytes += append;
    QFile file(folder.filePath(QStringLiteral("download.part")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    QCOMPARE(int(DownloadedRecording::judge(file)), verdict);
}

// Names are times of day, so one name can stand for several recordings:
// each is saved under a name of its own that says which it is.
void TestCloud::distinctFileNames_data()
{
    // The address tells recordings apart. Two rows that agree in all four fields are one recording
    // and keep the plain name.
    QTest::addColumn<QStringList>("rows"); // name|project|date|address
    QTest::addColumn<QStringList>("saved");
    QTest::newRow("names of their own stay")
        << QStringList { "a.rvd|P|2023-01-01|u1", "b.rvd|P|2023-01-01|u2" } << QStringList { "a.rvd", "b.rvd" };
    // When one name is shared, the project is added in brackets if the projects differ. A project
    // that holds the name twice also gets the date, with ':' written as '_'. A project used once,
    // like Q, gets no date.
    QTest::newRow("one name in two projects") << QStringList { "093015.rvd|Quarry North|2023-05-01|u1",
        "093015.rvd|Tunnel 7|2023-05-02|u2" } << QStringList { "093015 (Quarry North).rvd", "093015 (Tunnel 7).rvd" };
    QTest::newRow("one name in one project on two days")
        << QStringList { "x.rvd|T|2023-05-02|u1", "x.rvd|T|2023-05-09 08:00|u2", "x.rvd|Q|2023-05-09|u3" }
        << QStringList { "x (T 2023-05-02).rvd", "x (T 2023-05-09 08_00).rvd", "x (Q).rvd" };
    QTest::newRow("one recording listed twice")
        << QStringList { "x.rvd|P|2023-01-01|u1", "x.rvd|P|2023-01-01|u1" } << QStringList { "x.rvd", "x.rvd" };
    // The characters '/', ':' and '\' in a project become '_'. An empty project leaves only the
    // date.
    QTest::newRow("project texts that cannot stand in a name")
        << QStringList { "x.rvd|a/b:c\\d|2023-01-01|u1", "x.rvd||2023-01-02|u2", "x.rvd||2023-01-03|u3" }
        << QStringList { "x (a_b_c_d).rvd", "x (2023-01-02).rvd", "x (2023-01-03).rvd" };
    // A made name already taken by another row gets a counter from 2 upward. "x (P D).rvd" belongs
    // to u3, so u1 and u2 become " 2" and " 3". u4, with no project or date, gets the counter
    // alone.
    QTest::newRow("a made name that is taken") << QStringList { "x.rvd|P|D|u1", "x.rvd|P|D|u2", "x (P D).rvd|R|D|u3",
        "x.rvd|||u4" } << QStringList { "x (P D) 2.rvd", "x (P D) 3.rvd", "x (P D).rvd", "x 2.rvd" };
}

void TestCloud::distinctFileNames()
{
    QFETCH(QStringList, rows);
    QFETCH(QStringList, saved);
    QList<RemoteFileRecord> records;
    for (const QString &row : qAsConst(rows)) {
        const QStringList cells = row.split(QLatin1Char('|'));
        RemoteFileRecord record;
        record.fileName = cells[0];
        record.project = cells[1];
        record.date = cells[2];
        record.url = cells[3];
        records.append(record);
    }
    // Names are chosen over the whole list when the object is built, and nameOf looks each record
    // up. Every result must itself pass isPlainFileName.
    const DistinctFileNames names(records);
    QStringList got;
    for (const RemoteFileRecord &record : qAsConst(records)) {
        got.append(names.nameOf(record));
        QVERIFY2(isPlainFileName(got.last()), qPrintable(got.last()));
    }
    QCOMPARE(got, saved);
}

// What a failed download says, in each build's language: the numbers grouped
// by thousands, the protocol's status as it is, Qt's own words for the
// network errors that have none of ours.
void TestCloud::failureReasonsInBothLanguages_data()
{
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("expected");
    // reason gives the text of one file's row. kindOfReason drops that file's byte counts so that
    // files failing alike share one reason. Both group numbers by thousands in either language.
    const DownloadFailure notFound = DownloadFailure::httpStatus(404, QStringLiteral("Not Found"));
    const DownloadFailure refused = DownloadFailure::network(QNetworkReply::ConnectionRefusedError, "Qt's words");
    const DownloadFailure cutShort = DownloadFailure::wrongLength(9000, 50762);
    const DownloadFailure page = DownloadFailure::webPage();
    for (const bool chinese : { false, true }) {
        const char *language = chinese ? "Chinese" : "English";
        QTest::addRow("%s: HTTP status", language) << notFound.reason(chinese) << "HTTP 404 Not Found";
        QTest::addRow("%s: connection refused", language)
            << refused.reason(chinese) << (chinese ? "连接被拒绝" : "connection refused");
        QTest::addRow("%s: file cut short", language)
            << cutShort.reason(chinese)
            << (chinese ? "文件只收到 9,000 字节，应有 50,762 字节" : "the file ended after 9,000 of 50,762 bytes");
        QTest::addRow("%s: web page", language)
            << page.reason(chinese)
            << (chinese ? "服务器发来的是网页，不是记录文件" : "the server sent a web page, not the recording");
        QTest::addRow("%s: nothing arrived", language)
            << TarvexTexts::noFileDownloaded(chinese, { "a.rvd", "b.rvd" }, 0, { notFound.reason(chinese) })
            << (chinese ? "下载失败：a.rvd, b.rvd（HTTP 404 Not Found）。没有下载到任何文件。"
                        : "Download failed: a.rvd, b.rvd (HTTP 404 Not Found). No file was downloaded.");
        // The path and the system's words are inserted as they are, in both languages.
        QTest::addRow("%s: hand-off file not written", language)
            << TarvexTexts::handOffNotWritten(chinese, "/h/tarvexdirConfig.txt", "No space left on device")
            << (chinese ? "无法写入 /h/tarvexdirConfig.txt：No space left on device，Brantel 将找不到下载的文件。"
                        : "Cannot write /h/tarvexdirConfig.txt: No space left on device; Brantel would not find the "
                          "downloads.");
    }
    const DownloadFailure tooLong = DownloadFailure::wrongLength(60000, 50762);
    const DownloadFailure incomplete = DownloadFailure::incompleteRecording(49762);
    for (const bool chinese : { false, true }) {
        const char *language = chinese ? "Chinese" : "English";
        // Where files failed alike, their reason is said once: without the
        // byte counts of one file, which its row keeps.
        QTest::addRow("%s: file cut short, its kind", language)
            << cutShort.kindOfReason(chinese) << (chinese ? "文件没有收全" : "the file ended early");
        QTest::addRow("%s: file longer than announced", language)
            << tooLong.reason(chinese)
            << (chinese ? "文件有 60,000 字节，而不是服务器所说的 50,762 字节"
                        : "the file has 60,000 bytes, not the 50,762 announced");
        QTest::addRow("%s: file longer than announced, its kind", language) << tooLong.kindOfReason(
            chinese) << (chinese ? "文件比服务器所说的长" : "the file is longer than announced");
        QTest::addRow("%s: incomplete recording", language)
            << incomplete.reason(chinese)
            << (chinese ? "记录不完整（只有 49,762 字节）" : "the recording is incomplete (only 49,762 bytes)");
        QTest::addRow("%s: incomplete recording, its kind", language)
            << incomplete.kindOfReason(chinese) << (chinese ? "记录不完整" : "the recording is incomplete");
        QTest::addRow("%s: HTTP status, its kind", language) << notFound.kindOfReason(chinese) << "HTTP 404 Not Found";
        QTest::addRow("%s: a name that cannot be saved safely", language) << DownloadFailure::refusedName().reason(
            chinese) << (chinese ? "文件名无法安全地保存" : "the file name cannot be saved safely");
        QTest::addRow("%s: an answer without an HTTP status", language) << DownloadFailure::notHttp().reason(
            chinese) << (chinese ? "收到的应答不是 HTTP 应答" : "the answer was not an HTTP answer");
        // One name is shown and the remaining 299 files are counted. Beyond the first reason
        // shown, 3 more reasons are counted.
        QTest::addRow("%s: files and reasons counted", language)
            << TarvexTexts::noFileDownloaded(chinese, { "a.rvd" }, 299, { "HTTP 404 Not Found" }, 3)
            << (chinese ? "下载失败：a.rvd，另有 299 个文件（HTTP 404 Not Found；另有 3 种原因）。没有下载到任何文件。"
                        : "Download failed: a.rvd and 299 more (HTTP 404 Not Found; and 3 more reasons). No file was "
                          "downloaded.");
        QTest::addRow("%s: one reason counted", language)
            << TarvexTexts::someDownloadsFailed(chinese, { "a.rvd", "b.rvd" }, 0, { "HTTP 404 Not Found" }, 1)
            << (chinese ? "下载失败：a.rvd, b.rvd（HTTP 404 Not Found；另有 1 "
                          "种原因）。可以继续使用已下载的文件，或取消。"
                        : "Download failed: a.rvd, b.rvd (HTTP 404 Not Found; and 1 more reason). Go on with the "
                          "files downloaded, or cancel.");
        QTest::addRow("%s: a failed file with its reason", language) << TarvexTexts::failedFileAndReason(chinese,
            "a.rvd", "HTTP 404 Not Found") << (chinese ? "a.rvd：HTTP 404 Not Found" : "a.rvd: HTTP 404 Not Found");
    }
    QTest::newRow("HTTP status without words") << DownloadFailure::httpStatus(500, " ").reason(false) << "HTTP 500";
    QTest::newRow("HTTP status whose words would steer the line")
        << DownloadFailure::httpStatus(500, QStringLiteral("Bad\u00ad \u202eGateway")).reason(false)
        << "HTTP 500 Bad\\xad \\u202eGateway";
    QTest::newRow("other network errors in Qt's words")
        << DownloadFailure::network(QNetworkReply::ProtocolFailure, "Qt's words").reason(true) << "Qt's words";
    QTest::newRow("Qt's words with an address that would steer the line")
        << DownloadFailure::network(QNetworkReply::ContentNotFoundError,
               QStringLiteral("Error transferring http://h/\u202ebad.rvd - server replied: Not Found"))
               .reason(false)
        << "Error transferring http://h/\\u202ebad.rvd - server replied: Not Found";

    // A server's words have no bound of their own: the row and the sentence
    // say 80 characters at the most, the last an ellipsis, and every
    // standard status phrase whole; the whole reason keeps them all.
    const QString ellipsis(QChar(0x2026));
    // A phrase longer than 80 characters becomes 79 characters plus an ellipsis, while one of
    // exactly 80 is kept. The "HTTP 500 " prefix does not count towards the limit. The same cut
    // applies to kindOfReason in Chinese, to Qt's words and to the system's words. wholeReason
    // keeps all 2,000 characters.
    const QString phrase(2000, QLatin1Char('x'));
    QTest::newRow("the longest standard status phrase whole")
        << DownloadFailure::httpStatus(511, "Network Authentication Required").reason(false)
        << "HTTP 511 Network Authentication Required";
    QTest::newRow("a status phrase of 2,000 characters cut")
        << DownloadFailure::httpStatus(500, phrase).reason(false) << "HTTP 500 " + QString(79, 'x') + ellipsis;
    QTest::newRow("a status phrase of 2,000 characters cut, its kind")
        << DownloadFailure::httpStatus(500, phrase).kindOfReason(true) << "HTTP 500 " + QString(79, 'x') + ellipsis;
    QTest::newRow("a status phrase of 2,000 characters whole")
        << DownloadFailure::httpStatus(500, phrase).wholeReason(false) << "HTTP 500 " + phrase;
    QTest::newRow("a phrase of exactly 80 characters whole")
        << DownloadFailure::httpStatus(500, QString(80, 'x')).reason(false) << "HTTP 500 " + QString(80, 'x');
    QTest::newRow("Qt's long words cut")
        << DownloadFailure::network(QNetworkReply::ProtocolFailure, phrase).reason(false)
        << QString(79, 'x') + ellipsis;
    QTest::newRow("the system's long words cut")
        << DownloadFailure::notWritten(phrase).reason(false) << QString(79, 'x') + ellipsis;
    // U+1F4A5 takes two code units: the cut takes both or neither.
    const QString pair = QString::fromUtf8("\U0001F4A5");
    // After 78 x's, the pair would fill places 79 and 80 and cross the cut, so it is dropped and
    // the ellipsis follows the x's. After 77 x's, the pair ends at place 79 and stays.
    QTest::newRow("a character of two code units across the cut goes whole")
        << DownloadFailure::httpStatus(500, QString(78, 'x') + pair + "yyyy").reason(false)
        << "HTTP 500 " + QString(78, 'x') + ellipsis;
    QTest::newRow("a character of two code units before the cut stays whole")
        << DownloadFailure::httpStatus(500, QString(77, 'x') + pair + "yyyy").reason(false)
        << "HTTP 500 " + QString(77, 'x') + pair + ellipsis;
}

void TestCloud::failureReasonsInBothLanguages()
{
    QFETCH(QString, said);
    QFETCH(QString, expected);
    // Every text is built in the data function, so this slot only compares each row's two strings.
    QCOMPARE(said, expected);
}
