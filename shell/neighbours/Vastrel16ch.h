#ifndef VASTREL16CH_H
#define VASTREL16CH_H

#include <QVector>

class TDeviceAbstract;
struct SensorRecord;

// Stand-in finder of this instrument family: finds nothing until the driver is built.
class Vastrel16ch
{
public:
    static int find(QVector<TDeviceAbstract *> &devices, QVector<SensorRecord *> *sensors);
};

#endif
