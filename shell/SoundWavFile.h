#pragma once

#include <QByteArray>
#include <QString>

// A mono 16-bit PCM WAV image of one channel, scaled so that the channel's
// largest absolute value becomes full scale (32767).
namespace SoundWavFile {

// Largest sample count that one file image holds (its sizes then also fit
// the header's 32-bit fields).
constexpr qint64 maxSamples = (qint64(0x7FFFFFFF) - 44) / 2;

// The whole file: 44-byte header and the samples. The rate is truncated to
// whole hertz. A channel of zeros is silence. Counts above maxSamples are cut.
QByteArray build(const double *values, qint64 count, double sampleRate);

// Writes build() to the path; false when the file cannot be written.
bool write(const QString &path, const double *values, qint64 count, double sampleRate);

} // namespace SoundWavFile
