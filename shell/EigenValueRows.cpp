/*
 * Copies one record's per-channel values into display rows and turns those rows into the panel's
 * texts. take() rebuilds every row from the record, putting vibration rows first and collecting
 * sound rows aside so they follow a sub-header. The text methods only read those rows, so the
 * panel never reaches back into the record.
 */
#include "EigenValueRows.h"

#include <QCoreApplication>

#include "OneLineName.h"
#include "TRecordData.h"

namespace {
QString tr(const char *source)
{
    return QCoreApplication::translate("EigenValueModel", source);
}
} // namespace

void EigenValueRows::take(const TRecordData &record)
{
    present = true;
    unit = record.loadedVelocityUnitName();
    rows.clear();
    // The header's channel count is clamped to 0..kMaxChannels, so a count outside that range
    // never indexes past the record's arrays.
    const int channels = qBound(0, int(record.header.channelCount), TRecordData::kMaxChannels);
    QVector<Row> sound;
    for (int i = 0; i < channels; ++i) {
        Row row;
        row.channel = i;
        row.name = oneLineName(record.header.channelName(i)); // one table line
        // Every fourth channel is sound pressure, whatever the channel count.
        if (TRecordData::isSoundChannel(i)) {
            row.kind = Sound;
            // The level is evaluated for 4 and 8 channels only; otherwise the
            // peak of the high-passed channel is its peak pressure.
            row.levelKnown = channels == 4 || channels == 8;
            row.values[0] = row.levelKnown ? record.soundValues[i].peakPa : record.values[i].peak;
            row.values[2] = record.soundValues[i].maxDbA;
            sound.append(row);
        } else {
            row.kind = Vibration;
            row.values[0] = record.values[i].peak;
            row.values[1] = record.values[i].fftMainHz;
            row.values[2] = record.values[i].halfWaveHz;
            rows.append(row);
        }
    }
    // A default Row is of kind Empty. With no sound channel the table ends in one blank row, even
    // with zero channels, while isEmpty() is already false.
    Row last;
    if (!sound.isEmpty()) {
        last.kind = SoundHeader;
        rows.append(last);
        rows += sound;
    } else {
        rows.append(last);
    }
}

QString EigenValueRows::headerText(int column) const
{
    switch (column) {
    case 0:
        return tr("最大值(") + unit + QLatin1Char(')');
    case 1:
        return tr("FFT主频(Hz)");
    case 2:
        return tr("半波主频(Hz)");
    default:
        return QString();
    }
}

QString EigenValueRows::rowHeaderText(int i) const
{
    if (i < 0 || i >= rows.size())
        return QString();
    const Row &r = rows.at(i);
    return (r.kind == Vibration || r.kind == Sound) ? r.name : QString();
}

QString EigenValueRows::cellText(int i, int column) const
{
    if (i < 0 || i >= rows.size() || column < 0 || column > 2)
        return QString();
    const Row &r = rows.at(i);
    switch (r.kind) {
    case Vibration:
        return QString::number(r.values[column], 'f', 4);
    case SoundHeader:
        return column == 0 ? tr("峰值声压(Pa)") : column == 1 ? tr(" ") : tr("最大声级(dBA)");
    case Sound:
        // Column 1 of a sound row is always blank. Values print with 4 decimals for vibration, 3
        // for pressure and 1 for the level, so 0.123456 shows as 0.1235 in a vibration row.
        return column == 0                 ? QString::number(r.values[0], 'f', 3)
            : column == 1 || !r.levelKnown ? QStringLiteral(" ")
                                           : QString::number(r.values[2], 'f', 1);
    case Empty:
        break;
    }
    return QString();
}
