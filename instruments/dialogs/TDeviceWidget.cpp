/*
 * The constructor only stores the source and sensor list; the destructor frees neither.
 */
#include "dialogs/TDeviceWidget.h"

TDeviceWidget::TDeviceWidget(TDeviceAbstract *source, QVector<SensorRecord *> *sensors, QWidget *parent)
    : QDialog(parent)
    , sourceDevice(source)
    , sensorList(sensors)
{
}
