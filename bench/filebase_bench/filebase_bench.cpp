// filebase_bench [--repeat K] [--samples N] [--channels C] [--keep FILE]
// Writes a 24-bit recording of C channels and N samples per channel
// (default 8 and 2^22) with the .rvd writer, opens it as a file source, and
// times the source's conversion (decoding, scaling and statistics) and the
// decoding alone, K times each. Prints one JSON object with the medians and
// the rates in samples per second (one thread).

#include "DataProviderAbstract.h"
#include "FileBase.h"
#include "FileTool.h"
#include "PackedSource.h"
#include "SampleDecoder.h"
#include "SensorRecord.h"
#include "dataSeries.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t mid = v.size() / 2;
    return v.size() % 2 ? v[mid] : (v[mid - 1] + v[mid]) / 2.0;
}

// A blast-like signal in counts: a decaying 40 Hz wave per channel.
QVector<qint32> channelCounts(int channel, int samples, double rate)
{
    QVector<qint32> counts(samples);
    const double pi = 3.14159265358979323846;
    for (int s = 0; s < samples; ++s) {
        const double t = s / rate;
        counts[s] = qint32(6e6 * std::exp(-3.0 * t) * std::sin(2 * pi * (40.0 + channel) * t));
    }
    return counts;
}

struct Options
{
    int repeat = 5;
    int samples = 1 << 22;
    int channels = 8;
    QString keep;
};

Options parse(const QStringList &args)
{
    Options o;
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--repeat"))
            o.repeat = qMax(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--samples"))
            o.samples = qMax(512, args[++i].toInt());
        else if (args[i] == QLatin1String("--channels"))
            o.channels = qBound(1, args[++i].toInt(), 256);
        else if (args[i] == QLatin1String("--keep"))
            o.keep = args[++i];
    }
    return o;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv); // the source owns two dialogs
    const Options o = parse(app.arguments());
    QTextStream out(stdout);
    QTemporaryDir dir;
    const QString path = o.keep.isEmpty() ? dir.filePath(QStringLiteral("bench24.rvd")) : o.keep;
    const double rate = 1000000.0;

    {
        PackedSource written(
            24, 1, rate, o.samples, QVector<PackedSource::Channel>(o.channels, { 10.0 / 8388607, 0.028, 0, 1.0 }));
        for (int c = 0; c < o.channels; ++c)
            written.setChannelCounts(c, channelCounts(c, o.samples, rate));
        FileTool writer;
        writer.setDevice(&written);
        writer.setSaveFileName(path);
        if (writer.save() != 0) {
            out << "{\"error\": \"cannot write " << path << "\"}\n";
            return 1;
        }
    }

    QVector<SensorRecord *> sensors { new SensorRecord };
    FileBase source(path, &sensors);
    if (source.allocData() != 0 || source.loadData() != 0) {
        out << "{\"error\": \"cannot read " << path << "\"}\n";
        return 1;
    }
    source.updateAxes();
    const qint64 total = qint64(source.samplesPerChannel()) * source.channels()->size();

    std::vector<double> convertSeconds, decodeSeconds;
    for (int r = 0; r < o.repeat; ++r) {
        QElapsedTimer timer;
        timer.start();
        if (source.convertData() != 0) {
            out << "{\"error\": \"conversion failed\"}\n";
            return 1;
        }
        convertSeconds.push_back(timer.nsecsElapsed() / 1e9);
    }

    // Decoding alone, into the providers' arrays the conversion sized.
    QVector<double *> targets;
    QVector<double> factors;
    for (DataProviderAbstract *provider : qAsConst(*source.providers())) {
        targets.append(provider->seriesList()->first()->yValues());
        factors.append(1.0);
    }
    const SampleDecoder decoder(source.fileTool().header());
    for (int r = 0; r < o.repeat; ++r) {
        QElapsedTimer timer;
        timer.start();
        decoder.decode(reinterpret_cast<const unsigned char *>(source.data()), source.dataSize(),
            source.samplesPerChannel(), targets, factors);
        decodeSeconds.push_back(timer.nsecsElapsed() / 1e9);
    }

    const double convert = median(convertSeconds);
    const double decode = median(decodeSeconds);
    out << "{\"channels\": " << o.channels << ", \"samplesPerChannel\": " << source.samplesPerChannel()
        << ", \"samples\": " << total << ", \"repeat\": " << o.repeat << ", \"convertSeconds\": " << convert
        << ", \"convertSamplesPerSecond\": " << qint64(total / convert) << ", \"decodeSeconds\": " << decode
        << ", \"decodeSamplesPerSecond\": " << qint64(total / decode)
        << ", \"bytesPerSecondRead\": " << qint64(source.dataSize() / decode) << "}\n";
    qDeleteAll(sensors);
    return 0;
}
