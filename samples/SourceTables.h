#pragma once

#include <QString>

class TDeviceAbstract;
struct TDeviceWorkMode;
struct TDeviceChannelSetting;

// The tables every test source builds the same way: one work mode for a
// single recording, and per channel a sensor, one -10 V to +10 V range and
// the chosen setting. Sources set what differs on what these return.
class SourceTables
{
public:
    struct ChannelValues
    {
        double sensitivity = 1.0; // volts per unit
        QString unit;
        double rangeK = 1.0; // K of the range's first calibration pair
        qint32 zeroOffset = 0; // counts
    };

    // Appends channel `number` (from 1, named "CH<number>") with its sensor
    // "S<number>"; returns its setting. The caller owns setting->sensor.
    static TDeviceChannelSetting *appendChannel(TDeviceAbstract &source, int number, const ChannelValues &values);

    // Appends a one-recording mode at `rate` for `samples` points per
    // channel, with a pre-trigger length and a trigger, and makes it current.
    static TDeviceWorkMode *appendOnceMode(TDeviceAbstract &source, double rate, int samples);
};
