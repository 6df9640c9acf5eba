#pragma once

#include "platform/DeviceFinder.h"

// The drivers' own finders, asked in a fixed order: the single-drive
// instruments, the low-speed instrument, the 16-channel unit sets and the
// CyUSB instrument.
class InstrumentDeviceFinder : public DeviceFinder
{
public:
    void find(QVector<TDeviceAbstract *> &found, QVector<SensorRecord *> *sensors) override;
};
