/*
 * Turns a sensor's lists into text and values by index. Each method checks its index against its
 * own list, so a units list shorter than the sensitivities gives an empty unit rather than
 * failing.
 */
#include "SensorRecord.h"

QString SensorRecord::sensitivityText(int dimension) const
{
    if (dimension < 0 || dimension >= sensitivities.size())
        return QStringLiteral("--");
    const double s = sensitivities.at(dimension);
    const QString unit = dimension < units.size() ? units.at(dimension) : QString();
    // A sensitivity of 0.01 with unit "g" reads "0.010000000V/g" at direction 0, and
    // "0.010000000g/V" otherwise.
    if (direction == 0)
        return QString::number(s, 'f', 9) + QStringLiteral("V/") + unit;
    return QString::number(s, 'f', 9) + unit + QStringLiteral("/V");
}

double SensorRecord::currentSensitivity() const
{
    if (currentIndex < 0 || currentIndex >= sensitivities.size())
        return 1.0;
    return sensitivities.at(currentIndex);
}

QString SensorRecord::currentUnit() const
{
    if (currentIndex < 0 || currentIndex >= units.size())
        return QString();
    return units.at(currentIndex);
}
