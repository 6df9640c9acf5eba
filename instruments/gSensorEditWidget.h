#pragma once

#include <QString>
#include <QVector>
#include <QWidget>

struct SensorRecord;

// The sensor table editor page, and the functions that keep the sensor
// table in its file ("sensor.dim").
class gSensorEditWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr qint64 kKindNumber = 0x0000000454D0B5E6LL;

    explicit gSensorEditWidget(QVector<SensorRecord *> *sensors, QWidget *parent = nullptr);

    // 0 loaded; -1 no list, the file cannot be opened or holds another kind.
    static int loadSensors(const QString &fileName, QVector<SensorRecord *> *sensors);
    // Appends the one default sensor. 0, or -1 for no list.
    static int defaultSensors(QVector<SensorRecord *> *sensors);
    // 0 written, -1 no list or the file cannot be opened.
    static int saveSensors(const QString &fileName, const QVector<SensorRecord *> *sensors);

private:
    QVector<SensorRecord *> *m_sensors = nullptr;
};
