#include "SampleDecoder.h"

#include "RecordHeader.h"

#include <QtEndian>

namespace {
const unsigned char kZeroEntry[4] = { 0, 0, 0, 0 };

// Division by 2^shift rounded toward zero, as a signed division would.
inline qint32 divideTowardZero(qint32 value, int shift)
{
    const qint32 bias = (value >> 31) & qint32((quint32(1) << shift) - 1);
    return qint32(qint64(value) + bias) >> shift;
}
} // namespace

SampleDecoder::Channels SampleDecoder::channelTable(
    int m, const QVector<double *> &targets, const QVector<double> &factors) const
{
    Channels table;
    table.targets.resize(m);
    table.zeros.resize(m);
    table.factors.resize(m);
    for (int c = 0; c < m; ++c) {
        table.targets[c] = targets.value(c, nullptr);
        table.zeros[c] = zero(c);
        table.factors[c] = factors.value(c, 1.0);
    }
    return table;
}

QVector<int> SampleDecoder::groupOffsets(int m, int slotCount, int bytes) const
{
    // Slot k of channel c reads map entry m k + c. A file stores one entry
    // per channel; a group slot whose entry is not stored lies one frame
    // further on per slot (a frame being m samples of the header's size).
    const int storedEntries = qBound(0, int(recordHeader.channelCount), int(RecordHeader::kMaxChannels));
    const int frameBytes = m * recordHeader.bytesPerSample();
    QVector<int> offsets;
    offsets.reserve(m * slotCount * bytes);
    for (int k = 0; k < slotCount; ++k) {
        for (int c = 0; c < m; ++c) {
            const int e = m * k + c;
            const unsigned char *entry = mapEntry(e);
            const bool stored = e < storedEntries || entry[0] != 0 || entry[1] != 0 || entry[2] != 0 || entry[3] != 0;
            const unsigned char *base = stored ? entry : mapEntry(c);
            const int shift = stored ? 0 : k * frameBytes;
            for (int i = 0; i < bytes; ++i)
                offsets.append(base[i] + shift);
        }
    }
    return offsets;
}

SampleDecoder::SampleDecoder(const RecordHeader &header)
    : recordHeader(header)
{
    const int n = qBound(0, int(header.channelCount), int(RecordHeader::kMaxChannels));
    for (int c = 0; c < n; ++c)
        if (header.channelEnabled(c) != 0)
            ++storedChannelCount;
    bitsBytes = (header.sampleBits + 7) / 8;
}

qint64 SampleDecoder::zero(int c) const
{
    return c < recordHeader.channelCount ? recordHeader.zeroOffset(c) : 0;
}

const unsigned char *SampleDecoder::mapEntry(int e) const
{
    // Entries beyond the stored table read as zero bytes.
    return e < RecordHeader::kMaxChannels ? recordHeader.byteMap[e] : kZeroEntry;
}

int SampleDecoder::decode(const unsigned char *raw, qint64 rawBytes, int samplesPerChannel,
    const QVector<double *> &targets, const QVector<double> &factors) const
{
    if (!raw || samplesPerChannel <= 0 || storedChannelCount == 0)
        return samplesPerChannel <= 0 ? 0 : -1;
    switch (recordHeader.sampleFormat()) {
    case 1:
        return decode24(raw, rawBytes, samplesPerChannel, targets, factors);
    case 2:
        return decode16(raw, rawBytes, samplesPerChannel, targets, factors);
    case 5:
        return decode32(raw, rawBytes, samplesPerChannel, targets, factors);
    default:
        return -1;
    }
}

int SampleDecoder::samplesPerGroup() const
{
    return recordHeader.sampleFormat() == 1 && recordHeader.interleave() > 0 ? recordHeader.interleave() : 1;
}

qint64 SampleDecoder::groupBytes() const
{
    const qint64 sampleBytes = recordHeader.sampleFormat() == 5 ? 4 : recordHeader.bytesPerSample();
    return qint64(storedChannelCount) * sampleBytes * samplesPerGroup();
}

int SampleDecoder::decodeRange(const unsigned char *raw, qint64 rawBytes, qint64 first, int count,
    const QVector<double *> &targets, const QVector<double> &factors) const
{
    const qint64 offset = first / samplesPerGroup() * groupBytes();
    if (!raw || offset >= rawBytes) // nothing left to decode; the format is still checked
        return decode(raw, 0, count, targets, factors);
    QVector<double *> shifted(targets.size(), nullptr);
    for (int c = 0; c < targets.size(); ++c)
        if (targets[c])
            shifted[c] = targets[c] + first;
    return decode(raw + offset, rawBytes - offset, count, shifted, factors);
}

int SampleDecoder::decode24(const unsigned char *raw, qint64 rawBytes, int samples, const QVector<double *> &targets,
    const QVector<double> &factors) const
{
    if (bitsBytes != 3 || recordHeader.sampleBits > 32)
        return -1;
    const int m = storedChannelCount;
    const qint64 g = recordHeader.interleave() > 0 ? recordHeader.interleave() : 1;
    const qint64 frameBytes = qint64(m) * recordHeader.bytesPerSample();
    const qint64 groupBytes = frameBytes * g;
    // A last, partial group keeps the samples the count asks for.
    const qint64 groups = (qint64(samples) + g - 1) / g;
    if (groups == 0)
        return 0;
    if (groupBytes <= 0) // frames without a size cannot be laid out
        return -1;
    // Slots past the map entries a header can hold all lie a whole frame
    // further on than the slot before; only the first ones need a table.
    const int tableSlots = int(qMin<qint64>(g, (RecordHeader::kMaxChannels + m - 1) / m));
    const QVector<int> offsets = groupOffsets(m, tableSlots, 3);
    const Channels channels = channelTable(m, targets, factors);
    // The furthest byte each slot reaches from its group's start. A slot
    // reaching past the data is not decoded, and the conversion then fails
    // rather than reporting samples it never wrote.
    QVector<qint64> tableReach(tableSlots, 0);
    for (int k = 0; k < tableSlots; ++k)
        for (int i = 0; i < m * 3; ++i)
            tableReach[k] = qMax<qint64>(tableReach[k], offsets[k * m * 3 + i]);
    qint64 firstFrameReach = 0;
    for (int c = 0; c < m; ++c)
        for (int i = 0; i < 3; ++i)
            firstFrameReach = qMax<qint64>(firstFrameReach, mapEntry(c)[i]);
    const int shift = 32 - recordHeader.sampleBits;
    bool complete = true;
    for (qint64 group = 0; group < groups; ++group) {
        const qint64 at = group * groupBytes;
        if (at >= rawBytes) {
            complete = false;
            break;
        }
        for (qint64 k = 0; k < g; ++k) {
            const qint64 s = group * g + k;
            if (s >= samples)
                break;
            const bool inTable = k < tableSlots;
            if (at + (inTable ? tableReach[int(k)] : firstFrameReach + k * frameBytes) >= rawBytes) {
                complete = false;
                continue;
            }
            // Table slots hold offsets from the group start; later slots are
            // the first frame's entries moved on by k frames.
            const unsigned char *p = raw + at + (inTable ? 0 : k * frameBytes);
            for (int c = 0; c < m; ++c) {
                const int *slot = inTable ? offsets.constData() + (k * m + c) * 3 : offsets.constData() + c * 3;
                const quint32 bits
                    = (quint32(p[slot[0]]) << 24) | (quint32(p[slot[1]]) << 16) | (quint32(p[slot[2]]) << 8);
                double *target = channels.targets[c];
                if (target)
                    target[s] = double(qint64(divideTowardZero(qint32(bits), shift)) - channels.zeros[c])
                        * channels.factors[c];
            }
        }
    }
    return complete ? 0 : -1;
}

int SampleDecoder::decode16(const unsigned char *raw, qint64 rawBytes, int samples, const QVector<double *> &targets,
    const QVector<double> &factors) const
{
    if (bitsBytes != 2 || recordHeader.sampleBits > 32)
        return -1;
    const int m = storedChannelCount;
    const qint64 frameBytes = qint64(m) * recordHeader.bytesPerSample();
    const int shift = 32 - recordHeader.sampleBits;
    const QVector<int> offsets = groupOffsets(m, 1, 2);
    const Channels channels = channelTable(m, targets, factors);
    int reach = 0;
    for (int offset : offsets)
        reach = qMax(reach, offset);
    if (frameBytes <= 0) // frames without a size cannot be laid out
        return -1;
    for (int s = 0; s < samples; ++s) {
        const qint64 at = s * frameBytes;
        if (at + reach >= rawBytes)
            return -1; // the data end before the frames the header promises
        const unsigned char *p = raw + at;
        const int *slot = offsets.constData();
        for (int c = 0; c < m; ++c, slot += 2) {
            const quint32 bits = (quint32(p[slot[0]]) << 24) | (quint32(p[slot[1]]) << 16);
            double *target = channels.targets[c];
            if (target)
                target[s] = double(qint64(bits >> shift) - channels.zeros[c]) * channels.factors[c];
        }
    }
    return 0;
}

int SampleDecoder::decode32(const unsigned char *raw, qint64 rawBytes, int samples, const QVector<double *> &targets,
    const QVector<double> &factors) const
{
    if (bitsBytes != 4)
        return -1;
    const int m = storedChannelCount;
    const qint64 frameBytes = qint64(m) * 4;
    const qint64 wholeFrames = rawBytes / frameBytes;
    const int frames = int(qMin<qint64>(samples, wholeFrames));
    const Channels channels = channelTable(m, targets, factors);
    for (int s = 0; s < frames; ++s) {
        const unsigned char *frame = raw + qint64(s) * frameBytes;
        for (int c = 0; c < m; ++c) {
            double *target = channels.targets[c];
            if (target)
                target[s] = double(qint64(qFromLittleEndian<qint32>(frame + 4 * c)) - channels.zeros[c])
                    * channels.factors[c];
        }
    }
    // The data end before the frames the header promises: what lies inside
    // is decoded, the rest is reported rather than left as zeros.
    return frames == samples ? 0 : -1;
}
