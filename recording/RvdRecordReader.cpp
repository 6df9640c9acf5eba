#include "RvdRecordReader.h"

#include "LoadedRecordPart.h"
#include "RvdFormat.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <climits>
#include <cmath>
#include <new>

namespace {

bool fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

// Arrays that are written whole right after need no clearing; on long
// recordings clearing them costs as much as filling them.
enum class Fill { Zero, Overwritten };

template <typename T>
std::unique_ptr<T[]> allocate(qint64 count, Fill fill)
{
    if (count <= 0)
        return nullptr;
    if (fill == Fill::Zero)
        return std::unique_ptr<T[]>(new (std::nothrow) T[size_t(count)]());
    return std::unique_ptr<T[]>(new (std::nothrow) T[size_t(count)]);
}

bool convertSamples(LoadedRecordPart &part, double velocityFactor, QString *error)
{
    const int n = part.channelCount;
    const int samples = part.samplesPerChannel;
    double factor[TRecordData::kMaxChannels];
    qint64 zero[TRecordData::kMaxChannels];
    for (int c = 0; c < n; ++c) {
        factor[c] = (part.header.coefficients[c] * part.header.channelK(c)) / part.header.sensitivity(c);
        if (!TRecordData::isSoundChannel(c))
            factor[c] *= velocityFactor;
        zero[c] = part.header.zeroOffset(c);
        if (!std::isfinite(factor[c]))
            return fail(error, QStringLiteral("channel %1 has no usable calibration").arg(c + 1));
        part.samples[c] = allocate<double>(samples, Fill::Overwritten);
        if (!part.samples[c])
            return fail(error, QStringLiteral("not enough memory for the samples"));
    }
    const auto *raw = reinterpret_cast<const unsigned char *>(part.rawData.get());
    double magnitude[TRecordData::kMaxChannels] = {};
    for (int s = 0; s < samples; ++s) {
        const unsigned char *frame = raw + qint64(s) * n * 4;
        for (int c = 0; c < n; ++c) {
            const qint64 value = qFromLittleEndian<qint32>(frame + 4 * c);
            const double v = double(value - zero[c]) * factor[c];
            part.samples[c][s] = v;
            magnitude[c] += std::fabs(v);
        }
    }
    // A calibration so large that samples overflow, or their sum would, is
    // no recording anybody made; its values would only poison the scales.
    for (int c = 0; c < n; ++c)
        if (!std::isfinite(magnitude[c]))
            return fail(error, QStringLiteral("channel %1 has values beyond any physical range").arg(c + 1));
    return true;
}

}

bool RvdRecordReader::read(const QString &path, qint32 velocityUnit, double velocityFactor, LoadedRecordPart &part,
                           QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("cannot open %1").arg(path));
    const qint64 fileSize = QFileInfo(path).size();

    qint32 headerLength = 0;
    const auto result = RvdFormat::readHeader(file, fileSize, TRecordData::kMaxChannels, &part.header, &headerLength);
    if (result != RvdFormat::HeaderResult::Ok)
        return fail(error, RvdFormat::describe(result));

    const qint64 dataBytes = fileSize - headerLength;
    if (dataBytes > INT_MAX)
        return fail(error, QStringLiteral("the recording is too large"));
    part.headerLength = headerLength;
    part.dataBytes = qint32(dataBytes);
    part.channelCount = part.header.channelCount;
    part.samplesPerChannel = part.dataBytes / part.channelCount / 4;
    part.sampleRate = part.header.sampleRate();
    part.preTriggerUs = part.header.preTriggerUs();
    part.velocityUnit = velocityUnit;
    if (part.samplesPerChannel < 1)
        return fail(error, QStringLiteral("the recording holds no samples"));
    if (!(part.sampleRate > 0.0) || !std::isfinite(part.sampleRate) || !std::isfinite(part.preTriggerUs))
        return fail(error, QStringLiteral("the recording's sample rate is not usable"));

    part.rawData = allocate<char>(dataBytes, Fill::Overwritten);
    if (!part.rawData)
        return fail(error, QStringLiteral("not enough memory for the samples"));
    if (!file.seek(headerLength) || file.read(part.rawData.get(), dataBytes) != dataBytes)
        return fail(error, QStringLiteral("the samples could not be read"));
    file.close();

    if (!convertSamples(part, velocityFactor, error))
        return false;
    part.timeAxis = allocate<double>(part.samplesPerChannel, Fill::Zero);
    if (!part.timeAxis)
        return fail(error, QStringLiteral("not enough memory for the samples"));
    return true;
}
