#pragma once

#include "TDeviceInfo.h"

#include <QByteArray>

// The CyUSB instrument's 37-byte information record at memory address
// 0x1F00: what it holds as read, or the defaults of an unmarked instrument.
class CyusbInfoRecord
{
public:
    static constexpr int kAddress = 0x1F00;
    static constexpr int kBytes = int(sizeof(TDeviceInfo));
    static constexpr int kDefaultChannels = 16;

    // The record as the instrument holds it. An unread (readOk false), short
    // or unmarked record gives the defaults ("Kelmor24", "V1.0", "V1.0",
    // 16 channels); a channel count outside 1 to 16 becomes 16, because the
    // block, the packet and the control words have room for 16 and the
    // samples are divided by it. Each text ends after 8 characters.
    static TDeviceInfo decode(const QByteArray &bytes, bool readOk);
    static TDeviceInfo defaults();
    static QByteArray encode(const TDeviceInfo &info);
    // The instrument's channel count (the 16-bit value at offset 31).
    static int channelCount(const TDeviceInfo &info);
    static bool isValidChannelCount(int count) { return count >= 1 && count <= kDefaultChannels; }
};
