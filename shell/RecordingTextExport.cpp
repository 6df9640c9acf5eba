/*
 * Writes a loaded recording as UTF-8 text. headerLines builds the four header lines and the column
 * headings as one string. write then sends that string, followed by one line per sample, with each
 * field left-aligned in a fixed width, and stops at the first short write. writeFile runs write
 * inside a WholeFile, so the text reaches the path only when open, write and commit all succeed,
 * and on failure it hands back the file's reason. write clamps the channel count once and passes
 * it to both the headings and the rows, so both always have the same number of columns.
 */
#include "RecordingTextExport.h"

#include <QCoreApplication>
#include <QIODevice>

#include "HeaderText.h"
#include "OneLineName.h"
#include "TRecordData.h"
#include "TimeAxis.h"
#include "WholeFile.h"

namespace {
// Both widths are minimums: field() pads to them but never cuts, so a longer text widens only its
// own line.
const int headingWidth = 18;
const int fieldWidth = 20;
const char lineEnd[] = "\r\n";

QString label(const char *source)
{
    return QCoreApplication::translate("MyMainWindow", source);
}

// Left-aligned in a field of the width, never cut.
QString field(const QString &text, int width)
{
    return text.leftJustified(width, QLatin1Char(' '), false);
}

bool put(QIODevice &out, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    // A partial write counts as a failure, so the callers stop at the first short write.
    return out.write(bytes) == bytes.size();
}

QString headerLines(const TRecordData &record, const QString &fileName, int channels)
{
    QString text;
    text += label("文件名：") + oneLineName(fileName) + QLatin1String(lineEnd);
    // The acquisition time is the span of header bytes from the date-time offset up to the project
    // offset, turned into text by headerText.
    text += label("采集时间：")
        + headerText(record.header.head + RecordHeader::kDateTimeOffset,
            RecordHeader::kProjectOffset - RecordHeader::kDateTimeOffset)
        + QLatin1String(lineEnd);
    text += label("采集速率：") + QString::number(record.header.sampleRate(), 'f', 0) + QLatin1String(lineEnd);
    text += label("通道数：") + QString::number(channels) + QLatin1String(lineEnd);

    text += field(label("时间(s)"), headingWidth);
    const QString velocityUnit = record.loadedVelocityUnitName();
    for (int c = 1; c <= channels; ++c) {
        // Channels 4, 8, 12 and so on are headed in Pa; every other channel takes the loaded
        // velocity unit name.
        const QString unit = (c % 4 == 0) ? QStringLiteral("Pa") : velocityUnit;
        text += field(label("通道") + QString::number(c) + QLatin1Char('(') + unit + QLatin1Char(')'), headingWidth);
    }
    text += QLatin1String(lineEnd);
    return text;
}
} // namespace

bool RecordingTextExport::write(QIODevice &out, const TRecordData &record, const QString &fileName)
{
    // Clamping keeps samples[c] inside the array. A channelCount above kMaxChannels writes
    // kMaxChannels columns, and one below zero writes none.
    const int channels = qBound(0, int(record.header.channelCount), TRecordData::kMaxChannels);
    if (!put(out, headerLines(record, fileName, channels)))
        return false;

    const int samples = record.samplesPerChannel();
    const double rate = record.header.sampleRate();
    // A zero, negative or NaN rate fails the test and gives step 0, so every row carries the start
    // time instead of dividing by zero.
    const double step = rate > 0.0 ? 1.0 / rate : 0.0;
    // Converts microseconds to seconds, for example 2500 becomes 0.0025.
    const double start = record.header.preTriggerUs() / 1000.0 / 1000.0;
    QString line;
    for (int r = 0; r < samples; ++r) {
        line.clear();
        line += field(QString::number(TimeAxis::at(start, step, r), 'f', 5), fieldWidth);
        for (int c = 0; c < channels; ++c) {
            const double *values = record.samples[c];
            // A channel without a sample buffer is written as 0.000000 in every row.
            line += field(QString::number(values ? values[r] : 0.0, 'f', 6), fieldWidth);
        }
        line += QLatin1String(lineEnd);
        if (!put(out, line))
            return false;
    }
    return true;
}

bool RecordingTextExport::writeFile(
    const QString &path, const TRecordData &record, const QString &fileName, TranslatableText *reason)
{
    // Written aside and put under the name only when whole: a full disk
    // leaves no export cut short under the name the user gave.
    WholeFile file(path);
    // Short-circuit order: write runs only after open succeeds, and commit runs only after write
    // succeeds.
    const bool written = file.open() && write(file, record, fileName) && file.commit();
    if (!written && reason)
        *reason = file.failure();
    return written;
}
