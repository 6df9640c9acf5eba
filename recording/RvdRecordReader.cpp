#include "RvdRecordReader.h"

#include "LargeArray.h"
#include "LoadedRecordPart.h"
#include "RvdFormat.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <climits>
#include <cmath>
#include <vector>

namespace {

// Sample bytes are read through a buffer of this size, reused by every read
// of the thread: it stays in the cache, and the raw bytes never need an
// allocation of their own.
constexpr qint64 kChunkBytes = 256 * 1024;

// Why a read failed, in the interface language: the reason ends up in a
// sentence of the status bar, which must not mix two languages.
QString reason(const char *chinese)
{
    return QCoreApplication::translate("RvdRecordReader", chinese);
}

bool fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

QString noMemory()
{
    return reason("内存不足，无法容纳采样数据");
}

struct Calibration
{
    double factor[TRecordData::kMaxChannels];
    qint64 zero[TRecordData::kMaxChannels];
};

bool calibrate(const LoadedRecordPart &part, double velocityFactor, Calibration &calibration, QString *error)
{
    for (int c = 0; c < part.channelCount; ++c) {
        double factor = (part.header.coefficients[c] * part.header.channelK(c)) / part.header.sensitivity(c);
        if (!TRecordData::isSoundChannel(c))
            factor *= velocityFactor;
        if (!std::isfinite(factor))
            return fail(error, reason("通道 %1 没有可用的标定").arg(c + 1));
        calibration.factor[c] = factor;
        calibration.zero[c] = part.header.zeroOffset(c);
    }
    return true;
}

// Converts `frames` whole frames of raw bytes into the samples from `first` on.
void convertFrames(LoadedRecordPart &part, const Calibration &calibration, const unsigned char *raw, int first,
    int frames, double *magnitude)
{
    const int n = part.channelCount;
    for (int c = 0; c < n; ++c) {
        double *out = part.samples[c].get() + first;
        const unsigned char *in = raw + 4 * c;
        const qint64 zero = calibration.zero[c];
        const double factor = calibration.factor[c];
        double sum = 0.0;
        for (int s = 0; s < frames; ++s) {
            const qint64 value = qFromLittleEndian<qint32>(in + qint64(s) * n * 4);
            const double v = double(value - zero) * factor;
            out[s] = v;
            sum += std::fabs(v);
        }
        magnitude[c] += sum;
    }
}

bool readSamples(QFile &file, LoadedRecordPart &part, const Calibration &calibration, QString *error)
{
    thread_local std::vector<unsigned char> buffer;
    const int n = part.channelCount;
    const qint64 frameBytes = qint64(n) * 4;
    const int framesPerChunk = int(qMax<qint64>(1, kChunkBytes / frameBytes));
    try {
        buffer.resize(size_t(framesPerChunk * frameBytes));
    } catch (const std::bad_alloc &) {
        return fail(error, noMemory());
    }
    if (!file.seek(part.headerLength))
        return fail(error, reason("无法读取采样数据"));
    double magnitude[TRecordData::kMaxChannels] = {};
    for (int first = 0; first < part.samplesPerChannel; first += framesPerChunk) {
        const int frames = qMin(framesPerChunk, part.samplesPerChannel - first);
        const qint64 bytes = frames * frameBytes;
        if (file.read(reinterpret_cast<char *>(buffer.data()), bytes) != bytes)
            return fail(error, reason("无法读取采样数据"));
        convertFrames(part, calibration, buffer.data(), first, frames, magnitude);
    }
    // A calibration so large that samples overflow, or their sum would, is
    // no recording anybody made; its values would only poison the scales.
    for (int c = 0; c < n; ++c)
        if (!std::isfinite(magnitude[c]))
            return fail(error, reason("通道 %1 的数值超出任何物理范围").arg(c + 1));
    return true;
}

} // namespace

bool RvdRecordReader::read(
    const QString &path, qint32 velocityUnit, double velocityFactor, LoadedRecordPart &part, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, reason("无法打开 %1").arg(path));
    const qint64 fileSize = QFileInfo(path).size();

    qint32 headerLength = 0;
    const auto result = RvdFormat::readHeader(file, fileSize, TRecordData::kMaxChannels, &part.header, &headerLength);
    if (result != RvdFormat::HeaderResult::Ok)
        return fail(error, RvdFormat::describe(result));

    const qint64 dataBytes = fileSize - headerLength;
    if (dataBytes > INT_MAX)
        return fail(error, reason("记录文件过大"));
    part.headerLength = headerLength;
    part.dataBytes = qint32(dataBytes);
    part.channelCount = part.header.channelCount;
    part.samplesPerChannel = part.dataBytes / part.channelCount / 4;
    part.sampleRate = part.header.sampleRate();
    part.preTriggerUs = part.header.preTriggerUs();
    part.velocityUnit = velocityUnit;
    if (part.samplesPerChannel < 1)
        return fail(error, reason("记录中没有采样数据"));
    if (!(part.sampleRate > 0.0) || !std::isfinite(part.sampleRate) || !std::isfinite(part.preTriggerUs))
        return fail(error, reason("记录的采样率不可用"));

    Calibration calibration;
    if (!calibrate(part, velocityFactor, calibration, error))
        return false;
    const size_t samples = size_t(part.samplesPerChannel);
    for (int c = 0; c < part.channelCount; ++c) {
        part.samples[c] = LargeArray::make<double>(samples);
        if (!part.samples[c])
            return fail(error, noMemory());
    }
    if (!readSamples(file, part, calibration, error))
        return false;
    file.close();
    // Its values are left for the shell to write.
    part.timeAxis = LargeArray::make<double>(samples);
    if (!part.timeAxis)
        return fail(error, noMemory());
    return true;
}
