#include "RvdRecordReader.h"

#include "LargeArray.h"
#include "LoadedRecordPart.h"
#include "RecordingSizeLimit.h"
#include "RegularFile.h"
#include "RvdFormat.h"
#include "SampleDecoder.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <vector>

namespace {

// Sample bytes are read through a buffer of this size, reused by every read
// of the thread: it stays in the cache, and the raw bytes never need an
// allocation of their own.
constexpr qint64 kReadChunkBytes = 256 * 1024;

// Why a read failed, kept as its source text: the reason ends up in a
// sentence of the status bar, which is said again in the language in force
// and must not mix two languages.
TranslatableText reason(const char *chinese, std::vector<TranslatableText> arguments = {})
{
    return TranslatableText("RvdRecordReader", chinese, std::move(arguments));
}

bool fail(TranslatableText *error, const TranslatableText &why)
{
    if (error)
        *error = why;
    return false;
}

TranslatableText noMemory()
{
    return reason(QT_TRANSLATE_NOOP("RvdRecordReader", "内存不足，无法容纳采样数据"));
}

TranslatableText cannotReadSamples()
{
    return reason(QT_TRANSLATE_NOOP("RvdRecordReader", "无法读取采样数据"));
}

// Whether the samples are read at the header's width. Where the header's
// count does not settle it, the words decide: a file whose every word, over
// all of its data, is a sample of the header's kind keeps the words
// reading; a word that is none runs across narrower samples. The words are
// looked at a chunk at a time, up to the first that is no sample.
bool choosesHeaderWidth(QFile &file, qint64 headerLength, qint64 dataBytes, const SampleDecoder &decoder,
    bool *headerWidth, TranslatableText *error)
{
    const SampleLayout::MainRoadReading reading = decoder.mainRoadReading(dataBytes);
    *headerWidth = reading == SampleLayout::MainRoadReading::HeaderWidth;
    if (reading != SampleLayout::MainRoadReading::WordsIfSamples)
        return true;
    std::vector<unsigned char> chunk;
    try {
        chunk.resize(size_t(kReadChunkBytes));
    } catch (const std::bad_alloc &) {
        return fail(error, noMemory());
    }
    if (!file.seek(headerLength))
        return fail(error, cannotReadSamples());
    for (qint64 left = decoder.wholeWordBytes(dataBytes); left > 0;) {
        const qint64 bytes = qMin(left, kReadChunkBytes);
        if (file.read(reinterpret_cast<char *>(chunk.data()), bytes) != bytes)
            return fail(error, cannotReadSamples());
        if (!decoder.wordsAreSamples(chunk.data(), bytes)) {
            *headerWidth = true;
            return true;
        }
        left -= bytes;
    }
    return true;
}

// Chunks hold whole frame groups, so that each starts where a group does.
bool readSamples(QFile &file, LoadedRecordPart &part, const SampleDecoder &decoder, TranslatableText *error)
{
    thread_local std::vector<unsigned char> buffer;
    const int n = part.channelCount;
    const int chunkSamples = decoder.mainRoadChunkSamples(kReadChunkBytes, part.samplesPerChannel);
    try {
        // No chunk is larger than the data, whatever group size a header gives.
        buffer.resize(size_t(qMin<qint64>(decoder.mainRoadBytesFor(chunkSamples), part.dataBytes)));
    } catch (const std::bad_alloc &) {
        return fail(error, noMemory());
    }
    if (!file.seek(part.headerLength))
        return fail(error, cannotReadSamples());
    double magnitude[TRecordData::kMaxChannels] = {};
    double *targets[TRecordData::kMaxChannels] = {};
    qint64 left = part.dataBytes;
    for (int first = 0; first < part.samplesPerChannel; first += chunkSamples) {
        const int samples = qMin(chunkSamples, part.samplesPerChannel - first);
        const qint64 bytes = qMin(decoder.mainRoadBytesFor(samples), left);
        if (file.read(reinterpret_cast<char *>(buffer.data()), bytes) != bytes)
            return fail(error, cannotReadSamples());
        left -= bytes;
        for (int c = 0; c < n; ++c)
            targets[c] = part.samples[c].get() + first;
        const SampleDecoder::Refusal unread = decoder.decodeMainRoad(buffer.data(), bytes, samples, targets, magnitude);
        if (unread.refused())
            return fail(error, decoder.reason(unread));
    }
    // A chunk beyond the usual size (a frame group wider than it) is not kept
    // for the thread's later reads.
    if (qint64(buffer.size()) > kReadChunkBytes)
        std::vector<unsigned char>().swap(buffer);
    const SampleDecoder::Refusal refusal = decoder.magnitudeRefusal(magnitude);
    return refusal.refused() ? fail(error, decoder.reason(refusal)) : true;
}

} // namespace

bool RvdRecordReader::read(
    const QString &path, qint32 velocityUnit, double velocityFactor, LoadedRecordPart &part, TranslatableText *error)
{
    QFile file(path);
    TranslatableText notRegular;
    switch (RegularFile::openForReading(file, path, &notRegular)) {
    case RegularFile::Outcome::Opened:
        break;
    case RegularFile::Outcome::NotRegular:
        return fail(error, notRegular);
    case RegularFile::Outcome::CannotOpen:
        return fail(error, reason(QT_TRANSLATE_NOOP("RvdRecordReader", "无法打开 %1"), { path }));
    }
    // The opened file's own size, not that of whatever the path names by now.
    const qint64 fileSize = file.size();

    qint32 headerLength = 0;
    const auto result = RvdFormat::readHeader(file, fileSize, TRecordData::kMaxChannels, &part.header, &headerLength);
    if (result != RvdFormat::HeaderResult::Ok)
        return fail(error, TranslatableText(RvdFormat::kTextContext, RvdFormat::reasonSource(result)));

    const qint64 dataBytes = fileSize - headerLength;
    if (RecordingSizeLimit::exceeds(dataBytes))
        return fail(error, RecordingSizeLimit::refusal(dataBytes));
    SampleDecoder decoder(part.header);
    bool headerWidth = false;
    if (!choosesHeaderWidth(file, headerLength, dataBytes, decoder, &headerWidth, error))
        return false;
    int frames = 0;
    const SampleDecoder::Refusal noFrame = decoder.mainRoadSamples(dataBytes, headerWidth, &frames);
    part.headerLength = headerLength;
    part.dataBytes = qint32(dataBytes);
    part.channelCount = part.header.channelCount;
    part.samplesPerChannel = frames;
    part.sampleRate = part.header.sampleRate();
    part.preTriggerUs = part.header.preTriggerUs();
    part.velocityUnit = velocityUnit;
    if (noFrame.refused())
        return fail(error, decoder.reason(noFrame));
    if (!(part.sampleRate > 0.0) || !std::isfinite(part.sampleRate) || !std::isfinite(part.preTriggerUs))
        return fail(error, reason(QT_TRANSLATE_NOOP("RvdRecordReader", "记录的采样率不可用")));

    const SampleDecoder::Refusal uncalibrated = decoder.calibrateMainRoad(velocityFactor);
    if (uncalibrated.refused())
        return fail(error, decoder.reason(uncalibrated));
    const size_t samples = size_t(part.samplesPerChannel);
    for (int c = 0; c < part.channelCount; ++c) {
        part.samples[c] = LargeArray::make<double>(samples);
        if (!part.samples[c])
            return fail(error, noMemory());
    }
    if (!readSamples(file, part, decoder, error))
        return false;
    file.close();
    // Its values are left for the shell to write.
    part.timeAxis = LargeArray::make<double>(samples);
    if (!part.timeAxis)
        return fail(error, noMemory());
    return true;
}
