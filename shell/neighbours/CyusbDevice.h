#pragma once

#include <QVector>

class TDeviceAbstract;
struct SensorRecord;

// Stand-in finder of this instrument family: finds nothing until the driver is built.
class CyusbDevice
{
public:
    static int find(QVector<TDeviceAbstract *> &devices, QVector<SensorRecord *> *sensors);
};
