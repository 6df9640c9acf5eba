#pragma once
// The playback file of the sound level dialog: one sound channel as 16-bit
// mono PCM WAV, scaled so that its largest magnitude is full scale.

#include <QByteArray>
#include <QString>
#include <QVector>

namespace TimesoundWav {

constexpr int kHeaderBytes = 44;

// s_k = trunc(x_k * 32767 / a), a the largest magnitude; empty when there
// is nothing to hear (no samples, or all of them zero). Values that are not
// finite are written as silence.
QVector<qint16> pcmSamples(const double *samples, int n);

// The 44-byte header followed by the samples; the rate is truncated to an
// integer.
QByteArray fileBytes(const QVector<qint16> &pcm, double rate);

// Writes bytes to path (created or emptied); false with a reason on failure.
bool writeFile(const QString &path, const QByteArray &bytes, QString *error);

}
