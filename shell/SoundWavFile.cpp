/*
 * Builds a whole WAV image in memory: a 44-byte header followed by 16-bit mono samples. Each
 * sample is scaled by the channel's largest finite absolute value, so that peak becomes ±32767.
 * Non-finite samples, and every sample of an all-zero channel, stay 0. write stores that image in
 * one call.
 */
#include "SoundWavFile.h"

#include <QFile>
#include <QtEndian>

#include <cmath>

namespace {
void putU32(QByteArray &bytes, int at, quint32 value)
{
    // RIFF fields are little-endian.
    qToLittleEndian(value, reinterpret_cast<uchar *>(bytes.data() + at));
}

void putU16(QByteArray &bytes, int at, quint16 value)
{
    qToLittleEndian(value, reinterpret_cast<uchar *>(bytes.data() + at));
}

quint32 wholeHertz(double rate)
{
    // The negated test also catches NaN, so zero, negative and NaN rates all give 0 Hz. Rates at
    // or above the 32-bit maximum saturate, and others truncate, for example 44100.9 becomes
    // 44100.
    if (!(rate > 0.0))
        return 0;
    return rate >= 4294967295.0 ? 0xFFFFFFFFu : quint32(rate);
}
} // namespace

QByteArray SoundWavFile::build(const double *values, qint64 count, double sampleRate)
{
    // A null pointer or a negative count gives a header-only image. The cut to maxSamples keeps 44
    // + 2n within int.
    const qint64 n = (values == nullptr || count < 0) ? 0 : qMin(count, maxSamples);
    const quint32 rate = wholeHertz(sampleRate);
    QByteArray bytes(int(44 + 2 * n), '\0');
    memcpy(bytes.data(), "RIFF", 4);
    // The RIFF size is the file length less 8: the 36 remaining header bytes plus the data.
    putU32(bytes, 4, quint32(36 + 2 * n));
    memcpy(bytes.data() + 8, "WAVEfmt ", 8);
    // fmt chunk fields: chunk size 16, PCM format 1, one channel, the rate, byte rate of 2 per
    // frame times the rate, block align 2 and 16 bits per sample.
    putU32(bytes, 16, 16);
    putU16(bytes, 20, 1);
    putU16(bytes, 22, 1);
    putU32(bytes, 24, rate);
    putU32(bytes, 28, quint32(2ull * rate));
    putU16(bytes, 32, 2);
    putU16(bytes, 34, 16);
    memcpy(bytes.data() + 36, "data", 4);
    putU32(bytes, 40, quint32(2 * n));

    double peak = 0.0;
    for (qint64 k = 0; k < n; ++k) {
        // Non-finite values are kept out of the peak.
        if (std::isfinite(values[k]) && std::fabs(values[k]) > peak)
            peak = std::fabs(values[k]);
    }
    // A silent channel has no peak to scale by: its samples stay 0.
    if (peak > 0.0) {
        for (qint64 k = 0; k < n; ++k) {
            if (!std::isfinite(values[k]))
                continue;
            // Example: with a peak of 2.0, the value -1.0 gives trunc(-16383.5) = -16383.
            const auto sample = qint16(std::trunc(values[k] * 32767.0 / peak));
            putU16(bytes, int(44 + 2 * k), quint16(sample));
        }
    }
    return bytes;
}

bool SoundWavFile::write(const QString &path, const double *values, qint64 count, double sampleRate)
{
    QFile file(path);
    // Truncate empties any existing file before the new image is written.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Truncate))
        return false;
    const QByteArray bytes = build(values, count, sampleRate);
    const bool ok = file.write(bytes) == bytes.size();
    file.close();
    return ok;
}
