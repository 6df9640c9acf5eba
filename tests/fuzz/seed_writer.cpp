// Writes small valid inputs, made by our own writers, to seed the fuzz
// search: B2S and WAV files (each behind the byte that makes the file source
// target read it as that kind) in FOLDER itself, and one sub-folder per
// parser target named after it.
// usage: seed_writer FOLDER

#include "B2sBytes.h"
#include "HandOffFile.h"
#include "SadovskyTableFile.h"
#include "SensorRecord.h"
#include "WavBytes.h"
#include "gSensorEditWidget.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

bool writeKind(const QString &path, char kind, const QByteArray &bytes)
{
    return write(path, QByteArray(1, kind) + bytes);
}

bool writeRecordingSeeds(const QString &folder)
{
    B2sBytes twoChannels;
    for (int i = 0; i < 64; ++i)
        twoChannels.frames.append({ i * 1000 - 20000, 5000 - i * 300 });
    B2sBytes oneChannel = twoChannels;
    oneChannel.secondChannel = 0;

    WavBytes wav;
    wav.channels = 4;
    for (int i = 0; i < 32; ++i)
        wav.blocks.append({ i, -i, 2 * i, 100 - i, 7, -7, i * i, 0 });

    bool ok = writeKind(folder + "/seed_b2s_2ch.bin", 0, twoChannels.build());
    ok &= writeKind(folder + "/seed_b2s_1ch.bin", 0, oneChannel.build());
    ok &= writeKind(folder + "/seed_wav_4ch.bin", 1, wav.build());
    return ok;
}

bool writeSensorSeeds(const QString &folder)
{
    QVector<SensorRecord *> defaults;
    gSensorEditWidget::defaultSensors(&defaults);
    bool ok = gSensorEditWidget::saveSensors(folder + "/default.dim", &defaults) == 0;

    SensorRecord geophone;
    geophone.name = QStringLiteral("TP3V-4.5");
    geophone.sensitivities = { 0.28, 28.0, 2.8 };
    geophone.units = QStringList { QStringLiteral("V/(cm/s)"), QStringLiteral("mV/(mm/s)"), QStringLiteral("V/(m/s)") };
    geophone.currentIndex = 1;
    SensorRecord microphone;
    microphone.name = QStringLiteral("声压传感器");
    microphone.sensitivities = { 0.05 };
    microphone.units = QStringList { QStringLiteral("Pa") };
    microphone.direction = 1;
    const QVector<SensorRecord *> table { defaults.first(), &geophone, &microphone };
    ok &= gSensorEditWidget::saveSensors(folder + "/three.dim", &table) == 0;
    qDeleteAll(defaults);
    return ok;
}

bool writeForecastSeeds(const QString &folder)
{
    const QVector<SadovskySample> samples { { 120.0, 80.0, 2.31 }, { 150.0, 100.0, 1.92 }, { 200.0, 150.0, 1.2 },
        { 90.0, 60.0, 3.05 }, { 300.0, 250.0, 0.612 } };
    bool ok = SadovskyTableFile::save(folder + "/samples.txt", samples);
    ok &= SadovskyTableFile::save(folder + "/header_only.txt", {});
    ok &= SadovskyTableFile::save(folder + "/tiny_values.txt", { { 1e-3, 2.5e4, 1.5e-7 } });
    return ok;
}

// The client writes the hand-off file into the Documents folder of HOME.
bool writeHandOffSeeds(const QString &folder)
{
    QTemporaryDir home;
    if (!home.isValid() || !QDir(home.path()).mkpath(QStringLiteral("Documents")))
        return false;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    const QString handOff = HandOffFile::path();
    HandOffFile::rewriteOnLogin(QStringLiteral("surveyor"));
    bool ok = QFile::copy(handOff, folder + "/after_login.txt");
    HandOffFile::rewriteOnDownloadStart(
        QStringLiteral("/data/blasts/2023"), { QStringLiteral("alpha.rvd"), QStringLiteral("gamma #1.rvd") });
    ok &= QFile::copy(handOff, folder + "/after_download.txt");
    HandOffFile::rewriteOnDownloadStart(QStringLiteral("/data/空 folder"), { QStringLiteral("爆破.rvd") });
    ok &= QFile::copy(handOff, folder + "/unicode.txt");
    return ok;
}

QString subFolder(const QString &folder, const char *name)
{
    // Made afresh on every run: the writers do not replace what is there.
    const QString path = folder + QLatin1Char('/') + QLatin1String(name);
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}
} // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    bool ok = writeRecordingSeeds(folder);
    ok &= writeSensorSeeds(subFolder(folder, "fuzz_sensor_file"));
    ok &= writeForecastSeeds(subFolder(folder, "fuzz_forecast_table"));
    ok &= writeHandOffSeeds(subFolder(folder, "fuzz_handoff_file"));
    return ok ? 0 : 1;
}
