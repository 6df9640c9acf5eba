#include "RvdHeaderWriter.h"

#include "RecordHeader.h"
#include "SensorRecord.h"
#include "TDeviceAbstract.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

namespace RvdHeaderWriter {

int samplesFromLength(int kind, double value, double rate)
{
    double samples = 1.0;
    if (kind == TDeviceLength::Microseconds)
        samples = std::ceil(rate / 1e6 * value);
    else if (kind == TDeviceLength::Points)
        samples = std::ceil(value);
    if (!(samples > INT_MIN) || !(samples < INT_MAX))
        return 0;
    return int(samples);
}

double preTriggerMicroseconds(int kind, double value, double rate)
{
    if (kind == TDeviceLength::Microseconds)
        return value;
    if (kind == TDeviceLength::Points)
        return rate != 0.0 ? value / rate * 1e6 : 0.0;
    return 1.0;
}

namespace {

constexpr unsigned char kMagic[7] = { 0x67, 0x64, 0xA9, 0x4C, 0x41, 0x16, 0x03 };

qint32 truncateToInt32(double v)
{
    if (!(v > double(INT_MIN) - 1.0) || !(v < double(INT_MAX) + 1.0))
        return 0;
    return qint32(v);
}

void writeHead(unsigned char *head, const TDeviceAbstract &source)
{
    std::memcpy(head, kMagic, sizeof kMagic);
    le::writeLatin1(head + RecordHeader::kVersionOffset, QStringLiteral("V1.0"), 4);
    const QString stamp = source.startDate().toString(QStringLiteral("yyyyMMdd"))
        + source.startTime().toString(QStringLiteral("hhmmsszzz")).left(8);
    le::writeLatin1(head + RecordHeader::kDateTimeOffset, stamp, 16);
    le::writeUtf16(head + RecordHeader::kProjectOffset, QStringLiteral("测试工程"), 25);
    le::writeUtf16(head + RecordHeader::kRecordNameOffset, QStringLiteral("测试数据"), 25);
}

void writeDevice(unsigned char *device, TDeviceAbstract &source)
{
    le::writeLatin1(device, source.deviceName(), 21);
    le::writeLatin1(device + RecordHeader::kDeviceFirmware, source.firmwareVersion(), 4);
    le::writeLatin1(device + RecordHeader::kDeviceHardware, source.hardwareVersion(), 4);
    le::writeDouble(device + RecordHeader::kDeviceBattery, source.battery());
    le::writeDouble(device + RecordHeader::kDevicePowerOff, source.powerOff()->powerOffVoltage);
    le::writeDouble(device + RecordHeader::kDeviceBatteryK, source.powerOff()->k);
    le::writeDouble(device + RecordHeader::kDeviceBatteryB, source.powerOff()->b);
}

// A record states its sensors in volts per unit; a sensor entered in units
// per volt (direction 1) is turned round here.
double voltsPerUnit(const SensorRecord &sensor)
{
    const double s = sensor.currentSensitivity();
    if (sensor.direction == 0)
        return s;
    return s != 0.0 ? 1.0 / s : 0.0;
}

void writeChannel(unsigned char *entry, unsigned char *sensorEntry, const TDeviceChannelSetting &setting)
{
    le::writeUtf16(entry, setting.name, 10);
    entry[RecordHeader::kEntryNumber] = static_cast<unsigned char>(setting.channelNumber);
    entry[RecordHeader::kEntryEnabled] = 1;
    if (setting.range) {
        le::writeDouble(entry + RecordHeader::kEntryRangeMaximum, setting.range->maximum);
        le::writeDouble(entry + RecordHeader::kEntryRangeMinimum, setting.range->minimum);
        le::writeDouble(entry + RecordHeader::kEntryK, setting.range->first.k);
        le::writeInt32(entry + RecordHeader::kEntryZeroOffset, truncateToInt32(setting.range->first.b));
    }
    entry[RecordHeader::kEntryInputType] = static_cast<unsigned char>(setting.inputTypeCode);
    if (setting.sensor) {
        le::writeUtf16(sensorEntry, setting.sensor->name, 10);
        le::writeUtf16(sensorEntry + 22, setting.sensor->currentUnit(), 10);
        le::writeDouble(sensorEntry + 44, voltsPerUnit(*setting.sensor));
    }
}

void writeAcquisition(unsigned char *block, const TDeviceAbstract &source, int samplesHeld)
{
    const TDeviceWorkMode *mode = source.currentWorkMode();
    if (!mode)
        return;
    block[0] = static_cast<unsigned char>(mode->id);
    const TDeviceWorkSetting *setting = mode->setting;
    if (!setting)
        return;
    if (const TDeviceTrigger *trigger = setting->trigger) {
        le::writeDouble(block + 1, trigger->level);
        le::writeInt32(block + 9, truncateToInt32(trigger->second));
        le::writeInt32(block + 13, truncateToInt32(trigger->third));
        block[17] = static_cast<unsigned char>(trigger->codes[0]);
        block[18] = static_cast<unsigned char>(trigger->codes[1]);
        block[19] = static_cast<unsigned char>(trigger->codes[2]);
        block[40] = static_cast<unsigned char>(trigger->codes[3]);
    }
    const double rate = setting->rate ? setting->rate->rate : 0.0;
    if (setting->length) {
        const int announced = announcedSamples(source);
        le::writeInt32(block + 20, samplesHeld >= 0 ? qMin(announced, samplesHeld) : announced);
    }
    if (setting->preTrigger)
        le::writeDouble(
            block + 24, preTriggerMicroseconds(setting->preTrigger->kind, setting->preTrigger->value, rate));
    le::writeDouble(block + 32, rate);
}

// An interleave of g reads slot k of channel c through map entry n k + c,
// so a record stores n g entries: the n of its channels, then the others in
// the calibration block's reserved bytes right after them, as far as those
// reach and the source has entries.
int byteMapEntries(const TDeviceAbstract &source, int n)
{
    // The block is 12 n + 100 bytes, of which 7 + 12 n carry the fields.
    const int reservedEntries = (100 - RecordHeader::kCalibrationBytes) / 4;
    const qint64 wanted = qint64(n) * qMax(1, source.interleave());
    return int(qMin<qint64>(qMin<qint64>(wanted, n + reservedEntries), qMax(n, source.byteMapEntryCount())));
}

// Entry k is the k-th channel that is on, and carries that channel's own
// coefficient. The byte map describes the stored frame, slot by slot, so
// its first entries stand for the stored channels in order.
void writeCalibration(unsigned char *block, const TDeviceAbstract &source, const QVector<int> &stored)
{
    const int n = stored.size();
    block[0] = source.sampleFormat();
    block[1] = source.bytesPerSample();
    block[2] = source.formatFlag();
    le::writeInt32(block + 3, source.interleave());
    for (int k = 0; k < n; ++k)
        le::writeDouble(block + 7 + 8 * k, source.coefficient(stored[k]));
    source.byteMap(byteMapEntries(source, n), block + 7 + 8 * n);
}

} // namespace

int announcedSamples(const TDeviceAbstract &source)
{
    const TDeviceWorkMode *mode = source.currentWorkMode();
    const TDeviceWorkSetting *setting = mode ? mode->setting : nullptr;
    if (!setting || !setting->length)
        return 0;
    const double rate = setting->rate ? setting->rate->rate : 0.0;
    return samplesFromLength(setting->length->kind, setting->length->value, rate);
}

QByteArray buildHeader(const TDeviceAbstract &constSource, int samplesHeld)
{
    // The source's accessors for the battery are not const in every driver.
    TDeviceAbstract &source = const_cast<TDeviceAbstract &>(constSource);
    const QVector<int> stored = source.storedChannels();
    const QVector<TDeviceChannelSetting *> &settings = *source.channelSettings();
    const int n = stored.size();

    const quint32 deviceAt = 256, deviceLength = 64;
    const quint32 channelAt = deviceAt + 100, channelLength = 100 * n + 6;
    const quint32 sensorAt = channelAt + channelLength + 100, sensorLength = 100 * n;
    const quint32 acquisitionAt = sensorAt + sensorLength + 100, acquisitionLength = 100;
    const quint32 calibrationAt = acquisitionAt + acquisitionLength, calibrationLength = 12 * n + 100;
    const quint32 headerLength = calibrationAt + calibrationLength;

    // Built in a buffer whose size GCC can see: behind QByteArray's data()
    // it suspects the shared empty array and warns of writes past its end.
    std::vector<unsigned char> header(headerLength, 0);
    unsigned char *b = header.data();
    writeHead(b, source);
    const quint32 table[] = { deviceAt, deviceLength, channelAt, channelLength, sensorAt, sensorLength, acquisitionAt,
        acquisitionLength, calibrationAt, calibrationLength, 0, 0 };
    for (int i = 0; i < 12; ++i)
        le::writeUInt32(b + RecordHeader::kDeviceOffsetField + 4 * i, table[i]);
    le::writeUInt32(b + RecordHeader::kHeaderLengthField, headerLength);

    writeDevice(b + deviceAt, source);
    le::writeInt16(b + channelAt, qint16(n));
    le::writeInt32(b + channelAt + 2, source.sampleBits());
    for (int i = 0; i < n; ++i)
        writeChannel(b + channelAt + RecordHeader::kEntriesStart + 100 * i, b + sensorAt + 100 * i, *settings[stored[i]]);
    writeAcquisition(b + acquisitionAt, source, samplesHeld);
    writeCalibration(b + calibrationAt, source, stored);
    return QByteArray(reinterpret_cast<const char *>(b), int(header.size()));
}

} // namespace RvdHeaderWriter
