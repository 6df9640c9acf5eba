#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QVector>

struct TDeviceWorkMode;
struct TDeviceChannelSetting;

// The 512-byte acquisition parameter block of the two-channel instrument,
// built from a work mode's selection and the two channel settings. Numbers
// are little-endian; 24-bit fields carry the low 24 bits of the value.
class VastrelParameterBlock
{
    Q_DECLARE_TR_FUNCTIONS(VastrelDevice)
public:
    static constexpr int kRanges = 3;
    // The range texts, ±10 V, ±1 V, ±0.1 V; the channels offer them and the
    // block recognises a channel's range by its text.
    static QString rangeText(int index);
    static double rangeMaximum(int index);

    static QByteArray build(const TDeviceWorkMode &mode, const QVector<TDeviceChannelSetting *> &settings);
    static quint8 flags(int modeId, const TDeviceChannelSetting *first, const TDeviceChannelSetting *second);

private:
    static int rangeIndex(const TDeviceChannelSetting *setting);
    static void putThresholds(QByteArray &block, const TDeviceWorkMode &mode, const TDeviceChannelSetting *first,
        const TDeviceChannelSetting *second);
};
