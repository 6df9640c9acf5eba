#pragma once

#include <QVector>
#include <QtGlobal>

struct RecordHeader;

// Decodes the raw sample frames of a record file into calibrated values,
// following the header's format code, byte map and interleave:
// code 1 24-bit (signed, big-endian bytes placed by the byte map, frame
// groups of `interleave` samples per channel), code 2 16-bit (unsigned),
// code 5 32-bit little-endian signed. Only whole frames inside the buffer
// are converted; a byte map pointing outside a frame never reads past it.
// Group slots beyond the stored map entries (an interleave above 1 in a file
// that stores one entry per channel) read the next frames of the group.
class SampleDecoder
{
public:
    explicit SampleDecoder(const RecordHeader &header);

    // targets[c]: where channel c's samples go (null: decode but drop);
    // factors[c]: counts-to-unit factor. Writes at most samplesPerChannel
    // values per target. Returns 0, or -1 when the format cannot be decoded.
    int decode(const unsigned char *raw, qint64 rawBytes, int samplesPerChannel, const QVector<double *> &targets,
        const QVector<double> &factors) const;

    // The same for samples first .. first + count - 1 alone, first being a
    // multiple of samplesPerGroup(): decodes the groups from where sample
    // `first` starts, into targets[c] + first.
    int decodeRange(const unsigned char *raw, qint64 rawBytes, qint64 first, int count,
        const QVector<double *> &targets, const QVector<double> &factors) const;
    // Samples per channel in one frame group (the interleave for 24-bit samples).
    int samplesPerGroup() const;
    // Bytes of one frame group; 0 when the header gives no frame size.
    qint64 groupBytes() const;

    // Number of channel entries with their enabled flag set.
    int storedChannels() const { return storedChannelCount; }

private:
    int decode24(const unsigned char *raw, qint64 rawBytes, int samples, const QVector<double *> &targets,
        const QVector<double> &factors) const;
    int decode16(const unsigned char *raw, qint64 rawBytes, int samples, const QVector<double *> &targets,
        const QVector<double> &factors) const;
    int decode32(const unsigned char *raw, qint64 rawBytes, int samples, const QVector<double *> &targets,
        const QVector<double> &factors) const;
    struct Channels
    {
        QVector<double *> targets;
        QVector<qint64> zeros;
        QVector<double> factors;
    };
    Channels channelTable(int m, const QVector<double *> &targets, const QVector<double> &factors) const;
    // Byte offsets inside a frame group, `bytes` per slot, slot by slot.
    QVector<int> groupOffsets(int m, int slotCount, int bytes) const;
    qint64 zero(int c) const;
    const unsigned char *mapEntry(int e) const;

    const RecordHeader &recordHeader;
    int storedChannelCount = 0;
    int bitsBytes = 0;
};
