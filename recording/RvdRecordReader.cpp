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
constexpr qint64 kChunkBytes = 256 * 1024;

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

bool readSamples(QFile &file, LoadedRecordPart &part, const SampleDecoder &decoder, TranslatableText *error)
{
    thread_local std::vector<unsigned char> buffer;
    const int n = part.channelCount;
    const qint64 frameBytes = decoder.wordFrameBytes();
    const int framesPerChunk = int(qMax<qint64>(1, kChunkBytes / frameBytes));
    try {
        buffer.resize(size_t(framesPerChunk * frameBytes));
    } catch (const std::bad_alloc &) {
        return fail(error, noMemory());
    }
    if (!file.seek(part.headerLength))
        return fail(error, reason(QT_TRANSLATE_NOOP("RvdRecordReader", "无法读取采样数据")));
    double magnitude[TRecordData::kMaxChannels] = {};
    double *targets[TRecordData::kMaxChannels] = {};
    for (int first = 0; first < part.samplesPerChannel; first += framesPerChunk) {
        const int frames = qMin(framesPerChunk, part.samplesPerChannel - first);
        const qint64 bytes = frames * frameBytes;
        if (file.read(reinterpret_cast<char *>(buffer.data()), bytes) != bytes)
            return fail(error, reason(QT_TRANSLATE_NOOP("RvdRecordReader", "无法读取采样数据")));
        for (int c = 0; c < n; ++c)
            targets[c] = part.samples[c].get() + first;
        decoder.decodeWords(buffer.data(), frames, targets, magnitude);
    }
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
    int frames = 0;
    const SampleDecoder::Refusal noFrame = decoder.wordFrames(dataBytes, &frames);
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

    const SampleDecoder::Refusal uncalibrated = decoder.calibrateWords(velocityFactor);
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
