/*
 * Sets up the channel-configuration dialog as a TDeviceWidget, starting at 778 by 484.
 */
#include "DeviceChannelConfigDialog.h"

DeviceChannelConfigDialog::DeviceChannelConfigDialog(TDeviceAbstract *source, QVector<SensorRecord *> *sensors, QWidget *parent)
    : TDeviceWidget(source, sensors, parent)
{
    resize(778, 484);
}
