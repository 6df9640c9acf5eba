#ifndef CYUSBDEVICE_H
#define CYUSBDEVICE_H

#include <QVector>

class TDeviceAbstract;
struct SensorRecord;

// Stand-in finder of this instrument family: finds nothing until the driver is built.
class CyusbDevice
{
public:
    static int find(QVector<TDeviceAbstract *> &devices, QVector<SensorRecord *> *sensors);
};

#endif
