// cloud_list_bench [--rows N] [--repeat K] [--download]
// A big account's list through the cloud client's own windows, offscreen:
// the local stand-in of the cloud service (tests/cloud) serves one list page
// of N recordings (30,000 unless told, about 10 MB); the login window logs
// in, reads the page and shows the remote list. Prints
//  - the whole road from the login click to the painted list, and the
//    longest time the event loop stood still on that road (how long the
//    window was frozen);
//  - what follows the last page alone: the page's transfer by itself, then
//    reading, decoding and scraping its body, and a list dialog built on the
//    records and painted;
//  - inside the list, the median of K rounds of each step the user takes:
//    tick all, Filter, each unit, one project, Filter after tick all.
// Each step is timed until the list is painted again.
// With --download the user then ticks every row and presses DownLoad; the
// benchmark prints how long the press itself took, the longest stand-still
// of the window from the press until the last transfer has started and
// until every transfer has ended, and the most files the program held open
// on the way (every recording is served by the stand-in, about 5 KB each).
#include "ClientPlatform.h"
#include "CloudSettings.h"
#include "DataListScraper.h"
#include "DownloadManagerDlg.h"
#include "FakeCloudService.h"
#include "FileInfoDlg.h"
#include "LadingDlg.h"
#include "SimulatedPlatform.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {
constexpr int kWatchdogMs = 30 * 60 * 1000;
constexpr int kStallProbeMs = 10;

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

template <typename T>
T *child(QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QString::fromLatin1(name));
}

// Everything the step left for the event loop, then a complete paint.
void settle(QWidget *window)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    window->repaint();
}

double timed(QWidget *window, const std::function<void()> &step)
{
    QElapsedTimer clock;
    clock.start();
    step();
    settle(window);
    return clock.nsecsElapsed() / 1e6;
}

int openFiles()
{
    int count = 0;
    if (DIR *fds = opendir("/proc/self/fd")) {
        while (const dirent *entry = readdir(fds))
            count += entry->d_name[0] != '.';
        closedir(fds);
    }
    return count - 1; // the listing's own
}

// The longest gap between two turns of the event loop while it runs, and
// (when asked) the most files open at any turn.
class StallProbe
{
public:
    explicit StallProbe(bool countFiles = false)
    {
        timer.setInterval(kStallProbeMs);
        QObject::connect(&timer, &QTimer::timeout, [this, countFiles] {
            const double now = clock.nsecsElapsed() / 1e6;
            longest = std::max(longest, now - last);
            if (countFiles)
                mostFiles = std::max(mostFiles, openFiles());
            last = clock.nsecsElapsed() / 1e6;
        });
        clock.start();
        timer.start();
    }
    // The gap still open counts: a press that holds the loop is a stand-still.
    double longestMs() const { return std::max(longest, clock.nsecsElapsed() / 1e6 - last); }
    int mostOpenFiles() const { return mostFiles; }

private:
    QTimer timer;
    QElapsedTimer clock;
    double last = 0.0;
    double longest = 0.0;
    int mostFiles = 0;
};

// The list page as the client receives it: the reply once it has finished,
// its body still to be read.
std::unique_ptr<QNetworkReply> fetchListPage(
    QNetworkAccessManager &manager, const QString &origin, const QString &cookie, double *ms)
{
    QNetworkRequest request(QUrl(origin + QStringLiteral("/data/data-list-page")));
    request.setRawHeader("Cookie", "remember_token=" + cookie.toUtf8());
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    *ms = clock.nsecsElapsed() / 1e6;
    return reply;
}

struct Figures
{
    double road = 0, stall = 0, transfer = 0, scrape = 0, build = 0;
    // The downloads: the press, the stand-stills until the last start and
    // the last end, the time to each, and the open files.
    double press = 0, stallToLastStart = 0, stallToEnd = 0, lastStart = 0, end = 0;
    int filesBefore = 0, mostFiles = 0, downloaded = 0, failed = 0;
    int records = 0;
    qint64 pageBytes = 0;
    std::map<std::string, std::vector<double>> steps;
    std::vector<std::string> order;
    void add(const std::string &name, double ms)
    {
        if (!steps.count(name))
            order.push_back(name);
        steps[name].push_back(ms);
    }
};

void runSteps(FileInfoDlg *dlg, int repeat, Figures &f)
{
    QComboBox *projects = child<QComboBox>(dlg, "comboBox");
    QComboBox *unit = child<QComboBox>(dlg, "comboBox_2");
    QPushButton *filter = child<QPushButton>(dlg, "BtnFilter");
    QTableWidget *table = child<QTableWidget>(dlg, "tableWidget");
    for (int round = 0; round < repeat; ++round) {
        f.add("tick all", timed(dlg, [&] { dlg->headerCheckBox()->click(); }));
        f.add("Filter after tick all", timed(dlg, [&] { filter->click(); }));
        f.add("unit cm/s", timed(dlg, [&] { unit->setCurrentIndex(1); }));
        f.add("unit inch/s", timed(dlg, [&] { unit->setCurrentIndex(2); }));
        f.add("Filter in inch/s", timed(dlg, [&] { filter->click(); }));
        f.add("unit mm/s", timed(dlg, [&] { unit->setCurrentIndex(0); }));
        f.add("Filter one project", timed(dlg, [&] {
            projects->setCurrentIndex(1);
            filter->click();
        }));
        f.add("Filter all projects", timed(dlg, [&] {
            projects->setCurrentIndex(0);
            filter->click();
        }));
        if (table->rowCount() != f.records)
            std::fprintf(stderr, "the list shows %d rows, not %d\n", table->rowCount(), f.records);
    }
}

// What follows the last page, measured alone on the same page.
void measureAfterLastPage(LadingDlg &client, FakeCloudService &service, Figures &f)
{
    QNetworkAccessManager manager;
    const std::unique_ptr<QNetworkReply> reply
        = fetchListPage(manager, service.origin(), client.cookieValue(QStringLiteral("remember_token")), &f.transfer);
    QElapsedTimer clock;
    clock.start();
    const QByteArray page = reply->readAll();
    f.pageBytes = page.size();
    QList<RemoteFileRecord> records
        = DataListScraper::scrapePage(QString::fromUtf8(page), QStringLiteral("127.0.0.1"), service.port()).records;
    f.scrape = clock.nsecsElapsed() / 1e6;

    DownloadManagerDlg downloads;
    clock.restart();
    {
        FileInfoDlg dlg(&records, &downloads, &manager, QString());
        dlg.show();
        settle(&dlg);
        f.build = clock.nsecsElapsed() / 1e6;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Ticks every row and presses DownLoad; the probe and the clock watch what
// follows until the client ends.
void startDownloads(
    FileInfoDlg *dlg, const QString &folder, Figures &f, std::unique_ptr<StallProbe> &probe, QElapsedTimer &clock)
{
    child<QLineEdit>(dlg, "lineEdit_savePath")->setText(folder);
    if (!dlg->headerCheckBox()->isChecked())
        dlg->headerCheckBox()->click();
    settle(dlg);
    f.filesBefore = openFiles();
    probe = std::make_unique<StallProbe>(true);
    clock.start();
    child<QPushButton>(dlg, "BtnOpen")->click();
    f.press = clock.nsecsElapsed() / 1e6;
}

void printDownloads(const Figures &f)
{
    std::printf("DownLoad with %d rows ticked: the press %.0f ms; last transfer started after %.0f ms, "
                "all ended after %.0f ms (%d files in the folder, %d failed)\n",
        f.records, f.press, f.lastStart, f.end, f.downloaded, f.failed);
    std::printf("longest stand-still of the window: until the last start %.0f ms, until the end %.0f ms "
                "(goal < 1000)\n",
        f.stallToLastStart, f.stallToEnd);
    std::printf("open files: %d before the press, at most %d on the way\n", f.filesBefore, f.mostFiles);
}

void print(const Figures &f, int repeat)
{
    std::printf("records: %d in one list page of %.1f MB\n", f.records, f.pageBytes / 1e6);
    std::printf("login click to painted list: %.0f ms (the page's transfer alone %.0f ms); "
                "longest stand-still of the window on the way: %.0f ms\n",
        f.road, f.transfer, f.stall);
    std::printf("after the last page: read + decode + scrape %.0f ms, list built and painted %.0f ms, "
                "together %.0f ms (goal < 2000)\n",
        f.scrape, f.build, f.scrape + f.build);
    std::printf("steps in the list, median of %d (goal < 1000 each):\n", repeat);
    for (const std::string &name : f.order)
        std::printf("  %-22s %8.0f ms\n", name.c_str(), median(f.steps.at(name)));
}
} // namespace

int main(int argc, char **argv)
{
    // The hand-off file goes to a home of the benchmark's own.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int rows = 30000;
    int repeat = 3;
    const QStringList args = app.arguments();
    const bool download = args.contains(QStringLiteral("--download"));
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--rows"))
            rows = args.at(++i).toInt();
        else if (args.at(i) == QLatin1String("--repeat"))
            repeat = std::max(1, args.at(++i).toInt());
    }
    const QString folder = home.path() + QStringLiteral("/downloads");
    QDir().mkpath(folder);
    QElapsedTimer downloadClock;

    RecordingEnder ender;
    FixedFolderChooser chooser;
    RecordingWarning warnings;
    MemoryPasswordStore keyring;
    ClientPlatform::install(&ender, &chooser, &warnings, &keyring);

    FakeCloudService service;
    if (!service.start(
            QStringLiteral("large"), QStringLiteral("engineer"), QStringLiteral("secret"), QString(), rows)) {
        std::fprintf(stderr, "the stand-in service did not start\n");
        return 2;
    }
    CloudSettings::setServiceOrigin(service.origin());
    CloudSettings::setFileServerHost(QStringLiteral("127.0.0.1"));
    CloudSettings::setFileServerPort(service.port());

    Figures f;
    LadingDlg client;
    client.show();
    child<QLineEdit>(&client, "lineEdit_name")->setText(QStringLiteral("engineer"));
    child<QLineEdit>(&client, "lineEdit_password")->setText(QStringLiteral("secret"));

    QElapsedTimer road;
    auto probe = std::make_unique<StallProbe>();
    QTimer watcher;
    watcher.setInterval(5);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *dlg = qobject_cast<FileInfoDlg *>(w);
            if (!dlg || !dlg->isVisible())
                continue;
            watcher.stop();
            settle(dlg);
            f.road = road.nsecsElapsed() / 1e6;
            f.stall = probe->longestMs();
            probe.reset();
            f.records = child<QTableWidget>(dlg, "tableWidget")->rowCount();
            runSteps(dlg, repeat, f);
            if (download)
                startDownloads(dlg, folder, f, probe, downloadClock);
            else
                dlg->reject();
            return;
        }
    });
    watcher.start();
    QTimer::singleShot(kWatchdogMs, &app, [] {
        std::fprintf(stderr, "gave up after %d minutes\n", kWatchdogMs / 60000);
        std::exit(3);
    });
    road.start();
    child<QPushButton>(&client, "BtnLand")->click();
    DownloadManagerDlg *window = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        window = window ? window : qobject_cast<DownloadManagerDlg *>(w);
    // Until the client ends, or offers to go on without the failed files.
    while (ender.codes.isEmpty() && !window->goOnButton()->isVisible()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (!download || !probe || f.lastStart > 0)
            continue;
        // The last transfer has started once nothing waits behind the rows.
        const QWidget *waiting = child<QWidget>(window, "waitingLabel");
        if (window->isVisible() && (!waiting || !waiting->isVisible())) {
            f.lastStart = downloadClock.nsecsElapsed() / 1e6;
            f.stallToLastStart = probe->longestMs();
        }
    }
    if (download) {
        f.end = downloadClock.nsecsElapsed() / 1e6;
        f.stallToEnd = probe->longestMs();
        f.mostFiles = probe->mostOpenFiles();
        f.downloaded = QDir(folder).entryList(QDir::Files).size();
        f.failed = window->rowCount();
        if (ender.codes.value(0) != 10)
            std::fprintf(stderr, "the client did not end with 10: %d rows failed\n", f.failed);
    }

    measureAfterLastPage(client, service, f);
    print(f, repeat);
    if (download)
        printDownloads(f);
    return 0;
}
