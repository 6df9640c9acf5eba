#include "PcmWav.h"

#include "LittleEndianBytes.h"
#include "WholeFile.h"

#include <cmath>
#include <limits>

namespace {
using LittleEndianBytes::append16;
using LittleEndianBytes::append32;

quint32 wholeHertz(double rate)
{
    if (!std::isfinite(rate) || rate <= 0.0)
        return 0;
    // Twice the rate must still fit the byte-rate field.
    const double limit = std::numeric_limits<quint32>::max() / 2;
    return quint32(std::trunc(std::min(rate, limit)));
}
} // namespace

namespace PcmWav {

double largestMagnitude(const double *values, qint64 count)
{
    double largest = 0.0;
    for (qint64 k = 0; values && k < count; ++k) {
        const double magnitude = std::fabs(values[k]);
        if (std::isfinite(magnitude) && magnitude > largest)
            largest = magnitude;
    }
    return largest;
}

QVector<qint16> scaledSamples(const double *values, qint64 count)
{
    const qint64 n = (values == nullptr || count < 0) ? 0 : qMin(count, kMaxSamples);
    QVector<qint16> pcm(int(n), 0);
    const double largest = largestMagnitude(values, n);
    // A silent channel has no magnitude to scale by: it stays silent.
    if (largest == 0.0)
        return pcm;
    for (qint64 k = 0; k < n; ++k) {
        if (std::isfinite(values[k]))
            pcm[int(k)] = qint16(std::trunc(values[k] * 32767.0 / largest));
    }
    return pcm;
}

QByteArray fileBytes(const QVector<qint16> &pcm, double sampleRate)
{
    const quint32 dataBytes = quint32(pcm.size()) * 2u;
    const quint32 rate = wholeHertz(sampleRate);
    QByteArray bytes;
    bytes.reserve(kHeaderBytes + int(dataBytes));
    bytes.append("RIFF", 4);
    append32(bytes, 36u + dataBytes);
    bytes.append("WAVE", 4);
    bytes.append("fmt ", 4);
    append32(bytes, 16);
    append16(bytes, 1); // PCM
    append16(bytes, 1); // one channel
    append32(bytes, rate);
    append32(bytes, rate * 2u);
    append16(bytes, 2); // block alignment
    append16(bytes, 16); // bits per sample
    bytes.append("data", 4);
    append32(bytes, dataBytes);
    for (qint16 sample : pcm)
        append16(bytes, quint16(sample));
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes, TranslatableText *error)
{
    // A new file takes the name: a player still holding the earlier one
    // keeps it, and a full disk leaves no sound cut short.
    return WholeFile::save(path, bytes, error);
}

} // namespace PcmWav
