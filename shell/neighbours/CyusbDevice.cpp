/*
 * Always reports zero devices found and leaves both given lists untouched.
 */
#include "CyusbDevice.h"

int CyusbDevice::find(QVector<TDeviceAbstract *> &devices, QVector<SensorRecord *> *sensors)
{
    Q_UNUSED(devices);
    Q_UNUSED(sensors);
    return 0;
}
