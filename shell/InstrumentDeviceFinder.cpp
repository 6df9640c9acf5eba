#include "InstrumentDeviceFinder.h"

#include "drivers/CyusbDevice.h"
#include "drivers/McLowSpeed.h"
#include "drivers/Vastrel16ch.h"
#include "drivers/VastrelDevice.h"

void InstrumentDeviceFinder::find(QVector<TDeviceAbstract *> &found, QVector<SensorRecord *> *sensors)
{
    // The counts they return are not needed: the vector holds what was found.
    VastrelDevice::find(found, sensors);
    McLowSpeed::find(found, sensors);
    Vastrel16ch::find(found, sensors);
    CyusbDevice::find(found, sensors);
}
