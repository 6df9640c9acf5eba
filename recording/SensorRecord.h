#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// One sensor of the sensor table: up to three dimensions, each a sensitivity
// with its unit. Direction 0: sensitivities in volts per unit; otherwise in
// units per volt.
struct SensorRecord
{
    QString name;
    QVector<double> sensitivities;
    QStringList units;
    int direction = 0;
    int currentIndex = 0;

    QString sensitivityText(int dimension) const;
    // The sensitivity and unit in use; 1.0 and "" when the index is outside the lists.
    double currentSensitivity() const;
    QString currentUnit() const;
};
