#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QVector>

struct TDeviceWorkMode;
struct TDeviceChannelSetting;

// The 512-byte acquisition parameter block of the multi-channel low-speed
// instrument: per channel slot (32) a lower and an upper trigger threshold,
// then the rate code, the record and pre-trigger counts, a flags byte and a
// range byte per channel. Numbers are little-endian, 24-bit fields carry the
// low 24 bits of the value.
class McLowSpeedParameterBlock
{
    Q_DECLARE_TR_FUNCTIONS(McLowSpeed)
public:
    static constexpr int kSlots = 32;
    static constexpr int kRateCodeOffset = 192;
    static constexpr int kRecordCountOffset = 193;
    static constexpr int kPreTriggerOffset = 196;
    static constexpr int kFlagsOffset = 199;
    static constexpr int kRangeOffset = 200;
    static constexpr int kRangeCodes = 11;
    static constexpr quint8 kIcpBit = 0x20;

    // The range text of a range code, 0 (±20 V) to 10 (±0.01953 V).
    static QString rangeCodeText(int code);
    // The code of a range text; 0 when no code has that text.
    static int rangeCode(const QString &text);

    // channelCount: the instrument's channels (1 to 32); the settings are
    // those of its channels in order.
    static QByteArray build(
        const TDeviceWorkMode &mode, const QVector<TDeviceChannelSetting *> &settings, int channelCount);
    static quint8 flags(
        const TDeviceWorkMode &mode, const QVector<TDeviceChannelSetting *> &settings, int channelCount);
    // The instrument is switched on by groups of eight channels (the flags'
    // low bits): it records every channel of each group that has a channel on.
    static QVector<int> recordedChannels(const QVector<TDeviceChannelSetting *> &settings, int channelCount);

private:
    static constexpr int kGroups = 4;
    static constexpr int kGroupChannels = 8;
    static bool groupHasChannelOn(const QVector<TDeviceChannelSetting *> &settings, int channelCount, int group);
    static void putThresholds(QByteArray &block, const TDeviceWorkMode &mode,
        const QVector<TDeviceChannelSetting *> &settings, int channelCount);
};
