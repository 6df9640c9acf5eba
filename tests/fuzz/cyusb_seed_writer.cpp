// Writes the seeds of the CyUSB fuzz targets:
// - fuzz_cyusb_records: instrument memories made by our own encoders, the
//   information record, the sensor block, then a short run of frames;
// - fuzz_cyusb_acquisition: scripts for the link of a run, among them whole
//   transfers, in which every read of the record is scripted, so that the
//   search starts from runs that reach their record's end.
// Usage: cyusb_seed_writer <records folder> <acquisition folder>.

#include "drivers/CyusbControlWords.h"
#include "drivers/CyusbDevice.h"
#include "drivers/CyusbInfoRecord.h"
#include "drivers/CyusbSensorBlock.h"
#include "usb/SimulatedCyusbInstrument.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <cstring>

namespace {

QByteArray memoryOf(int channels, int frames)
{
    TDeviceInfo info = CyusbInfoRecord::defaults();
    std::memcpy(info.modelAndSerial, "CY16-007", 8);
    info.values[1] = quint16(channels);
    QByteArray bytes = CyusbInfoRecord::encode(info) + CyusbSensorBlock::fresh(channels).bytes();
    for (int j = 0; j < frames; ++j) {
        for (int k = 0; k < channels; ++k) {
            const quint16 count = quint16(32768 + (j % 50) * (k + 1) * 11);
            bytes.append(char(count & 0xFF));
            bytes.append(char(count >> 8));
        }
    }
    return bytes;
}

bool writeSeed(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

bool writeRecordSeeds(const QString &folder)
{
    bool written = writeSeed(folder + QStringLiteral("/two-channels.bin"), memoryOf(2, 600));
    written = writeSeed(folder + QStringLiteral("/sixteen-channels.bin"), memoryOf(16, 100)) && written;
    return writeSeed(folder + QStringLiteral("/unmarked.bin"), QByteArray(64, '\0')) && written;
}

// The acquisition target's runs (the bits 4-5 of its first byte) and the
// script bytes its link understands (see fuzz_cyusb_acquisition.cpp).
enum class Run { Display = 0, AcCalibration = 1, SavedRecording = 2, ZeroCalibration = 3 };
constexpr char kAnswered = 0x00;
constexpr char kFails = 0x01;
// A data-ready reply of zero bytes: nothing is ready.
constexpr char kNotReady = 0x02;

// A read that moves at most steps x 64 bytes (1 to 63 steps).
char shortRead(int steps)
{
    return char((steps << 2) | 2);
}

// A read that reports pages x 4096 bytes more than it moved.
char overReported(int pages)
{
    return char((pages << 2) | 3);
}

// The bytes of the record the target's run reads: the current mode at its
// last rate and first length (the shortest recording), or the zero
// calibration, which takes its length from its own mode and its rate from
// the current one.
int recordBytes(int channels, Run run)
{
    SimulatedCyusbInstrument instrument(channels);
    QVector<SensorRecord *> sensors;
    CyusbDevice device(instrument.connect(), &sensors);
    TDeviceWorkMode *mode = device.currentWorkMode();
    mode->setting->rate = mode->rates.last();
    mode->setting->length = mode->lengths.first();
    return device.dataBytes(run == Run::ZeroCalibration ? device.zeroCalMode() : mode);
}

// The script of a run up to its first read: the first byte, then the
// parameter packet, the control words and the start request answered.
QByteArray runSetUp(int channels, Run run)
{
    QByteArray script(1, char((channels - 1) | (int(run) << 4)));
    script += kAnswered;
    script += QByteArray(CyusbControlWords::wordCount(channels), kAnswered);
    script += kAnswered;
    return script;
}

// Reads of at most steps x 64 bytes until `bytes` are read: for each read
// the two data-ready queries of the run's poll, then the read itself.
QByteArray reads(int bytes, int steps)
{
    QByteArray script;
    for (int read = 0; read < bytes; read += steps * 64)
        script += QByteArray(2, kAnswered) + shortRead(steps);
    return script;
}

QByteArray wholeTransfer(int channels, Run run, int steps)
{
    return runSetUp(channels, run) + reads(recordBytes(channels, run), steps);
}

// Half of the record, a pause of three polls in which the instrument has
// nothing ready, then the rest.
QByteArray wholeTransferWithPause(int channels, Run run, int steps)
{
    const int record = recordBytes(channels, run);
    const int half = record / 2 / (steps * 64) * (steps * 64);
    return runSetUp(channels, run) + reads(half, steps) + QByteArray(3, kNotReady) + reads(record - half, steps);
}

bool writeAcquisitionSeeds(const QString &folder)
{
    const QVector<QPair<const char *, QByteArray>> seeds = {
        { "all_answered", QByteArray(1, char(0x03)) },
        // Sixteen channels; short, failed and over-reported bulk reads.
        { "short_reads", QByteArray("\x0f\x00\x00\x00\x0a\x02\x06\x00\x0f\x00", 10) },
        { "failed_read", QByteArray("\x01\x00\x00\x00\x00\x01", 6) },
        // A recording saved, a zero calibration saved after short reads.
        { "saved_run", QByteArray(1, char(0x23)) },
        { "zero_calibration", QByteArray("\x33\x00\x00\x00\x06\x02", 6) },
        // Whole transfers: the longest one, a whole 16-channel record in
        // 64-byte reads, sets the length the search starts from; the zero
        // calibration of 16 channels is the largest record of the target.
        { "whole_display_16ch", wholeTransfer(16, Run::Display, 1) },
        { "whole_saved_16ch", wholeTransfer(16, Run::SavedRecording, 8) },
        { "whole_ac_calibration_4ch", wholeTransfer(4, Run::AcCalibration, 1) },
        { "whole_saved_3ch", wholeTransfer(3, Run::SavedRecording, 2) },
        { "whole_zero_calibration_16ch", wholeTransfer(16, Run::ZeroCalibration, 63) },
        // A whole transfer with a pause, one whose last read fails, one
        // whose last read claims more than it moved.
        { "whole_with_pause_8ch", wholeTransferWithPause(8, Run::SavedRecording, 5) },
        { "whole_last_read_fails", wholeTransfer(16, Run::Display, 4).chopped(1) + kFails },
        { "whole_last_read_over_reported", wholeTransfer(6, Run::Display, 2).chopped(1) + overReported(1) },
    };
    bool written = true;
    for (const auto &seed : seeds)
        written = writeSeed(folder + QLatin1Char('/') + QLatin1String(seed.first), seed.second) && written;
    return written;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    const QString records = QString::fromLocal8Bit(argv[1]);
    const QString acquisition = QString::fromLocal8Bit(argv[2]);
    // Made afresh on every run: the writers do not replace what is there.
    QDir(acquisition).removeRecursively();
    if (!QDir().mkpath(records) || !QDir().mkpath(acquisition))
        return 1;
    const bool written = writeRecordSeeds(records);
    return writeAcquisitionSeeds(acquisition) && written ? 0 : 1;
}
