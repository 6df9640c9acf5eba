#pragma once

#include <QVector>

class TDeviceAbstract;
struct SensorRecord;

// Finds the instruments on the bus for the device search. The program asks
// the drivers' finders (installed by the shell at start-up); tests put a
// simulated bus in their place.
class DeviceFinder
{
public:
    virtual ~DeviceFinder() = default;
    // Appends one new source per instrument found; each gets the sensor table.
    virtual void find(QVector<TDeviceAbstract *> &found, QVector<SensorRecord *> *sensors) = 0;
};
