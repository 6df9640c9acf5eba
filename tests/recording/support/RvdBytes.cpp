/*
 * Lays out an .rvd file from an RvdBytes description: a zeroed header of headerLength(n) bytes
 * with a fixed start block, a table of block offsets and lengths, a device block, per-channel
 * entries in the channel, sensor and calibration tables, and the acquisition block, followed by
 * the samples. Numbers are little-endian, and text is Latin-1 or UTF-16LE cut to each field's
 * length. The samples are either rawSamples as given or the counts interleaved as 32-bit integers.
 */
#include "RvdBytes.h"

#include <QFile>

#include <cstring>

// Least significant byte first: 0x01020304 becomes 04 03 02 01, and a negative value goes in as
// its two's-complement bit pattern.
void RvdBytes::putInt32(QByteArray &bytes, int at, qint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((quint32(value) >> (8 * i)) & 0xFF);
}

void RvdBytes::putUInt32(QByteArray &bytes, int at, quint32 value)
{
    putInt32(bytes, at, qint32(value));
}

// Copies the double's bit pattern and stores it least significant byte first, so the result does
// not depend on the host's byte order.
void RvdBytes::putDouble(QByteArray &bytes, int at, double value)
{
    quint64 bits;
    std::memcpy(&bits, &value, 8);
    for (int i = 0; i < 8; ++i)
        bytes[at + i] = char((bits >> (8 * i)) & 0xFF);
}

bool RvdBytes::writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // True only if the file opened and one write call stored every byte; an existing file is
    // truncated first.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

namespace {
// 8-bit text: one byte per character, 0 for a character beyond 255.
void putLatin1(QByteArray &bytes, int at, const QString &text, int maxChars)
{
    for (int i = 0; i < text.size() && i < maxChars; ++i)
        bytes[at + i] = char(text.at(i).unicode() < 256 ? text.at(i).unicode() : 0);
}

// UTF-16 little-endian code units.
void putUtf16(QByteArray &bytes, int at, const QString &text, int maxUnits)
{
    for (int i = 0; i < text.size() && i < maxUnits; ++i) {
        bytes[at + 2 * i] = char(text.at(i).unicode() & 0xFF);
        bytes[at + 2 * i + 1] = char(text.at(i).unicode() >> 8);
    }
}
} // namespace

QByteArray RvdBytes::build() const
{
    const int n = channels.size();
    // For n = 2 the header is 762 + 212 * 2 = 1186 bytes, with the sensor table at 662, the
    // acquisition block at 962 and the calibration block at 1062.
    const int length = headerLength(n);
    QByteArray b(length, '\0');
    const unsigned char magic[] = { 0x67, 0x64, 0xA9, 0x4C, 0x41, 0x16, 0x03 };
    std::memcpy(b.data(), magic, 7);
    std::memcpy(b.data() + 7, version.constData(), size_t(qMin(version.size(), 4)));
    std::memcpy(b.data() + 12, dateTime.constData(), size_t(qMin(dateTime.size(), 16)));
    putUtf16(b, 31, project, 25);
    putUtf16(b, 83, recordName, 25);
    // Offset and length pairs: device block 256/64, channel table 356/(100n + 6), sensor table,
    // acquisition block of 100, calibration block of 12n + 100, which ends exactly at
    // headerLength(n).
    const quint32 table[] = { 256, 64, 356, quint32(100 * n + 6), quint32(sensorTableOffset(n)), quint32(100 * n),
        quint32(acquisitionOffset(n)), 100, quint32(calibrationOffset(n)), quint32(12 * n + 100), 0, 0 };
    for (int i = 0; i < 12; ++i)
        putUInt32(b, 135 + 4 * i, table[i]);
    putInt32(b, 183, length);

    putLatin1(b, 256, deviceName, 21);
    putLatin1(b, 256 + 22, firmware, 4);
    putLatin1(b, 256 + 27, hardware, 4);
    putDouble(b, 256 + 32, battery);
    putDouble(b, 256 + 40, powerOffVoltage);
    putDouble(b, 256 + 48, batteryK);
    putDouble(b, 256 + 56, batteryB);

    // The channel count is a 16-bit little-endian value at the start of the channel table, and the
    // sample bit width follows it; the 100-byte channel entries then begin at 362.
    b[356] = char(n & 0xFF);
    b[357] = char((n >> 8) & 0xFF);
    putInt32(b, 358, sampleBits);
    for (int c = 0; c < n; ++c) {
        const Channel &channel = channels[c];
        const int entry = 362 + 100 * c;
        putUtf16(b, entry, channel.name, 10);
        // A number of 0 or less falls back to the entry's position counted from 1, so channel
        // index 2 gets number 3.
        b[entry + 22] = char(channel.number > 0 ? channel.number : c + 1);
        b[entry + 23] = 1;
        putDouble(b, entry + 24, channel.maximum);
        putDouble(b, entry + 32, channel.minimum);
        putDouble(b, entry + 40, channel.k);
        putInt32(b, entry + 48, channel.zero);
        b[entry + 52] = char(channel.inputType);
        const int sensor = sensorTableOffset(n) + 100 * c;
        putUtf16(b, sensor, channel.sensorName, 10);
        putUtf16(b, sensor + 22, channel.unit, 10);
        putDouble(b, sensor + 44, channel.sensitivity);
        // Coefficients take 8 bytes each from calibration + 7, and the byte maps follow them at 4
        // bytes each; for n = 2, channel 1's map begins at calibration + 27.
        putDouble(b, calibrationOffset(n) + 7 + 8 * c, channel.coefficient);
        for (int i = 0; i < channel.byteMap.size() && i < 4; ++i)
            b[calibrationOffset(n) + 7 + 8 * n + 4 * c + i] = channel.byteMap.at(i);
    }

    const int acquisition = acquisitionOffset(n);
    b[acquisition] = char(workMode);
    putDouble(b, acquisition + 1, triggerLevel);
    putInt32(b, acquisition + 9, secondTrigger);
    putInt32(b, acquisition + 13, thirdTrigger);
    b[acquisition + 17] = char(triggerCodes[0]);
    b[acquisition + 18] = char(triggerCodes[1]);
    b[acquisition + 19] = char(triggerCodes[2]);
    putInt32(b, acquisition + 20, samplesPerChannel);
    putDouble(b, acquisition + 24, preTriggerUs);
    putDouble(b, acquisition + 32, rate);
    b[acquisition + 40] = char(triggerCodes[3]);

    b[calibrationOffset(n)] = char(sampleFormat);
    b[calibrationOffset(n) + 1] = char(bytesPerSample);
    b[calibrationOffset(n) + 2] = char(formatFlag);
    putInt32(b, calibrationOffset(n) + 3, interleave);
    // The map entries of later group slots stand in the reserved bytes right after the n stored ones.
    for (int i = 0; i < laterSlotMap.size() && i < 92; ++i)
        b[calibrationOffset(n) + 7 + 12 * n + i] = laterSlotMap.at(i);

    // A non-empty rawSamples replaces the counts entirely, so a test can store short or damaged
    // sample data.
    if (!rawSamples.isEmpty())
        return b + rawSamples;
    // The sample count comes from the first channel. A shorter channel is padded with 0 and extra
    // counts are ignored, and sample s of channel c lies at byte (s * n + c) * 4 after the header.
    const int samples = counts.isEmpty() ? 0 : counts.first().size();
    QByteArray data(samples * n * 4, '\0');
    for (int s = 0; s < samples; ++s)
        for (int c = 0; c < n; ++c)
            putInt32(data, (s * n + c) * 4, c < counts.size() && s < counts[c].size() ? counts[c][s] : 0);
    return b + data;
}
