#pragma once

#include <QByteArray>
#include <QVector>

struct TDeviceChannelSetting;
struct TDeviceWorkMode;

// The 512-byte acquisition parameter block that one unit of a multi-unit
// instrument is sent. Each unit records its own channels, so the block
// carries the unit's share of the source's channel settings; the rate,
// lengths and trigger are the same for every unit of the set.
class Vastrel16chParamBlock
{
public:
    static constexpr int kBytes = 512;

    // What the block needs to know about the unit it goes to.
    struct Unit
    {
        int firstChannel = 0; // the source's channel index of the unit's channel 0
        int channels = 4; // the unit's own channel count, 1 to 4
    };

    // mode: its id and its current setting; settings: every channel setting
    // of the source; dataBytes: the record size of the current work mode;
    // acquisitionCount: the count of repeated acquisitions. A missing rate,
    // length, pre-trigger or trigger leaves its fields at their neutral value.
    static QByteArray build(const TDeviceWorkMode &mode, const QVector<TDeviceChannelSetting *> &settings,
        const Unit &unit, qint64 dataBytes, int acquisitionCount);

    // The 10 V range's text, as the driver names it.
    static QString fullRangeText();

private:
    static quint16 flags(
        const TDeviceWorkMode &mode, const QVector<TDeviceChannelSetting *> &settings, const Unit &unit);
    static void putThresholds(QByteArray *block, const TDeviceWorkMode &mode,
        const QVector<TDeviceChannelSetting *> &settings, const Unit &unit);
};
