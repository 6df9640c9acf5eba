/*
 * Always reports zero devices found and leaves both given lists untouched.
 */
#include "Vastrel16ch.h"

int Vastrel16ch::find(QVector<TDeviceAbstract *> &devices, QVector<SensorRecord *> *sensors)
{
    Q_UNUSED(devices);
    Q_UNUSED(sensors);
    return 0;
}
