// Writes the synthetic blast recordings into the folder given as argument.

#include "BlastSignals.h"
#include "FileTool.h"
#include "SampleGeneratorArguments.h"
#include "SyntheticSource.h"

#include <QDir>
#include <QTextStream>

namespace {

// One measuring point's blast. It holds the vibration arrival time in seconds, a peak and a
// frequency for each of the X, Y and Z axes, and the air-blast peak in Pa.
struct Point
{
    double arrival;
    double peaks[3];
    double frequencies[3];
    double airPeakPa;
};

// Each point gets four channels in the order X, Y, Z, N, so point p (from 0) owns stored indices
// 4p to 4p+3, which writeRecording relies on. Every channel is left switched on.
QVector<SyntheticSource::Channel> channelsFor(int points)
{
    QVector<SyntheticSource::Channel> channels;
    const char *axes[] = { "X", "Y", "Z" };
    for (int p = 1; p <= points; ++p) {
        for (const char *axis : axes) {
            SyntheticSource::Channel c;
            c.name = QStringLiteral("%1%2").arg(QLatin1String(axis)).arg(p);
            c.sensitivity = 0.028;
            // Vibration zero offsets grow with the point number: point 2 gets 24 counts.
            c.zeroOffset = 12 * p;
            channels.append(c);
        }
        SyntheticSource::Channel sound;
        sound.name = QStringLiteral("N%1").arg(p);
        sound.sensitivity = 0.05;
        sound.unit = QStringLiteral("Pa");
        sound.zeroOffset = -40;
        channels.append(sound);
    }
    return channels;
}

bool writeRecording(
    const QString &path, const QString &device, double rate, double seconds, const QVector<Point> &points)
{
    // The count is truncated: 8192 Hz for 4 s gives 32768 samples, and 1024 Hz for 0.0625 s gives
    // 64.
    const int samples = int(rate * seconds);
    SyntheticSource source(device, rate, samples, channelsFor(points.size()));
    // The first sample lies 100 ms before the trigger.
    source.setPreTriggerMicroseconds(-100000.0);
    // The seed is incremented once per channel, so each channel's signal gets its own seed: 1 to 4
    // for the first point and 5 to 8 for the second.
    unsigned seed = 1;
    for (int p = 0; p < points.size(); ++p) {
        const Point &pt = points[p];
        for (int axis = 0; axis < 3; ++axis)
            source.setValues(4 * p + axis,
                BlastSignals::vibrationBurst(
                    samples, rate, pt.arrival, pt.peaks[axis], pt.frequencies[axis], 0.12, seed++));
        // The air blast reaches the point 0.15 s after its vibration, which is 0.40 s for the near
        // point.
        source.setValues(
            4 * p + 3, BlastSignals::airBlast(samples, rate, pt.arrival + 0.15, pt.airPeakPa, 0.02, 0.8, seed++));
    }
    FileTool tool;
    tool.setDevice(&source);
    tool.setSaveFileName(path);
    // The recording counts as written only when save() returns 0.
    return tool.save() == 0;
}

} // namespace

int main(int argc, char **argv)
{
    QTextStream err(stderr);
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const SampleGeneratorArguments parsed = SampleGeneratorArguments::parse(arguments);
    // Exit codes are 0 for usage or success, 2 for refused arguments and 1 for a recording that
    // could not be written.
    if (parsed.action() == SampleGeneratorArguments::Action::ShowUsage) {
        QTextStream(stdout) << SampleGeneratorArguments::usage() << "\n";
        return 0;
    }
    if (parsed.action() == SampleGeneratorArguments::Action::Refuse) {
        err << "sample_generator: " << parsed.problem() << "\n" << SampleGeneratorArguments::usage() << "\n";
        return 2;
    }
    const bool large = parsed.large();
    const QString folder = parsed.folder();
    QDir().mkpath(folder);
    const Point near { 0.25, { 1.2, 0.8, 2.1 }, { 25.0, 40.0, 18.0 }, 180.0 };
    const Point far { 0.45, { 0.35, 0.28, 0.52 }, { 12.0, 16.0, 9.5 }, 45.0 };
    // The large mode writes its single benchmark file and returns without writing the regular set
    // or the seeds.
    if (large) {
        // For the loading benchmark: 8 channels of 2^20 samples.
        const bool written
            = writeRecording(folder + "/blast_8ch_1M.rvd", "Hestra16", 51200.0, 1048576 / 51200.0, { near, far });
        return written ? 0 : 1;
    }
    // Because each result is combined with &=, every recording is still attempted after an earlier
    // one has failed.
    bool ok = true;
    ok &= writeRecording(folder + "/blast_4ch_8192Hz.rvd", "Hestra12", 8192.0, 4.0, { near });
    ok &= writeRecording(folder + "/blast_8ch_51200Hz.rvd", "Hestra16", 51200.0, 2.0, { near, far });
    ok &= writeRecording(folder + "/quarry_4ch_51200Hz.rvd", "Hestra12", 51200.0, 3.0, { far });
    ok &= writeRecording(folder + "/tunnel_8ch_8192Hz.rvd", "Hestra16", 8192.0, 6.0, { far, near });
    // Small recordings to seed the fuzz targets with.
    QDir().mkpath(folder + "/seeds");
    ok &= writeRecording(folder + "/seeds/tiny_4ch_1024Hz.rvd", "Seed", 1024.0, 0.0625, { near });
    ok &= writeRecording(folder + "/seeds/tiny_8ch_512Hz.rvd", "Seed", 512.0, 0.0625, { near, far });
    if (!ok) {
        err << "sample_generator: a recording could not be written in " << folder << "\n";
        return 1;
    }
    return 0;
}
