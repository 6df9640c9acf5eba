/*
 * Keeps a sensor table in a QDataStream file: a 64-bit kind number, a 32-bit sensor count, then
 * for each sensor its name, a dimension count with one sensitivity and unit per dimension, a
 * direction and a current index. loadSensors checks the kind, then appends only records it read in
 * full. saveSensors writes the same fields in the same order, so a saved list loads back field for
 * field. defaultSensors appends a single two-dimension sensor. Records are created with new and
 * appended to the caller's list, and no function here frees entries already in it.
 */
#include "gSensorEditWidget.h"

#include "SensorRecord.h"

#include <QDataStream>
#include <QFile>

gSensorEditWidget::gSensorEditWidget(QVector<SensorRecord *> *sensors, QWidget *parent)
    : QWidget(parent), m_sensors(sensors)
{
}

namespace {
// Reads one record; false when the stream ran out before the record ended.
bool readSensor(QDataStream &in, SensorRecord *sensor)
{
    qint32 dimensions = 0;
    in >> sensor->name >> dimensions;
    // Checking the status on each pass stops a damaged dimension count from looping on after the
    // data has ended.
    for (qint32 d = 0; d < dimensions && in.status() == QDataStream::Ok; ++d) {
        double sensitivity = 0.0;
        QString unit;
        in >> sensitivity >> unit;
        sensor->sensitivities.append(sensitivity);
        sensor->units.append(unit);
    }
    qint32 direction = 0, index = 0;
    in >> direction >> index;
    sensor->direction = direction;
    sensor->currentIndex = index;
    // One status check after the last field covers the name, every dimension and both trailing
    // numbers.
    return in.status() == QDataStream::Ok;
}
}

int gSensorEditWidget::loadSensors(const QString &fileName, QVector<SensorRecord *> *sensors)
{
    if (!sensors)
        return -1;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadWrite))
        return -1;
    QDataStream in(&file);
    qint64 kind = 0;
    in >> kind;
    // A wrong kind returns -1 before anything is appended, so the list stays as it was.
    if (in.status() != QDataStream::Ok || kind != kKindNumber)
        return -1;
    qint32 count = 0;
    in >> count;
    // A damaged count must not make us invent millions of empty sensors:
    // stop at the end of the data and keep the records read whole.
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        auto *sensor = new SensorRecord;
        // A record cut short is deleted rather than appended, and the function still returns 0
        // with the whole records it kept.
        if (!readSensor(in, sensor)) {
            delete sensor;
            break;
        }
        sensors->append(sensor);
    }
    return 0;
}

int gSensorEditWidget::defaultSensors(QVector<SensorRecord *> *sensors)
{
    if (!sensors)
        return -1;
    auto *sensor = new SensorRecord;
    // Gives the name "sensor0".
    sensor->name = QStringLiteral("sensor%1").arg(0);
    // Two dimensions: sensitivity 1.0 in V and 0.001 in mV, paired by position with the units
    // below.
    sensor->sensitivities = {1.0, 0.001};
    sensor->units = QStringList{QStringLiteral("V"), QStringLiteral("mV")};
    sensors->append(sensor);
    return 0;
}

int gSensorEditWidget::saveSensors(const QString &fileName, const QVector<SensorRecord *> *sensors)
{
    if (!sensors)
        return -1;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadWrite))
        return -1;
    QDataStream out(&file);
    out << qint64(kKindNumber) << qint32(sensors->size());
    for (const SensorRecord *sensor : *sensors) {
        out << sensor->name << qint32(sensor->sensitivities.size());
        for (int d = 0; d < sensor->sensitivities.size(); ++d)
            out << sensor->sensitivities.at(d) << (d < sensor->units.size() ? sensor->units.at(d) : QString());
        out << qint32(sensor->direction) << qint32(sensor->currentIndex);
    }
    return 0;
}
