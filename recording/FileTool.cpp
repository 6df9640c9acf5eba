/*
 * Reads, converts and saves record files by suffix: a static table maps B2S, rvd, TXT and WAV to
 * member operations for header reading, sample conversion and saving, and runForKind dispatches to
 * them. The expected order is readHeader, which records where the samples start and how many bytes
 * they take. The source then makes its buffer and readData fills it. convertData then decodes
 * those bytes into each switched-on channel's series with that channel's factor and stores
 * statistics. Each operation leaves its outcome in readStatus.
 */
#include "FileTool.h"

#include "B2sFormat.h"
#include "DataProviderAbstract.h"
#include "FileSaveConfig.h"
#include "RecordingSizeLimit.h"
#include "RegularFile.h"
#include "RunningStatistics.h"
#include "RvdFormat.h"
#include "RvdHeaderWriter.h"
#include "SampleDecoder.h"
#include "StoredFrames.h"
#include "SeriesStatistics.h"
#include "TDeviceAbstract.h"
#include "TDeviceStatisticsData.h"
#include "TxtExport.h"
#include "WavFormat.h"
#include "WholeFile.h"
#include "dataSeries.h"

#include <QFile>
#include <QFileInfo>

#include <climits>
#include <cmath>

FileTool::FileTool() = default;
FileTool::~FileTool() = default;

void FileTool::setDevice(TDeviceAbstract *source)
{
    // A null source is ignored and the previous one kept.
    if (source)
        sourceDevice = source;
}

void FileTool::setFileName(const QString &path)
{
    // An empty path is ignored here; the save path, by contrast, may be cleared, and writeRvd then
    // refuses.
    if (!path.isEmpty())
        readPath = path;
}

void FileTool::setSaveFileName(const QString &path)
{
    savePath = path;
}

QString FileTool::suffix(const QString &path)
{
    // The suffix is the text after the last dot of the last path part, upper-cased: "a.d/rec.rvd"
    // gives "RVD", "a.tar.gz" gives "GZ", and a name with no dot gives the whole name.
    const int slash = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const QString name = path.mid(slash + 1);
    return name.split(QLatin1Char('.')).last().toUpper();
}

// The file kinds the tool knows, each with what reading its header,
// converting its samples and saving do. A missing operation is not handled
// (Unsupported); `succeed` does nothing and reports success.
struct FileTool::Kind
{
    const char *suffix; // compared with the upper-cased suffix of a path
    bool translatedSuffix; // the suffix is the translated text, upper-cased
    Operation readHeader;
    Operation convert;
    Operation save;
};

const FileTool::Kind *FileTool::kindOf(const QString &path)
{
    // The table is static, so the returned pointer stays valid for the program's life; the rvd
    // suffix is compared after translation, so the translated name of that kind is what matches.
    static const Kind kinds[] = {
        // B2S files are never written; saving one reports success.
        { "B2S", false, &FileTool::readB2sHeader, &FileTool::convertSamples, &FileTool::succeed },
        { QT_TR_NOOP("rvd"), true, &FileTool::readRvdHeader, &FileTool::convertSamples, &FileTool::writeRvd },
        { "TXT", false, &FileTool::succeed, &FileTool::succeed, &FileTool::writeTxt },
        { "WAV", false, &FileTool::readWavHeader, &FileTool::convertWav, nullptr },
    };
    const QString s = suffix(path);
    for (const Kind &kind : kinds) {
        const QString known = kind.translatedSuffix ? tr(kind.suffix).toUpper() : QLatin1String(kind.suffix);
        if (s == known)
            return &kind;
    }
    return nullptr;
}

int FileTool::fileSize() const
{
    // A missing file has size 0; sizes above INT_MAX are clamped to it.
    const qint64 size = QFileInfo(readPath).size();
    return size > INT_MAX ? INT_MAX : int(size);
}

int FileTool::fail(FileStatus::Kind kind, const QString &message)
{
    readStatus = FileStatus::failure(kind, message);
    return kind == FileStatus::Kind::UnknownKind ? Unsupported : Failed;
}

int FileTool::succeed()
{
    readStatus = FileStatus();
    return Ok;
}

namespace {
QString unknownKindText(const QString &path)
{
    return QStringLiteral("files of the kind \"%1\" cannot be read or written").arg(FileTool::suffix(path));
}
} // namespace

int FileTool::runForKind(const QString &path, Operation Kind::*operation)
{
    const Kind *kind = kindOf(path);
    // No matching kind and a kind without the operation are both UnknownKind, so saving to a .wav
    // path returns Unsupported, while TXT header reading succeeds without doing anything.
    if (!kind || !(kind->*operation))
        return fail(FileStatus::Kind::UnknownKind, unknownKindText(path));
    return (this->*(kind->*operation))();
}

int FileTool::readHeader()
{
    return runForKind(readPath, &Kind::readHeader);
}

bool FileTool::openReadPath(QFile &file)
{
    TranslatableText why;
    if (RegularFile::openForReading(file, readPath, &why) == RegularFile::Outcome::Opened)
        return true;
    // The status already records the open failure, so callers can simply return Failed.
    fail(FileStatus::Kind::CannotOpen, QStringLiteral("cannot open %1: %2").arg(readPath, why.text()));
    return false;
}

bool FileTool::readLeadingBytes(int bytes, QByteArray *head, qint64 *fileSize)
{
    QFile file(readPath);
    if (!openReadPath(file))
        return false;
    *fileSize = file.size();
    *head = file.read(bytes);
    // A short read returns false with the status untouched, which readTranslatedHeader tells apart
    // from an open failure.
    return head->size() == bytes;
}

int FileTool::readTranslatedHeader(int headerBytes, HeaderTranslator translate, const QString &kindName)
{
    QByteArray head;
    qint64 size = 0;
    // Reset first so that, after a false read, a non-Ok status can only mean the open failed.
    readStatus = FileStatus();
    if (!readLeadingBytes(headerBytes, &head, &size)) {
        if (!readStatus.isOk())
            return Failed;
        // Nothing read at all counts as unreadable; a partial header means the file is too short,
        // such as a 10-byte file when the header takes 100.
        if (head.isEmpty())
            return fail(FileStatus::Kind::CannotOpen, QStringLiteral("cannot read %1").arg(readPath));
        return fail(FileStatus::Kind::Damaged,
            QStringLiteral("the file is shorter than the %1-byte header of a %2 recording")
                .arg(headerBytes)
                .arg(kindName));
    }
    // Before the translation, which refuses such a file too but cannot say why.
    if (RecordingSizeLimit::exceeds(size - headerBytes))
        return fail(FileStatus::Kind::Damaged, RecordingSizeLimit::refusal(size - headerBytes).text());
    // The translator gets the header bytes and the whole file size and fills recordHeader.
    if (!translate(reinterpret_cast<const unsigned char *>(head.constData()), size, &recordHeader))
        return fail(
            FileStatus::Kind::NotRecognised, QStringLiteral("not a %1 recording that can be read").arg(kindName));
    // The samples are taken to start right after the fixed header and to run to the end of the
    // file.
    sampleDataOffset = headerBytes;
    sampleDataBytes = qint32(size - headerBytes);
    return succeed();
}

int FileTool::readB2sHeader()
{
    return readTranslatedHeader(B2sFormat::kHeaderBytes, &B2sFormat::translate, QStringLiteral("B2S"));
}

int FileTool::readWavHeader()
{
    return readTranslatedHeader(WavFormat::kHeaderBytes, &WavFormat::translate, QStringLiteral("WAV"));
}

int FileTool::readRvdHeader()
{
    QFile file(readPath);
    if (!openReadPath(file))
        return Failed;
    const qint64 size = file.size();
    qint32 headerLength = 0;
    const RvdFormat::HeaderResult result
        = RvdFormat::readHeader(file, size, RecordHeader::kMaxChannels, &recordHeader, &headerLength);
    // Each reader result maps to its status kind, with the reader's own description as the
    // message.
    switch (result) {
    case RvdFormat::HeaderResult::Ok:
        break;
    case RvdFormat::HeaderResult::ReadFailed:
        return fail(FileStatus::Kind::CannotOpen, RvdFormat::describe(result));
    case RvdFormat::HeaderResult::NotRvd:
        return fail(FileStatus::Kind::NotRecognised, RvdFormat::describe(result));
    case RvdFormat::HeaderResult::Damaged:
        return fail(FileStatus::Kind::Damaged, RvdFormat::describe(result));
    }
    const qint64 dataBytes = size - headerLength;
    if (RecordingSizeLimit::exceeds(dataBytes))
        return fail(FileStatus::Kind::Damaged, RecordingSizeLimit::refusal(dataBytes).text());
    sampleDataOffset = headerLength;
    sampleDataBytes = qint32(dataBytes);
    return succeed();
}

int FileTool::readData()
{
    // Needs a source whose buffer holds at least sampleDataBytes, as allocData makes it from the
    // data size.
    if (!sourceDevice || !sourceDevice->data() || sourceDevice->dataSize() < sampleDataBytes)
        return fail(FileStatus::Kind::CannotConvert, QStringLiteral("no room was made for the samples"));
    QFile file(readPath);
    if (!openReadPath(file))
        return Failed;
    // Seeks past the header and reads exactly sampleDataBytes; a short read fails as CannotOpen,
    // and the buffer may then hold part of the samples.
    if (!file.seek(sampleDataOffset))
        return fail(FileStatus::Kind::CannotOpen, QStringLiteral("cannot read the samples of %1").arg(readPath));
    if (file.read(sourceDevice->data(), sampleDataBytes) != sampleDataBytes)
        return fail(FileStatus::Kind::CannotOpen, QStringLiteral("the samples of %1 could not be read").arg(readPath));
    return succeed();
}

int FileTool::convertData()
{
    return runForKind(readPath, &Kind::convert);
}

int FileTool::convertSamples()
{
    QVector<int> targets;
    QVector<double> factors;
    QVector<double *> destinations;
    if (!prepareTargets(&targets, &factors, &destinations))
        return Failed;
    const int samples = sourceDevice->samplesPerChannel(nullptr);
    return decodeWithStatistics(targets, factors, destinations, samples);
}

int FileTool::decodeWithStatistics(
    const QVector<int> &targets, const QVector<double> &factors, const QVector<double *> &destinations, int samples)
{
    // Chunks of a few thousand samples: each chunk's values are still in
    // the cache when its statistics are taken, which halves the memory
    // traffic of a long recording.
    const SampleDecoder decoder(recordHeader);
    const int group = decoder.samplesPerGroup();
    // Chunks are whole sample groups of about 8192 samples: a group of 3 gives 3 * 2730 = 8190,
    // and a group larger than 8192 gives one group per chunk. A decoder with no group bytes takes
    // all samples in one chunk.
    const int chunk = decoder.groupBytes() > 0 ? group * qMax(1, 8192 / group) : qMax(1, samples);
    const auto *raw = reinterpret_cast<const unsigned char *>(sourceDevice->data());
    const TDeviceAxis *time = sourceDevice->axes().at(0);
    // The time axis is used only when it has a value for every sample; otherwise the statistics
    // get no x values.
    const double *x = time->count >= samples ? time->values : nullptr;
    QVector<RunningStatistics> statistics(targets.size());
    for (int first = 0; first < samples; first += chunk) {
        const int count = qMin(chunk, samples - first);
        // A format flag other than 0 skips decoding, and the statistics are then taken from the
        // series as they stand.
        if (recordHeader.formatFlag() == 0
            && decoder.decodeRange(raw, rawBytes(), first, count, destinations, factors) != Ok)
            return fail(FileStatus::Kind::CannotConvert, decoder.fileSourceReason());
        for (int t = 0; t < targets.size(); ++t)
            statistics[t].add(destinations[t], x, first, first + count);
    }
    for (int t = 0; t < targets.size(); ++t) {
        QVector<TDeviceStatisticsData *> *records = sourceDevice->providers()->at(targets[t])->statisticsList();
        // Stored only into the first statistics record of a provider, and only when it has one.
        if (!records->isEmpty())
            statistics[t].store(records->first(), samples);
    }
    return succeed();
}

int FileTool::convertWav()
{
    QVector<int> targets;
    QVector<double> factors;
    QVector<double *> destinations;
    if (!prepareTargets(&targets, &factors, &destinations))
        return Failed;
    const int samples = sourceDevice->samplesPerChannel(nullptr);
    // WAV samples are decoded in one call over the whole buffer, and the statistics are taken in a
    // second pass afterwards.
    WavFormat::decode(
        reinterpret_cast<const unsigned char *>(sourceDevice->data()), rawBytes(), samples, destinations, factors);
    computeStatistics(targets, samples);
    return succeed();
}

qint64 FileTool::rawBytes() const
{
    // Never more than the buffer holds, nor more than the file gave.
    return qMin<qint64>(sourceDevice->dataSize(), sampleDataBytes > 0 ? sampleDataBytes : sourceDevice->dataSize());
}

bool FileTool::prepareTargets(QVector<int> *targets, QVector<double> *factors, QVector<double *> *destinations)
{
    if (!sourceDevice) {
        fail(FileStatus::Kind::CannotConvert, QStringLiteral("no recording source to convert into"));
        return false;
    }
    QVector<TDeviceChannelSetting *> &settings = *sourceDevice->channelSettings();
    QVector<DataProviderAbstract *> &providers = *sourceDevice->providers();
    // Setting i is matched with provider i, so there must be at least as many providers as
    // settings.
    if (settings.isEmpty() || providers.size() < settings.size() || !sourceDevice->data()) {
        fail(FileStatus::Kind::CannotConvert, QStringLiteral("the source has no channels or no samples"));
        return false;
    }

    const int samples = sourceDevice->samplesPerChannel(nullptr);
    const TDeviceAxis *time = sourceDevice->axes().at(0);
    double *timeValues = time->count >= samples ? time->values : nullptr;
    for (int i = 0; i < settings.size(); ++i) {
        const bool on = settings[i]->on != 0;
        // A channel that is off gets an empty series but still gets its units and, where there is
        // one, the time axis; it never becomes a target.
        providers[i]->setSize(on ? samples : 0, 1);
        providers[i]->setXUnit(time->unit);
        sourceDevice->applyYUnit(i);
        QVector<dataSeries *> *series = providers[i]->seriesList();
        if (timeValues && !series->isEmpty())
            series->first()->setXValues(timeValues);
        if (!on)
            continue;
        const double k = settings[i]->range ? settings[i]->range->first.k : 1.0;
        // Channels beyond the header's count use a coefficient of 1.
        const int headerChannels = qMin(int(recordHeader.channelCount), int(RecordHeader::kMaxChannels));
        const double coefficient = i < headerChannels ? recordHeader.coefficients[i] : 1.0;
        // Example: K = 2, coefficient 0.5 and a unit factor of 3 give a factor of 3.
        const double factor = k * coefficient * sourceDevice->yUnitFactor(i);
        if (!std::isfinite(factor)) {
            // A sensitivity of 0 gives no way from volts to the sensor's
            // unit; the values are refused rather than shown unscaled
            // under that unit.
            providers[i]->setSize(0, 1);
            fail(FileStatus::Kind::CannotConvert,
                QStringLiteral("channel %1 has no usable calibration (sensor sensitivity or coefficient)").arg(i + 1));
            // The whole conversion is refused at the first unusable channel; the targets gathered
            // so far stay in the vectors, but the callers return Failed without using them.
            return false;
        }
        targets->append(i);
        factors->append(factor);
        destinations->append(series->isEmpty() ? nullptr : series->first()->yValues());
    }
    return true;
}

void FileTool::computeStatistics(const QVector<int> &targets, int samplesPerChannel)
{
    const TDeviceAxis *time = sourceDevice->axes().at(0);
    const double *x = time->count >= samplesPerChannel ? time->values : nullptr;
    for (int i : targets) {
        DataProviderAbstract *provider = sourceDevice->providers()->at(i);
        // Providers without a series or a statistics record are skipped.
        if (provider->seriesList()->isEmpty() || provider->statisticsList()->isEmpty())
            continue;
        // The conversion rewrote the series in place.
        provider->seriesList()->first()->markAllWritten();
        computeSeriesStatistics(
            provider->seriesList()->first()->yValues(), x, samplesPerChannel, provider->statisticsList()->first());
    }
}

int FileTool::save()
{
    // Saving dispatches on the save path's suffix, not on the file that was read, so a B2S
    // recording can be saved as rvd.
    return runForKind(savePath, &Kind::save);
}

int FileTool::writeRvd()
{
    if (savePath.isEmpty() || !sourceDevice)
        return fail(FileStatus::Kind::CannotWrite, tr("没有记录源或文件名"));
    const int size = sourceDevice->dataSize();
    if (size <= 0 || !sourceDevice->data())
        return fail(FileStatus::Kind::CannotWrite, tr("记录源中没有采样"));
    const QByteArray header = RvdHeaderWriter::buildHeader(*sourceDevice, heldSamples);
    // The file keeps the channels that are on; an instrument that recorded
    // others beside them leaves those out.
    const StoredFrames frames(
        sourceDevice->recordedChannels(), sourceDevice->storedChannels(), sourceDevice->sampleWidth());
    // When the stored channels equal the recorded ones, the buffer is written as it is; otherwise
    // the frames are repacked into a copy that holds only the stored channels.
    const QByteArray repacked = frames.sameAsRecorded() ? QByteArray() : frames.from(sourceDevice->data(), size);
    const char *samples = frames.sameAsRecorded() ? sourceDevice->data() : repacked.constData();
    const qint64 sampleBytes = frames.sameAsRecorded() ? size : repacked.size();
    // Written aside and moved into place whole: a crash, a full disk or a
    // failed write never leaves a torn recording under its name, and an
    // earlier file of that name stays as it was.
    WholeFile file(savePath);
    // Each write must return its full count and commit must succeed; any failure reports the
    // file's own reason as CannotWrite.
    if (!file.open() || file.write(header) != header.size() || file.write(samples, sampleBytes) != sampleBytes
        || !file.commit())
        return fail(FileStatus::Kind::CannotWrite, file.failure().text());
    return succeed();
}

int FileTool::writeTxt()
{
    if (!saveConfig)
        return fail(FileStatus::Kind::CannotWrite, QStringLiteral("no text export settings"));
    TxtExport exporter(sourceDevice, *saveConfig);
    // The export reads the source through the settings, and its error text becomes the status
    // message.
    if (exporter.run() != Ok)
        return fail(FileStatus::Kind::CannotWrite, exporter.error());
    return succeed();
}
