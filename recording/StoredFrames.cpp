/*
 * Builds the file's frames from a buffer of recorded frames. Each stored setting is looked up once
 * in the recorded list; then each whole recorded frame yields one output frame, in stored order.
 */
#include "StoredFrames.h"

#include <climits>
#include <cstring>

StoredFrames::StoredFrames(const QVector<int> &recorded, const QVector<int> &stored, int sampleBytes)
    : recordedSlots(recorded)
    , storedSlots(stored)
    , sampleBytes(sampleBytes)
{
}

QByteArray StoredFrames::from(const char *raw, qint64 bytes) const
{
    const qint64 recordedFrame = qint64(recordedSlots.size()) * sampleBytes;
    const qint64 storedFrame = qint64(storedSlots.size()) * sampleBytes;
    // A trailing partial frame is dropped. For example, 3 recorded channels of 3 bytes over 20
    // bytes give 2 frames.
    const qint64 frames = recordedFrame > 0 && raw ? bytes / recordedFrame : 0;
    if (frames * storedFrame > qint64(INT_MAX))
        return QByteArray();
    QByteArray out(int(frames * storedFrame), '\0');
    // Where each stored channel's sample lies in a recorded frame (-1: nowhere).
    QVector<int> from(storedSlots.size());
    for (int k = 0; k < storedSlots.size(); ++k)
        from[k] = recordedSlots.indexOf(storedSlots[k]);
    char *to = out.data();
    // Output slots of channels that are not recorded are skipped, so they keep the zero bytes the
    // array was created with.
    for (qint64 f = 0; f < frames; ++f, raw += recordedFrame)
        for (int k = 0; k < from.size(); ++k, to += sampleBytes)
            if (from[k] >= 0)
                std::memcpy(to, raw + qint64(from[k]) * sampleBytes, size_t(sampleBytes));
    return out;
}
