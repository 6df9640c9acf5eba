#pragma once

#include <QByteArray>
#include <QVector>

// The frames a record file stores of a source's raw buffer: one sample of
// every channel that is on, in channel order. An instrument that records
// more channels than are on (its first channels, or whole banks of them)
// fills its buffer with frames of all it records; only the samples of the
// channels that are on are stored, so that the file's frames are what its
// channel entries describe. Free of widgets.
class StoredFrames
{
public:
    // recorded: the channel settings of each buffer frame, in frame order;
    // stored: those the file keeps, in order; sampleBytes: bytes of one sample.
    StoredFrames(const QVector<int> &recorded, const QVector<int> &stored, int sampleBytes);

    // Whether the buffer's frames are the file's frames as they stand.
    bool sameAsRecorded() const { return recordedSlots == storedSlots; }
    // The stored frames of the whole recorded frames in `bytes` bytes at raw;
    // a stored channel that is not recorded reads as zero bytes.
    QByteArray from(const char *raw, qint64 bytes) const;

private:
    QVector<int> recordedSlots;
    QVector<int> storedSlots;
    int sampleBytes;
};
