#include "RvdBytes.h"

#include <QFile>

#include <cstring>

void RvdBytes::putInt32(QByteArray &bytes, int at, qint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((quint32(value) >> (8 * i)) & 0xFF);
}

void RvdBytes::putUInt32(QByteArray &bytes, int at, quint32 value)
{
    putInt32(bytes, at, qint32(value));
}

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
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray RvdBytes::build() const
{
    const int n = channels.size();
    const int length = headerLength(n);
    QByteArray b(length, '\0');
    const unsigned char magic[] = {0x67, 0x64, 0xA9, 0x4C, 0x41, 0x16, 0x03};
    std::memcpy(b.data(), magic, 7);
    std::memcpy(b.data() + 7, version.constData(), size_t(qMin(version.size(), 4)));
    const quint32 table[] = {256, 64, 356, quint32(100 * n + 6), quint32(sensorTableOffset(n)), quint32(100 * n),
                             quint32(acquisitionOffset(n)), 100, quint32(calibrationOffset(n)), quint32(12 * n + 100),
                             0, 0};
    for (int i = 0; i < 12; ++i)
        putUInt32(b, 135 + 4 * i, table[i]);
    putInt32(b, 183, length);
    std::memcpy(b.data() + 256, "Bench", 5);
    b[356] = char(n & 0xFF);
    b[357] = char((n >> 8) & 0xFF);
    putInt32(b, 358, sampleBits);
    for (int c = 0; c < n; ++c) {
        const int entry = 362 + 100 * c;
        for (int i = 0; i < channels[c].name.size() && i < 10; ++i) {
            b[entry + 2 * i] = char(channels[c].name.at(i).unicode() & 0xFF);
            b[entry + 2 * i + 1] = char(channels[c].name.at(i).unicode() >> 8);
        }
        b[entry + 22] = char(c + 1);
        b[entry + 23] = 1;
        putDouble(b, entry + 40, channels[c].k);
        putInt32(b, entry + 48, channels[c].zero);
        putDouble(b, sensorTableOffset(n) + 100 * c + 44, channels[c].sensitivity);
        putDouble(b, calibrationOffset(n) + 7 + 8 * c, channels[c].coefficient);
    }
    putDouble(b, acquisitionOffset(n) + 24, preTriggerUs);
    putDouble(b, acquisitionOffset(n) + 32, rate);
    b[calibrationOffset(n)] = char(sampleFormat);
    b[calibrationOffset(n) + 1] = char(bytesPerSample);
    putInt32(b, calibrationOffset(n) + 3, 1);

    const int samples = counts.isEmpty() ? 0 : counts.first().size();
    QByteArray data(samples * n * 4, '\0');
    for (int s = 0; s < samples; ++s)
        for (int c = 0; c < n; ++c)
            putInt32(data, (s * n + c) * 4, c < counts.size() && s < counts[c].size() ? counts[c][s] : 0);
    return b + data;
}
