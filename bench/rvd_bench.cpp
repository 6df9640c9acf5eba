// rvd_bench [--repeat K] [--mem] [--fft-baseline] FILE...
// Runs the reading thread's own reading and evaluation steps on each file K
// times and prints one JSON object per file and line. --mem adds the peak
// resident memory and the page faults (minor faults) of the first load and
// of a later one (the reading thread keeps its work memory between reads). --fft-baseline adds the
// median time of the evaluation's Fourier transforms alone (same count, size
// and planning), the floor that the evaluation is measured against.

#include "EvaluationWorkspace.h"
#include "Fftw.h"
#include "LoadedRecordPart.h"
#include "RecordEvaluator.h"
#include "RvdRecordReader.h"
#include "TRecordData.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sys/resource.h>
#include <vector>

namespace {

QString number(double v)
{
    if (!std::isfinite(v))
        return QStringLiteral("null");
    return QString::number(v, 'g', 17);
}

QString jsonText(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case '"':
            out += QLatin1String("\\\"");
            break;
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        default:
            if (ch.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(ch.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += ch;
        }
    }
    return out + QLatin1Char('"');
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    const size_t mid = v.size() / 2;
    return v.size() % 2 ? v[mid] : (v[mid - 1] + v[mid]) / 2.0;
}

long peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// The transforms the evaluation runs: forward and backward per sound channel
// for the high-pass, forward and backward per level (4 or 8 channels), and
// one forward per channel for the main frequency; each planned as it is there.
double fftBaselineMs(const LoadedRecordPart &part)
{
    const int n = part.samplesPerChannel;
    const int sound = part.channelCount / 4; // N1, N2, ...
    const int levels = (part.channelCount == 4 || part.channelCount == 8) ? part.channelCount / 4 : 0;
    const int transforms = 2 * sound + 2 * levels + part.channelCount;
    QElapsedTimer timer;
    timer.start();
    // In place on one buffer, as the evaluation transforms.
    FftwBuffer buffer { size_t(n) };
    buffer.clear();
    for (int t = 0; t < transforms; ++t) {
        FftwPlan plan(n, buffer.data(), buffer.data(), t % 2 ? FFTW_BACKWARD : FFTW_FORWARD);
        plan.execute();
    }
    return timer.nsecsElapsed() / 1e6;
}

QString valuesJson(const LoadedRecordPart &part)
{
    QStringList entries;
    for (int c = 0; c < part.channelCount; ++c) {
        const ChannelValues &v = part.values[c];
        const bool sound = part.soundWritten[c];
        entries << QStringLiteral("{\"name\": %1, \"peak\": %2, \"peakTimeMs\": %3, \"fftMainHz\": %4, "
                                  "\"halfWaveHz\": %5, \"peakPa\": %6, \"maxDbA\": %7}")
                       .arg(jsonText(part.header.channelName(c)), number(v.peak), number(v.peakTimeMs),
                           number(v.fftMainHz), number(v.halfWaveHz),
                           sound ? number(part.soundValues[c].peakPa) : QStringLiteral("null"),
                           sound ? number(part.soundValues[c].maxDbA) : QStringLiteral("null"));
    }
    return QLatin1Char('[') + entries.join(QStringLiteral(", ")) + QLatin1Char(']');
}

long minorFaults()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage); // every thread of the process
    return usage.ru_minflt;
}

QString benchFile(const QString &path, int repeat, bool withMemory, bool withFft)
{
    std::vector<double> readMs, evaluateMs, fftMs;
    std::unique_ptr<LoadedRecordPart> part;
    bool ok = true;
    TranslatableText error;
    const TRecordData defaults; // the velocity factors of the record: cm/s
    EvaluationWorkspace workspace; // kept across reads, as the reading thread does
    std::vector<long> faults;
    for (int r = 0; r < repeat && ok; ++r) {
        part.reset(); // one recording in memory at a time, as in the program
        part = std::make_unique<LoadedRecordPart>();
        const long faultsBefore = minorFaults();
        QElapsedTimer timer;
        timer.start();
        ok = RvdRecordReader::read(path, 0, defaults.velocityFactors[0], *part, &error);
        readMs.push_back(timer.nsecsElapsed() / 1e6);
        if (!ok)
            break;
        timer.restart();
        RecordEvaluator(*part, &workspace).evaluate();
        evaluateMs.push_back(timer.nsecsElapsed() / 1e6);
        faults.push_back(minorFaults() - faultsBefore);
        if (withFft)
            fftMs.push_back(fftBaselineMs(*part));
    }
    QString line = QStringLiteral("{\"file\": %1, \"ok\": %2").arg(jsonText(path), ok ? "true" : "false");
    if (ok) {
        line += QStringLiteral(
            ", \"channels\": %1, \"samples\": %2, \"rate\": %3, \"read_ms\": %4, \"evaluate_ms\": %5, "
            "\"values\": %6")
                    .arg(part->channelCount)
                    .arg(part->samplesPerChannel)
                    .arg(number(part->sampleRate), number(median(readMs)), number(median(evaluateMs)),
                        valuesJson(*part));
    } else {
        line += QStringLiteral(", \"error\": %1").arg(jsonText(error.text()));
    }
    if (ok && withFft)
        line += QStringLiteral(", \"fft_only_ms\": %1").arg(number(median(fftMs)));
    if (withMemory)
        line += QStringLiteral(", \"peak_rss_kb\": %1").arg(peakResidentKb());
    if (withMemory && !faults.empty())
        line += QStringLiteral(", \"first_minor_faults\": %1, \"minor_faults\": %2")
                    .arg(faults.front())
                    .arg(faults.back());
    return line + QLatin1Char('}');
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int repeat = 1;
    bool withMemory = false;
    bool withFft = false;
    QStringList files;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--repeat") && i + 1 < args.size())
            repeat = qMax(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--mem"))
            withMemory = true;
        else if (args[i] == QLatin1String("--fft-baseline"))
            withFft = true;
        else
            files << args[i];
    }
    QTextStream out(stdout);
    out.setCodec("UTF-8");
    if (files.isEmpty()) {
        QTextStream(stderr) << "usage: rvd_bench [--repeat K] [--mem] [--fft-baseline] FILE...\n";
        return 2;
    }
    for (const QString &file : qAsConst(files))
        out << benchFile(file, repeat, withMemory, withFft) << '\n' << Qt::flush;
    return 0;
}
