#pragma once

#include <QByteArray>
#include <QVector>

struct TDeviceLength;

// The 512-byte acquisition parameter packet of the CyUSB instrument:
// little-endian 16-bit words with a fixed head, a pair of trigger
// thresholds per channel, the rate code, the channel-enable mask, the
// record length (plus 511) and the pre-trigger length, each 24 bits in two words.
class CyusbParamPacket
{
public:
    static constexpr int kBytes = 512;
    static constexpr int kMaxChannels = 16;

    struct Channel
    {
        bool on = true;
        bool trigger = true;
        double zeroOffset = 32768.0; // counts
    };

    struct Settings
    {
        int modeId = 0;
        int triggerType = 0; // 0: external trigger only
        double triggerLevel = 0.0; // percent of full scale
        int rateCode = 0;
        double rate = 0.0; // Hz
        const TDeviceLength *length = nullptr;
        const TDeviceLength *preTrigger = nullptr;
        QVector<Channel> channels; // at most 16 are used
    };

    static QByteArray build(const Settings &settings);
    // Record length in samples as sent (with its 511), and pre-trigger samples.
    static qint64 recordLength(const TDeviceLength *length, double rate);
    static qint64 preTriggerLength(const TDeviceLength *preTrigger, double rate);
};
