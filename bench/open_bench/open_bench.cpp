// open_bench [--repeat K] FILE.rvd
// Opens FILE through the main window's own file road (the local-file button
// with the file dialog answered in advance), offscreen, and times each step
// from the chosen file to the first complete paint of the window: read and
// evaluation on the reading thread, the views and panels built from the
// read, and the first paint of the window with its plots and panels. Beside
// it, the reading thread's read + evaluation of the same file alone (what
// rvd_bench measures), right after each open. Prints the medians of K opens
// and of their ratios.
#include "DataProThread.h"
#include "EvaluationWorkspace.h"
#include "LoadedRecordPart.h"
#include "MyMainWindow.h"
#include "ProgramPlatform.h"
#include "TRecordData.h"
#include "platform/BrantelPlatform.h"
#include "platform/FileChooser.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

class ChosenFile : public FileChooser
{
public:
    explicit ChosenFile(const QString &path)
        : path(path)
    {
    }
    Choice chooseRecording(QWidget *, const QString &) override
    {
        return { QFileInfo(path).absolutePath(), QFileInfo(path).absoluteFilePath() };
    }

private:
    QString path;
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

struct Open
{
    double read = 0, evaluate = 0, viewBuild = 0, firstPaint = 0, total = 0;
};

Open openOnce(MyMainWindow &window, ChosenFile &chooser)
{
    Open open;
    QElapsedTimer clock;
    double doneAt = 0.0;
    QEventLoop loop;
    // Connected after the window's own slot: runs once the views are built.
    auto connection = QObject::connect(window.reader(), &DataProThread::completeRead, [&](bool) {
        open.viewBuild = clock.nsecsElapsed() / 1e6;
        loop.quit();
    });
    auto finished = QObject::connect(
        window.reader(), &DataProThread::readFinished, [&](bool) { doneAt = clock.nsecsElapsed() / 1e6; });
    BrantelPlatform::Sides sides = BrantelPlatform::installed();
    const BrantelPlatform::Sides before = sides;
    sides.fileChooser = &chooser;
    BrantelPlatform::install(sides);
    clock.start();
    QMetaObject::invokeMethod(&window, "tabNativeFileOpen", Qt::DirectConnection);
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(connection);
    QObject::disconnect(finished);

    const double beforePaint = clock.nsecsElapsed() / 1e6;
    window.repaint(); // the whole window, plots and panels, painted now
    const double painted = clock.nsecsElapsed() / 1e6;

    const DataProThread::Timing timing = window.reader()->lastTiming();
    open.read = timing.readMs;
    open.evaluate = timing.evaluateMs;
    open.viewBuild = open.viewBuild - doneAt; // queued delivery, take-over, slot
    open.firstPaint = painted - beforePaint;
    open.total = painted;
    BrantelPlatform::install(before);
    return open;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Q_INIT_RESOURCE(brantel);
    QApplication app(argc, argv);
    ProgramPlatform::install();
    QStringList args = app.arguments().mid(1);
    int repeat = 3;
    if (args.size() >= 2 && args.first() == QLatin1String("--repeat")) {
        repeat = qMax(1, args.at(1).toInt());
        args = args.mid(2);
    }
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: open_bench [--repeat K] FILE.rvd\n");
        return 2;
    }
    const QString path = args.first();

    MyMainWindow window(nullptr, nullptr);
    window.resize(1600, 900);
    window.show();
    QApplication::processEvents();
    ChosenFile chooser(path);

    std::vector<double> read, evaluate, build, paint, total, alone, ratio;
    EvaluationWorkspace workspace;
    const TRecordData defaults;
    for (int r = 0; r < repeat; ++r) {
        const Open open = openOnce(window, chooser);
        read.push_back(open.read);
        evaluate.push_back(open.evaluate);
        build.push_back(open.viewBuild);
        paint.push_back(open.firstPaint);
        total.push_back(open.total);

        // The reading thread's steps alone on the same file (as rvd_bench).
        QElapsedTimer clock;
        clock.start();
        auto part = std::make_unique<LoadedRecordPart>();
        if (!DataProThread::loadInto(path, 0, defaults.velocityFactors[0], *part, nullptr, &workspace)) {
            std::fprintf(stderr, "open_bench: %s could not be read\n", qPrintable(path));
            return 1;
        }
        alone.push_back(clock.nsecsElapsed() / 1e6);
        // Each open against the steps alone right after it: on a shared
        // machine only figures side by side compare.
        ratio.push_back(open.total / alone.back());
    }
    const double whole = median(total), reference = median(alone);
    std::printf("open_bench: %s, median of %d opens through the main window (offscreen)\n", qPrintable(path), repeat);
    std::printf("  read (reading thread):                %8.1f ms\n", median(read));
    std::printf("  evaluate (reading thread):            %8.1f ms\n", median(evaluate));
    std::printf("  view build (hand-over, views, panels): %7.1f ms\n", median(build));
    std::printf("  first complete paint:                 %8.1f ms\n", median(paint));
    std::printf("  chosen file to first complete paint:  %8.1f ms\n", whole);
    std::printf("  read + evaluate alone (rvd_bench's steps, same run): %6.1f ms\n", reference);
    std::printf(
        "  ratio open / (read + evaluate):       %8.2f x (goal: at most 1.3 x; median of the opens' own ratios)\n",
        median(ratio));
    return 0;
}
