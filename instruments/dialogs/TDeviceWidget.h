#pragma once

#include <QDialog>
#include <QVector>

class TDeviceAbstract;
struct SensorRecord;

// Base of the dialogs that belong to one recording source.
class TDeviceWidget : public QDialog
{
    Q_OBJECT
public:
    TDeviceWidget(TDeviceAbstract *source, QVector<SensorRecord *> *sensors, QWidget *parent = nullptr);
    ~TDeviceWidget() override = default;

    virtual void setWidgetType(int type) { m_type = type; }
    virtual void setWidgetState(int state) { m_state = state; }

    int widgetType() const { return m_type; }
    int widgetState() const { return m_state; }
    TDeviceAbstract *source() const { return m_source; }
    QVector<SensorRecord *> *sensors() const { return m_sensors; }

private:
    int m_type = 1;
    int m_state = 0;
    TDeviceAbstract *m_source = nullptr;
    QVector<SensorRecord *> *m_sensors = nullptr;
};
