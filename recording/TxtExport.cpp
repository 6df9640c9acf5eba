/*
 * Writes a source's channels as tab-separated text, one file per group of channelsPerFile
 * channels. run checks the provider list and the row range, and refuses a header with a non-finite
 * coefficient before any file exists. It then calls writeFile for each group, which writes the
 * optional header through writeHead and the samples through writeRows. Rows are chosen once, on
 * the first channel's x values, and shared by every file. A failure stops the run at that file and
 * leaves its reason in errorText.
 */
#include "TxtExport.h"

#include "DataProviderAbstract.h"
#include "FileSaveConfig.h"
#include "SensorRecord.h"
#include "TDeviceAbstract.h"
#include "WholeFile.h"
#include "dataSeries.h"

#include <QTextStream>

#include <cmath>

namespace {

constexpr int kRowLimit = 4096;
const char kLineEnd[] = "\r\n";
// Written in place of any missing or non-finite value, tab included, so the columns that follow
// stay aligned.
const char kEmptyCell[] = "----------\t";

// The first series of a provider, when it holds samples.
const dataSeries *samplesOf(const DataProviderAbstract *provider)
{
    if (!provider)
        return nullptr;
    // seriesList is called on a non-const provider, hence the cast; a null list, an empty one or a
    // null first entry all give null.
    QVector<dataSeries *> *list = const_cast<DataProviderAbstract *>(provider)->seriesList();
    if (!list || list->isEmpty() || !list->first())
        return nullptr;
    const dataSeries *series = list->first();
    // A series without y values or with no samples counts as no samples, so callers treat it like
    // a missing channel.
    return series->yValues() && series->count() > 0 ? series : nullptr;
}

} // namespace

TxtExport::TxtExport(TDeviceAbstract *source, const FileSaveConfig &config)
    : sourceDevice(source)
    , saveConfig(config)
{
    // A provider list given in the configuration takes the place of the source's own; without
    // either, run refuses.
    providerList = config.providers ? config.providers : (source ? source->providers() : nullptr);
}

QString TxtExport::fileName(const QString &path, int first, int last, int channelsPerFile)
{
    // lastIndexOf gives -1 without a dot, and left(-1) keeps the whole path, so "out/rec" and
    // "out/rec.txt" both give the stem "out/rec".
    const QString stem = path.left(path.lastIndexOf(QLatin1Char('.')));
    // One channel per file names the file by its number alone ("out/rec_3.txt"); otherwise by its
    // range, even for a single channel left over ("out/rec_5-5.txt").
    const QString numbers = channelsPerFile == 1 ? QString::number(last) : QStringLiteral("%1-%2").arg(first).arg(last);
    return stem + QLatin1Char('_') + numbers + QStringLiteral(".txt");
}

int TxtExport::refuse(const QString &why)
{
    errorText = why;
    return -1;
}

int TxtExport::run()
{
    errorText.clear();
    if (!providerList || !sourceDevice || saveConfig.channelsPerFile < 1)
        return refuse(QStringLiteral("nothing to export"));
    const int channels = providerList->size();
    if (channels == 0)
        return 0;
    Rows rows;
    if (!findRows(&rows))
        return refuse(QStringLiteral("no sample lies in the chosen range"));
    // A sensitivity of 0 has no coefficient; the export is refused before
    // any file is written rather than writing "inf" into the header.
    if (saveConfig.fileHead)
        for (int c = 0; c < channels; ++c)
            if (!std::isfinite(sensorFactor(c)))
                return refuse(QStringLiteral("channel %1 has no usable sensor sensitivity").arg(c + 1));
    const int perFile = saveConfig.channelsPerFile;
    for (int first = 1; first <= channels; first += perFile) {
        // The last group may be short: with 5 channels and 2 per file, the groups are 1-2, 3-4 and
        // 5-5.
        const int last = qMin(first - 1 + perFile, channels);
        QString reason;
        if (!writeFile(first, last, rows, &reason))
            return refuse(QStringLiteral("cannot write %1: %2")
                              .arg(fileName(saveConfig.path, first, last, saveConfig.channelsPerFile), reason));
    }
    return 0;
}

bool TxtExport::findRows(Rows *rows) const
{
    // The range is found on the x values of the first channel.
    const dataSeries *series = samplesOf(providerList->first());
    if (!series || !series->xValues())
        return false;
    const double *x = series->xValues();
    const int count = series->count();
    int start = 0;
    // Written as a negation so that a NaN x, which fails every comparison, is passed over rather
    // than taken as in range.
    while (start < count && !(x[start] >= saveConfig.xStart))
        ++start;
    if (start == count)
        return false;
    int end = count - 1;
    // end walks back from the last sample to the last one at or below xEnd; when it ends below
    // start, writeRows writes no row.
    while (end > 0 && !(x[end] <= saveConfig.xEnd))
        --end;
    rows->start = start;
    rows->end = end;
    return true;
}

bool TxtExport::writeFile(int first, int last, const Rows &rows, QString *reason) const
{
    // Each file is written aside and put under its name only when whole.
    WholeFile file(fileName(saveConfig.path, first, last, saveConfig.channelsPerFile));
    if (file.open()) {
        QTextStream out(&file);
        if (saveConfig.fileHead)
            writeHead(out, first, last);
        writeRows(out, first, last, rows);
        out.flush();
        if (out.status() == QTextStream::Ok && file.commit())
            return true;
    }
    *reason = file.failure().text();
    return false;
}

double TxtExport::sensorFactor(int channel) const
{
    const QVector<TDeviceChannelSetting *> *settings = sourceDevice->channelSettings();
    // A channel without a setting entry or without a sensor gets coefficient 1.
    if (channel >= settings->size() || !settings->at(channel)->sensor)
        return 1.0;
    const SensorRecord *sensor = settings->at(channel)->sensor;
    const double s = sensor->currentSensitivity();
    // NaN rather than an error code, so run's isfinite check catches a zero, infinite or NaN
    // sensitivity alike.
    if (s == 0.0 || !std::isfinite(s))
        return std::nan(""); // no coefficient exists
    // A nonzero direction takes the sensitivity as it is and direction 0 inverts it, so a
    // sensitivity of 0.5 gives 2.
    return sensor->direction != 0 ? s : 1.0 / s;
}

QString TxtExport::columnName(int channel) const
{
    const QVector<ViewConfig *> *configs = saveConfig.viewConfigs;
    // Without a namer, or for a channel past the view configurations or without one, the title is
    // empty but its separator is still written.
    if (!saveConfig.columnNamer || channel >= configs->size() || !configs->at(channel))
        return QString();
    return saveConfig.columnNamer(configs->at(channel));
}

void TxtExport::writeHead(QTextStream &out, int first, int last) const
{
    const TDeviceWorkMode *mode = sourceDevice->currentWorkMode();
    const TDeviceRate *rate = mode && mode->setting ? mode->setting->rate : nullptr;
    out << "Name:         " << sourceDevice->devicePath() << kLineEnd;
    out << "Date:         " << sourceDevice->startDate().toString(QStringLiteral("yyyyMMdd")) << kLineEnd;
    out << "Time:         " << sourceDevice->startTime().toString(QStringLiteral("hh:mm:ss")) << kLineEnd;
    out << "Device:       " << sourceDevice->deviceName() << kLineEnd;
    out << "Firmware:     " << sourceDevice->firmwareVersion() << kLineEnd;
    out << "Hardware:     " << sourceDevice->hardwareVersion() << kLineEnd;
    out << "Coefficient:  ";
    for (int c = first - 1; c < last; ++c)
        out << sensorFactor(c) << ' ';
    out << kLineEnd;
    const DataProviderAbstract *firstOfFile = providerList->at(first - 1);
    out << "UnitX:        " << (firstOfFile ? firstOfFile->xUnit() : QString()) << ' ' << kLineEnd;
    out << "UnitY:        ";
    for (int c = first - 1; c < last; ++c)
        out << (providerList->at(c) ? providerList->at(c)->yUnit() : QString()) << ' ';
    out << kLineEnd;
    out << "Rate:         " << (rate ? rate->label : QString()) << kLineEnd;
    out << "Data:         " << kLineEnd;
    // Titles are separated by backslashes, the x column first when it is exported, in the order
    // writeRows writes the columns.
    if (saveConfig.includeX)
        out << "X Axis" << '\\';
    if (saveConfig.viewConfigs && !saveConfig.viewConfigs->isEmpty())
        for (int c = first - 1; c < last; ++c)
            out << columnName(c) << '\\';
    out << kLineEnd;
}

void TxtExport::writeRows(QTextStream &out, int first, int last, const Rows &rows) const
{
    QVector<const dataSeries *> columns;
    for (int c = first - 1; c < last; ++c)
        columns.append(samplesOf(providerList->at(c)));
    const double *x = samplesOf(providerList->first())->xValues();

    out.setRealNumberNotation(QTextStream::FixedNotation);
    out.setRealNumberPrecision(7);
    // Fixed notation, seven decimals and a forced point: 1.5 is written as 1.5000000.
    out.setNumberFlags(out.numberFlags() | QTextStream::ForcePoint);
    // In single-row mode each value ends its own line and no row end follows; otherwise values are
    // tab-separated and each row ends with CRLF.
    const char *valueEnd = saveConfig.singleRow ? kLineEnd : "\t";
    int written = 0;
    for (int i = rows.start; i <= rows.end; ++i) {
        if (saveConfig.limit4096 && written == kRowLimit)
            break;
        if (saveConfig.includeX) {
            if (std::isfinite(x[i]))
                out << x[i] << '\t';
            else
                out << kEmptyCell;
        }
        for (const dataSeries *column : qAsConst(columns)) {
            // Channels shorter than the first one have no value in the last rows.
            if (!column || i >= column->count() || !std::isfinite(column->yValues()[i]))
                out << kEmptyCell;
            else
                out << column->yValues()[i] << valueEnd;
        }
        if (!saveConfig.singleRow)
            out << kLineEnd;
        ++written;
    }
}
