/*
 * Declares the common base of the per-source dialogs. It stores a source and its sensor list, plus
 * a type number and a state number that subclasses may redefine through the virtual setters.
 */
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

    virtual void setWidgetType(int type) { typeCode = type; }
    virtual void setWidgetState(int state) { shownState = state; }

    int widgetType() const { return typeCode; }
    int widgetState() const { return shownState; }
    TDeviceAbstract *source() const { return sourceDevice; }
    QVector<SensorRecord *> *sensors() const { return sensorList; }

private:
    // Starts at 1; VastrelWorkSetWidget keeps the id of its chosen work mode here.
    int typeCode = 1;
    int shownState = 0;
    TDeviceAbstract *sourceDevice = nullptr;
    QVector<SensorRecord *> *sensorList = nullptr;
};
