/*
 * Converts between the instrument's 37-byte information record and TDeviceInfo. decode and
 * channelCount fall back to the defaults, or to 16 channels, when the bytes are short, unmarked or
 * out of range. encode writes the fields back at the offsets decode reads.
 */
#include "drivers/CyusbInfoRecord.h"

#include <QtEndian>

#include <cstring>

TDeviceInfo CyusbInfoRecord::defaults()
{
    TDeviceInfo info;
    info.marker = kDeviceInfoMarker;
    std::memcpy(info.modelAndSerial, "Kelmor24", 8);
    std::memcpy(info.hardwareVersion, "V1.0", 4);
    std::memcpy(info.softwareVersion, "V1.0", 4);
    info.values[0] = kDefaultChannels;
    info.values[1] = kDefaultChannels;
    info.values[2] = 1;
    info.values[3] = 0;
    return info;
}

TDeviceInfo CyusbInfoRecord::decode(const QByteArray &bytes, bool readOk)
{
    if (!readOk || bytes.size() < kBytes)
        return defaults();
    TDeviceInfo info;
    const auto *b = reinterpret_cast<const uchar *>(bytes.constData());
    info.marker = qFromLittleEndian<quint16>(b);
    if (info.marker != kDeviceInfoMarker)
        return defaults();
    // The texts sit at offsets 2, 11 and 20, with 8 bytes read from each, leaving one byte between
    // fields; the four counts are little-endian words in bytes 29 to 36.
    std::memcpy(info.modelAndSerial, b + 2, 8);
    std::memcpy(info.hardwareVersion, b + 11, 8);
    std::memcpy(info.softwareVersion, b + 20, 8);
    for (int i = 0; i < 4; ++i)
        info.values[i] = qFromLittleEndian<quint16>(b + 29 + 2 * i);
    if (!isValidChannelCount(info.values[1]))
        info.values[1] = kDefaultChannels;
    return info;
}

QByteArray CyusbInfoRecord::encode(const TDeviceInfo &info)
{
    // Zero-filled, so any byte not written stays 0.
    QByteArray bytes(kBytes, '\0');
    auto *b = reinterpret_cast<uchar *>(bytes.data());
    qToLittleEndian<quint16>(info.marker, b);
    std::memcpy(b + 2, info.modelAndSerial, 9);
    std::memcpy(b + 11, info.hardwareVersion, 9);
    std::memcpy(b + 20, info.softwareVersion, 9);
    for (int i = 0; i < 4; ++i)
        qToLittleEndian<quint16>(info.values[i], b + 29 + 2 * i);
    return bytes;
}

int CyusbInfoRecord::channelCount(const TDeviceInfo &info)
{
    return isValidChannelCount(info.values[1]) ? info.values[1] : kDefaultChannels;
}
