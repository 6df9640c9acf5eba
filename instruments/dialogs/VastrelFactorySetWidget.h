#pragma once

#include "dialogs/TDeviceWidget.h"

// Holds the place of a source's factory-settings page; it has no content.
class VastrelFactorySetWidget : public TDeviceWidget
{
    Q_OBJECT
public:
    VastrelFactorySetWidget(TDeviceAbstract *source, QVector<SensorRecord *> *sensors, QWidget *parent = nullptr)
        : TDeviceWidget(source, sensors, parent)
    {
    }
};
