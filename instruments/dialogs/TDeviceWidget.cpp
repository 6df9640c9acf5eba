#include "TDeviceWidget.h"

TDeviceWidget::TDeviceWidget(TDeviceAbstract *source, QVector<SensorRecord *> *sensors, QWidget *parent)
    : QDialog(parent), m_source(source), m_sensors(sensors)
{
}
