#include "InstrumentDeviceFinder.h"

#include "CyusbDevice.h"
#include "McLowSpeed.h"
#include "Vastrel16ch.h"
#include "VastrelDevice.h"

void InstrumentDeviceFinder::find(QVector<TDeviceAbstract *> &found, QVector<SensorRecord *> *sensors)
{
    // The counts they return are not needed: the vector holds what was found.
    VastrelDevice::find(found, sensors);
    McLowSpeed::find(found, sensors);
    Vastrel16ch::find(found, sensors);
    CyusbDevice::find(found, sensors);
}
