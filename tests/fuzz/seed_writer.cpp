// Writes small valid inputs, made by our own writers, to seed the fuzz
// search: B2S and WAV files (each behind the byte that makes the file source
// target read it as that kind) in FOLDER itself, and one sub-folder per
// parser target named after it.
// usage: seed_writer FOLDER

#include "B2sBytes.h"
#include "FileTool.h"
#include "HandOffFile.h"
#include "PackedSource.h"
#include "RvdBytes.h"
#include "SadovskyTableFile.h"
#include "SensorRecord.h"
#include "WavBytes.h"
#include "dialogs/gSensorEditWidget.h"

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

// The instruments' sample formats packed by the packing source: 16-bit
// unsigned, 24-bit signed (also in groups of two frames) and 32-bit signed
// words with counts near both ends of their range, so each decode of the
// file source is reached. (The sample generator's recordings are 32-bit too,
// but with the small counts of its synthetic signals.)
QVector<qint32> packedCounts(int bits, int channel, int samples)
{
    QVector<qint32> counts;
    for (int s = 0; s < samples; ++s) {
        const int step = (s * 977 - channel * 131) % 30000;
        if (bits == 16)
            counts.append(32768 + (s * 977 + channel * 131) % 30000 - 15000);
        else if (bits == 24)
            counts.append(step);
        else
            counts.append(step * 71583); // 29999 x 71583 lies just inside 2^31
    }
    return counts;
}

// Fills the source's frames with packedCounts and saves it by our writer.
bool savePacked(PackedSource &source, int bits, int channels, int frames, const QString &path)
{
    QVector<QVector<qint32>> counts;
    for (int c = 0; c < channels; ++c)
        counts.append(packedCounts(bits, c, frames));
    source.setCounts(counts);
    FileTool writer;
    writer.setDevice(&source);
    writer.setSaveFileName(path);
    return writer.save() == 0;
}

bool writePackedRecording(const QString &path, int bits, int interleave)
{
    const int samples = 48;
    PackedSource source(bits, interleave, 1000.0, samples,
        { { 1e-4, 0.5, bits == 16 ? 32768 : 0, 1.0 }, { 2e-4, 0.028, 0, 1.0 },
            { 5e-5, 2.0, bits == 16 ? 30000 : -100, 1.0 } });
    return savePacked(source, bits, 3, samples, path);
}

// Narrow samples as the instruments' records store them: more frames than
// the header counts (a record is read in whole units), some so short that
// their bytes would also hold the count as 32-bit words. The main file road
// reads them at their width.
bool writeInstrumentLikeRecording(const QString &path, int bits, int interleave, int channels, int counted)
{
    const int frames = 64;
    PackedSource source(bits, interleave, 1000.0, frames,
        QVector<PackedSource::Channel>(channels, { 1e-4, 0.5, bits == 16 ? 32768 : 0, 1.0 }));
    source.currentWorkMode()->setting->length->value = counted;
    return savePacked(source, bits, channels, frames, path);
}

// 32-bit words under a header that names 24-bit samples of 3 bytes: the main
// road keeps reading such files as words while the words can be samples.
bool writeWordsWithNarrowFormatField(const QString &path)
{
    RvdBytes layout;
    layout.sampleFormat = 1;
    layout.bytesPerSample = 3;
    layout.sampleBits = 24;
    layout.samplesPerChannel = 40;
    for (int c = 0; c < 2; ++c) {
        RvdBytes::Channel channel;
        channel.name = QStringLiteral("C%1").arg(c + 1);
        channel.coefficient = 1e-4;
        channel.sensitivity = 0.5;
        channel.byteMap = QByteArray::fromHex(c == 0 ? "020100" : "050403");
        layout.channels << channel;
        layout.counts << packedCounts(24, c, 48);
    }
    return write(path, layout.build());
}

bool writeRecordingSeeds(const QString &folder)
{
    B2sBytes twoChannels;
    for (int i = 0; i < 64; ++i)
        twoChannels.frames.append({ i * 1000 - 20000, 5000 - i * 300 });
    B2sBytes oneChannel = twoChannels;
    oneChannel.secondChannel = 0;
    // The 1 V range and the 625 kHz rate, the codes the others leave out.
    B2sBytes oneVolt625k = twoChannels;
    oneVolt625k.rangeCode = 1;
    oneVolt625k.rateCode = 0x80;
    B2sBytes oneVolt625kOneChannel = oneVolt625k;
    oneVolt625kOneChannel.secondChannel = 0;

    WavBytes wav;
    wav.channels = 4;
    for (int i = 0; i < 32; ++i)
        wav.blocks.append({ i, -i, 2 * i, 100 - i, 7, -7, i * i, 0 });

    bool ok = writeKind(folder + "/seed_b2s_2ch.bin", 0, twoChannels.build());
    ok &= writeKind(folder + "/seed_b2s_1ch.bin", 0, oneChannel.build());
    ok &= writeKind(folder + "/seed_b2s_2ch_1V_625kHz.bin", 0, oneVolt625k.build());
    ok &= writeKind(folder + "/seed_b2s_1ch_1V_625kHz.bin", 0, oneVolt625kOneChannel.build());
    ok &= writeKind(folder + "/seed_wav_4ch.bin", 1, wav.build());
    ok &= writePackedRecording(folder + "/seed_16bit_3ch.rvd", 16, 1);
    ok &= writePackedRecording(folder + "/seed_24bit_3ch_interleave2.rvd", 24, 2);
    ok &= writePackedRecording(folder + "/seed_32bit_3ch.rvd", 32, 1);
    ok &= writePackedRecording(folder + "/seed_32bit_3ch_interleave2.rvd", 32, 2);
    ok &= writeInstrumentLikeRecording(folder + "/seed_24bit_2ch_padded.rvd", 24, 1, 2, 60);
    ok &= writeInstrumentLikeRecording(folder + "/seed_24bit_1ch_interleave2_short.rvd", 24, 2, 1, 16);
    ok &= writeInstrumentLikeRecording(folder + "/seed_16bit_4ch_padded.rvd", 16, 1, 4, 60);
    ok &= writeInstrumentLikeRecording(folder + "/seed_16bit_4ch_short.rvd", 16, 1, 4, 12);
    ok &= writeWordsWithNarrowFormatField(folder + "/seed_words_24bit_field.rvd");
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

// Scripts for the target that misbehaves in place of the USB-drive
// instruments: the first bytes choose the set-up, the rest are the script
// (see the target). The CyUSB instrument's scripts come from its own seed
// writer.
bool writeScriptSeeds(const QString &folder)
{
    bool ok = write(folder + "/all_answered", QByteArray("\x00\x80\x00\x10", 4));
    // Four units; a failed clock read, a counter overwritten, a short sample read.
    ok &= write(folder + "/hostile_replies",
        QByteArray("\x02\xff\xff\x40\x01\x00\x0e\xff\xff\xff\xff\x0d\x00\x00\x0b\x03\x02\xff\xff", 19));
    return ok;
}

// Four USB devices' idVendor, idProduct and serial, each a length byte and
// its text (255: the file is missing).
bool writeIdentitySeeds(const QString &folder)
{
    auto attributes = [](const QList<QByteArray> &texts) {
        QByteArray seed;
        for (const QByteArray &text : texts)
            seed += (text == "-" ? QByteArray(1, char(255)) : char(text.size()) + text);
        return seed;
    };
    bool ok = write(folder + "/three_instruments",
        attributes({ "5188\n", "9188\n", "A1\n", "5188\n", "9190\n", "0001\n", "5188\n", "9191\n", "-", "5188\n",
            "9190\n", "closed\n" }));
    ok &= write(folder + "/other_devices",
        attributes({ "0781\n", "5567\n", "4C53\n", "abcd", "12\n", "x", "5188\n", "9192\n", " S N \n", "0781\n",
            "5581\n", "stick\n" }));
    return ok;
}

bool writeCellSeeds(const QString &folder)
{
    return write(folder + "/two_records",
               "Quarry North\n2023-05-01\n10.5,20 ,3,x\n1,2,3,y\n"
               "Tunnel 7\n2023-05-20\n7.5\n 4,\t5,6,z")
        && write(folder + "/unreadable_cells", "P\n2023-05-01 12:00\nabc,,\n-1e3,+2.5e-1\nP\n20000101\n\n,,,,");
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
    // The client reads the same file as Brantel; its target works in a
    // folder that holds "present.rvd".
    const QString client = subFolder(folder, "fuzz_client_handoff");
    ok &= writeHandOffSeeds(client);
    ok &= write(client + "/present_and_missing.txt", "surveyor\r\n\r\n.\r\npresent.rvd\r\nmissing.rvd\r\n");
    ok &= writeScriptSeeds(subFolder(folder, "fuzz_vendor_replies"));
    ok &= writeIdentitySeeds(subFolder(folder, "fuzz_usb_identity"));
    ok &= writeCellSeeds(subFolder(folder, "fuzz_remote_list_cells"));
    return ok ? 0 : 1;
}
