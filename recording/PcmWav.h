#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include "TranslatableText.h"

// A sound channel as a 16-bit mono PCM WAV file, scaled so that the channel's
// largest magnitude becomes full scale (32767, not 32768). The playback files
// "sound.wav" and "Timesound.wav" are both written here.
namespace PcmWav {

constexpr int kHeaderBytes = 44;
// Largest sample count one file holds (its sizes then fit the 32-bit fields).
constexpr qint64 kMaxSamples = (qint64(0x7FFFFFFF) - kHeaderBytes) / 2;

// The largest finite |x_k|; 0 for no samples.
double largestMagnitude(const double *values, qint64 count);

// s_k = trunc(x_k * 32767 / largest); values that are not finite, and every
// value of a silent channel, become 0. Counts above kMaxSamples are cut.
QVector<qint16> scaledSamples(const double *values, qint64 count);

// The 44-byte header followed by the samples; the rate is truncated to an
// integer (0 when it is not positive).
QByteArray fileBytes(const QVector<qint16> &pcm, double sampleRate);

// Puts the bytes under the path whole, in place of an earlier file; false
// with the reason, and then no part of them is under the path.
bool writeFile(const QString &path, const QByteArray &bytes, TranslatableText *error = nullptr);

} // namespace PcmWav
