#include "SampleDecoder.h"

#include "RecordHeader.h"

#include <QtEndian>

namespace {
const unsigned char kZeroEntry[4] = {0, 0, 0, 0};

inline void store(const QVector<double *> &targets, const QVector<double> &factors, int c, int s, qint64 value,
                  qint64 zero)
{
    if (c < targets.size() && targets[c])
        targets[c][s] = double(value - zero) * factors.value(c, 1.0);
}
}

SampleDecoder::SampleDecoder(const RecordHeader &header) : m_header(header)
{
    const int n = qBound(0, int(header.channelCount), int(RecordHeader::kMaxChannels));
    for (int c = 0; c < n; ++c)
        if (header.channelEnabled(c) != 0)
            ++m_channels;
    m_bitsBytes = (header.sampleBits + 7) / 8;
}

qint64 SampleDecoder::zero(int c) const
{
    return c < m_header.channelCount ? m_header.zeroOffset(c) : 0;
}

const unsigned char *SampleDecoder::mapEntry(int e) const
{
    // Entries beyond the stored table read as zero bytes.
    return e < RecordHeader::kMaxChannels ? m_header.byteMap[e] : kZeroEntry;
}

int SampleDecoder::decode(const unsigned char *raw, qint64 rawBytes, int samplesPerChannel,
                          const QVector<double *> &targets, const QVector<double> &factors) const
{
    if (!raw || samplesPerChannel <= 0 || m_channels == 0)
        return samplesPerChannel <= 0 ? 0 : -1;
    switch (m_header.sampleFormat()) {
    case 1: return decode24(raw, rawBytes, samplesPerChannel, targets, factors);
    case 2: return decode16(raw, rawBytes, samplesPerChannel, targets, factors);
    case 5: return decode32(raw, rawBytes, samplesPerChannel, targets, factors);
    default: return -1;
    }
}

int SampleDecoder::decode24(const unsigned char *raw, qint64 rawBytes, int samples, const QVector<double *> &targets,
                            const QVector<double> &factors) const
{
    if (m_bitsBytes != 3 || m_header.sampleBits > 32)
        return -1;
    const int m = m_channels;
    const int g = m_header.interleave() > 0 ? m_header.interleave() : 1;
    const qint64 groupBytes = qint64(m) * m_header.bytesPerSample() * g;
    const qint32 divisor = qint32(1) << (32 - m_header.sampleBits);
    // The furthest byte any map entry of a group reaches.
    int reach = 0;
    for (int e = 0; e < m * g; ++e)
        for (int i = 0; i < 3; ++i)
            reach = qMax(reach, int(mapEntry(e)[i]));
    const unsigned char *p = raw;
    const qint64 groups = samples / g;
    for (qint64 group = 0; group < groups; ++group) {
        const qint64 at = p - raw;
        if (at + reach >= rawBytes)
            break;
        for (int k = 0; k < g; ++k) {
            const int s = int(group * g + k);
            for (int c = 0; c < m; ++c) {
                const unsigned char *map = mapEntry(m * k + c);
                const quint32 bits = (quint32(p[map[0]]) << 24) | (quint32(p[map[1]]) << 16) | (quint32(p[map[2]]) << 8);
                const qint32 value = qint32(bits) / divisor;
                store(targets, factors, c, s, value, zero(c));
            }
        }
        if (groupBytes <= 0)
            break;
        p += groupBytes;
    }
    return 0;
}

int SampleDecoder::decode16(const unsigned char *raw, qint64 rawBytes, int samples, const QVector<double *> &targets,
                            const QVector<double> &factors) const
{
    if (m_bitsBytes != 2 || m_header.sampleBits > 32)
        return -1;
    const int m = m_channels;
    const qint64 frameBytes = qint64(m) * m_header.bytesPerSample();
    const quint32 divisor = quint32(1) << (32 - m_header.sampleBits);
    int reach = 0;
    for (int c = 0; c < m; ++c)
        reach = qMax(reach, qMax(int(mapEntry(c)[0]), int(mapEntry(c)[1])));
    const unsigned char *p = raw;
    for (int s = 0; s < samples; ++s) {
        if ((p - raw) + reach >= rawBytes)
            break;
        for (int c = 0; c < m; ++c) {
            const unsigned char *map = mapEntry(c);
            const quint32 bits = (quint32(p[map[0]]) << 24) | (quint32(p[map[1]]) << 16);
            store(targets, factors, c, s, qint64(bits / divisor), zero(c));
        }
        if (frameBytes <= 0)
            break;
        p += frameBytes;
    }
    return 0;
}

int SampleDecoder::decode32(const unsigned char *raw, qint64 rawBytes, int samples, const QVector<double *> &targets,
                            const QVector<double> &factors) const
{
    if (m_bitsBytes != 4)
        return -1;
    const int m = m_channels;
    const qint64 frameBytes = qint64(m) * 4;
    const qint64 wholeFrames = rawBytes / frameBytes;
    const int frames = int(qMin<qint64>(samples, wholeFrames));
    for (int s = 0; s < frames; ++s) {
        const unsigned char *frame = raw + qint64(s) * frameBytes;
        for (int c = 0; c < m; ++c)
            store(targets, factors, c, s, qFromLittleEndian<qint32>(frame + 4 * c), zero(c));
    }
    return 0;
}
