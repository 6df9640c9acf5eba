#include "SampleDecoder.h"

#include "RecordHeader.h"
#include "TRecordData.h"

#include <QtEndian>

#include <climits>
#include <cmath>

namespace {
// Division by 2^shift rounded toward zero, as a signed division would.
inline qint32 divideTowardZero(qint32 value, int shift)
{
    const qint32 bias = (value >> 31) & qint32((quint32(1) << shift) - 1);
    return qint32(qint64(value) + bias) >> shift;
}

// The main road's reasons end up in a sentence of the status bar, which is
// said again in the language in force: they keep their source text.
TranslatableText mainRoadText(const char *chinese, std::vector<TranslatableText> arguments = {})
{
    return TranslatableText("SampleDecoder", chinese, std::move(arguments));
}

// The one conversion of 32-bit little-endian words, for both readings:
// channel c of each frame of `entries` words is word c. Channel by channel,
// so that each target is written in one run; a null target is skipped.
void convertWords(const unsigned char *raw, int entries, int frames, int channels, double *const *targets,
    const qint64 *zeros, const double *factors, double *magnitude)
{
    const qint64 frameBytes = qint64(entries) * 4;
    for (int c = 0; c < channels; ++c) {
        double *out = targets[c];
        if (!out)
            continue;
        const unsigned char *in = raw + 4 * c;
        const qint64 zero = zeros[c];
        const double factor = factors[c];
        double sum = 0.0;
        for (int s = 0; s < frames; ++s) {
            const double v = double(qint64(qFromLittleEndian<qint32>(in + s * frameBytes)) - zero) * factor;
            out[s] = v;
            sum += std::fabs(v);
        }
        if (magnitude)
            magnitude[c] += sum;
    }
}
} // namespace

SampleDecoder::SampleDecoder(const RecordHeader &header)
    : recordHeader(header)
    , layout(header)
{
}

// ---- Refusals: what each reading refuses, and why ----

TranslatableText SampleDecoder::reason(const Refusal &refusal) const
{
    switch (refusal.kind) {
    case Refusal::None:
        return TranslatableText();
    case Refusal::FormatNotDecodable:
    case Refusal::DataEndEarly:
        return mainRoadText(QT_TRANSLATE_NOOP("SampleDecoder", "采样数据与记录的格式不符（格式代码 %1，%2 位）"),
            { QString::number(recordHeader.sampleFormat()), QString::number(recordHeader.sampleBits) });
    case Refusal::UnstoredEntries:
        return mainRoadText(
            QT_TRANSLATE_NOOP("SampleDecoder", "记录中并非每个通道条目都存有采样，而其采样又不是 32 位字"));
    case Refusal::MissingMapEntries:
        return mainRoadText(QT_TRANSLATE_NOOP("SampleDecoder", "记录的字节映射缺少交错 %1 所需的条目，无法确定采样的位置"),
            { QString::number(recordHeader.interleave()) });
    case Refusal::NoWholeFrame:
        return mainRoadText(QT_TRANSLATE_NOOP("SampleDecoder", "记录中没有采样数据"));
    case Refusal::NoCalibration:
        return mainRoadText(
            QT_TRANSLATE_NOOP("SampleDecoder", "通道 %1 没有可用的标定"), { QString::number(refusal.channel + 1) });
    case Refusal::BeyondPhysicalRange:
        return mainRoadText(QT_TRANSLATE_NOOP("SampleDecoder", "通道 %1 的数值超出任何物理范围"),
            { QString::number(refusal.channel + 1) });
    }
    return TranslatableText();
}

// The file source's reading decodes only what the layout's rules can lay
// out: a format code with sample bits of that code's size, and (but for
// 32-bit words, whose size is fixed) frames the header gives a size to.
SampleDecoder::Refusal SampleDecoder::formatRefusal() const
{
    if (!layout.decodable())
        return { Refusal::FormatNotDecodable };
    return layout.lacksMapEntries() ? Refusal { Refusal::MissingMapEntries } : Refusal();
}

QString SampleDecoder::fileSourceReason() const
{
    const Refusal refusal = formatRefusal();
    return reason(refusal.refused() ? refusal : Refusal { Refusal::FormatNotDecodable }).text();
}

SampleLayout::MainRoadReading SampleDecoder::mainRoadReading(qint64 dataBytes) const
{
    return layout.mainRoadReading(dataBytes, recordHeader.samplesPerChannel());
}

bool SampleDecoder::wordsAreSamples(const unsigned char *raw, qint64 bytes) const
{
    return layout.wordsAreSamples(raw, bytes);
}

// The main road's reading needs one whole frame of the width it reads. It
// shows every whole frame the data hold, as the file source does; at the
// header's width only those whose samples the byte map places inside them.
SampleDecoder::Refusal SampleDecoder::mainRoadSamples(qint64 dataBytes, bool headerWidth, int *samples)
{
    atHeaderWidth = headerWidth;
    *samples = 0;
    if (atHeaderWidth && !layout.storesEveryEntry())
        return { Refusal::UnstoredEntries };
    if (atHeaderWidth && layout.lacksMapEntries())
        return { Refusal::MissingMapEntries };
    const qint64 frameBytes = layout.wordFrameBytes();
    const qint64 shown = atHeaderWidth ? layout.headerWidthSamples(dataBytes)
                                       : (frameBytes > 0 ? dataBytes / frameBytes : 0);
    *samples = int(qBound<qint64>(0, shown, INT_MAX));
    return *samples < 1 ? Refusal { Refusal::NoWholeFrame } : Refusal();
}

// The main road's reading needs a finite factor for every channel.
SampleDecoder::Refusal SampleDecoder::calibrateMainRoad(double velocityFactor)
{
    const int n = layout.wordChannels();
    words.zeros.resize(n);
    words.factors.resize(n);
    for (int c = 0; c < n; ++c) {
        double factor = (recordHeader.coefficients[c] * recordHeader.channelK(c)) / recordHeader.sensitivity(c);
        if (!TRecordData::isSoundChannel(c))
            factor *= velocityFactor;
        if (!std::isfinite(factor))
            return { Refusal::NoCalibration, c };
        words.factors[c] = factor;
        words.zeros[c] = zero(c);
    }
    return Refusal();
}

// A calibration so large that samples overflow, or their sum would, is no
// recording anybody made; its values would only poison the scales.
SampleDecoder::Refusal SampleDecoder::magnitudeRefusal(const double *magnitude) const
{
    for (int c = 0; c < layout.wordChannels(); ++c)
        if (!std::isfinite(magnitude[c]))
            return { Refusal::BeyondPhysicalRange, c };
    return Refusal();
}

// ---- The main road's reading ----

int SampleDecoder::mainRoadGroupSamples() const
{
    return atHeaderWidth ? layout.samplesPerGroup() : 1;
}

qint64 SampleDecoder::mainRoadBytesFor(qint64 samples) const
{
    const qint64 group = mainRoadGroupSamples();
    const qint64 groupBytes = atHeaderWidth ? layout.groupBytes() : layout.wordFrameBytes();
    return (samples + group - 1) / group * groupBytes;
}

int SampleDecoder::mainRoadChunkSamples(qint64 chunkBytes, int samples) const
{
    const qint64 group = mainRoadGroupSamples();
    const qint64 groups = qMax<qint64>(1, chunkBytes / qMax<qint64>(1, mainRoadBytesFor(group)));
    return int(qBound<qint64>(1, group * groups, qMax(1, samples)));
}

SampleDecoder::Refusal SampleDecoder::decodeMainRoad(
    const unsigned char *raw, qint64 rawBytes, int samples, double *const *targets, double *magnitude) const
{
    const int n = layout.wordChannels();
    if (!atHeaderWidth) {
        convertWords(raw, n, samples, words.factors.size(), targets, words.zeros.constData(), words.factors.constData(),
            magnitude);
        return Refusal();
    }
    // Every channel entry is stored, so stored channel c is entry c with its
    // calibration: the file source's decoding serves as it stands.
    const QVector<double *> into(targets, targets + n);
    const Refusal refusal = decodeByFormat(raw, rawBytes, samples, into, words.factors);
    for (int c = 0; c < n; ++c) {
        double sum = 0.0;
        for (int s = 0; s < samples; ++s)
            sum += std::fabs(targets[c][s]);
        magnitude[c] += sum;
    }
    return refusal;
}

// ---- The file source's reading ----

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

qint64 SampleDecoder::zero(int c) const
{
    return c < recordHeader.channelCount ? recordHeader.zeroOffset(c) : 0;
}

int SampleDecoder::decode(const unsigned char *raw, qint64 rawBytes, int samplesPerChannel,
    const QVector<double *> &targets, const QVector<double> &factors) const
{
    if (samplesPerChannel <= 0)
        return 0;
    if (!raw || formatRefusal().refused())
        return -1;
    return decodeByFormat(raw, rawBytes, samplesPerChannel, targets, factors).refused() ? -1 : 0;
}

SampleDecoder::Refusal SampleDecoder::decodeByFormat(const unsigned char *raw, qint64 rawBytes, int samples,
    const QVector<double *> &targets, const QVector<double> &factors) const
{
    switch (recordHeader.sampleFormat()) {
    case 1:
        return decode24(raw, rawBytes, samples, targets, factors);
    case 2:
        return decode16(raw, rawBytes, samples, targets, factors);
    default: // 5, the one code formatRefusal leaves
        return decode32(raw, rawBytes, samples, targets, factors);
    }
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

SampleDecoder::Refusal SampleDecoder::decode24(const unsigned char *raw, qint64 rawBytes, int samples,
    const QVector<double *> &targets, const QVector<double> &factors) const
{
    const int m = layout.storedChannels();
    const qint64 g = layout.samplesPerGroup();
    const qint64 frameBytes = layout.frameBytes();
    const qint64 groupBytes = layout.groupBytes();
    const int tableSlots = layout.tableSlots();
    const int *offsets = layout.slotOffsets().constData();
    const Channels channels = channelTable(m, targets, factors);
    const int shift = 32 - recordHeader.sampleBits;
    // The data end before the samples the count asks for: what lies inside
    // is decoded, and the conversion then fails rather than reporting
    // samples it never wrote.
    const qint64 within = layout.samplesWithin(rawBytes, samples);
    for (qint64 group = 0; group * g < within; ++group) {
        for (qint64 k = 0; k < g; ++k) {
            const qint64 s = group * g + k;
            if (s >= within)
                break;
            // Table slots hold offsets from the group start; later slots are
            // the first frame's entries moved on by k frames.
            const bool inTable = k < tableSlots;
            const unsigned char *p = raw + group * groupBytes + (inTable ? 0 : k * frameBytes);
            const int *slot = offsets + (inTable ? k * m * 3 : 0);
            for (int c = 0; c < m; ++c, slot += 3) {
                const quint32 bits
                    = (quint32(p[slot[0]]) << 24) | (quint32(p[slot[1]]) << 16) | (quint32(p[slot[2]]) << 8);
                double *target = channels.targets[c];
                if (target)
                    target[s] = double(qint64(divideTowardZero(qint32(bits), shift)) - channels.zeros[c])
                        * channels.factors[c];
            }
        }
    }
    return within == samples ? Refusal() : Refusal { Refusal::DataEndEarly };
}

SampleDecoder::Refusal SampleDecoder::decode16(const unsigned char *raw, qint64 rawBytes, int samples,
    const QVector<double *> &targets, const QVector<double> &factors) const
{
    const int m = layout.storedChannels();
    const qint64 frameBytes = layout.frameBytes();
    const int shift = 32 - recordHeader.sampleBits;
    const Channels channels = channelTable(m, targets, factors);
    const qint64 within = layout.samplesWithin(rawBytes, samples);
    for (qint64 s = 0; s < within; ++s) {
        const unsigned char *p = raw + s * frameBytes;
        const int *slot = layout.slotOffsets().constData();
        for (int c = 0; c < m; ++c, slot += 2) {
            const quint32 bits = (quint32(p[slot[0]]) << 24) | (quint32(p[slot[1]]) << 16);
            double *target = channels.targets[c];
            if (target)
                target[s] = double(qint64(bits >> shift) - channels.zeros[c]) * channels.factors[c];
        }
    }
    return within == samples ? Refusal() : Refusal { Refusal::DataEndEarly };
}

SampleDecoder::Refusal SampleDecoder::decode32(const unsigned char *raw, qint64 rawBytes, int samples,
    const QVector<double *> &targets, const QVector<double> &factors) const
{
    const int m = layout.storedChannels();
    const int frames = int(layout.samplesWithin(rawBytes, samples));
    const Channels channels = channelTable(m, targets, factors);
    convertWords(raw, m, frames, m, channels.targets.constData(), channels.zeros.constData(),
        channels.factors.constData(), nullptr);
    // The data end before the frames the header promises: what lies inside
    // is decoded, the rest is reported rather than left as zeros.
    return frames == samples ? Refusal() : Refusal { Refusal::DataEndEarly };
}
