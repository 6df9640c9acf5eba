#pragma once

#include "TDeviceWidget.h"

// The channel-configuration dialog every source keeps.
class DeviceChannelConfigDialog : public TDeviceWidget
{
    Q_OBJECT
public:
    DeviceChannelConfigDialog(TDeviceAbstract *source, QVector<SensorRecord *> *sensors, QWidget *parent = nullptr);
};
