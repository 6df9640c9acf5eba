/*
 * Copies a record's instrument fields into display strings once, then answers every table cell
 * from those copies. There are four fixed rows of caption and value, then one row per channel with
 * name, sensor and sensitivity in columns 0 to 2.
 */
#include "DeviceInfoRows.h"

#include <QCoreApplication>

#include "HeaderText.h"
#include "OneLineName.h"
#include "TRecordData.h"

namespace {
// Text fields of the device block: offset and length.
const int deviceNameAt = 0, deviceNameBytes = 22;
const int firmwareAt = 22, firmwareBytes = 5;
const int hardwareAt = 27, hardwareBytes = 5;

QString deviceInfoText(const char *source)
{
    return QCoreApplication::translate("DeviceInfoModel", source);
}
} // namespace

void DeviceInfoRows::take(const TRecordData &record)
{
    const RecordHeader &h = record.header;
    present = true;
    // Each text is a line of the table: what the instrument wrote into its
    // fields is shown with its control characters escaped.
    device = oneLineName(headerText(h.device + deviceNameAt, deviceNameBytes));
    firmware = oneLineName(headerText(h.device + firmwareAt, firmwareBytes));
    hardware = oneLineName(headerText(h.device + hardwareAt, hardwareBytes));
    // The rate has no decimals, so a rate of 48000.4 reads "48000Hz".
    rate = QString::number(h.sampleRate(), 'f', 0) + QStringLiteral("Hz");
    channels.clear();
    // The header's channel count is clamped to 0..kMaxChannels, so a count above the maximum adds
    // no rows past it.
    const int count = qBound(0, int(h.channelCount), int(RecordHeader::kMaxChannels));
    for (int i = 0; i < count; ++i) {
        Channel c;
        c.name = oneLineName(h.channelName(i));
        c.sensor = oneLineName(h.sensorName(i));
        c.sensitivity = QString::number(h.sensitivity(i), 'f', 6) + oneLineName(h.sensorUnit(i));
        channels.append(c);
    }
}

QString DeviceInfoRows::cellText(int row, int column) const
{
    if (!present || row < 0 || row >= rowCount() || column < 0 || column > 2)
        return QString();
    if (row < fixedRows) {
        static const char *const labels[fixedRows] = { "设备", "固件版本", "硬件版本", "采样速率" };
        const QString values[fixedRows] = { device, firmware, hardware, rate };
        // Column 0 holds the translated caption and column 1 the value; the fixed rows leave
        // column 2 empty.
        if (column == 0)
            return deviceInfoText(labels[row]);
        return column == 1 ? values[row] : QString();
    }
    // Fixed rows come first, so row 4 is channel 0.
    const Channel &c = channels.at(row - fixedRows);
    return column == 0 ? c.name : column == 1 ? c.sensor : c.sensitivity;
}
